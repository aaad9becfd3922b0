"""Page's helpers for what the page asks of the network and what it
downloads."""

import base64
import json
import os


class PageNetwork:
    """Requests, Content-Security-Policy violations and downloads."""

    def requests_and_csp_violations(self):
        """Every network address asked for since the page opened, and the
        Content-Security-Policy violations reported."""
        if self.engine != "chromium":
            # The page's own record: its navigation and every resource it
            # fetched, from any origin.
            network = self.script(
                "return performance.getEntriesByType('navigation')"
                ".concat(performance.getEntriesByType('resource')).map(e => e.name)")
            return network, self.script("return window.zahyouViolations || []")
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        # The browser's own pages (chrome://) ask nothing of the network.
        network = [u for u in urls if u.split(":", 1)[0] in ("http", "https", "ws", "wss", "ftp")]
        violations = [e for e in self.driver.get_log("browser")
                      if "Content Security Policy" in e.get("message", "")]
        return network, violations

    def violations_seen_from_the_start(self):
        """Skips, after the test's other checks, where violations while the
        page loaded could not be seen."""
        self.skip_in(("webkit",), "only the Content-Security-Policy violations after the load"
                     " were seen: its driver runs no script before the page's")

    def catch_downloads(self, folder):
        """Downloads go to folder (Chromium) or are taken from the link the
        page clicks to start them, where the driver chooses no folder."""
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": folder})
            return
        # The blob is kept as it is made: the page's policy lets no script
        # fetch a blob: address.
        self.script("""
            window.zahyouDownloads = [];
            const blobs = new Map();
            const createObjectURL = URL.createObjectURL;
            URL.createObjectURL = blob => {
              const url = createObjectURL.call(URL, blob);
              blobs.set(url, blob);
              return url;
            };
            HTMLAnchorElement.prototype.click = function () {
              const link = this;
              const reader = new FileReader();
              reader.onload = () => zahyouDownloads.push(
                  [link.download, reader.result.split(',')[1]]);
              reader.readAsDataURL(blobs.get(link.href));
            };""")

    def downloads(self, folder):
        """[(name, base64 contents)] of the finished downloads so far."""
        if self.engine == "chromium":
            names = sorted(os.listdir(folder))
            if any(name.endswith(".crdownload") for name in names):
                return []
            result = []
            for name in names:
                with open(os.path.join(folder, name), "rb") as f:
                    result.append((name, base64.b64encode(f.read()).decode("ascii")))
            return result
        return [tuple(d) for d in self.script("return window.zahyouDownloads || []")]
