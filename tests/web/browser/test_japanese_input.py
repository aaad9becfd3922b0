"""Numbers typed through a Japanese input method: full-width digits, full
stop, comma, minus and plus become ASCII as they enter an edit."""

from harness.page import Page


class JapaneseInput(Page):
    def test_full_width_numbers_become_ascii_as_they_are_typed(self):
        self.open()
        self.type_coefficients("１２", "－０．５", "−３", shown=("12", "-0.5", "-3"))
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == ["12.00", "-0.50", "-3.00"], what="the numbers")
        # Typed inside the text, the caret stays where the typing was.
        self.script("const e = document.getElementById('EditCF');"
                    " e.focus(); e.setSelectionRange(1, 1);")
        self.type("１")
        self.wait_for(lambda: self.edits()[2] == "-13.00", what="the digit typed inside")
        self.assertEqual(self.script("return document.getElementById('EditCF').selectionStart"), 2)

    def test_an_input_methods_text_becomes_ascii_once_committed(self):
        self.needs_devtools("an input method's composition")
        self.open()
        self.element("EditAF").send_keys("")  # the caret at the end
        # While it composes, the text is the input method's own.
        self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                    {"text": "２", "selectionStart": 1, "selectionEnd": 1})
        self.assertEqual(self.edits()[0], "1.000２")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "２"})
        self.wait_for(lambda: self.edits()[0] == "1.0002", what="the committed digit in ASCII")
