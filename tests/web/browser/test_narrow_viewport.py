"""A narrow viewport, and the hint to turn a phone sideways."""

from harness.page import Page
from harness.texts import TURN_SIDEWAYS


class NarrowViewport(Page):
    VIEWPORT = (480, 800)

    def test_the_form_scales_uniformly_and_the_plane_stays_sharp(self):
        self.open()
        rect = self.script("return document.getElementById('FormZahyou').getBoundingClientRect().toJSON()")
        viewport = self.script("return document.documentElement.clientWidth")
        self.assertLessEqual(rect["width"], viewport + 0.5)
        self.assertAlmostEqual(rect["width"] / rect["height"], 854 / 602, places=2)
        # Sharp: drawn at the zoom it is shown at, one device pixel a pixel.
        zoom = self.zoom_for(480, 800)
        self.assert_canvas_on_device_pixels((round(854 * zoom), round(520 * zoom)))
        # Clicks still land where they are drawn.
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00"] * 3, what="Execute when scaled")

    def test_the_plane_menu_opens_at_the_pointer_inside_the_window(self):
        self.open()
        form = self.rect("FormZahyou")
        plane = self.rect("Plane")
        # Where there is no room right of or below the pointer, the menu opens
        # to its left or above it, as on the desktop.
        for fx, fy, left, top in ((0.1, 0.1, True, True), (0.99, 0.99, False, False)):
            with self.subTest(at=(fx, fy)):
                x = round(plane["x"] + plane["width"] * fx)
                y = round(plane["y"] + plane["height"] * fy)
                self.right_click_at(x, y)
                self.wait_for(lambda: self.script(
                    "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
                menu = self.rect("PopupMenuPlane")
                self.assertLessEqual(abs((menu["left"] if left else menu["right"]) - x), 1)
                self.assertLessEqual(abs((menu["top"] if top else menu["bottom"]) - y), 1)
                self.assertGreaterEqual(menu["left"], form["left"])
                self.assertGreaterEqual(menu["top"], form["top"])
                self.assertLessEqual(menu["right"], form["right"] + 0.5)
                self.assertLessEqual(menu["bottom"], form["bottom"] + 0.5)
                self.keys("Escape")

    def test_an_upright_phone_is_asked_to_turn_sideways(self):
        self.open()
        hint = self.element("TurnHint")
        # Narrower than 600 px and taller than wide: the hint, above the
        # form, which keeps its size; elsewhere no hint.
        for width, height, shown in ((480, 800, True), (360, 640, True), (599, 700, True),
                                     (800, 480, False), (600, 800, False), (1000, 800, False)):
            with self.subTest(viewport=(width, height)):
                if width < 447:
                    self.skip_in(("webkit",), "MiniBrowser's window is never under 447 px wide")
                self.resize(width, height)
                self.wait_for(lambda: self.script(
                    "return [innerWidth, innerHeight]") == [width, height], what="the viewport")
                # Fitted both ways, larger as well as smaller.
                scale = min(width / 854, height / 602)
                # The page lays the form out again on the resize event.
                self.wait_for(lambda: abs(self.rect("FormZahyou")["width"] - 854 * scale) <= 1,
                              what="the form laid out again")
                self.assertEqual(hint.is_displayed(), shown)
                form = self.rect("FormZahyou")
                self.assertAlmostEqual(form["width"], 854 * scale, delta=1)
                self.assertAlmostEqual(form["height"], 602 * scale, delta=1)
                self.assertGreaterEqual(form["top"], 0)
                self.assertLessEqual(form["bottom"], height + 0.5)
                if shown:
                    self.assertEqual(hint.text, TURN_SIDEWAYS)
                    below = hint.rect
                    self.assertGreaterEqual(below["top"], 0)
                    self.assertLessEqual(below["bottom"], form["top"])
                    self.assertLessEqual(below["width"], width)
