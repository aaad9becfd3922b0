"""Page's helpers for the plane's pixels and where they lie on the screen."""

import base64
import math

from harness.texts import HEIGHT_OF_FORM, WIDTH, WIDTH_OF_FORM


class PagePictures:
    """The canvas's pixels, the zoom, and pictures compared to the bit."""

    def plane_pixels(self):
        """The canvas's pixels as R, G, B bytes, row by row."""
        encoded = self.script("""
            const canvas = document.getElementById('Plane');
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            const rgb = new Uint8Array(data.length / 4 * 3);
            for (let i = 0, j = 0; i < data.length; i += 4, j += 3) {
              rgb[j] = data[i]; rgb[j + 1] = data[i + 1]; rgb[j + 2] = data[i + 2];
            }
            let text = '';
            for (let i = 0; i < rgb.length; i += 0x8000)
              text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
            return btoa(text);""")
        return base64.b64decode(encoded)

    def zoom_for(self, width, height, ratio=1):
        """The window's zoom in a viewport of that size at that pixel ratio:
        fitted both ways in whole device pixels, kept to a quarter up to four."""
        device = (math.floor(width * ratio + 1e-6), math.floor(height * ratio + 1e-6))
        return min(4, max(0.25, min(device[0] / WIDTH_OF_FORM, device[1] / HEIGHT_OF_FORM)))

    def canvas_box(self):
        """The plane's canvas: its bitmap's size, and its box on the screen
        in device pixels (left, top, width, height)."""
        return self.script("""
            const canvas = document.getElementById('Plane');
            const r = canvas.getBoundingClientRect();
            const dpr = devicePixelRatio;
            return [canvas.width, canvas.height,
                    [r.left * dpr, r.top * dpr, r.width * dpr, r.height * dpr]];""")

    def assert_canvas_on_device_pixels(self, size):
        """The canvas holds a bitmap of that size, and its box on the screen
        is exactly the bitmap's, its corner on a whole device pixel."""
        width, height, box = self.canvas_box()
        self.assertEqual((width, height), size)
        for got, want in zip(box, [round(box[0]), round(box[1]), width, height]):
            self.assertAlmostEqual(got, want, delta=0.05, msg="the canvas's box %r" % box)

    def assert_same_picture(self, actual, expected, width=WIDTH):
        """Two R, G, B pictures, rows of width pixels, alike to the bit."""
        self.assertEqual(len(actual), len(expected))
        if actual != expected:
            differing = sum(1 for i in range(0, len(actual), 3) if actual[i:i + 3] != expected[i:i + 3])
            first = next(i for i in range(0, len(actual), 3) if actual[i:i + 3] != expected[i:i + 3])
            self.fail("%d pixels differ, the first at column %d, row %d" %
                      (differing, (first // 3) % width, (first // 3) // width))

    def count_red(self):
        pixels = self.plane_pixels()
        return sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == b"\xff\x00\x00")
