"""The plane's context menu, and the picture it copies and saves."""

import shutil
import tempfile

from harness.page import Page
from harness.page_scripts import COMPARE_WITH_PLANE, READ_SAVED_FILE, SAVE_DIALOG_STUB
from harness.texts import (FULL_SCREEN_ITEM, HEIGHT, LINK_ITEMS, MENU_ITEMS, NOT_COPIED,
                           TRACE_ITEM, VALUES_ITEM, WIDTH)


class PlaneMenu(Page):
    """The plane's context menu: opening, keys, closing, copy and save."""

    def open_menu(self, x=100, y=50):
        """Right-clicks the plane at (x, y) of its own and returns the
        pointer's position in the viewport."""
        plane = self.rect("Plane")
        at = (round(plane["x"] + x), round(plane["y"] + y))
        self.right_click_at(*at)
        self.wait_for(self.menu_open, what="the menu")
        return at

    def menu_open(self):
        return self.script("return !document.getElementById('PopupMenuPlane').hidden")

    def execute(self, a, b, c):
        super().execute(a, b, c)
        self.wait_for(lambda: self.edits()[0] != a, what="Execute")

    def test_a_right_click_opens_the_three_items_at_the_pointer_instead_of_the_browsers(self):
        self.open()
        self.element("EditBF").click()
        # Seen after the page's listeners: whether the browser's menu was kept shut.
        self.script("window.addEventListener('contextmenu',"
                    " e => { window.browserMenuShut = e.defaultPrevented; })")
        x, y = self.open_menu()
        self.assertTrue(self.script("return window.browserMenuShut"))
        menu = self.element("PopupMenuPlane")
        self.assertEqual(menu.get_attribute("role"), "menu")
        shown = [(item.get_attribute("id"), item.text,
                  item.find_element("u").text)
                 for item in menu.find_elements("[role^=menuitem]")
                 if item.is_displayed()]
        full_screen = self.script(
            "return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled)")
        expected = MENU_ITEMS + ([FULL_SCREEN_ITEM] if full_screen else [])
        expected += [TRACE_ITEM, VALUES_ITEM] + LINK_ITEMS
        self.assertEqual(shown, expected)
        corner = self.rect("PopupMenuPlane")
        self.assertLessEqual(abs(corner["x"] - x), 1)
        self.assertLessEqual(abs(corner["y"] - y), 1)
        self.assertEqual(menu.value_of_css_property("font-family").split(",")[0].strip('"'),
                         "Zahyou P Gothic")
        # The highlighted item is the focused one: the first, then the one
        # under the pointer; the arrows go round the items.
        self.assertEqual(self.focused(), "MenuCopyPicture")
        self.hover("MenuSavePicture")
        self.assertEqual(self.focused(), "MenuSavePicture")
        # Once round downwards, then up past the first to the last.
        ids = [item[0] for item in expected]
        at = ids.index("MenuSavePicture")
        for key, step in [("ArrowDown", 1)] * len(ids) + [("ArrowUp", -1)] * 2:
            at = (at + step) % len(ids)
            self.keys(key)
            self.assertEqual(self.focused(), ids[at])
        self.keys("Escape")
        self.assertFalse(self.menu_open())
        self.assertEqual(self.focused(), "EditBF")

    def test_the_menu_closes_without_choosing(self):
        self.open()
        self.execute("1", "0", "-1")
        before = self.plane_pixels(), self.edits()
        ways = {
            "Escape": lambda: self.keys("Escape"),
            "a click elsewhere": lambda: self.click_at("Plane", 600, 400),
            "a scroll": lambda: self.script("document.dispatchEvent(new Event('scroll'))"),
            # Wider only: the window keeps its zoom, and so the picture.
            "a resize": lambda: self.resize(1010, 602),
        }
        for way, close in ways.items():
            with self.subTest(way):
                self.open_menu()
                close()
                self.wait_for(lambda: not self.menu_open(), what="the menu closed")
                self.assertEqual((self.plane_pixels(), self.edits()), before)
                self.assertFalse(self.error_box_open())

    def read_clipboard_picture(self):
        return self.async_script(COMPARE_WITH_PLANE + """
            const done = arguments[arguments.length - 1];
            navigator.clipboard.read()
              .then(items => items[0].getType('image/png'))
              .then(compareWithPlane)
              .then(done, e => done(String(e)));""")

    def test_copy_puts_exactly_the_plane_on_the_clipboard(self):
        self.needs_devtools("granting the page the reading of the clipboard")
        self.open()
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.origin,
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.execute("2", "0", "-1")
        before = self.plane_pixels(), self.edits()
        ways = {
            "click": lambda: self.element("MenuCopyPicture").click(),
            "C": lambda: self.keys("c"),
            "Alt+C": lambda: self.keys("c", alt=True),
            "Enter": lambda: self.keys("Enter"),
            "tap": lambda: self.tap("MenuCopyPicture"),  # last: the page keeps touch emulated
        }
        for way, choose in ways.items():
            with self.subTest(way):
                self.async_script(
                    "navigator.clipboard.writeText('').then(arguments[0], arguments[0])")
                self.open_menu()
                choose()
                self.assertFalse(self.menu_open())
                self.assertEqual(self.focused(), "ButtonJikkou")  # back where it was
                self.wait_for(lambda: self.read_clipboard_picture() == [WIDTH, HEIGHT, 0],
                              what="the plane on the clipboard")
                self.assertEqual((self.plane_pixels(), self.edits()), before)
                self.assertFalse(self.error_box_open())

    def test_a_copy_the_browser_refuses_is_reported_once(self):
        causes = {
            "denied": ("ブラウザーがクリップボードへの書き込みを許可していません。", lambda: (
                self.needs_devtools("denying the page the clipboard"),
                self.driver.execute_cdp_cmd("Browser.setPermission", {
                    "origin": self.server.origin,
                    "permission": {"name": "clipboard-write"}, "setting": "denied"}))),
            "no clipboard for images": ("このブラウザーでは、画像をクリップボードに書き込めません。",
                                        lambda: self.script("delete window.ClipboardItem")),
        }
        for cause, (message, refuse) in causes.items():
            with self.subTest(cause):
                self.open()
                refuse()
                self.open_menu()
                self.keys("c")
                self.wait_for(self.error_box_open, what="the report")
                self.assertEqual(self.element("ErrorMessage").text, NOT_COPIED + "\n" + message)
                boxes = self.script("return document.querySelectorAll('#ErrorBox').length")
                self.assertEqual(boxes, 1)
                self.element("ErrorOK").click()
                self.wait_for(lambda: not self.error_box_open(), what="the report closed")

    def test_save_writes_exactly_the_plane_as_png_through_the_save_dialog_or_a_download(self):
        for way in ("the save dialog", "a download"):
            with self.subTest(way):
                folder = tempfile.mkdtemp(prefix="zahyou-downloads-")
                self.addCleanup(shutil.rmtree, folder)
                self.open()
                if way == "the save dialog":
                    self.script(SAVE_DIALOG_STUB)
                else:
                    self.script("delete window.showSaveFilePicker")
                    self.catch_downloads(folder)
                self.execute("-0.5", "1.25", "3")
                before = self.plane_pixels(), self.edits()
                self.open_menu(700, 400)
                self.keys("s", alt=True)
                if way == "the save dialog":
                    self.wait_for(lambda: self.script("return savedFiles.length === 1 && "
                                                      "savedFiles[0].closed"), what="the file")
                    self.assertEqual(self.script("return savedFiles[0].options"), {
                        "suggestedName": "zahyou.png",
                        "types": [{"description": "PNG 画像", "accept": {"image/png": [".png"]}}]})
                    encoded = self.script(READ_SAVED_FILE)
                    self.assertEqual(self.downloads(folder), [])
                else:
                    self.wait_for(lambda: self.downloads(folder), what="the download")
                    downloads = self.downloads(folder)
                    self.assertEqual([name for name, _ in downloads], ["zahyou.png"])
                    encoded = downloads[0][1]
                compared = self.async_script(COMPARE_WITH_PLANE + """
                    const done = arguments[arguments.length - 1];
                    const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));
                    compareWithPlane(new Blob([bytes], {type: 'image/png'}))
                      .then(done, e => done(String(e)));""", encoded)
                self.assertEqual(compared, [WIDTH, HEIGHT, 0])
                # Alt+S, Stop's key in the window (停止 (S)), went to the open menu.
                self.assertEqual((self.plane_pixels(), self.edits()), before)
                self.assertFalse(self.error_box_open())
                network, violations = self.requests_and_csp_violations()
                self.assertEqual(
                    [u for u in network if not u.startswith(self.server.origin + "/")], [])
                self.assertEqual(violations, [])
        self.violations_seen_from_the_start()
