"""The animation by double-click and double tap, Stop, and a tick that fails."""

import math

from harness.page import Page
from harness.texts import INVALID


class Animation(Page):
    def test_double_click_animates_and_stop_ends_it(self):
        self.open()
        # Every value a shows, as the page sees it.
        self.script("""
            const edit = document.getElementById('EditAF');
            window.shown = [];
            setInterval(() => {
              if (edit.value !== shown[shown.length - 1]) shown.push(edit.value);
            }, 1);""")
        self.double_click_at("EditAF")
        self.assertTrue(self.element("ButtonStop").is_enabled())
        # About 64 ticks a second: a passes 5 at the 56th tick and turns.
        self.wait_for(lambda: self.script("return shown.some(v => parseFloat(v) > 5)"),
                      what="a past 5")
        values = [float(v) for v in self.script("return shown")[1:]]
        self.assertEqual(values[0], 1.0)
        # Each value a showed is the next step of the animation's recurrence,
        # in order. On a busy machine the sampling above may miss a tick, so
        # the values seen are a subsequence of the steps, and most of them.
        steps, a, step = [], 1.0, 0.01
        for _ in range(400):  # up past 5, turning there, and down again
            u = math.copysign(math.sqrt(abs(a / 5)), a) + step
            a = 5 * (u * abs(u))
            step = -0.01 if a > 5 else 0.01 if a < -5 else step
            steps.append(a)
        position = 0
        for value in values[1:]:
            while position < len(steps) and abs(steps[position] - value) > 0.0051:
                position += 1
            self.assertLess(position, len(steps), "%s is no step after the one before" % value)
            position += 1
        self.assertGreater(len(values), position * 3 // 4)
        self.element("ButtonStop").click()
        self.assertFalse(self.element("ButtonStop").is_enabled())
        shown = self.edits()
        self.let_ticks_pass(12)
        self.assertEqual(self.edits(), shown)

    def test_a_failing_tick_is_reported_once_and_stops_the_animation(self):
        self.open()
        self.type_coefficients("1", "1e200", "1")
        for attempt in ("first", "again"):
            with self.subTest(attempt):
                self.double_click_at("EditAF")
                self.wait_for(self.error_box_open, what="the report")
                self.assertEqual(self.element("ErrorMessage").text, INVALID)
                self.assertEqual(
                    self.script("return document.querySelectorAll('#ErrorBox').length"), 1)
                self.assertFalse(self.animating())
                self.element("ErrorOK").click()
                self.wait_for(lambda: not self.error_box_open(), what="the report closed")
                shown = self.edits()
                self.let_ticks_pass(30)  # were it running
                self.assertFalse(self.error_box_open())
                self.assertFalse(self.animating())
                self.assertEqual(self.edits(), shown)

    def test_double_tap_animates_without_zooming(self):
        self.open()
        self.tap("EditBF", count=2)
        self.wait_for(lambda: self.element("ButtonStop").is_enabled(), what="Stop enabled")
        self.wait_for(lambda: self.edits()[1] not in ("1.000", " 1.00"), what="b moving")
        self.assertEqual(self.script("return window.visualViewport.scale"), 1)
