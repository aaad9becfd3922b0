"""The presenter's view: the window filling the screen."""

from harness.native import desktop_picture
from harness.page import Page
from harness.texts import HEIGHT, HEIGHT_OF_FORM, WIDTH, WIDTH_OF_FORM


class PresenterView(Page):
    """The plane's menu and F11 fill the screen with the window; the
    browser's Escape leaves, and the window is back at its size."""

    def full_screen(self):
        return self.script("return !!(document.fullscreenElement ||"
                           " document.webkitFullscreenElement)")

    def checked(self):
        return self.element("MenuFullScreen").get_attribute("aria-checked")

    def enter_by_menu(self):
        plane = self.rect("Plane")
        self.right_click_at(plane["x"] + 100, plane["y"] + 50)
        self.wait_for(lambda: self.element("MenuFullScreen").is_displayed(), what="the menu")
        self.element("MenuFullScreen").click()

    def viewport(self):
        return self.script("return [innerWidth, innerHeight]")

    def listen_for_full_screen(self):
        """From now on, window.fullScreenAnswer says whether the browser
        entered full screen or refused it."""
        self.script("""
            window.fullScreenAnswer = null;
            for (const [event, answer] of [['fullscreenchange', 'entered'],
                                           ['webkitfullscreenchange', 'entered'],
                                           ['fullscreenerror', 'refused'],
                                           ['webkitfullscreenerror', 'refused']])
              document.addEventListener(event, () => { fullScreenAnswer ??= answer; });""")

    def leave(self):
        # Whether the page has had the Escape, seen before its own listeners.
        self.script("window.escapes = 0; addEventListener('keyup',"
                    " e => { if (e.key === 'Escape') ++escapes; }, true);")
        self.keys("Escape")
        self.wait_for(lambda: not self.full_screen() or self.script("return escapes > 0"),
                      what="the Escape")
        if self.full_screen():
            # The browser's own Escape is not the driver's to press here.
            self.script("document.exitFullscreen ? document.exitFullscreen()"
                        " : document.webkitExitFullscreen()")

    def test_the_menu_and_f11_fill_the_screen_and_escape_leaves(self):
        self.open()
        if not self.script("return !!(document.fullscreenEnabled ||"
                           " document.webkitFullscreenEnabled)"):
            self.assertFalse(self.element("MenuFullScreen").is_displayed())
            self.skipTest("%s: no Fullscreen API here; the item is left out" % self.engine)
        self.execute_coefficients("2", "1", "1")
        self.assertEqual(self.plane_pixels(), desktop_picture("2", "1", "1")[0])
        self.assertEqual(self.checked(), "false")
        for way, enter in (("the menu", self.enter_by_menu), ("F11", lambda: self.keys("F11"))):
            with self.subTest(way):
                window = self.viewport()
                self.listen_for_full_screen()
                enter()
                self.wait_for(lambda: self.script("return fullScreenAnswer"),
                              what="the browser's answer to full screen")
                if self.script("return fullScreenAnswer") == "refused":
                    self.skipTest("%s: its driver's browser does not enter full screen"
                                  " headless" % self.engine)
                self.wait_for(self.full_screen, what="full screen")
                self.wait_for(lambda: self.checked() == "true", what="the item checked")
                # The page has the screen once its viewport is no more the window's.
                self.wait_for(lambda: self.viewport() != window, what="the screen's viewport")
                screen = self.viewport()
                zoom = self.zoom_for(*screen)
                self.wait_for(lambda: abs(self.rect("FormZahyou")["width"]
                                          - WIDTH_OF_FORM * zoom) <= 1, what="the window fitted")
                form = self.rect("FormZahyou")
                self.assertAlmostEqual(form["height"], HEIGHT_OF_FORM * zoom, delta=1)
                # In the middle, on the window's own colour.
                self.assertAlmostEqual(form["left"], screen[0] - form["right"], delta=1)
                self.assertAlmostEqual(form["top"], screen[1] - form["bottom"], delta=1)
                self.assertEqual(self.script("return getComputedStyle(document.body)"
                                             ".backgroundColor"),
                                 self.element("FormZahyou").value_of_css_property(
                                     "background-color"))
                size = (round(WIDTH * zoom), round(HEIGHT * zoom))
                self.assert_canvas_on_device_pixels(size)
                self.leave()
                self.wait_for(lambda: not self.full_screen(), what="full screen left")
                self.wait_for(lambda: self.checked() == "false", what="the item unchecked")
                # Fitted to the window it is back in, the same picture at its
                # zoom: a headless browser's window may show the page at
                # another size first, and settle at its own a moment later.
                self.wait_for(lambda: self.viewport() == window, what="the window's viewport")
                self.wait_for(self.fitted, what="the window fitted to its viewport again")
                zoom = self.fitted()
                form = self.rect("FormZahyou")
                self.assertAlmostEqual(form["width"], WIDTH_OF_FORM * zoom, delta=1)
                self.assertAlmostEqual(form["height"], HEIGHT_OF_FORM * zoom, delta=1)
                expected, _, _ = desktop_picture("2", "1", "1", zoom=zoom)
                self.assert_same_picture(self.plane_pixels(), expected,
                                         width=round(WIDTH * zoom))
                self.resize(*self.VIEWPORT)

    def fitted(self):
        """The window's zoom where its plane is drawn at the zoom that fits
        the viewport now; None while it is not."""
        viewport = self.script("return [document.documentElement.clientWidth,"
                               " document.documentElement.clientHeight, devicePixelRatio]")
        zoom = self.zoom_for(*viewport[:2], ratio=viewport[2])
        size = [round(WIDTH * zoom), round(HEIGHT * zoom)]
        return zoom if self.canvas_box()[:2] == size else None

    def execute_coefficients(self, a, b, c):
        _, edits, _ = desktop_picture(a, b, c)
        self.execute(a, b, c)
        self.wait_for(lambda: self.edits() == edits, what="Execute")
