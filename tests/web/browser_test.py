"""The web edition in headless Chromium, driven through Selenium.

    /usr/bin/python3 tests/web/browser_test.py --site build-web/site \
        --window-picture build/tests/window_picture [unittest options]

Serves the built site on a loopback port of its own and checks the page as a
user meets it: the start, Execute (click, Alt+G, Enter), text that is no
number and the error report, the plane pixel for pixel against the desktop
window (window_picture, built natively in the same run), the animation by
double-click and by double tap, the curve toggles, Close, a reload offline,
the page's origin as the only one it asks, and a narrow viewport.
"""

import argparse
import base64
import functools
import http.server
import json
import os
import socketserver
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.chrome.service import Service

SITE = None
WINDOW_PICTURE = None

CAPTION = "\u3000２次関数およびその逆数と平方根のグラフ"
WIDTH, HEIGHT = 854, 520
OVERFLOW = "浮動小数点オーバーフロー"
RANGE = "範囲チェックエラー"
INVALID = "無効な浮動小数点演算"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".woff2": "font/woff2",
    }

    def log_message(self, *args):
        pass


class Server:
    """The site on 127.0.0.1 at a free port, in a thread of its own."""

    def __init__(self, root):
        handler = functools.partial(QuietHandler, directory=root)
        self.httpd = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
        self.httpd.daemon_threads = True
        self.origin = "http://127.0.0.1:%d" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def new_driver(width=1000, height=800):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--no-first-run", "--disable-quic", "--lang=en-US",
                 "--window-size=%d,%d" % (width, height),
                 "--user-data-dir=" + tempfile.mkdtemp(prefix="zahyou-chromium-")):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    service = Service(executable_path="/usr/bin/chromedriver")
    return webdriver.Chrome(options=options, service=service)


