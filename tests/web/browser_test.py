"""The web edition in a browser engine: Chromium, WebKit or Firefox.

    /usr/bin/python3 tests/web/browser_test.py --site build-web/site \
        --window-picture build/tests/window_picture \
        [--engine chromium|webkit|firefox] [unittest options] [Class[.test] ...]

Chromium (headless) and WebKit (Debian's MiniBrowser, under an Xvfb of its
own when there is no display) are driven through Selenium; Firefox (headless)
through firefox_bridge.mjs, puppeteer-core over WebDriver BiDi. The tests
talk to the page only through Page's helpers (harness/), so each engine runs
the same list; what an engine's driver cannot do is a skip that says why.

Serves the built site on a loopback port of its own and checks the page as a
user meets it, a file of tests a feature (browser/): the start, Execute
(click, Alt+G, Enter), text that is no number and the error report, the
plane pixel for pixel against the desktop window (window_picture, built
natively in the same run), a language that writes a decimal comma, the
plane's words for screen readers, the animation by double-click, double tap
and Ctrl+Enter, a tick that fails, the keyboard's way through the window,
the curve toggles and their switches for screen readers, the plane's context
menu (its keys, the picture copied to the clipboard and saved as PNG,
exactly the canvas's pixels), the GIF it saves, the graph's link and QR
code, the zoom at each pixel ratio, the presenter's view, the audio trace,
Close, a reload offline, the page's origin as the only one it asks, a new
version reaching a returning visitor, and a narrow viewport with its hint to
turn a phone sideways.

Every test waits for the state it needs, within a generous time that only
bounds a failure.
"""

import argparse
import glob
import importlib
import os
import re
import sys
import types
import unittest

from harness import settings
from harness.selenium_browser import start_xvfb


def feature_tests():
    """Every test class of browser/, by its own name, as unittest finds
    tests in a module: so that Class or Class.test on the command line picks
    them as before."""
    tests = types.SimpleNamespace()
    for path in sorted(glob.glob(os.path.join(settings.HERE, "browser", "test_*.py"))):
        module = importlib.import_module("browser." + os.path.basename(path)[:-3])
        for name, value in vars(module).items():
            if (isinstance(value, type) and issubclass(value, unittest.TestCase)
                    and value.__module__ == module.__name__):
                if hasattr(tests, name):
                    sys.exit("browser_test.py: two test classes named " + name)
                setattr(tests, name, value)
    return tests


def short_id(test):
    """Class.test [subtest], without the module's path."""
    return re.sub(r"^browser\.test_\w+\.", "", test.id())


class EmulatedPixelRatios(Page):
    """The plane's canvas on whole device pixels at the ratios an engine
    emulates (DevTools' in Chromium, the viewport's in Firefox): the
    screenshot of its whole box is exactly its pixels."""

    RATIOS = (1.25, 1.5, 1.75, 2, 3)

    def at_emulated_ratio(self, ratio):
        """The page open at that ratio in the design-size viewport; returns
        the plane's size."""
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": self.VIEWPORT[0], "height": self.VIEWPORT[1],
                "deviceScaleFactor": ratio, "mobile": False})
            # Opened again: after the first, Chromium's emulation tells no
            # change of the resolution's media query.
            self.open()
        elif self.engine == "firefox":
            self.browser.set_pixel_ratio(ratio, *self.VIEWPORT)
        else:
            self.skipTest("webkit: its driver emulates no pixel ratio (GTK's whole-number"
                          " scale is ScreenPixels')")
        self.assertEqual(self.script("return devicePixelRatio"), ratio)
        viewport = self.script("return [document.documentElement.clientWidth,"
                               " document.documentElement.clientHeight]")
        zoom = self.zoom_for(*viewport, ratio=ratio)
        size = (round(WIDTH * zoom), round(HEIGHT * zoom))
        self.wait_for(lambda: self.canvas_box()[:2] == list(size),
                      what="the plane at zoom %r in %r" % (zoom, viewport))
        return size

    def test_the_screenshot_of_the_canvas_box_is_its_pixels_at_each_ratio(self):
        self.open()
        for ratio in self.RATIOS:
            with self.subTest(ratio=ratio):
                size = self.at_emulated_ratio(ratio)
                self.type_coefficients("2", "1", "1")
                self.element("ButtonJikkou").click()
                self.wait_for(lambda: self.count_red() > 0, what="Execute")
                self.assert_canvas_on_device_pixels(size)
                _, _, box = self.canvas_box()
                shot = self.browser.screenshot()
                compared = self.async_script(COMPARE_SCREEN_WITH_PLANE + """
                    const done = arguments[arguments.length - 1];
                    compareScreenWithPlane(arguments[0], arguments[1], arguments[2])
                      .then(done, e => done(String(e)));""", shot, round(box[0]), round(box[1]))
                self.assertEqual(compared[2], 0, "pixels of the canvas's box on the screen"
                                 " that are not the canvas's")


