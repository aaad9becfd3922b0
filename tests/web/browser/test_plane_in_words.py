"""The plane's description for screen readers, the desktop's words."""


from harness.native import desktop_window
from harness.page import Page


class PlaneInWords(Page):
    INCOMPLETE = "いまの画面の絵は不完全です。"

    def description(self):
        return self.accessible_node("Plane")["description"]

    def announced(self):
        return self.script("return document.querySelector('.zw-live').textContent")

    def test_the_planes_words_are_the_desktops_and_follow_execute_animation_and_stop(self):
        self.open()
        plane = self.accessible_node("Plane")
        self.assertEqual((plane["role"], plane["name"]), ("image", "座標平面"))
        _, _, at_start, _ = desktop_window()
        self.assertEqual(plane["description"], at_start)
        # The same words as the desktop's for the same picture, in the
        # accessibility tree and in the polite live region.
        for case in (("1", "1", "1"), ("1", "0", "-1"), ("0", "2", "1"), ("0", "0", "0"),
                     ("-1", "2", "-1")):
            with self.subTest(case=case):
                _, edits, words, reports = desktop_window(*case)
                self.assertEqual(reports, [])
                self.execute(*case)
                self.wait_for(lambda: self.edits() == edits, what="Execute")
                self.assertEqual(self.description(), words)
                self.assertEqual(self.announced(), words)
        live = self.script("""const live = document.querySelector('.zw-live');
            return [live.getAttribute('aria-live'), live.getAttribute('role')]""")
        self.assertEqual(live, ["polite", "status"])

        # While a changes the words say so and stay; Stop tells the picture.
        self.double_click_at("EditAF")
        running = self.description()
        self.assertIn("係数ａが", running)
        self.let_ticks_pass(20)
        self.assertEqual(self.description(), running)
        self.element("ButtonStop").click()
        self.assertIn("頂点は", self.description())
        self.assertEqual(self.announced(), self.description())

        # A failed repaint keeps the last complete picture's words, noted.
        complete = self.description()
        self.execute("1e8", "0", "0")
        self.wait_for(self.error_box_open, what="the report")
        self.element("ErrorOK").click()
        self.assertTrue(self.description().startswith(complete))
        self.assertTrue(self.description().endswith(self.INCOMPLETE))


    def test_execute_while_a_coefficient_changes_keeps_saying_so_until_stop(self):
        self.open()
        self.double_click_at("EditAF")
        running = self.description()
        self.assertTrue(running.startswith("係数ａが－５から＋５の間で自動的に変化しています。"),
                        running)
        ways = {"click": lambda: self.element("ButtonJikkou").click(),
                "Enter in an edit": lambda: (self.element("EditCF").focus(), self.keys("Enter"))}
        for way, execute in ways.items():
            with self.subTest(way):
                execute()
                self.let_ticks_pass(12)
                self.assertTrue(self.animating())
                self.assertEqual(self.description(), running)
                self.assertEqual(self.announced(), running)
        self.element("ButtonStop").click()
        self.assertIn("頂点は", self.description())
        self.assertEqual(self.announced(), self.description())
