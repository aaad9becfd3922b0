"""The values panel: Alt+V opens it beside the form or over the plane's
corner, never changing the form's fit; ValuesText holds the lines; the dots
lie over the canvas, whose pixels stay as drawn, each labelled on hover."""

from pathlib import Path

from harness.page import Page

# The panel's lines for 2x² + 3x − 1, as both editions' tests expect them.
EXACT = (
    (Path(__file__).parents[2] / "values_of_2_3_minus_1.txt").read_text(encoding="utf-8").splitlines()
)


class ValuesPage(Page):
    def panel_shown(self):
        return self.script("""
            const box = document.getElementById('ValuesPanel').parentNode;
            return box.classList.contains('zw-tool') && getComputedStyle(box).display !== 'none'""")

    def announced(self):
        """What the page's live region, the one the whole window speaks
        through, says now."""
        return self.script("return document.getElementById('Announcements').textContent")

    def values_text(self):
        return self.script("return document.getElementById('ValuesText').textContent")

    def execute(self, a, b, c):
        self.type_coefficients(a, b, c)
        self.element("ButtonJikkou").click()

    def form_box(self):
        return self.script("""
            const r = document.getElementById('FormZahyou').getBoundingClientRect();
            return [r.left, r.top, r.width, r.height]""")

    def panel_box(self):
        return self.script("""
            const r = document.getElementById('ValuesPanel').parentNode.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height]""")


class ValuesPanel(ValuesPage):
    def test_alt_v_opens_the_panel_with_the_lines_and_leaves_the_canvas_as_drawn(self):
        self.open()
        self.assertFalse(self.panel_shown())
        self.execute("2", "3", "-1")
        self.wait_for(lambda: self.edits() == [" 2.00", " 3.00", "-1.00"], what="Execute")
        drawn = self.plane_pixels()
        box = self.form_box()
        self.element("EditAF").focus()
        self.keys("v", alt=True)
        self.wait_for(self.panel_shown, what="the panel shown")
        self.assertEqual(self.values_text(), "\n".join(EXACT))
        # Told once, through the window's live region: the panel has none.
        self.assertTrue(self.announced().startswith("式と値を表示しました。ｙ＝2ｘの2乗"),
                        self.announced())
        self.assertEqual(self.script(
            "return document.querySelectorAll('.zw-tool [aria-live]').length"), 0)
        # No room beside the form: over the plane's top right corner.
        left, top, width, _ = self.panel_box()
        self.assertLessEqual(left + width, box[0] + box[2])
        self.assertGreater(top, box[1])
        # Typeset: fractions stacked, each line read in words.
        self.assertGreater(self.script(
            "return document.querySelectorAll('#ValuesLines .zw-frac').length"), 5)
        self.assertIn("頂点は、ｘ＝マイナス4分の3、ｙ＝マイナス8分の17", self.script(
            "return document.getElementById('ValuesLines').textContent"))
        # The dots lie over the canvas; its pixels and the form's fit stay.
        self.wait_for(lambda: self.script(
            "return document.querySelectorAll('.zw-dot').length") == 7, what="the dots")
        self.assertEqual(self.plane_pixels(), drawn)
        self.assertEqual(self.form_box(), box)
        # Alt+V again hides it, and the dots with it.
        self.keys("v", alt=True)
        self.wait_for(lambda: not self.panel_shown(), what="the panel hidden")
        self.assertEqual(self.script("return document.querySelectorAll('.zw-dot').length"), 0)
        self.assertEqual(self.plane_pixels(), drawn)

    def test_before_any_graph_it_says_that_execute_draws_one(self):
        hint = "［実行］を押すと、描いたグラフの式と値を表示します。"
        self.open()
        self.keys("v", alt=True)
        self.wait_for(self.panel_shown, what="the panel shown")
        self.assertEqual(self.script("""
            return [...document.querySelectorAll('#ValuesLines .zw-math-line')]
                .map(line => [...line.children].map(part => part.textContent))"""),
                         [[hint, hint]])  # as drawn, and as read
        self.assertEqual(self.announced(), "式と値を表示しました。" + hint)
        self.assertEqual(self.values_text(), "")
        self.assertEqual(self.script("return document.querySelectorAll('.zw-dot').length"), 0)
        self.execute("2", "3", "-1")
        self.wait_for(lambda: self.values_text() == "\n".join(EXACT), what="the lines drawn")
        self.assertNotIn(hint, self.script(
            "return document.getElementById('ValuesLines').textContent"))


