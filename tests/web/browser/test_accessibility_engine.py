"""axe-core, the accessibility engine web teams run, on the page in each of
its states."""

import os

from harness import settings
from harness.page import Page


# axe-core's rules in the page: the violations each as its rule and the
# elements that break it. Its one exception is color-contrast on exactly
# the captions of the g and h panels, red and lime on pink: the curves' own
# colours on the panels' own, which the window keeps as the desktop draws
# them.
RUN_AXE = """
const kept = ['#PanelGX > .zw-caption-text', '#PanelHX > .zw-caption-text'];
return axe.run(document, {resultTypes: ['violations']}).then(result => result.violations
  .map(rule => [rule.id, rule.nodes
    .filter(node => !(rule.id === 'color-contrast' &&
                      kept.some(selector => document.querySelector(selector) ===
                                            document.querySelector(node.target[0]))))
    .map(node => node.target.join(' '))])
  .filter(([, nodes]) => nodes.length > 0));
"""


class AccessibilityEngine(Page):
    """axe-core, injected by the test (the site never ships it), finds no
    violation in the page after Execute, with the plane's menu open, with
    the error report open and with the audio trace on."""

    def violations(self):
        if not self.script("return typeof axe === 'object'"):
            with open(os.path.join(settings.HERE, "node_modules", "axe-core", "axe.min.js"),
                      encoding="utf-8") as source:
                self.script(source.read() + "\n;return null;")
        return self.script(RUN_AXE)

    def test_no_violation_in_any_state(self):
        self.open()
        self.type_coefficients("1", "0", "-1")
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")
        self.assertEqual(self.violations(), [], "after Execute")
        plane = self.rect("Plane")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.assertEqual(self.violations(), [], "with the menu open")
        self.keys("Escape")
        self.wait_for(lambda: self.script(
            "return document.getElementById('PopupMenuPlane').hidden"), what="the menu closed")
        self.element("EditBF").focus()
        self.keys("t", alt=True)
        self.wait_for(lambda: self.focused() == "Plane", what="the trace on")
        self.assertEqual(self.violations(), [], "with the trace on")
        self.keys("Escape")
        self.type_coefficients("3", "1e400", "5")
        self.element("ButtonJikkou").click()
        self.wait_for(self.error_box_open, what="the error report")
        self.assertEqual(self.violations(), [], "with the error report open")
