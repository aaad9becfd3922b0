"""The audio trace."""

from harness.page import Page


# Records each AudioBuffer the page starts, before any script of the page's
# runs: its rate and its two channels.
RECORD_SOUNDS = """
window.zahyouSounds = [];
const start = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function(...args) {
  const b = this.buffer;
  window.zahyouSounds.push({rate: b.sampleRate, frames: b.length,
                            left: Array.from(b.getChannelData(0)),
                            right: Array.from(b.getChannelData(1))});
  return start.apply(this, args);
};
"""


def trace_pitch(y, bottom=-5.2, top=5.2):
    """The pitch the program's sound gives y (platform/core/trace_sound.h):
    two octaves up from 220 Hz over the plane's height, held beyond it."""
    t = min(max((min(max(y, bottom), top) - bottom) / (top - bottom), 0.0), 1.0)
    return 220.0 * 4 ** t


def measured_pitch(left, right, rate):
    """Hz from the rising crossings of the two channels' sum, with a margin
    static cannot cross (tests/sound_measure.h)."""
    first = last = None
    crossings = 0
    low = False
    for k in range(len(left)):
        v = left[k] + right[k]
        if v < -0.12:
            low = True
        if low and v > 0.12:
            low = False
            if first is None:
                first = k
            else:
                crossings += 1
                last = k
    return 0.0 if not crossings else crossings * rate / (last - first)


