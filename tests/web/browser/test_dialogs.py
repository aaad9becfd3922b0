"""The page's dialogs at the window's zoom: the error report, the GIF's
progress and the QR code's dialog grow as the window does."""

from harness.page import Page
from harness.page_scripts import SAVE_DIALOG_STUB
from harness.texts import HEIGHT, WIDTH


# A dialog's size and the sizes of its parts' text, in CSS pixels; the
# progress dialog's as it first opens (it closes within a second).
MEASURE_DIALOG = """
window.measureDialog = function(box) {
  const r = box.getBoundingClientRect();
  const font = e => e ? parseFloat(getComputedStyle(e).fontSize) : null;
  const button = box.querySelector('button');
  return {width: r.width, height: r.height, title: font(box.querySelector('.dialog-title')),
          text: font(box.querySelector('#ErrorMessage, .zw-progress-label, #PictureDialogText')),
          button: button.getBoundingClientRect().height};
};
window.progressSeen = null;
new MutationObserver(() => {
  const box = document.querySelector('dialog.zw-progress[open]');
  if (box && !progressSeen) progressSeen = measureDialog(box);
}).observe(document.body, {childList: true});
"""


class DialogsGrowWithTheWindow(Page):
    """Every dialog of the page is drawn at the window's fit, as the window
    is: the error report, the GIF's progress and the QR code's dialog. (The
    save dialog is the browser's own, or none: a download.)"""

    # The largest viewport every engine's window takes here (WebKit's Xvfb
    # screen is 1280 x 1024).
    LARGE = (1200, 900)

    def dialogs(self):
        """Each dialog, opened and closed again: its measures."""
        self.script(MEASURE_DIALOG + SAVE_DIALOG_STUB)
        measured = {}
        self.type_coefficients("3", "1e400", "5")
        self.element("ButtonJikkou").click()
        self.wait_for(self.error_box_open, what="the error report")
        measured["error"] = self.script("return measureDialog(document.getElementById('ErrorBox'))")
        self.element("ErrorOK").click()
        self.wait_for(lambda: not self.error_box_open(), what="the report closed")
        self.type_coefficients("1", "0", "-1")
        self.element("ButtonJikkou").click()
        plane = self.rect("Plane")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.element("MenuSaveAnimation").click()
        self.wait_for(lambda: self.script("return !!progressSeen"), what="the progress dialog")
        measured["progress"] = self.script("return progressSeen")
        self.wait_for(lambda: not self.script(
            "return !!document.querySelector('dialog.zw-progress')"), what="the GIF saved")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.element("MenuShowQrCode").click()
        self.wait_for(lambda: self.script(
            "const d = document.getElementById('PictureDialog'); return !!(d && d.open)"),
            what="the QR code's dialog")
        measured["qr"] = self.script(
            "return measureDialog(document.getElementById('PictureDialog'))")
        self.keys("Escape")
        self.wait_for(lambda: not self.exists("PictureDialog"), what="the QR code's closed")
        return measured

    def test_each_dialog_grows_by_the_windows_fit(self):
        self.open()
        small = self.dialogs()
        self.resize(*self.LARGE)
        fit = self.zoom_for(*self.LARGE)
        size = [round(WIDTH * fit), round(HEIGHT * fit)]
        self.wait_for(lambda: self.canvas_box()[:2] == size, what="the window at %r" % fit)
        large = self.dialogs()
        # What is only text and boxes grows by the fit; the QR code's own
        # dialog grows with its code, which is whole pixels a module.
        for dialog, parts in (("error", ("title", "text", "button", "width", "height")),
                              ("progress", ("title", "text", "button", "width", "height")),
                              ("qr", ("title", "text", "button"))):
            for part in parts:
                with self.subTest(dialog=dialog, part=part):
                    self.assertAlmostEqual(large[dialog][part] / small[dialog][part], fit,
                                           delta=0.04 * fit, msg="%r at fit 1, %r at %r" % (
                                               small[dialog], large[dialog], fit))