class ValuesPanelBeside(ValuesPage):
    # Room beside the form at its design size.
    VIEWPORT = (2200, 602)

    def test_beside_the_form_a_dot_shows_its_label_on_hover_and_close_hides_the_panel(self):
        self.open()
        self.execute("2", "3", "-1")
        self.wait_for(lambda: self.edits() == [" 2.00", " 3.00", "-1.00"], what="Execute")
        box = self.form_box()
        self.keys("v", alt=True)
        self.wait_for(lambda: self.script(
            "return document.querySelectorAll('.zw-dot').length") == 7, what="the dots")
        self.assertGreaterEqual(self.panel_box()[0], box[0] + box[2])
        self.assertEqual(self.form_box(), box)
        centre = self.script("""
            const dots = [...document.querySelectorAll('.zw-dot')];
            const label = dots.map(d => d.nextSibling)
                              .find(l => l.textContent === '頂点 (−3/4, −17/8)');
            const r = label.previousSibling.getBoundingClientRect();
            return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]""")
        self.browser.move(*centre)
        self.wait_for(lambda: self.script("""
            return [...document.querySelectorAll('.zw-dot-label')]
                .some(l => l.textContent === '頂点 (−3/4, −17/8)' &&
                           getComputedStyle(l).display !== 'none')"""), what="the label")
        # After Execute, the lines that changed are told.
        self.execute("2", "3", "1")
        self.wait_for(lambda: "ｙ軸との交点は、ｘ＝0、ｙ＝1" in self.announced(),
                      what="the changed lines told")
        self.assertNotIn("式と値", self.announced())
        self.assertNotIn("ｙ＝2ｘの2乗プラス3ｘマイナス1", self.announced())
        self.script("document.querySelector('.zw-tool-close').click()")
        self.wait_for(lambda: not self.panel_shown(), what="the panel closed")
        self.assertEqual(self.script("return document.querySelectorAll('.zw-dot').length"), 0)


class ValuesPanelDragged(ValuesPage):
    """Over the plane's corner, the panel goes where its title bar is
    dragged, by mouse, pen or finger, and no further than the viewport."""

    def title_bar(self):
        return self.script("""
            const bar = document.getElementById('ValuesPanel').parentNode
                            .querySelector('.zw-tool-title');
            const r = bar.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height]""")

    def drag_bar(self, kind, to):
        """Drags the title bar, held 40 pixels from its left edge, to the
        viewport's point to, through two points on the way; returns how far
        the pointer went."""
        left, top, _, height = self.title_bar()
        start = (round(left + 40), round(top + height / 2))
        self.drag([(start[0] + (to[0] - start[0]) * step / 3,
                    start[1] + (to[1] - start[1]) * step / 3) for step in range(4)], kind)
        return to[0] - start[0], to[1] - start[1]

    def wait_for_edges(self, edges, want, what):
        """Waits until edges() gives want, each to half a pixel."""
        self.wait_for(lambda: all(abs(got - wanted) <= 0.5 for got, wanted in zip(edges(), want)),
                      what="%s at %r, not %r" % (what, want, edges()))

    def reach(self):
        """The panel's right edge, and its title bar's bottom."""
        left, _, width, _ = self.panel_box()
        _, top, _, height = self.title_bar()
        return left + width, top + height

    def panel_at(self, left, top):
        self.wait_for_edges(lambda: self.panel_box()[:2], (left, top), "the panel's top left")

    def test_dragged_by_its_title_bar_it_follows_the_pointer_within_the_viewport(self):
        self.open()
        self.execute("2", "3", "-1")
        self.wait_for(lambda: self.edits() == [" 2.00", " 3.00", "-1.00"], what="Execute")
        self.keys("v", alt=True)
        self.wait_for(self.panel_shown, what="the panel shown")
        form, canvas = self.form_box(), self.canvas_box()
        width, height = self.script("return [window.innerWidth, window.innerHeight]")
        self.script("""
            window.zahyouPointers = [];
            document.addEventListener('pointerdown', e => zahyouPointers.push(e.pointerType),
                                      true)""")
        self.element("EditAF").focus()
        for kind in ("mouse", "pen", "touch"):
            with self.subTest(kind):
                self.script("window.zahyouPointers = []")
                # To the viewport's top left corner: the panel stops at its
                # edges.
                self.drag_bar(kind, (0, 0))
                self.panel_at(0, 0)
                self.assertEqual(self.script("return zahyouPointers"), [kind])
                # Within the viewport, moved by as much as the pointer.
                left, top, _, _ = self.panel_box()
                moved = self.drag_bar(kind, (190, 130))
                self.panel_at(left + moved[0], top + moved[1])
                # To the bottom right corner: the whole width and the title
                # bar stay in the viewport, to be dragged back by.
                self.drag_bar(kind, (width - 1, height - 1))
                self.wait_for_edges(self.reach, (width, height),
                                    "the panel's right edge and its title bar's bottom")
                # The focus stayed; the form kept its zoom and its place, the
                # plane its size.
                self.assertEqual(self.focused(), "EditAF")
                self.assertTrue(self.panel_shown())
                self.assertEqual(self.form_box(), form)
                self.assertEqual(self.canvas_box(), canvas)
                self.assertEqual(self.script(
                    "return [visualViewport.scale, scrollX, scrollY]"), [1, 0, 0])