class TraceByEar(Page):
    """The audio trace: Alt+T, the arrows and the live region's words, the
    marker over the plane's picture, and in Chromium the sound itself."""

    HELP = ("音で聞く：左右の矢印キーで0.1ずつ、Shiftと一緒で1ずつ移動、HomeとEndで左右の端へ、"
            "上下の矢印キーで曲線を切り替え、Hで曲線全体を左から右へ再生、"
            "PとShift+Pで頂点や交点などの点へ移動、Escapeで終わります。")

    def announced(self):
        # While tracing, the plane is a slider whose value is read out; else
        # its live region reads the words.
        text = self.script("""const p = document.getElementById('Plane');
            return p.getAttribute('role') === 'slider' ? p.getAttribute('aria-valuetext')
                                                       : document.querySelector('.zw-live').textContent""")
        for note in (self.HELP, "音を出せません。"):
            if text.startswith(note):
                text = text[len(note):]
        return text

    def execute(self, a, b, c):
        super().execute(a, b, c)
        self.wait_for(lambda: self.edits()[0].strip() != "", what="Execute")

    def plane_aria(self):
        return self.script("""const p = document.getElementById('Plane'), r = {};
            for (const n of ['role', 'aria-roledescription', 'aria-valuenow', 'aria-valuemin',
                             'aria-valuemax'])
              if (p.hasAttribute(n)) r[n] = p.getAttribute(n);
            return r""")

    def marker(self):
        return self.script("""const m = document.querySelector('.zw-marker');
            if (!m || m.style.display === 'none') return null;
            const r = m.getBoundingClientRect(), c = document.getElementById('Plane').getBoundingClientRect();
            return {x: r.x + r.width / 2 - c.x, y: r.y + r.height / 2 - c.y,
                    color: getComputedStyle(m).borderTopColor}""")

    def test_alt_t_the_arrows_and_escape_with_the_words_in_the_live_region(self):
        self.open()
        self.execute("1", "0", "-1")
        self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")
        pixels = self.plane_pixels()
        self.element("EditBF").focus()
        self.keys("t", alt=True)
        self.wait_for(lambda: self.focused() == "Plane", what="the plane focused")
        self.assertEqual(self.announced(), "ｆ：ｘ＝0.00、ｙ＝-1.00")
        # A slider, so that screen readers leave the arrows to it.
        self.assertEqual(self.plane_aria(), {"role": "slider", "aria-roledescription": "グラフの点",
                                             "aria-valuenow": "0", "aria-valuemin": "-8.54",
                                             "aria-valuemax": "8.54"})
        marker = self.marker()
        self.assertIsNotNone(marker)
        self.assertEqual(marker["color"], "rgb(0, 0, 255)")
        # At x = 0, y = -1: one unit below the middle of the plane's box.
        box = self.rect("Plane")
        self.assertAlmostEqual(marker["x"], box["width"] / 2, delta=1.5)
        self.assertAlmostEqual(marker["y"], box["height"] / 2 + box["height"] / 10.4, delta=1.5)
        for keys, shift, said in ((("ArrowRight",), False, "ｆ：ｘ＝0.10、ｙ＝-0.99"),
                                  (("ArrowRight",), True, "ｆ：ｘ＝1.10、ｙ＝0.21"),
                                  (("ArrowDown",), False, "ｇ：ｘ＝1.10、ｙ＝4.76"),
                                  (("ArrowLeft",), False, "ｇ：ｘ＝1.00、値なし"),
                                  (("ArrowDown", "ArrowDown"), False, "ｈ（下）：ｘ＝1.00、ｙ＝0.00"),
                                  (("ArrowLeft",), False, "ｈ（下）：ｘ＝0.90、値なし"),
                                  (("ArrowUp", "ArrowUp", "ArrowUp"), False, "ｆ：ｘ＝0.90、ｙ＝-0.19"),
                                  (("End",), False, "ｆ：ｘ＝8.54、画面の外"),
                                  (("Home",), False, "ｆ：ｘ＝-8.54、画面の外")):
            with self.subTest(keys=keys, shift=shift):
                self.keys(*keys, shift=shift)
                self.wait_for(lambda: self.announced() == said, what=said)
        self.assertEqual(self.plane_pixels(), pixels)
        # A key that changes nothing says why, the same words again too.
        for _ in range(2):
            self.keys("Home")
            self.wait_for(lambda: self.announced() == "左端です。", what="左端です。")
        self.keys("Escape")
        self.wait_for(lambda: self.focused() == "EditBF", what="the focus back")
        self.assertIsNone(self.marker())
        self.assertIn("頂点は", self.announced())
        # The described image again, with none of a slider's attributes.
        self.assertEqual(self.plane_aria(), {"role": "img"})
        self.assertEqual(self.plane_pixels(), pixels)
        self.assertFalse(self.error_box_open())

    def test_p_reaches_the_vertex_and_says_it_exactly(self):
        self.open()
        self.execute("2", "3", "-1")  # vertex (-3/4, -17/8), roots (-3 ± √17)/4
        self.wait_for(lambda: self.edits() == [" 2.00", " 3.00", "-1.00"], what="Execute")
        pixels = self.plane_pixels()
        self.keys("t", alt=True)
        self.wait_for(lambda: self.focused() == "Plane", what="the plane focused")
        # From x = 0: the root to the right, round again to the one on the
        # left, then the vertex.
        for said in ("x軸との交点、ｘ＝4分のマイナス3プラスルート17、ｙ＝0",
                     "x軸との交点、ｘ＝4分のマイナス3マイナスルート17、ｙ＝0",
                     "頂点、ｘ＝マイナス4分の3、ｙ＝マイナス8分の17"):
            with self.subTest(said=said):
                self.keys("p")
                self.wait_for(lambda: self.announced() == said, what=said)
        marker = self.marker()
        self.assertIsNotNone(marker)
        box = self.rect("Plane")
        self.assertAlmostEqual(marker["x"], box["width"] / 2 - 0.75 * box["width"] / 17.08,
                               delta=1.5)
        self.assertEqual(self.plane_pixels(), pixels)

    def test_the_sound_the_page_plays_has_the_cores_pitch(self):
        self.needs_devtools("a script before the page's")
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": RECORD_SOUNDS})
        self.open()
        self.assertEqual(self.script("return window.zahyouSounds.length"), 0)  # nothing unasked
        self.execute("1", "0", "-1")
        self.wait_for(lambda: self.edits() == [" 1.00", " 0.00", "-1.00"], what="Execute")
        self.keys("t", alt=True)
        self.wait_for(lambda: self.focused() == "Plane", what="the plane focused")
        for _ in range(2):
            self.keys("ArrowRight", shift=True)
        self.keys("End")
        self.wait_for(lambda: self.script("return window.zahyouSounds.length") == 4,
                      what="four tones")
        sounds = self.script("return window.zahyouSounds")
        for sound, y in zip(sounds, (-1, 0, 3, 100)):
            with self.subTest(y=y):
                self.assertEqual((sound["rate"], sound["frames"]), (48000, 4800))
                pitch = measured_pitch(sound["left"], sound["right"], sound["rate"])
                self.assertAlmostEqual(pitch / trace_pitch(y), 1, delta=0.03)
        # H: the whole curve in 3 s, from left to right.
        self.keys("h")
        self.wait_for(lambda: self.script("return window.zahyouSounds.length") == 5,
                      what="the whole curve")
        sweep = self.script("const s = window.zahyouSounds[4];"
                            "return {frames: s.frames, left: s.left.slice(0, 4800),"
                            " right: s.right.slice(0, 4800),"
                            " lastLeft: s.left.slice(139000, 143800),"
                            " lastRight: s.right.slice(139000, 143800)}")
        self.assertEqual(sweep["frames"], 144000)
        self.assertLess(sum(v * v for v in sweep["right"]), sum(v * v for v in sweep["left"]) / 10)
        self.assertLess(sum(v * v for v in sweep["lastLeft"]),
                        sum(v * v for v in sweep["lastRight"]) / 10)
        self.assertFalse(self.error_box_open())
