"""The graph in the page's address, its link and its QR code."""

import base64
import re

from harness.browsers import new_browser
from harness.native import desktop_link_picture, read_qr_code
from harness.page import Page
from harness.texts import OVERFLOW, UNREADABLE


class GraphLink(Page):
    """The graph in the page's address: a link opens it, Execute and Stop
    keep the address on it, a bad link is reported once, and the plane's
    menu copies the link or shows its QR code."""

    def hash(self):
        return self.script("return location.hash")

    def open_link(self, fragment):
        """Loads the page anew with that fragment: from the page itself a
        new fragment would only move within it."""
        self.browser.get("about:blank")
        self.open("/#" + fragment)

    def opened(self, edits):
        self.wait_for(lambda: self.edits() == edits or self.error_box_open(),
                      what="the link opened")

    def choose(self, item):
        plane = self.rect("Plane")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.element(item).click()

    def test_a_link_opens_the_desktops_picture_and_the_address_follows_it(self):
        cases = [
            ("a=2&b=0&c=-1&hide=g", "#a=2&b=0&c=-1&hide=g"),
            ("a=-0.5&b=1.25&c=3&hide=f,h&zoom=9", "#a=-0.5&b=1.25&c=3&hide=f,h"),
            ("c=%200.125%20&b=abc", "#a=1&b=0&c=0.125"),
        ]
        for fragment, address in cases:
            with self.subTest(fragment):
                expected, edits, reports = desktop_link_picture(fragment)
                self.assertEqual(reports, [])
                self.open_link(fragment)
                history = self.script("return history.length")
                self.opened(edits)
                self.assertFalse(self.error_box_open())
                self.assertEqual(self.edits(), edits)
                self.assert_same_picture(self.plane_pixels(), expected)
                self.assertEqual(self.hash(), address)
                self.assertEqual(self.script("return history.length"), history)

    def test_the_address_after_execute_and_after_stop(self):
        self.open()
        self.assertEqual(self.hash(), "")
        history = self.script("return history.length")
        self.type_coefficients("2", "1e-7", "-1")
        self.element("PanelGX").click()
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.hash() == "#a=2&b=0.0000001&c=-1&hide=g",
                      what="the address after Execute")
        # The animation: Execute while it runs names it; Stop drops it.
        self.double_click_at("EditCF")
        self.wait_for(lambda: self.edits()[2] != "-1.00", what="c changing")
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.hash().endswith("&hide=g&anim=c"), what="Execute while c runs")
        self.element("ButtonStop").click()
        self.wait_for(lambda: not self.animating(), what="Stop")
        # c exactly as drawn, which the edit shows to two places; b as the
        # Execute during the animation read it from its edit.
        match = re.fullmatch(r"#a=2&b=0&c=(-?[0-9.]+)&hide=g", self.hash())
        self.assertIsNotNone(match, self.hash())
        shown = "%5.2f" % float(match.group(1))
        self.assertEqual(" 0.00" if float(shown) == 0 else shown, self.edits()[2])
        self.assertEqual(self.script("return history.length"), history)

    def test_a_link_with_the_animation_starts_it_as_a_double_click_would(self):
        self.open_link("a=1&b=-1&c=0&hide=h&anim=a")
        self.wait_for(self.animating, what="the animation")
        self.assertTrue(self.hash().endswith("&hide=h&anim=a"))
        self.wait_for(lambda: self.edits()[0] not in (" 1.00", "1.000"), what="a changing")
        self.assertEqual(self.edits()[1:], ["-1.00", " 0.00"])
        self.element("ButtonStop").click()
        self.wait_for(lambda: not self.animating(), what="Stop")
        # The address is the graph now shown, exactly: the desktop started
        # with that address draws this picture.
        address = self.hash()
        expected, edits, _ = desktop_link_picture(address)
        self.assertEqual(self.edits(), edits)
        self.assert_same_picture(self.plane_pixels(), expected)
        # Execute reads the edits' two places; the address follows again.
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.hash() != address, what="Execute")
        expected, edits, _ = desktop_link_picture(self.hash())
        self.assertEqual(self.edits(), edits)
        self.assert_same_picture(self.plane_pixels(), expected)

    def test_a_bad_link_is_reported_once_and_the_page_opens_as_it_starts(self):
        start, start_edits, _ = desktop_link_picture("")
        for fragment in ("a=%zz&b=2", "a=" + "1" * 101, "x=" + "1" * 1999, "a=%E3%81&anim=a",
                         "b=1e400&anim=b"):
            with self.subTest(fragment[:20]):
                self.open_link(fragment)
                self.wait_for(self.error_box_open, what="the report")
                message = self.element("ErrorMessage").text
                if fragment.startswith("b=1e400"):  # read, but no number a double holds
                    self.assertEqual(message, OVERFLOW)
                    self.assertEqual(self.edits(), ["1.000", "1e400", "1.000"])
                else:
                    self.assertEqual(message, UNREADABLE)
                    self.assertEqual(self.edits(), start_edits)
                self.element("ErrorOK").click()
                self.wait_for(lambda: not self.error_box_open(), what="the report closed")
                self.let_ticks_pass(20)
                self.assertFalse(self.error_box_open())
                self.assertFalse(self.animating())
                self.assert_same_picture(self.plane_pixels(), start)

    def test_text_from_the_link_is_never_markup(self):
        self.open_link("a=%3Cimg%20src%3Dx%20onerror%3D%22window.ran%3D1%22%3E&b=%3Cb%3E2%3C%2Fb%3E")
        self.opened([" 0.00", " 0.00", " 1.00"])
        # An image of the page's own that fails to load, as that one would:
        # once its error is in, theirs would have run.
        self.async_script("""
            const done = arguments[arguments.length - 1];
            const probe = new Image();
            probe.onload = probe.onerror = () => done(true);
            probe.src = 'x?probe';""")
        self.assertIsNone(self.script("return window.ran"))
        self.assertEqual(self.script("return document.querySelectorAll('img, b').length"), 0)

    def test_copy_link_puts_the_address_on_the_clipboard(self):
        self.open_link("a=2&b=0&c=-1")
        self.opened([" 2.00", " 0.00", "-1.00"])
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": self.server.origin,
                "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.choose("MenuCopyLink")
        self.assertFalse(self.error_box_open())
        if self.engine != "chromium":
            self.skipTest("%s: its driver cannot grant the page the reading of the clipboard,"
                          " so the text copied is not read back" % self.engine)
        href = self.script("return location.href")
        self.assertTrue(href.endswith("/#a=2&b=0&c=-1"))
        self.wait_for(lambda: self.async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0](String(e)))")
            == href, what="the link on the clipboard")

    def test_the_qr_code_dialog_reads_as_the_link_at_pixel_ratio_1_and_2(self):
        fragment = "a=2&b=0&c=-1&hide=g"
        for ratio in (1, 2):
            with self.subTest(ratio=ratio):
                if ratio != 1:
                    if self.engine == "firefox":
                        self.browser.set_pixel_ratio(ratio, *self.VIEWPORT)
                    else:
                        self.browser.quit()
                        self.browser = new_browser(*self.VIEWPORT, ratio=ratio)
                        self.driver = self.browser.driver
                self.open_link(fragment)
                self.assertEqual(self.script("return devicePixelRatio"), ratio)
                self.opened([" 2.00", " 0.00", "-1.00"])
                href = self.script("return location.href")
                self.choose("MenuShowQrCode")
                self.wait_for(lambda: self.script(
                    "const d = document.getElementById('PictureDialog'); return !!(d && d.open)"),
                    what="the QR code's dialog")
                width, height, box = self.script("""
                    const canvas = document.getElementById('PictureDialogImage');
                    const r = canvas.getBoundingClientRect();
                    return [canvas.width, canvas.height,
                            [r.left * devicePixelRatio, r.top * devicePixelRatio,
                             r.width * devicePixelRatio, r.height * devicePixelRatio]];""")
                # Exactly the bitmap's pixels, each on one of the screen's.
                for got, want in zip(box, [round(box[0]), round(box[1]), width, height]):
                    self.assertAlmostEqual(got, want, delta=0.05, msg="the code's box %r" % box)
                shorter = self.script("return Math.min(document.documentElement.clientWidth,"
                                      " document.documentElement.clientHeight) * devicePixelRatio")
                self.assertEqual(width, height)
                self.assertGreaterEqual(width, 0.6 * shorter)
                self.assertEqual(self.element("PictureDialogText").text, href)
                self.assertEqual(self.element("PictureDialogClose").text, "閉じる")
                shot = base64.b64decode(self.browser.screenshot())
                self.assertEqual(read_qr_code(shot), [href])
                self.keys("Escape")
                self.wait_for(lambda: not self.exists("PictureDialog"), what="Escape closing it")
