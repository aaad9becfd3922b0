"""Scripts the tests run in the page, shared by more than one feature."""


# A function for the page: a PNG blob's [width, height, pixels that differ
# from the plane's canvas].
COMPARE_WITH_PLANE = """
async function compareWithPlane(blob) {
  const picture = await createImageBitmap(blob, {colorSpaceConversion: 'none',
                                                 premultiplyAlpha: 'none'});
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const context = canvas.getContext('2d');
  context.drawImage(picture, 0, 0);
  const got = context.getImageData(0, 0, picture.width, picture.height).data;
  const plane = document.getElementById('Plane');
  const want = plane.getContext('2d').getImageData(0, 0, plane.width, plane.height).data;
  let differing = 0;
  for (let i = 0; i < Math.min(got.length, want.length); i += 4)
    if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2] ||
        got[i + 3] !== 255) ++differing;
  return [picture.width, picture.height, differing];
}
"""


# A stand-in for the browser's save dialog (showSaveFilePicker): it answers
# as window.saveDialogAnswer says ("choose", the default, "close", or
# "refuse" the write), counts in saveDialogsShown how often it was asked,
# and keeps each file chosen in savedFiles with the dialog's options, what
# was written and whether it was closed or removed.
SAVE_DIALOG_STUB = """
window.savedFiles = [];
window.saveDialogAnswer = 'choose';
window.saveDialogsShown = 0;
window.showSaveFilePicker = function(options) {
  ++saveDialogsShown;
  if (saveDialogAnswer === 'close')
    return Promise.reject(new DOMException('The user aborted a request.', 'AbortError'));
  const file = {options: options, blob: null, closed: false, removed: false};
  savedFiles.push(file);
  return Promise.resolve({
    kind: 'file',
    name: options.suggestedName,
    createWritable: () => saveDialogAnswer === 'refuse'
      ? Promise.reject(new DOMException('Refused.', 'NotAllowedError'))
      : Promise.resolve({
          write: blob => { file.blob = blob; return Promise.resolve(); },
          close: () => { file.closed = true; return Promise.resolve(); },
          abort: () => Promise.resolve(),
        }),
    getFile: () => Promise.resolve(new Blob(file.closed ? [file.blob] : [])),
    remove: () => { file.removed = true; return Promise.resolve(); },
  });
};
"""

# The first file the stand-in saved, base64-encoded.
READ_SAVED_FILE = """
return savedFiles[0].blob.arrayBuffer().then(buffer => {
  const bytes = new Uint8Array(buffer);
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(text);
});
"""


# Seen by the page from its first script on, where the engine's driver can
# run a script before the page's own.
VIOLATIONS_FROM_START = """
window.zahyouViolations = [];
document.addEventListener('securitypolicyviolation',
    e => window.zahyouViolations.push(e.violatedDirective + ' ' + e.blockedURI));
"""
