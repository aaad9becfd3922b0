"""The plane after Execute, pixel for pixel the desktop window's."""

from harness.native import desktop_picture
from harness.page import Page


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
