"""Page's helpers for what a screen reader gets of the page."""


class PageAccessibility:
    """Roles, names, descriptions and switches, from the accessibility tree
    where the driver reads it."""

    def accessible_node(self, id_):
        """What a screen reader gets of the element: its role, name and
        description. From the browser's accessibility tree where the driver
        reads it; elsewhere from the ARIA attributes it is computed from."""
        if self.engine != "chromium":
            return self.script("""
                const e = document.getElementById(arguments[0]);
                const text = ids => (ids || '').split(/\\s+/).filter(Boolean)
                    .map(id => document.getElementById(id).textContent).join(' ') || null;
                // The explicit role, or the one a <dialog> has of itself.
                const role = e.getAttribute('role') || (e.tagName === 'DIALOG' ? 'dialog' : null);
                return {role: role === 'img' ? 'image' : role,
                        name: e.getAttribute('aria-label') ||
                              text(e.getAttribute('aria-labelledby')),
                        description: e.getAttribute('aria-description') ||
                                     text(e.getAttribute('aria-describedby'))};""", id_)
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": "#" + id_})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": node["nodeId"], "fetchRelatives": False})
        ax = tree["nodes"][0]
        return {key: ax.get(key, {}).get("value") for key in ("role", "name", "description")}

    def switch_of(self, panel):
        """What a screen reader gets of the panel's switch, its caption: role,
        name and whether it is on. From the accessibility tree where the
        driver reads it; elsewhere from the ARIA attributes."""
        selector = "#%s > .zw-caption" % panel
        if self.engine != "chromium":
            return self.script("""
                const e = document.querySelector(arguments[0]);
                return {role: e.getAttribute('role'), name: e.getAttribute('aria-label'),
                        checked: e.getAttribute('aria-checked')};""", selector)
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        ax = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": node["nodeId"], "fetchRelatives": False})["nodes"][0]
        checked = [p["value"]["value"] for p in ax.get("properties", []) if p["name"] == "checked"]
        return {"role": ax.get("role", {}).get("value"), "name": ax.get("name", {}).get("value"),
                "checked": checked[0] if checked else None}
