"""The base of every browser test: a fresh browser on the page, and the
helpers every engine provides to open it, wait for it, find its elements,
point, type and press keys."""

import json
import unittest

from harness import settings
from harness.browsers import new_browser
from harness.element import Element
from harness.page_accessibility import PageAccessibility
from harness.page_network import PageNetwork
from harness.page_pictures import PagePictures
from harness.page_scripts import VIOLATIONS_FROM_START
from harness.server import Server
from harness.waiting import TIMEOUT, wait_until
from harness.webkit_crash import run_once_more_after_a_crash


class Page(PagePictures, PageAccessibility, PageNetwork, unittest.TestCase):
    """A fresh browser on the page for each test, through helpers every
    engine provides."""

    server = None
    # The viewport that holds the window at its design size: the plane at
    # zoom 1, as the desktop's.
    VIEWPORT = (854, 602)
    LANGUAGE = None  # the browser's, US English unless a test class says

    @classmethod
    def setUpClass(cls):
        cls.server = Server(settings.SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def run(self, result=None):
        return run_once_more_after_a_crash(self, super().run, result)

    def setUp(self):
        self.engine = settings.ENGINE
        self.server = type(self).server
        self.browser = new_browser(*self.VIEWPORT, language=self.LANGUAGE)
        self.addCleanup(lambda: self.browser.quit())  # the one in use at the end
        settings.VERSION = settings.VERSION or self.browser.version()
        # Selenium's for Chromium and WebKit, the bridge for Firefox.
        self.driver = getattr(self.browser, "driver", self.browser)

    def skip_in(self, engines, reason):
        """Skips the test, or the subtest, in those engines, saying why."""
        if self.engine in engines:
            self.skipTest("%s: %s" % (self.engine, reason))

    def needs_devtools(self, what):
        self.skip_in(("webkit", "firefox"), "its driver has no DevTools protocol for " + what)

    def open(self, path="/"):
        if self.engine == "chromium":
            self.driver.get_log("performance")  # the browser's own start page's requests
        self.browser.get(self.server.origin + path)
        self.wait_for(lambda: self.script("return document.documentElement.dataset.ready") == "1",
                      what="the page ready")
        self.watch_violations()

    def reload(self):
        """Loads the page again and waits until the new document is ready: a
        driver's reload may return while the old document is still shown."""
        self.script("window.zahyouLeft = true")
        self.browser.refresh()
        self.wait_for(lambda: self.script("return !window.zahyouLeft &&"
                                          " document.documentElement.dataset.ready === '1'"),
                      what="the page loaded again and ready")
        self.watch_violations()

    def watch_violations(self):
        if self.engine == "webkit":  # no script of the test's can run before the page's
            self.script("if (!window.zahyouViolations) {" + VIOLATIONS_FROM_START + "}")

    def script(self, source, *args):
        """Runs source as a function's body with args as arguments; a
        promise returned is waited for."""
        return self.browser.execute(source, *args)

    def async_script(self, source, *args):
        """Runs source with a callback as the last argument; returns what
        it is called with."""
        return self.browser.execute_async(source, *args)

    def title(self):
        return self.script("return document.title")

    def wait_for(self, condition, timeout=TIMEOUT, what="condition"):
        """Returns once condition() holds; the timeout only bounds a failure."""
        wait_until(condition, timeout, what)

    def let_ticks_pass(self, count):
        """Returns once the page's clock has run as long as count of the
        animation's ticks take (64 a second), each of the page's timers due
        meanwhile having fired: what is unchanged then does not tick. Counted
        by the page's own timers, so a busy machine only makes it longer."""
        self.async_script("""
            const done = arguments[arguments.length - 1];
            let left = arguments[0];
            (function next() { if (left-- > 0) setTimeout(next, 16); else done(true); })();""",
                          count)

    def exists(self, id_):
        return self.script("return !!document.getElementById(arguments[0])", id_)

    def element(self, id_):
        if not self.exists(id_):
            self.fail("no element #" + id_)
        return Element(self, "document.getElementById(%s)" % json.dumps(id_))

    def edits(self):
        return self.script("return ['EditAF', 'EditBF', 'EditCF']"
                           ".map(id => document.getElementById(id).value)")

    def type_coefficients(self, a, b, c, shown=None):
        """Types each coefficient into its edit, each edit showing what was
        typed (or what shown says it becomes) before the next is typed into."""
        texts = (a, b, c)
        for name, text, expected in zip(("EditAF", "EditBF", "EditCF"), texts, shown or texts):
            edit = self.element(name)
            edit.clear()
            edit.send_keys(text)
            self.wait_for(lambda: edit.get_property("value") == expected,
                          what="%r typed into %s" % (text, name))

    def execute(self, a, b, c):
        """Types the coefficients and clicks 実行."""
        self.type_coefficients(a, b, c)
        self.element("ButtonJikkou").click()

    def rect(self, id_):
        return self.element(id_).rect

    def point(self, id_, x=None, y=None):
        """The viewport's point at (x, y) from the element's top-left
        corner, its centre by default."""
        rect = self.rect(id_)
        return (round(rect["x"] + (rect["width"] / 2 if x is None else x)),
                round(rect["y"] + (rect["height"] / 2 if y is None else y)))

    def click_at(self, id_, x, y):
        """A click at (x, y) from the element's top-left corner."""
        self.browser.pointer(*self.point(id_, x, y))

    def double_click_at(self, id_, x=None, y=None):
        """A double-click at (x, y) from the element's top-left corner, its
        centre by default."""
        self.browser.pointer(*self.point(id_, x, y), count=2)

    def right_click_at(self, x, y):
        """A right-click at (x, y) in the viewport."""
        self.browser.pointer(round(x), round(y), button="right")

    def hover(self, id_):
        self.browser.move(*self.point(id_))

    def drag(self, path, kind="mouse"):
        """Presses a pointer of that kind (mouse, pen or touch) at the first
        of path's points in the viewport, moves it through the others and
        lifts it at the last. A kind the engine's driver cannot drive skips
        the test, or the subtest."""
        try:
            self.browser.drag([[round(x), round(y)] for x, y in path], kind)
        except NotImplementedError as error:
            self.skipTest("%s: %s" % (self.engine, error))

    def keys(self, *keys, alt=False, ctrl=False, shift=False):
        """Presses each key in turn (a character or a KeyboardEvent.key
        name such as Enter, ArrowDown, Tab, F10 or ContextMenu), with Alt,
        Ctrl and Shift held as asked."""
        modifiers = [name for name, held in (("Alt", alt), ("Control", ctrl), ("Shift", shift))
                     if held]
        self.browser.keys(keys, modifiers)

    def type(self, text):
        self.browser.type(text)

    def resize(self, width, height):
        """The viewport's new size."""
        self.browser.set_viewport(width, height)

    def offline(self):
        """Stops the site's server: every later request fails as it would
        offline. The tests after this one get a new server."""
        self.server.close()
        if self.server is type(self).server:
            type(self).server = Server(settings.SITE)

    def tap(self, id_, count=1):
        """Taps the element's centre count times with a finger, on a page
        that takes touch."""
        self.needs_devtools("touch emulation")
        rect = self.rect(id_)
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 1})
        self.driver.execute_cdp_cmd("Input.synthesizeTapGesture", {
            "x": rect["x"] + rect["width"] / 2, "y": rect["y"] + rect["height"] / 2,
            "tapCount": count, "gestureSourceType": "touch"})

    def focused(self):
        """The id of the element with the keyboard focus."""
        return self.script("return document.activeElement.id")

    def animating(self):
        """Whether the animation runs: 停止 is enabled while it does."""
        return self.element("ButtonStop").is_enabled()

    def error_box_open(self):
        return self.script("const b = document.getElementById('ErrorBox'); return !!(b && b.open);")
