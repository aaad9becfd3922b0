"""The zoom: the plane at the screen's own pixels at each pixel ratio and
viewport."""

from harness.browsers import new_browser
from harness.native import desktop_picture
from harness.page import Page
from harness.texts import HEIGHT, HEIGHT_OF_FORM, WIDTH, WIDTH_OF_FORM


# A function for the page: a screenshot's (a base64 PNG's) width and
# height, and how many pixels of its region at (left, top), of the plane's
# size, differ from the plane's canvas.
COMPARE_SCREEN_WITH_PLANE = """
async function compareScreenWithPlane(png, left, top) {
  const bytes = Uint8Array.from(atob(png), c => c.charCodeAt(0));
  const shot = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                       {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
  const plane = document.getElementById('Plane');
  const canvas = document.createElement('canvas');
  canvas.width = plane.width;
  canvas.height = plane.height;
  const context = canvas.getContext('2d');
  context.drawImage(shot, -left, -top);
  const got = context.getImageData(0, 0, plane.width, plane.height).data;
  const want = plane.getContext('2d').getImageData(0, 0, plane.width, plane.height).data;
  let differing = 0;
  for (let i = 0; i < want.length; i += 4)
    if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) ++differing;
  return [shot.width, shot.height, differing];
}
"""


def plane_at_ratio(page, ratio):
    """Once page has been put at ratio: checks that it is there and waits
    for the plane at the zoom its viewport gives; returns the zoom and the
    plane's size."""
    page.assertEqual(page.script("return devicePixelRatio"), ratio)
    viewport = page.script("return [document.documentElement.clientWidth,"
                           " document.documentElement.clientHeight]")
    zoom = page.zoom_for(*viewport, ratio=ratio)
    size = (round(WIDTH * zoom), round(HEIGHT * zoom))
    page.wait_for(lambda: page.canvas_box()[:2] == list(size),
                  what="the plane at zoom %r in %r" % (zoom, viewport))
    return zoom, size


class ScreenPixels(Page):
    """The window fitted to the viewport at the screen's own pixels: the
    plane drawn at the zoom it is shown at, one device pixel a pixel."""

    RATIOS = (1.25, 1.5, 2, 3)
    COEFFICIENTS = ("2", "1", "1")

    def at_pixel_ratio(self, ratio):
        """The page open at ratio device pixels per CSS pixel, in the
        design-size viewport where the screen holds it; returns the window's
        zoom and the plane's size. Chromium and WebKit start at the ratio
        (Chromium's, a real device scale; EmulatedPixelRatios takes DevTools'
        emulation of one); Firefox's viewport takes any."""
        if self.engine == "firefox":
            self.browser.set_pixel_ratio(ratio, *self.VIEWPORT)
        else:
            if self.engine == "webkit" and ratio != int(ratio):
                self.skipTest("webkit: GTK scales by whole numbers only")
            self.browser.quit()
            self.browser = new_browser(*self.VIEWPORT, ratio=ratio)
            self.driver = self.browser.driver
            self.open()
        return plane_at_ratio(self, ratio)

    def execute(self):
        _, edits, _ = desktop_picture(*self.COEFFICIENTS)
        self.type_coefficients(*self.COEFFICIENTS)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.edits() == edits, what="Execute")

    def test_the_plane_at_each_pixel_ratio_is_the_desktops_at_that_zoom(self):
        self.open()
        for ratio in self.RATIOS:
            with self.subTest(ratio=ratio):
                zoom, size = self.at_pixel_ratio(ratio)
                self.assert_canvas_on_device_pixels(size)
                self.execute()
                expected, _, reports = desktop_picture(*self.COEFFICIENTS, zoom=zoom)
                self.assertEqual(reports, [])
                self.assert_same_picture(self.plane_pixels(), expected, width=size[0])

    def test_the_screen_shows_exactly_the_canvas_pixels(self):
        self.open()
        for ratio in self.RATIOS:
            with self.subTest(ratio=ratio):
                _, size = self.at_pixel_ratio(ratio)
                self.execute()
                width, height, box = self.canvas_box()
                self.assert_canvas_on_device_pixels(size)
                viewport = self.script("return [innerWidth * devicePixelRatio,"
                                       " innerHeight * devicePixelRatio]")
                shot = self.browser.screenshot()
                compared = self.async_script(COMPARE_SCREEN_WITH_PLANE + """
                    const done = arguments[arguments.length - 1];
                    compareScreenWithPlane(arguments[0], arguments[1], arguments[2])
                      .then(done, e => done(String(e)));""", shot, round(box[0]), round(box[1]))
                for got, want in zip(compared[:2], viewport):
                    self.assertLessEqual(abs(got - want), 0.5, "the screenshot's size")
                self.assertEqual(compared[2], 0, "pixels of the plane on the screen that are"
                                 " not the canvas's")

    def test_a_new_zoom_redraws_the_same_picture_and_a_toggle_stays_pending(self):
        self.open()
        self.execute()
        self.assertGreater(self.count_red(), 0)
        # g hidden from the next repaint on, not by a new zoom.
        self.click_at("PanelGX", 10, 10)
        self.assertEqual(self.element("PanelGX").value_of_css_property("color"),
                         "rgb(192, 192, 192)")
        for width, height in ((1068, 753), (641, 452), (854, 602)):
            with self.subTest(viewport=(width, height)):
                zoom = self.zoom_for(width, height)
                size = (round(WIDTH * zoom), round(HEIGHT * zoom))
                self.resize(width, height)
                self.wait_for(lambda: self.canvas_box()[:2] == list(size),
                              what="the plane at zoom %r" % zoom)
                self.assert_canvas_on_device_pixels(size)
                expected, _, _ = desktop_picture(*self.COEFFICIENTS, zoom=zoom)
                self.assert_same_picture(self.plane_pixels(), expected, width=size[0])
                form = self.rect("FormZahyou")
                self.assertAlmostEqual(form["width"], WIDTH_OF_FORM * zoom, delta=1)
                self.assertAlmostEqual(form["height"], HEIGHT_OF_FORM * zoom, delta=1)
        self.element("ButtonJikkou").click()
        self.wait_for(lambda: self.count_red() == 0, what="g hidden by Execute")

    def test_a_burst_of_viewport_changes_redraws_at_most_once_a_frame(self):
        self.open()
        self.execute()
        # Each time the plane's canvas is drawn, the frame's time.
        self.script("""
            window.planeFrames = [];
            const put = CanvasRenderingContext2D.prototype.putImageData;
            CanvasRenderingContext2D.prototype.putImageData = function(...args) {
              if (this.canvas.id === 'Plane') planeFrames.push(document.timeline.currentTime);
              return put.apply(this, args);
            };""")
        sizes = ((900, 640), (1000, 700), (1068, 753), (960, 680))
        for width, height in sizes:
            self.resize(width, height)
        zoom = self.zoom_for(*sizes[-1])
        size = (round(WIDTH * zoom), round(HEIGHT * zoom))
        self.wait_for(lambda: self.canvas_box()[:2] == list(size), what="the last zoom")
        frames = self.script("return planeFrames")
        self.assertGreaterEqual(len(frames), 1)
        self.assertEqual(len(frames), len(set(frames)), "frames with two redraws: %r" % frames)
        expected, _, _ = desktop_picture(*self.COEFFICIENTS, zoom=zoom)
        self.assert_same_picture(self.plane_pixels(), expected, width=size[0])


