"""An element of the page, the same questions in every engine."""

import json


class Element:
    """An element of the page, found anew by a script at every use, so that
    every engine answers the same questions the same way."""

    def __init__(self, page, locator):
        self.page = page
        self.locator = locator  # a script expression that gives the element

    def _run(self, body, *args):
        return self.page.script(
            "const e = %s; if (!e) throw new Error('gone: ' + %s); %s" % (
                self.locator, json.dumps(self.locator), body), *args)

    @property
    def text(self):
        """The text as rendered, as Selenium's .text gives it."""
        # WebKit's innerText gives a space for a line break that white-space:
        # pre-line keeps and shows; for such an element of text alone, the
        # lines are taken as pre-line lays them out.
        return self._run("""
            if (/^pre-line$/.test(getComputedStyle(e).whiteSpace) && !e.children.length)
              return e.textContent.split('\\n').map(line => line.replace(/[ \\t]+/g, ' ').trim())
                  .join('\\n').trim();
            return e.innerText.trim();""")

    @property
    def rect(self):
        return self._run("return e.getBoundingClientRect().toJSON()")

    @property
    def size(self):
        rect = self.rect
        return {"width": rect["width"], "height": rect["height"]}

    def get_attribute(self, name):
        return self._run("return e.getAttribute(arguments[0])", name)

    def get_property(self, name):
        return self._run("return e[arguments[0]]", name)

    def value_of_css_property(self, name):
        return self._run("return getComputedStyle(e).getPropertyValue(arguments[0])", name)

    def is_enabled(self):
        return self._run("return !e.disabled")

    def is_displayed(self):
        return self._run("return e.getClientRects().length > 0 &&"
                         " getComputedStyle(e).visibility === 'visible'")

    def click(self):
        rect = self.rect
        self.page.browser.pointer(round(rect["x"] + rect["width"] / 2),
                                  round(rect["y"] + rect["height"] / 2))

    def clear(self):
        self._run("e.focus(); e.select();")
        self.page.keys("Backspace")

    def focus(self):
        self._run("e.focus()")

    def send_keys(self, text):
        """Types at the end of the element's text, as Selenium does."""
        self._run("e.focus(); if (typeof e.setSelectionRange === 'function')"
                  " e.setSelectionRange(e.value.length, e.value.length);")
        self.page.type(text)

    def find_elements(self, selector):
        count = self._run("return e.querySelectorAll(arguments[0]).length", selector)
        return [Element(self.page, "%s.querySelectorAll(%s)[%d]" % (
            self.locator, json.dumps(selector), i)) for i in range(count)]

    def find_element(self, selector):
        found = self.find_elements(selector)
        if not found:
            raise LookupError("no %s in %s" % (selector, self.locator))
        return found[0]
