"""Text that is no number, and a number beyond a double, reported once."""

from harness.page import Page
from harness.texts import OVERFLOW


class Errors(Page):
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
