"""アニメーションを保存: the page's GIF against the desktop's."""

import base64
import shutil
import tempfile

from harness.native import desktop_animation, gif_frames
from harness.page import Page
from harness.page_scripts import READ_SAVED_FILE, SAVE_DIALOG_STUB
from harness.texts import RANGE


# Counts in window.recordingSlices each slice of a recording the page asks
# for: it asks for each with a message to itself.
COUNT_SLICES = """
window.recordingSlices = 0;
const post = MessagePort.prototype.postMessage;
MessagePort.prototype.postMessage = function(...args) {
  ++window.recordingSlices;
  return post.apply(this, args);
};
"""


class SaveAnimation(Page):
    """アニメーションを保存: the page's GIF against the desktop's, frame by
    frame, through the save dialog or as a download; its progress dialog,
    Cancel, and the errors it reports."""

    EDITS = ("EditAF", "EditBF", "EditCF")
    FAILED = "「zahyou.gif」を保存できませんでした: "

    def setUp(self):
        super().setUp()
        self.download_folder = tempfile.mkdtemp(prefix="zahyou-downloads-")
        self.addCleanup(shutil.rmtree, self.download_folder)

    def open_page(self, save_dialog=True):
        """The page, its downloads caught, with the stand-in for the
        browser's save dialog, or with none."""
        self.open()
        self.catch_downloads(self.download_folder)
        self.script(SAVE_DIALOG_STUB if save_dialog else "delete window.showSaveFilePicker")
        self.script(COUNT_SLICES)

    def wait_for_no_slices(self):
        """Returns once no slice of a recording has run for as long as eight
        of the animation's ticks take: no recording goes on."""
        self.async_script("""
            const done = arguments[arguments.length - 1];
            let seen = window.recordingSlices, quiet = 0;
            (function look() {
              if (window.recordingSlices !== seen) [seen, quiet] = [window.recordingSlices, 0];
              else if (++quiet >= 8) return done(true);
              setTimeout(look, 16);
            })();""")

    def prepare(self, a, b, c, index):
        """Animates coefficient index, stops, and types a, b and c."""
        self.double_click_at(self.EDITS[index - 1])
        self.element("ButtonStop").click()
        self.type_coefficients(a, b, c)

    def save_animation(self):
        """アニメーションを保存 from the plane's menu, by its key."""
        plane = self.rect("Plane")
        self.right_click_at(round(plane["x"] + 100), round(plane["y"] + 50))
        self.wait_for(lambda: self.script(
            "return !document.getElementById('PopupMenuPlane').hidden"), what="the menu")
        self.keys("a")

    def progress_open(self):
        return self.script("return !!document.querySelector('dialog.zw-progress[open]')")

    def test_the_page_saves_the_desktops_gif_through_the_save_dialog_or_as_a_download(self):
        cases = [
            ("1", "1", "1", 1, "the save dialog"),
            ("0.5", "-3", "2", 2, "a download"),
        ]
        for a, b, c, index, way in cases:
            with self.subTest(coefficients=(a, b, c), index=index, way=way):
                expected, reports = desktop_animation(a, b, c, index)
                self.assertEqual(reports, [])
                self.open_page(save_dialog=way == "the save dialog")
                self.prepare(a, b, c, index)
                self.save_animation()
                if way == "the save dialog":
                    self.wait_for(lambda: self.script(
                        "return savedFiles.length === 1 && savedFiles[0].closed"),
                        timeout=120, what="the file")
                    self.assertEqual(self.script("return savedFiles[0].options"), {
                        "suggestedName": "zahyou.gif",
                        "types": [{"description": "GIF アニメーション",
                                   "accept": {"image/gif": [".gif"]}}]})
                    gif = base64.b64decode(self.script(READ_SAVED_FILE))
                else:
                    self.wait_for(lambda: self.downloads(self.download_folder),
                                  timeout=120, what="zahyou.gif")
                    downloads = self.downloads(self.download_folder)
                    self.assertEqual([name for name, _ in downloads], ["zahyou.gif"])
                    gif = base64.b64decode(downloads[0][1])
                with tempfile.NamedTemporaryFile(suffix=".gif") as page_gif:
                    page_gif.write(gif)
                    page_gif.flush()
                    got = gif_frames(page_gif.name)
                self.assertEqual(got[:2], expected[:2])  # size and loop
                self.assertEqual(len(got), len(expected), "frame count")
                for frame, (mine, theirs) in enumerate(zip(got[2:], expected[2:])):
                    self.assertEqual(mine, theirs, "frame %d: delay and picture" % frame)
                self.assertFalse(self.progress_open())
                self.assertFalse(self.error_box_open())
                self.assertEqual(self.edits(), [a, b, c])  # the window is untouched

    def test_the_progress_dialog_takes_the_focus_and_cancel_leaves_nothing(self):
        for way in ("the save dialog", "a download"):
            with self.subTest(way):
                self.open_page(save_dialog=way == "the save dialog")
                self.save_animation()
                self.wait_for(self.progress_open, what="the progress dialog")
                box = self.script("return document.querySelector('dialog.zw-progress').id")
                self.assertEqual(self.accessible_node(box),
                                 {"role": "dialog", "name": "アニメーションを保存",
                                  "description": "アニメーションを保存しています"})
                # Between two slices: the focus on キャンセル, the window in
                # use beside the dialog (Execute), then キャンセル.
                focused, edits, still_open = self.script("""
                    const focused = document.activeElement.textContent;
                    document.getElementById('ButtonJikkou').click();
                    const edits = ['EditAF', 'EditBF', 'EditCF'].map(
                        id => document.getElementById(id).value);
                    const box = document.querySelector('dialog.zw-progress[open]');
                    if (box) box.querySelector('button').click();
                    return [focused, edits, !!box];""")
                self.assertEqual((focused, edits, still_open), ("キャンセル", [" 1.00"] * 3, True))
                self.assertFalse(self.progress_open())
                # Once the recording would have gone on and ended.
                self.wait_for_no_slices()
                self.assertEqual(self.downloads(self.download_folder), [])
                if way == "the save dialog":
                    self.wait_for(lambda: self.script(
                        "return savedFiles.length === 1 && savedFiles[0].removed && "
                        "!savedFiles[0].closed"), what="the empty file removed")
                self.assertFalse(self.error_box_open())

    def test_errors_are_reported_once_and_a_closed_save_dialog_is_none(self):
        cases = [
            # a so large that f leaves the 32-bit pixels: no frame can be drawn
            ("1e8", "0", "0", "choose", "アニメーションのコマを描けませんでした（" + RANGE + "）"),
            ("1", "1", "1", "refuse", "ブラウザーが保存を許可していません"),
            ("1", "1", "1", "close", None),
        ]
        for a, b, c, answer, cause in cases:
            with self.subTest(answer=answer, cause=cause):
                self.open_page()
                self.script("window.saveDialogAnswer = arguments[0]", answer)
                self.type_coefficients(a, b, c)
                self.save_animation()
                if cause is None:
                    # The dialog asked and closed, and the page's answer to it given.
                    self.wait_for(lambda: self.script("return saveDialogsShown") == 1,
                                  what="the save dialog")
                    self.wait_for_no_slices()
                    self.assertFalse(self.progress_open())
                    self.assertFalse(self.error_box_open())
                    continue
                self.wait_for(self.error_box_open, timeout=120, what="the report")
                self.assertEqual(self.element("ErrorMessage").text, self.FAILED + cause)
                self.assertEqual(
                    self.script("return document.querySelectorAll('#ErrorBox').length"), 1)
                self.assertFalse(self.progress_open())
                self.element("ErrorOK").click()
                self.wait_for(lambda: not self.error_box_open(), what="the report closed")
                self.let_ticks_pass(30)
                self.assertFalse(self.error_box_open())  # once
                self.assertEqual(self.script("return savedFiles.filter(f => f.closed).length"), 0)
                self.assertEqual(self.downloads(self.download_folder), [])
