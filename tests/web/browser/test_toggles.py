"""The curve toggles and their switches for screen readers."""

from harness.page import Page


class Toggles(Page):
    def test_a_click_on_a_panel_hides_its_curve_from_the_next_repaint(self):
        self.open()
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.count_red() > 0, what="g drawn")
        self.click_at("PanelGX", 10, 10)
        self.assertEqual(self.element("PanelGX").value_of_css_property("color"),
                         "rgb(192, 192, 192)")
        # What a screen reader hears follows the state.
        self.assertEqual(self.element("PanelGX").get_attribute("aria-label"),
                         "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線（次の描画から非表示）")
        self.assertEqual(self.element("Plane").get_attribute("role"), "img")
        self.assertGreater(self.count_red(), 0)  # still there until the next repaint
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.count_red() == 0, what="g gone")
        self.assertEqual(self.element("PanelGX").get_attribute("aria-label"),
                         "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線（非表示）")
        # A double-click toggles once: back to shown.
        panel = self.rect("PanelGX")
        self.double_click_at("PanelGX", panel["width"] / 2 - 100, panel["height"] / 2 - 10)
        self.assertEqual(self.element("PanelGX").value_of_css_property("color"),
                         "rgb(255, 0, 0)")

    # Each panel, its name, and a colour only its curve is drawn in.
    SWITCHES = [
        ("PanelFX", "関数ｆ(ｘ)＝ａｘの２乗＋ｂｘ＋ｃ、青の曲線", b"\x00\x00\xff"),
        ("PanelGX", "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線", b"\xff\x00\x00"),
        ("PanelHX", "関数ｈ(ｘ)＝±√ｆ(ｘ)、緑の曲線", b"\x00\xff\x00"),
    ]

    def drawn_in(self, colour):
        pixels = self.plane_pixels()
        return any(pixels[i:i + 3] == colour for i in range(0, len(pixels), 3))

    def test_each_panels_caption_is_a_switch_a_screen_reader_can_press(self):
        self.open()
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00"] * 3, what="Execute")
        for panel, name, colour in self.SWITCHES:
            with self.subTest(panel):
                self.assertTrue(self.drawn_in(colour))
                caption = "document.querySelector('#%s > .zw-caption')" % panel
                self.assertTrue(self.script("return %s === document.getElementById(arguments[0])"
                                            ".firstElementChild" % caption, panel))
                # The switch says what the picture will show, and when.
                # (step, what is done, the switch's state, the curve in the picture)
                steps = [
                    ("start", None, {"checked": "true", "name": name}, True),
                    ("off", "press", {"checked": "false", "name": name + "（次の描画から非表示）"}, True),
                    ("off drawn", "execute", {"checked": "false", "name": name + "（非表示）"}, False),
                    ("on", "press", {"checked": "true", "name": name + "（次の描画から表示）"}, False),
                    ("on drawn", "execute", {"checked": "true", "name": name}, True),
                ]
                for step, action, state, drawn in steps:
                    if action == "press":
                        # A screen reader's press: a click with no pointer behind it.
                        self.script("%s.click()" % caption)
                    elif action == "execute":
                        self.element("ButtonJikkou").click()
                    self.assertEqual(self.switch_of(panel), {"role": "switch", **state}, step)
                    self.assertEqual(self.element(panel).get_attribute("aria-label"),
                                     state["name"], step)
                    self.assertEqual(self.drawn_in(colour), drawn, step)
                self.assertEqual(self.element(panel).get_attribute("role"), "group")
        # A pointer's click on the caption is the panel's, once.
        self.click_at("PanelGX", 20, 20)
        self.assertEqual(self.switch_of("PanelGX")["checked"], "false")
        # No panel or caption takes the focus.
        self.assertEqual(self.script("""
            return [...document.querySelectorAll('#PanelFX, #PanelGX, #PanelHX, .zw-caption')]
                .filter(e => e.tabIndex >= 0).length"""), 0)

    def test_alt_digits_toggle_the_curves_as_clicks_do(self):
        self.open()
        for key, panel, letter in (("1", "PanelFX", "ｆ"), ("2", "PanelGX", "ｇ"),
                                   ("3", "PanelHX", "ｈ")):
            with self.subTest(key=key):
                self.keys(key, alt=True)
                self.assertEqual(self.element(panel).value_of_css_property("color"),
                                 "rgb(192, 192, 192)")
                self.assertEqual(self.element(panel).get_attribute("aria-keyshortcuts"), "Alt+" + key)
                # Said politely, wherever the focus is.
                self.assertEqual(self.script("""const r = document.getElementById('Announcements');
                    return [r.getAttribute('aria-live'), r.textContent]"""),
                                 ["polite", letter + "を隠します。次の実行から反映します。"])
        self.element("ButtonJikkou").click()
        pixels = self.plane_pixels()
        self.assertNotIn(b"\xff\x00\x00", {pixels[i:i + 3] for i in range(0, len(pixels), 3)})

    def test_the_roots_bar_and_the_exponent_are_hidden_from_screen_readers(self):
        self.open()
        # The panels' names read the formulas; these only draw a part of them.
        for label in ("LabelFX2", "LabelHXLine"):
            with self.subTest(label):
                self.assertEqual(self.element(label).get_attribute("aria-hidden"), "true")
        self.assertEqual(self.element("PanelFX").get_attribute("aria-label"),
                         "関数ｆ(ｘ)＝ａｘの２乗＋ｂｘ＋ｃ、青の曲線")

    def test_a_click_on_an_edit_is_no_click_on_its_panel(self):
        self.open()
        self.element("EditAF").click()
        self.assertEqual(self.element("PanelFX").value_of_css_property("color"),
                         "rgb(0, 0, 255)")
