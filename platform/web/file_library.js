// Files and the clipboard in the page (see dom.h): a picture or a text
// written to the clipboard; a picture saved as a PNG; a file the program
// made, saved through the browser's save dialog where it has one, or else
// downloaded. Why one failed crosses as the codes of dom_codes.h.

mergeInto(LibraryManager.library, {
  $ZWFile: {
    // The canvas as a PNG; rejected where the browser cannot make one.
    png: function(canvas) {
      return new Promise(function(resolve, reject) {
        canvas.toBlob(function(blob) {
          if (blob) {
            resolve(blob);
          } else {
            reject(new Error('toBlob'));
          }
        }, 'image/png');
      });
    },
    // Saving files: the browser's save dialog where it has one
    // (showSaveFilePicker), a download where not.
    hasSavePicker: function() {
      return typeof window.showSaveFilePicker === 'function';
    },
    pickSaveFile: function(name, description, mime, extension) {
      var accept = {};
      accept[mime] = ['.' + extension];
      return window.showSaveFilePicker({
        suggestedName: name,
        types: [{description: description, accept: accept}],
      });
    },
    // The files the save dialog chose, by save (zw_save_dialog).
    saves: {},
    // Why a save failed, as zw_save_failed takes it.
    saveCause: function(error) {
      var name = error && error.name;
      if (name === 'NotAllowedError' || name === 'SecurityError') return {{{ kZwNotAllowed }}};
      if (name === 'QuotaExceededError') return {{{ kZwNoSpace }}};
      if (name === 'RangeError') return {{{ kZwNoMemory }}};
      return {{{ kZwRefused }}};
    },
    // Why the clipboard refused a write, as zw_copy_failed and
    // zw_copy_text_failed take it.
    copyCause: function(error) {
      return error && error.name === 'NotAllowedError' ? {{{ kZwNotAllowed }}} : {{{ kZwRefused }}};
    },
    saveFailed: function(name, cause) {
      _zw_save_failed(allocateUTF8(name), cause);
    },
    // Replaces the file behind handle with blob, all at once: the browser
    // writes a copy and puts it in place when closed, and drops it when the
    // write fails.
    writeFile: function(handle, blob) {
      return handle.createWritable().then(function(writable) {
        return writable.write(blob).then(function() {
          return writable.close();
        }, function(error) {
          return writable.abort().then(function() { throw error; }, function() { throw error; });
        });
      });
    },
    // A file the save dialog made that nothing was written to goes again.
    removeIfEmpty: function(handle) {
      if (typeof handle.remove !== 'function') return;
      handle.getFile().then(function(file) {
        if (file.size === 0) return handle.remove();
      }).catch(function() {});
    },
    download: function(blob, name) {
      var url = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.hidden = true;
      document.body.append(link);
      link.click();
      link.remove();
      // Long after the browser has started the download, which reads the
      // file through the address.
      setTimeout(function() { URL.revokeObjectURL(url); }, 40000);
    },
  },

  // The write starts here, inside the user's click or key, which is what
  // lets a page write to the clipboard; the PNG follows once it is made.
  zw_copy_image__deps: ['$ZW', '$ZWFile'],
  zw_copy_image: function(pixels, width, height) {
    var clipboard = navigator.clipboard;
    var writes = clipboard && typeof clipboard.write === 'function';
    if (!writes || typeof ClipboardItem !== 'function') return {{{ kZwUnsupported }}};
    var png = ZWFile.png(ZW.canvasOf(pixels, width, height));
    var item;
    try {
      item = new ClipboardItem({'image/png': png});
    } catch (e) {
      png.catch(function() {});
      return {{{ kZwUnsupported }}};  // a browser whose items take no promise
    }
    clipboard.write([item]).catch(function(error) {
      _zw_copy_failed(ZWFile.copyCause(error));
    });
    return {{{ kZwCopyStarted }}};
  },

  // kZwCopyStarted, or kZwUnsupported; zw_copy_text_failed(cause) follows
  // if the browser refuses the write.
  zw_copy_text__deps: ['$ZWFile'],
  zw_copy_text: function(text) {
    var clipboard = navigator.clipboard;
    if (!clipboard || typeof clipboard.writeText !== 'function') return {{{ kZwUnsupported }}};
    clipboard.writeText(UTF8ToString(text)).catch(function(error) {
      _zw_copy_text_failed(ZWFile.copyCause(error));
    });
    return {{{ kZwCopyStarted }}};
  },

  zw_save_image__deps: ['$ZW', '$ZWFile'],
  zw_save_image: function(pixels, width, height, name, description) {
    var fileName = UTF8ToString(name);
    var png = ZWFile.png(ZW.canvasOf(pixels, width, height));
    if (!ZWFile.hasSavePicker()) {
      png.then(function(blob) {
        ZWFile.download(blob, fileName);
      }, function() {
        ZWFile.saveFailed(fileName, {{{ kZwNoMemory }}});
      });
      return;
    }
    // Opened here, inside the user's click or key, which is what lets a
    // page open it. Closing it saves nothing, and is no error.
    var type = UTF8ToString(description);
    ZWFile.pickSaveFile(fileName, type, 'image/png', 'png').then(function(handle) {
      return png.then(function(blob) {
        return ZWFile.writeFile(handle, blob).catch(function(error) {
          ZWFile.saveFailed(handle.name, ZWFile.saveCause(error));
        });
      }, function() {
        ZWFile.removeIfEmpty(handle);
        ZWFile.saveFailed(handle.name, {{{ kZwNoMemory }}});
      });
    }, function(error) {
      png.catch(function() {});
      if (error && error.name === 'AbortError') return;
      ZWFile.saveFailed(fileName, ZWFile.saveCause(error));
    });
  },

  zw_save_dialog__deps: ['$ZWFile'],
  zw_save_dialog: function(save, name, description, mime, extension) {
    if (!ZWFile.hasSavePicker()) return 0;
    var fileName = UTF8ToString(name);
    var picked;
    try {
      picked = ZWFile.pickSaveFile(fileName, UTF8ToString(description), UTF8ToString(mime),
                                   UTF8ToString(extension));
    } catch (error) {
      picked = Promise.reject(error);
    }
    picked.then(function(handle) {
      ZWFile.saves[save] = handle;
      _zw_save_chosen(save, allocateUTF8(handle.name));
    }, function(error) {
      _zw_save_closed(save);
      if (error && error.name === 'AbortError') return;
      ZWFile.saveFailed(fileName, ZWFile.saveCause(error));
    });
    return 1;
  },

  zw_deliver_file__deps: ['$ZWFile'],
  zw_deliver_file: function(save, bytes, length, name, mime) {
    var fileName = UTF8ToString(name);
    var handle = ZWFile.saves[save];
    delete ZWFile.saves[save];
    var blob;
    try {
      blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: UTF8ToString(mime)});
    } catch (error) {
      if (handle) ZWFile.removeIfEmpty(handle);
      ZWFile.saveFailed(handle ? handle.name : fileName, {{{ kZwNoMemory }}});
      return;
    }
    if (!handle) {
      ZWFile.download(blob, fileName);
      return;
    }
    ZWFile.writeFile(handle, blob).catch(function(error) {
      ZWFile.saveFailed(handle.name, ZWFile.saveCause(error));
    });
  },

  zw_drop_save__deps: ['$ZWFile'],
  zw_drop_save: function(save) {
    var handle = ZWFile.saves[save];
    delete ZWFile.saves[save];
    if (handle) ZWFile.removeIfEmpty(handle);
  },
});
