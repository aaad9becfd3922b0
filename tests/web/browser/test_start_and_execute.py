"""The start, Execute by click, Alt+G and Enter, and a language that
writes a decimal comma."""

from harness.native import desktop_picture, desktop_window
from harness.page import Page
from harness.texts import CAPTION, HEIGHT, WIDTH


class StartAndExecute(Page):
    def test_start_state(self):
        self.open()
        self.assertEqual(self.title(), CAPTION)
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
        faces = self.async_script("""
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
            "Alt+G": lambda: self.keys("g", alt=True),
            # Right after load the focus is on Execute.
            "Enter": lambda: self.keys("Enter"),
        }
        for way, press in ways.items():
            with self.subTest(way):
                self.open()
                press()
                self.wait_for(lambda: self.edits() == edits, what="the edits rewritten")
                self.assert_same_picture(self.plane_pixels(), expected)


class CommaLocale(Page):
    """A browser whose language writes a comma for the decimal separator."""

    LANGUAGE = "de-DE"

    def test_the_start_texts_execute_and_the_words_use_the_comma(self):
        self.open()
        if self.engine == "webkit" and self.script("return navigator.language") != self.LANGUAGE:
            self.skipTest("webkit: MiniBrowser takes its language from the C library's locale,"
                          " and this system has no %s.UTF-8" % self.LANGUAGE.replace("-", "_"))
        self.assertEqual(self.script("return navigator.language"), self.LANGUAGE)
        _, start, _, _ = desktop_window(language=self.LANGUAGE)
        self.assertEqual(self.edits(), start)
        self.assertEqual(start, ["1,000"] * 3)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1,00"] * 3, what="Execute")
        # The whole picture of a=b=c=1, as where the separator is a full stop.
        expected, _, _, _ = desktop_window("1", "1", "1")
        self.assert_same_picture(self.plane_pixels(), expected)
        # The desktop's words in the same locale: a comma in each number, a
        # semicolon between two.
        _, edits, words, reports = desktop_window(*start, language=self.LANGUAGE)
        self.assertEqual((edits, reports), ([" 1,00"] * 3, []))
        description = self.accessible_node("Plane")["description"]
        self.assertEqual(description, words)
        self.assertIn("頂点は(-0,50; 0,75)", description)
        self.assertEqual(self.script("return document.querySelector('.zw-live').textContent"),
                         description)