class EmulatedPixelRatios(Page):
    """The plane's canvas on whole device pixels at the ratios an engine
    emulates (DevTools' in Chromium, the viewport's in Firefox): the
    screenshot of its whole box is exactly its pixels."""

    RATIOS = (1.25, 1.5, 1.75, 2, 3)

    def at_emulated_ratio(self, ratio):
        """The page open at that ratio in the design-size viewport; returns
        the plane's size."""
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": self.VIEWPORT[0], "height": self.VIEWPORT[1],
                "deviceScaleFactor": ratio, "mobile": False})
            # Opened again: after the first, Chromium's emulation tells no
            # change of the resolution's media query.
            self.open()
        elif self.engine == "firefox":
            self.browser.set_pixel_ratio(ratio, *self.VIEWPORT)
        else:
            self.skipTest("webkit: its driver emulates no pixel ratio (GTK's whole-number"
                          " scale is ScreenPixels')")
        _, size = plane_at_ratio(self, ratio)
        return size

    def test_the_screenshot_of_the_canvas_box_is_its_pixels_at_each_ratio(self):
        self.open()
        for ratio in self.RATIOS:
            with self.subTest(ratio=ratio):
                size = self.at_emulated_ratio(ratio)
                self.type_coefficients("2", "1", "1")
                self.element("ButtonJikkou").click()
                self.wait_for(lambda: self.count_red() > 0, what="Execute")
                self.assert_canvas_on_device_pixels(size)
                _, _, box = self.canvas_box()
                shot = self.browser.screenshot()
                compared = self.async_script(COMPARE_SCREEN_WITH_PLANE + """
                    const done = arguments[arguments.length - 1];
                    compareScreenWithPlane(arguments[0], arguments[1], arguments[2])
                      .then(done, e => done(String(e)));""", shot, round(box[0]), round(box[1]))
                self.assertEqual(compared[2], 0, "pixels of the canvas's box on the screen"
                                 " that are not the canvas's")
                # The trace's marker moves with the canvas: at x = 0, y = 1.
                self.element("EditBF").focus()
                self.keys("t", alt=True)
                self.wait_for(lambda: self.focused() == "Plane", what="the trace on")
                self.wait_for(lambda: self.marker_centre() is not None, what="the marker")
                width, height = box[2] / ratio, box[3] / ratio
                for got, want in zip(self.marker_centre(), (width / 2, height / 2 - height / 10.4)):
                    self.assertAlmostEqual(got, want, delta=1.5, msg="the marker's centre")
                self.keys("Escape")
                self.wait_for(lambda: self.marker_centre() is None, what="the trace off")

    def marker_centre(self):
        """The marker's centre from the canvas's corner, in CSS pixels; None
        while it is hidden."""
        return self.script("""const m = document.querySelector('.zw-marker');
            if (!m || m.style.display === 'none') return null;
            const r = m.getBoundingClientRect(), c = document.getElementById('Plane').getBoundingClientRect();
            return [r.x + r.width / 2 - c.x, r.y + r.height / 2 - c.y];""")