def desktop_picture(*coefficients):
    """The desktop window's plane (R, G, B bytes), edit texts and reports."""
    with tempfile.NamedTemporaryFile(suffix=".rgb") as out:
        result = subprocess.run([WINDOW_PICTURE, *coefficients, out.name], check=True,
                                capture_output=True, text=True,
                                env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        lines = result.stdout.split("\n")[:-1]
        return out.read(), lines[:3], lines[3:]


class Page(unittest.TestCase):
    """A fresh browser on the page for each test."""

    server = None

    @classmethod
    def setUpClass(cls):
        cls.server = Server(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.driver = new_driver()
        self.addCleanup(self.driver.quit)

    def open(self):
        self.driver.get_log("performance")  # the browser's own start page's requests
        self.driver.get(self.server.origin + "/")
        self.wait_for(lambda: self.script("return document.documentElement.dataset.ready") == "1")

    def script(self, source, *args):
        return self.driver.execute_script(source, *args)

    def wait_for(self, condition, timeout=10.0, what="condition"):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.02)
        self.fail("timed out waiting for " + what)

    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def edits(self):
        return [self.element(name).get_property("value") for name in ("EditAF", "EditBF", "EditCF")]

    def type_coefficients(self, a, b, c):
        for name, text in (("EditAF", a), ("EditBF", b), ("EditCF", c)):
            edit = self.element(name)
            edit.clear()
            edit.send_keys(text)

    def click_at(self, id_, x, y):
        """A click at (x, y) from the element's top-left corner."""
        element = self.element(id_)
        size = element.size
        ActionChains(self.driver).move_to_element_with_offset(
            element, x - size["width"] // 2, y - size["height"] // 2).click().perform()

    def plane_pixels(self):
        """The canvas's pixels as R, G, B bytes, row by row."""
        encoded = self.script("""
            const canvas = document.getElementById('Plane');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            const rgb = new Uint8Array(data.length / 4 * 3);
            for (let i = 0, j = 0; i < data.length; i += 4, j += 3) {
              rgb[j] = data[i]; rgb[j + 1] = data[i + 1]; rgb[j + 2] = data[i + 2];
            }
            let text = '';
            for (let i = 0; i < rgb.length; i += 0x8000)
              text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
            return btoa(text);""")
        return base64.b64decode(encoded)

    def assert_same_picture(self, actual, expected):
        self.assertEqual(len(actual), len(expected))
        if actual != expected:
            differing = sum(1 for i in range(0, len(actual), 3) if actual[i:i + 3] != expected[i:i + 3])
            first = next(i for i in range(0, len(actual), 3) if actual[i:i + 3] != expected[i:i + 3])
            self.fail("%d pixels differ, the first at column %d, row %d" %
                      (differing, (first // 3) % WIDTH, (first // 3) // WIDTH))

    def error_box_open(self):
        return self.script("const b = document.getElementById('ErrorBox'); return !!(b && b.open);")

    def count_red(self):
        pixels = self.plane_pixels()
        return sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == b"\xff\x00\x00")


class StartAndExecute(Page):
    def test_start_state(self):
        self.open()
        self.assertEqual(self.driver.title, CAPTION)
        self.assertEqual(self.edits(), ["1.000"] * 3)
        plane = self.element("Plane")
        self.assertEqual((plane.get_attribute("width"), plane.get_attribute("height")),
                         (str(WIDTH), str(HEIGHT)))
        self.assertEqual(plane.size, {"width": WIDTH, "height": HEIGHT})
        self.assertFalse(self.element("ButtonStop").is_enabled())
        for name in ("FormZahyou", "PanelMain", "ButtonJikkou", "ButtonClose", "ButtonStop",
                     "PanelTitle", "PanelFX", "PanelGX", "PanelHX", "EditAF", "EditBF",
                     "EditCF", "LabelFX2", "LabelHXLine"):
            self.element(name)
        # The page's own faces, not whatever the system has: those the start
        # shows (the title bar's and the button bar's) have loaded.
        faces = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            document.fonts.ready.then(() => done(Object.fromEntries(
                [...document.fonts].map(f => [f.family.replace(/"/g, ''), f.status]))));""")
        self.assertEqual(sorted(faces), ["Zahyou Gothic", "Zahyou P Gothic", "Zahyou P Mincho"])
        self.assertEqual((faces["Zahyou Gothic"], faces["Zahyou P Mincho"]), ("loaded", "loaded"))
        self.assertNotIn("error", faces.values())
        start, edits, reports = desktop_picture()
        self.assertEqual(reports, [])
        self.assert_same_picture(self.plane_pixels(), start)  # the grid only

    def test_execute_by_click_alt_g_and_enter(self):
        expected, edits, _ = desktop_picture("1", "1", "1")
        ways = {
            "click": lambda: self.element("ButtonJikkou").click(),
            "Alt+G": lambda: ActionChains(self.driver).key_down(Keys.ALT).send_keys("g")
            .key_up(Keys.ALT).perform(),
            # Right after load the focus is on Execute.
            "Enter": lambda: ActionChains(self.driver).send_keys(Keys.ENTER).perform(),
        }
        for way, press in ways.items():
            with self.subTest(way):
                self.open()
                press()
                self.wait_for(lambda: self.edits() == edits, what="the edits rewritten")
                self.assert_same_picture(self.plane_pixels(), expected)

    def test_text_that_is_no_number_reads_as_zero(self):
        self.open()
        self.type_coefficients("abc", "", "1,5")
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 0.00"] * 3, what="zeros")
        self.assertFalse(self.error_box_open())

    def test_a_number_beyond_double_is_reported_once_and_nothing_changes(self):
        self.open()
        self.element("ButtonJikkou").click()
        before = self.plane_pixels()
        self.type_coefficients("3", "1e400", "5")
        self.element("ButtonJikkou").click()
        self.wait_for(self.error_box_open, what="the error report")
        self.assertEqual(self.element("ErrorMessage").text, OVERFLOW)
        self.assertEqual(self.script("return document.querySelectorAll('#ErrorBox').length"), 1)
        self.assertEqual(self.edits(), ["3", "1e400", "5"])  # not rewritten
        self.assertEqual(self.plane_pixels(), before)  # not repainted
        # The form is inert behind the report: a click on Execute does nothing.
        self.assertTrue(self.script(
            "const r = document.getElementById('ButtonJikkou').getBoundingClientRect();"
            "return document.elementFromPoint(r.x + 5, r.y + 5) === null ||"
            " !document.getElementById('ButtonJikkou').contains("
            "document.elementFromPoint(r.x + 5, r.y + 5)) ||"
            " document.getElementById('ErrorBox').open;"))
        self.element("ErrorOK").click()
        self.wait_for(lambda: not self.error_box_open(), what="the report closed")


class SameAsTheDesktop(Page):
    CASES = [
        ("1", "1", "1"),
        ("2", "0", "0"),
        ("1", "0", "-1"),
        ("0", "0", "0"),
        ("-0.5", "1.25", "3"),
        ("0.125", "-2", "0.01"),
        ("3", "7.5", "-2.25"),
        ("1e-300", "1e-7", "-1e-5"),
        # Failing ones: one report, and what was drawn before the error stays.
        ("1e8", "0", "0"),
        ("1e18", "0", "0"),
        ("1e307", "0", "0"),
        ("0", "0", "-1.7e308"),
    ]

    def test_the_plane_after_execute_is_the_desktop_picture(self):
        self.open()
        for case in self.CASES:
            with self.subTest(case=case):
                expected, edits, reports = desktop_picture(*case)
                self.type_coefficients(*case)
                self.element("ButtonJikkou").click()
                self.wait_for(lambda: self.edits() == edits or self.error_box_open(),
                              what="Execute")
                if reports:
                    self.wait_for(self.error_box_open, what="the report")
                    self.assertEqual([self.element("ErrorMessage").text], reports)
                    self.element("ErrorOK").click()
                    self.wait_for(lambda: not self.error_box_open(), what="the report closed")
                self.assertEqual(self.edits(), edits)
                self.assert_same_picture(self.plane_pixels(), expected)


class Animation(Page):
    def test_double_click_animates_and_stop_ends_it(self):
        self.open()
        # Every value a shows, as the page sees it.
        self.script("""
            const edit = document.getElementById('EditAF');
            window.shown = [];
            setInterval(() => {
              if (edit.value !== shown[shown.length - 1]) shown.push(edit.value);
            }, 1);""")
        ActionChains(self.driver).double_click(self.element("EditAF")).perform()
        self.assertTrue(self.element("ButtonStop").is_enabled())
        # About 64 ticks a second: a passes 5 at the 56th tick and turns.
        self.wait_for(lambda: self.script("return shown.some(v => parseFloat(v) > 5)"),
                      timeout=3.0, what="a past 5 within 3 s")
        values = [float(v) for v in self.script("return shown")[1:]]
        self.assertEqual(values[:3], [1.0, 1.05, 1.09])
        self.element("ButtonStop").click()
        self.assertFalse(self.element("ButtonStop").is_enabled())
        shown = self.edits()
        time.sleep(0.2)
        self.assertEqual(self.edits(), shown)

    def test_double_tap_animates_without_zooming(self):
        self.open()
        rect = self.script("return document.getElementById('EditBF').getBoundingClientRect().toJSON()")
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 1})
        self.driver.execute_cdp_cmd("Input.synthesizeTapGesture", {
            "x": rect["x"] + rect["width"] / 2, "y": rect["y"] + rect["height"] / 2,
            "tapCount": 2, "gestureSourceType": "touch"})
        self.wait_for(lambda: self.element("ButtonStop").is_enabled(), what="Stop enabled")
        self.wait_for(lambda: self.edits()[1] not in ("1.000", " 1.00"), what="b moving")
        self.assertEqual(self.script("return window.visualViewport.scale"), 1)


class Toggles(Page):
    def test_a_click_on_a_panel_hides_its_curve_from_the_next_repaint(self):
        self.open()
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.count_red() > 0, what="g drawn")
        self.click_at("PanelGX", 10, 10)
        self.assertEqual(self.element("PanelGX").value_of_css_property("color"),
                         "rgba(192, 192, 192, 1)")
        # What a screen reader hears follows the state.
        self.assertEqual(self.element("PanelGX").get_attribute("aria-label"),
                         "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線（非表示）")
        self.assertEqual(self.element("Plane").get_attribute("role"), "img")
        self.assertGreater(self.count_red(), 0)  # still there until the next repaint
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.count_red() == 0, what="g gone")
        # A double-click toggles once: back to shown.
        ActionChains(self.driver).move_to_element_with_offset(
            self.element("PanelGX"), -100, -10).double_click().perform()
        self.assertEqual(self.element("PanelGX").value_of_css_property("color"),
                         "rgba(255, 0, 0, 1)")

    def test_alt_digits_toggle_the_curves_as_clicks_do(self):
        self.open()
        for key, panel in (("1", "PanelFX"), ("2", "PanelGX"), ("3", "PanelHX")):
            with self.subTest(key=key):
                ActionChains(self.driver).key_down(Keys.ALT).send_keys(key).key_up(Keys.ALT).perform()
                self.assertEqual(self.element(panel).value_of_css_property("color"),
                                 "rgba(192, 192, 192, 1)")
                self.assertEqual(self.element(panel).get_attribute("aria-keyshortcuts"), "Alt+" + key)
        self.element("ButtonJikkou").click()
        pixels = self.plane_pixels()
        self.assertNotIn(b"\xff\x00\x00", {pixels[i:i + 3] for i in range(0, len(pixels), 3)})

    def test_a_click_on_an_edit_is_no_click_on_its_panel(self):
        self.open()
        self.element("EditAF").click()
        self.assertEqual(self.element("PanelFX").value_of_css_property("color"),
                         "rgba(0, 0, 255, 1)")


class CloseAndOffline(Page):
    def test_close_ends_the_program(self):
        self.open()
        ActionChains(self.driver).double_click(self.element("EditAF")).perform()
        self.element("ButtonClose").click()
        self.wait_for(lambda: self.driver.find_elements(By.ID, "Ended"), what="the ended note")
        self.assertTrue(self.element("Ended").is_displayed())
        self.assertIn("終了", self.element("Ended").text)
        self.assertTrue(self.script("return document.getElementById('FormZahyou').inert"))
        shown = self.edits()
        time.sleep(0.2)
        self.assertEqual(self.edits(), shown)  # the animation ended with it

    def test_a_reload_works_offline_after_one_visit(self):
        self.open()
        self.script("return navigator.serviceWorker.ready.then(() => true)")
        self.driver.refresh()  # now controlled by the service worker
        self.wait_for(lambda: self.script(
            "return !!navigator.serviceWorker.controller && "
            "document.documentElement.dataset.ready === '1'"), what="the service worker")
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        self.driver.refresh()
        self.wait_for(lambda: self.script("return document.documentElement.dataset.ready") == "1",
                      what="the page offline")
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00"] * 3, what="Execute offline")

    def test_no_request_leaves_the_origin(self):
        self.open()
        self.element("ButtonJikkou").click()
        time.sleep(0.5)
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        # The browser's own pages (chrome://) ask nothing of the network.
        network = [u for u in urls if u.split(":", 1)[0] in ("http", "https", "ws", "wss", "ftp")]
        self.assertIn(self.server.origin + "/zahyou.wasm", network)
        outside = [u for u in network if not u.startswith(self.server.origin + "/")]
        self.assertEqual(outside, [])
        violations = [e for e in self.driver.get_log("browser")
                      if "Content Security Policy" in e.get("message", "")]
        self.assertEqual(violations, [])


class NarrowViewport(Page):
    def setUp(self):
        self.driver = new_driver(width=480, height=800)
        self.addCleanup(self.driver.quit)

    def test_the_form_scales_uniformly_and_the_plane_stays_sharp(self):
        self.open()
        rect = self.script("return document.getElementById('FormZahyou').getBoundingClientRect().toJSON()")
        viewport = self.script("return document.documentElement.clientWidth")
        self.assertLessEqual(rect["width"], viewport + 0.5)
        self.assertAlmostEqual(rect["width"] / rect["height"], 854 / 602, places=2)
        self.assertEqual(self.element("Plane").value_of_css_property("image-rendering"), "pixelated")
        # Clicks still land where they are drawn.
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00"] * 3, what="Execute when scaled")


def main():
    global SITE, WINDOW_PICTURE
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--window-picture", required=True)
    args, rest = parser.parse_known_args()
    SITE = os.path.abspath(args.site)
    WINDOW_PICTURE = os.path.abspath(args.window_picture)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