# A dialog's size and the sizes of its parts' text, in CSS pixels; the
# progress dialog's as it first opens (it closes within a second).
MEASURE_DIALOG = """
window.measureDialog = function(box) {
  const r = box.getBoundingClientRect();
  const font = e => e ? parseFloat(getComputedStyle(e).fontSize) : null;
  const button = box.querySelector('button');
  return {width: r.width, height: r.height, title: font(box.querySelector('.dialog-title')),
          text: font(box.querySelector('#ErrorMessage, .zw-progress-label, #PictureDialogText')),
          button: button.getBoundingClientRect().height};
};
window.progressSeen = null;
new MutationObserver(() => {
  const box = document.querySelector('dialog.zw-progress[open]');
  if (box && !progressSeen) progressSeen = measureDialog(box);
}).observe(document.body, {childList: true});
"""


class DialogsGrowWithTheWindow(Page):
    """Every dialog of the page is drawn at the window's fit, as the window
    is: the error report, the GIF's progress and the QR code's dialog. (The
    save dialog is the browser's own, or none: a download.)"""

    # The largest viewport every engine's window takes here (WebKit's Xvfb
    # screen is 1280 x 1024).
    LARGE = (1200, 900)

    def dialogs(self):
        """Each dialog, opened and closed again: its measures."""
        self.script(MEASURE_DIALOG + SAVE_DIALOG_STUB)
        measured = {}
        self.type_coefficients("3", "1e400", "5")
        self.element("ButtonJikkou").click()
        self.wait_for(self.error_box_open, what="the error report")
        measured["error"] = self.script("return measureDialog(document.getElementById('ErrorBox'))")
        self.element("ErrorOK").click()
        self.wait_for(lambda: not self.error_box_open(), what="the report closed")
        self.type_coefficients("1", "0", "-1")
        self.element("ButtonJikkou").click()
        plane = self.rect("Plane")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.element("MenuSaveAnimation").click()
        self.wait_for(lambda: self.script("return !!progressSeen"), what="the progress dialog")
        measured["progress"] = self.script("return progressSeen")
        self.wait_for(lambda: not self.script(
            "return !!document.querySelector('dialog.zw-progress')"), what="the GIF saved")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.element("MenuShowQrCode").click()
        self.wait_for(lambda: self.script(
            "const d = document.getElementById('PictureDialog'); return !!(d && d.open)"),
            what="the QR code's dialog")
        measured["qr"] = self.script(
            "return measureDialog(document.getElementById('PictureDialog'))")
        self.keys("Escape")
        self.wait_for(lambda: not self.exists("PictureDialog"), what="the QR code's closed")
        return measured

    def test_each_dialog_grows_by_the_windows_fit(self):
        self.open()
        small = self.dialogs()
        self.resize(*self.LARGE)
        fit = self.zoom_for(*self.LARGE)
        size = [round(WIDTH * fit), round(HEIGHT * fit)]
        self.wait_for(lambda: self.canvas_box()[:2] == size, what="the window at %r" % fit)
        large = self.dialogs()
        # What is only text and boxes grows by the fit; the QR code's own
        # dialog grows with its code, which is whole pixels a module.
        for dialog, parts in (("error", ("title", "text", "button", "width", "height")),
                              ("progress", ("title", "text", "button", "width", "height")),
                              ("qr", ("title", "text", "button"))):
            for part in parts:
                with self.subTest(dialog=dialog, part=part):
                    self.assertAlmostEqual(large[dialog][part] / small[dialog][part], fit,
                                           delta=0.04 * fit, msg="%r at fit 1, %r at %r" % (
                                               small[dialog], large[dialog], fit))


