"""The window without a mouse."""


from harness.native import desktop_picture
from harness.page import Page


class Keyboard(Page):
    """The window without a mouse: Enter and Ctrl+Enter in the coefficient
    edits, the tab order, the plane's menu by key, and where the focus goes
    when 停止 disables itself."""

    EDITS = ("EditAF", "EditBF", "EditCF")

    def test_enter_in_a_coefficient_edit_runs_execute(self):
        self.open()
        for edit, case in (("EditAF", ("2", "0", "0")), ("EditBF", ("1", "0", "-1")),
                           ("EditCF", ("-0.5", "1.25", "3"))):
            with self.subTest(edit=edit, case=case):
                expected, edits, reports = desktop_picture(*case)
                self.assertEqual(reports, [])
                self.type_coefficients(*case)
                self.element(edit).focus()
                self.keys("Enter")
                self.wait_for(lambda: self.edits() == edits, what="Execute")
                self.assert_same_picture(self.plane_pixels(), expected)
                self.assertEqual(self.focused(), edit)
                self.assertFalse(self.animating())
        for edit, term in zip(self.EDITS, ("ｘ²の係数", "ｘの係数", "定数項")):
            with self.subTest(description=edit):
                description = self.accessible_node(edit)["description"]
                self.assertTrue(description.startswith(term), description)
                self.assertIn("Ctrl+Enter", description)

    def test_ctrl_enter_animates_the_coefficient_in_that_edit_as_a_double_click_does(self):
        self.open()
        self.type_coefficients("2", "0.5", "-1")
        # All three edits taken over, the one with the focus changing.
        self.element("EditBF").focus()
        self.keys("Enter", ctrl=True)
        self.assertTrue(self.animating())
        self.assertIn("係数ｂが", self.accessible_node("Plane")["description"])
        self.wait_for(lambda: float(self.edits()[1].replace(",", ".")) > 0.6, what="b rising")
        a, _, c = self.edits()
        self.assertEqual((a, c), (" 2.00", "-1.00"))
        # In another edit it moves the animation there: b stops where it is.
        self.element("EditCF").focus()
        self.keys("Enter", ctrl=True)
        self.assertIn("係数ｃが", self.accessible_node("Plane")["description"])
        b = self.edits()[1]
        self.wait_for(lambda: float(self.edits()[2]) > -0.9, what="c rising")
        self.assertEqual(self.edits()[:2], [" 2.00", b])
        self.assertTrue(self.animating())

    def test_the_plane_comes_last_in_the_tab_order_and_opens_its_menu_by_key(self):
        self.open()
        # From 実行, where the focus is at the start; 停止 is disabled and
        # the panels take no focus.
        self.assertEqual(self.focused(), "ButtonJikkou")
        order = []
        for _ in range(5):
            self.keys("Tab")
            order.append(self.focused())
        self.assertEqual(order, ["ButtonClose", "EditAF", "EditBF", "EditCF", "Plane"])
        self.keys("Tab", shift=True)
        self.assertEqual(self.focused(), "EditCF")
        ways = {
            "Shift+F10": lambda: self.keys("F10", shift=True),
            "the menu key": lambda: self.keys("ContextMenu"),
        }
        for way, press in ways.items():
            with self.subTest(way):
                if way == "the menu key":
                    self.skip_in(("webkit", "firefox"), "WebDriver has no key for the menu key")
                self.element("Plane").focus()
                press()
                self.wait_for(lambda: self.script(
                    "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
                self.assertEqual(self.element("PopupMenuPlane").get_attribute("role"), "menu")
                self.assertEqual(self.focused(), "MenuCopyPicture")
                self.keys("ArrowDown")
                self.assertEqual(self.focused(), "MenuSavePicture")
                self.keys("Escape")
                self.assertTrue(self.script(
                    "return document.getElementById('PopupMenuPlane').hidden"))
                self.assertEqual(self.focused(), "Plane")
                self.assertFalse(self.error_box_open())

    def test_stop_that_disables_itself_hands_the_focus_to_execute(self):
        # (how 停止 is pressed, where the focus is then, where it goes)
        cases = [
            ("Enter", "ButtonStop", "ButtonJikkou"),
            ("Space", "ButtonStop", "ButtonJikkou"),
            ("Alt+S", "ButtonStop", "ButtonJikkou"),
            ("Alt+S", "EditBF", "EditBF"),  # the focus elsewhere stays there
        ]
        presses = {"Enter": lambda: self.keys("Enter"), "Space": lambda: self.keys(" "),
                   "Alt+S": lambda: self.keys("s", alt=True)}
        for press, focus, then in cases:
            with self.subTest(press=press, focus=focus):
                self.open()
                self.element("EditAF").focus()
                self.keys("Enter", ctrl=True)
                self.assertTrue(self.animating())
                if focus == "ButtonStop":
                    self.keys("Tab", shift=True)  # 停止 comes just before the edits
                else:
                    self.element(focus).focus()
                self.assertEqual(self.focused(), focus)
                presses[press]()
                self.wait_for(lambda: not self.animating(), what="the animation stopped")
                self.assertEqual(self.focused(), then)
                shown = self.edits()
                self.let_ticks_pass(12)
                self.assertEqual(self.edits(), shown)
        # And Enter there runs 実行 at once.
        self.type_coefficients("1", "0", "-1")
        self.element("ButtonJikkou").focus()
        self.keys("Enter")
        self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")