# axe-core's rules in the page: the violations each as its rule and the
# elements that break it. Its one exception is the specification's colours
# of the g and h panels (red and lime on pink): color-contrast on exactly the
# text of those two captions, which stays as the desktop's.
RUN_AXE = """
const kept = ['#PanelGX > .zw-caption-text', '#PanelHX > .zw-caption-text'];
return axe.run(document, {resultTypes: ['violations']}).then(result => result.violations
  .map(rule => [rule.id, rule.nodes
    .filter(node => !(rule.id === 'color-contrast' &&
                      kept.some(selector => document.querySelector(selector) ===
                                            document.querySelector(node.target[0]))))
    .map(node => node.target.join(' '))])
  .filter(([, nodes]) => nodes.length > 0));
"""


class AccessibilityEngine(Page):
    """axe-core, injected by the test (the site never ships it), finds no
    violation in the page after Execute, with the plane's menu open, with
    the error report open and with the audio trace on."""

    def violations(self):
        if not self.script("return typeof axe === 'object'"):
            with open(os.path.join(HERE, "node_modules", "axe-core", "axe.min.js"),
                      encoding="utf-8") as source:
                self.script(source.read() + "\n;return null;")
        return self.script(RUN_AXE)

    def test_no_violation_in_any_state(self):
        self.open()
        self.type_coefficients("1", "0", "-1")
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")
        self.assertEqual(self.violations(), [], "after Execute")
        plane = self.rect("Plane")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.assertEqual(self.violations(), [], "with the menu open")
        self.keys("Escape")
        self.wait_for(lambda: self.script(
            "return document.getElementById('PopupMenuPlane').hidden"), what="the menu closed")
        self.element("EditBF").focus()
        self.keys("t", alt=True)
        self.wait_for(lambda: self.focused() == "Plane", what="the trace on")
        self.assertEqual(self.violations(), [], "with the trace on")
        self.keys("Escape")
        self.type_coefficients("3", "1e400", "5")
        self.element("ButtonJikkou").click()
        self.wait_for(self.error_box_open, what="the error report")
        self.assertEqual(self.violations(), [], "with the error report open")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--window-picture", required=True)
    parser.add_argument("--window-animation",
                        help="window_animation, built beside window_picture (the default)")
    parser.add_argument("--engine", choices=("chromium", "webkit", "firefox"), default="chromium")
    args, rest = parser.parse_known_args()
    settings.ENGINE = args.engine
    settings.SITE = os.path.abspath(args.site)
    settings.WINDOW_PICTURE = os.path.abspath(args.window_picture)
    settings.WINDOW_ANIMATION = os.path.abspath(args.window_animation or os.path.join(
        os.path.dirname(settings.WINDOW_PICTURE), "window_animation"))
    if settings.ENGINE == "webkit":
        start_xvfb()  # the same screen whatever display the caller has
    result = unittest.main(module=feature_tests(), argv=[sys.argv[0], *rest], verbosity=2,
                           exit=False).result
    print("%s %s: %d tests run, %d failed, %d skipped" % (
        settings.ENGINE, settings.VERSION or "(not started)", result.testsRun,
        len(result.failures) + len(result.errors) + len(result.unexpectedSuccesses),
        len(result.skipped)))
    for test, reason in result.skipped:
        print("  skipped %s: %s" % (short_id(test), reason))
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
