// The browser's side of the web widget set (see dom.h): elements by handle,
// their listeners, popup menus, the error report, timers, pictures for the
// clipboard, files through the save dialog or as downloads, progress
// dialogs, and the end of the program.
// Everything runs on the page's one thread, as the desktop's GUI thread.

mergeInto(LibraryManager.library, {
  $ZW: {
    elements: [null],  // handle -> element; 0 is no element
    fit: 1,  // CSS pixels per design pixel (zoom_library.js)
    // Where the last context menu was asked, in the window's CSS pixels
    // and in the design pixels the components got, so that the menu opens
    // exactly at the pointer however large a design pixel is.
    menuPoint: null,
    reportOpen: false,
    changing: 0,  // the edit whose change by the user is being handled
    lastTap: {time: -Infinity, x: 0, y: 0, count: 0},
    // Counts taps as the desktop counts clicks: a second tap soon after and
    // near the first is the second of a double; a third starts anew.
    tapCount: function(touch, time) {
      var last = ZW.lastTap;
      var near = Math.abs(touch.clientX - last.x) <= 24 && Math.abs(touch.clientY - last.y) <= 24;
      var count = time - last.time <= 500 && near && last.count === 1 ? 2 : 1;
      ZW.lastTap = {time: time, x: touch.clientX, y: touch.clientY, count: count};
      return count;
    },
    add: function(element) {
      ZW.elements.push(element);
      element.zwHandle = ZW.elements.length - 1;
      return element.zwHandle;
    },
    // The open popup menu, and where the focus was before it opened.
    menu: null,
    menuReturn: null,
    // Closes the open menu. With restoreFocus the focus goes back where it
    // was; without, it stays where the user has just put it.
    closeMenu: function(restoreFocus) {
      var menu = ZW.menu;
      if (!menu) return;
      var back = ZW.menuReturn;
      // First, so the focus leaving the menu below does not close it again.
      ZW.menu = null;
      ZW.menuReturn = null;
      if (restoreFocus && menu.contains(document.activeElement)) {
        if (back && back !== document.body && back.isConnected) {
          back.focus({preventScroll: true});
        } else {
          document.activeElement.blur();
        }
      }
      menu.hidden = true;
    },
    shownMenuItems: function(menu) {
      return Array.prototype.filter.call(menu.children, function(item) {
        return /^menuitem/.test(item.getAttribute('role')) && !item.hidden;
      });
    },
    chooseMenuItem: function(item) {
      if (item.getAttribute('aria-disabled') === 'true') return;
      ZW.closeMenu(true);
      _zw_menu_item_chosen(item.zwHandle);
    },
    // What closes a menu from outside it, listened for once for every menu:
    // a press elsewhere (which then does what it does), a scroll, and the
    // page losing the focus or changing size.
    menusListened: false,
    listenForMenus: function() {
      if (ZW.menusListened) return;
      ZW.menusListened = true;
      // A mouse press too: WebKit sends no pointerup after a context menu,
      // so the next press there is no pointerdown but a chorded move.
      var pressed = function(e) {
        if (ZW.menu && !ZW.menu.contains(e.target)) ZW.closeMenu(true);
      };
      document.addEventListener('pointerdown', pressed, true);
      document.addEventListener('mousedown', pressed, true);
      document.addEventListener('scroll', function() { ZW.closeMenu(true); }, true);
      window.addEventListener('blur', function() { ZW.closeMenu(true); });
      window.addEventListener('resize', function() { ZW.closeMenu(true); });
    },
    // A canvas of its own holding the pixels as they are now: the module
    // goes on drawing into its memory.
    pictureCanvas: function(pixels, width, height) {
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      if (width > 0 && height > 0) {
        var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
        canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
      }
      return canvas;
    },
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
      if (name === 'NotAllowedError' || name === 'SecurityError') return 1;  // kZwNotAllowed
      if (name === 'QuotaExceededError') return 5;  // kZwNoSpace
      if (name === 'RangeError') return 4;  // kZwNoMemory
      return 3;  // kZwRefused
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
    // The open progress dialogs by id, each with where the focus was.
    progress: {},
    stepChannel: null,
    screen: function() {
      return document.getElementById('Screen') || document.body;
    },
    // The classic desktop's error box: title bar, error icon, message, OK.
    errorBox: function() {
      var box = document.getElementById('ErrorBox');
      if (box) return box;
      box = document.createElement('dialog');
      box.id = 'ErrorBox';
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-labelledby', 'ErrorTitle');
      box.setAttribute('aria-describedby', 'ErrorMessage');
      var title = document.createElement('div');
      title.id = 'ErrorTitle';
      title.className = 'dialog-title';
      var body = document.createElement('div');
      body.className = 'dialog-body';
      var icon = document.createElement('div');
      icon.className = 'error-icon';
      icon.setAttribute('aria-hidden', 'true');
      var message = document.createElement('div');
      message.id = 'ErrorMessage';
      body.append(icon, message);
      var buttons = document.createElement('div');
      buttons.className = 'dialog-buttons';
      var ok = document.createElement('button');
      ok.id = 'ErrorOK';
      ok.type = 'button';
      ok.textContent = 'OK';
      ok.addEventListener('click', function() { box.close(); });
      buttons.append(ok);
      box.append(title, body, buttons);
      // Escape closes it too, as on the desktop; either way once.
      box.addEventListener('close', function() {
        ZW.reportOpen = false;
        _zw_report_closed();
      });
      document.body.append(box);
      return box;
    },
  },

  zw_create__deps: ['$ZW'],
  zw_create: function(tag, parent) {
    var element = document.createElement(UTF8ToString(tag));
    (parent ? ZW.elements[parent] : ZW.screen()).append(element);
    return ZW.add(element);
  },

  zw_destroy__deps: ['$ZW'],
  zw_destroy: function(handle) {
    var element = ZW.elements[handle];
    if (element) element.remove();
    ZW.elements[handle] = null;
    if (element && element === ZW.menu) {
      ZW.menu = null;
      ZW.menuReturn = null;
    }
  },

  zw_set_style__deps: ['$ZW'],
  zw_set_style: function(handle, property, value) {
    ZW.elements[handle].style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  zw_set_attribute__deps: ['$ZW'],
  zw_set_attribute: function(handle, name, value) {
    ZW.elements[handle].setAttribute(UTF8ToString(name), UTF8ToString(value));
  },

  zw_remove_attribute__deps: ['$ZW'],
  zw_remove_attribute: function(handle, name) {
    ZW.elements[handle].removeAttribute(UTF8ToString(name));
  },

  zw_set_class__deps: ['$ZW'],
  zw_set_class: function(handle, name) {
    ZW.elements[handle].classList.add(UTF8ToString(name));
  },

  zw_set_text__deps: ['$ZW'],
  zw_set_text: function(handle, text) {
    ZW.elements[handle].textContent = UTF8ToString(text);
  },

  zw_set_button_caption__deps: ['$ZW'],
  zw_set_button_caption: function(handle, before, key, after) {
    var button = ZW.elements[handle];
    var parts = [UTF8ToString(before)];
    var letter = UTF8ToString(key);
    if (letter) {
      var underlined = document.createElement('u');
      underlined.textContent = letter;
      parts.push(underlined);
      button.setAttribute('aria-keyshortcuts', 'Alt+' + letter.toUpperCase());
    }
    parts.push(UTF8ToString(after));
    button.replaceChildren.apply(button, parts);
  },

  zw_value__deps: ['$ZW'],
  zw_value: function(handle) {
    return allocateUTF8(ZW.elements[handle].value);
  },

  // Setting the value puts the caret at the end: rewriting what the user
  // just typed (ZW.changing) leaves it where the user was typing.
  zw_set_value__deps: ['$ZW'],
  zw_set_value: function(handle, text) {
    var element = ZW.elements[handle];
    var start = element.selectionStart, end = element.selectionEnd;
    element.value = UTF8ToString(text);
    if (ZW.changing === handle) element.setSelectionRange(start, end);
  },

  zw_set_disabled__deps: ['$ZW'],
  zw_set_disabled: function(handle, disabled) {
    var element = ZW.elements[handle];
    if ('disabled' in element) {
      element.disabled = !!disabled;
    } else if (disabled) {
      element.setAttribute('aria-disabled', 'true');
    } else {
      element.removeAttribute('aria-disabled');
    }
  },

  zw_set_tab_index__deps: ['$ZW'],
  zw_set_tab_index: function(handle, index) {
    ZW.elements[handle].tabIndex = index;
  },

  zw_focus__deps: ['$ZW'],
  zw_focus: function(handle) {
    ZW.elements[handle].focus({preventScroll: true});
  },

  // Kinds: 1 press, 2 release, 3 click, 4 double-click. A press tells the
  // click count and whether it hit the element itself rather than a child;
  // a release whether it came down inside the element. A button's click
  // also comes from Enter or Space. 6: the user changed an edit's text,
  // typed or pasted; an input method's once it commits, not while it
  // composes.
  //
  // A tap is a click and a double tap a double-click. Touches are turned
  // into those events here, by the element nearest the touch that listens,
  // and the browser's own mouse events for the tap are cancelled: they would
  // come twice, and late, and not at all in some browsers.
  zw_listen__deps: ['$ZW'],
  zw_listen: function(handle) {
    var element = ZW.elements[handle];
    element.addEventListener('mousedown', function(e) {
      if (e.button === 0) _zw_event(handle, 1, e.detail, e.target === element ? 1 : 0);
    });
    element.addEventListener('mouseup', function(e) {
      if (e.button === 0) _zw_event(handle, 2, e.detail, element.contains(e.target) ? 1 : 0);
    });
    element.addEventListener('click', function(e) {
      _zw_event(handle, 3, e.detail, e.target === element ? 1 : 0);
    });
    element.addEventListener('dblclick', function(e) {
      if (e.button === 0) _zw_event(handle, 4, e.detail, 1);
    });
    function changed(e) {
      if (e.target !== element || e.isComposing) return;
      ZW.changing = handle;
      try {
        _zw_event(handle, 6, 0, 1);
      } finally {
        ZW.changing = 0;
      }
    }
    element.addEventListener('input', changed);
    element.addEventListener('compositionend', changed);
    element.addEventListener('touchend', function(e) {
      if (e.zwTaken || e.changedTouches.length !== 1 || e.touches.length !== 0) return;
      e.zwTaken = true;
      if (e.cancelable) e.preventDefault();
      var touch = e.changedTouches[0];
      var count = ZW.tapCount(touch, e.timeStamp);
      var under = document.elementFromPoint(touch.clientX, touch.clientY);
      if (count === 1 && element.matches('input, button') && !element.disabled) element.focus();
      _zw_event(handle, 1, count, e.target === element ? 1 : 0);
      _zw_event(handle, 2, count, element.contains(under) ? 1 : 0);
      if (element.contains(under)) {
        _zw_event(handle, 3, count, e.target === element ? 1 : 0);
        if (count === 2) _zw_event(handle, 4, count, 1);
      }
    });
  },

  // Alt with a letter or digit goes to zw_access_key, which says whether a
  // control took it. The browser's own meaning of the key is kept otherwise.
  zw_listen_access_keys: function() {
    document.addEventListener('keydown', function(e) {
      if (!e.altKey || e.ctrlKey || e.metaKey || e.repeat) return;
      var match = /^(?:Key|Digit)([A-Z0-9])$/.exec(e.code);
      if (match && _zw_access_key(match[1].charCodeAt(0))) e.preventDefault();
    });
  },

  // The point crosses in the element's design pixels: the window is shown
  // at ZW.fit CSS pixels each (zoom_library.js).
  zw_listen_context_menu__deps: ['$ZW'],
  zw_listen_context_menu: function(handle) {
    var element = ZW.elements[handle];
    // A right press leaves the focus where it is, as on the desktop, so the
    // menu has it to give back.
    element.addEventListener('mousedown', function(e) {
      if (e.button === 2) e.preventDefault();
    });
    element.addEventListener('contextmenu', function(e) {
      if (e.defaultPrevented) return;  // a control inside opened its own
      // The menu key opened it already (zw_listen_keys); some browsers ask
      // again.
      if (ZW.menu && e.button !== 2) {
        e.preventDefault();
        return;
      }
      var rect = element.getBoundingClientRect();
      var width = Math.round(rect.width / ZW.fit);
      var height = Math.round(rect.height / ZW.fit);
      var x = (e.clientX - rect.left) / ZW.fit;
      var y = (e.clientY - rect.top) / ZW.fit;
      // The menu key has no pointer: its point may lie off the element.
      x = Math.floor(Math.min(Math.max(x, 0), Math.max(width - 1, 0)));
      y = Math.floor(Math.min(Math.max(y, 0), Math.max(height - 1, 0)));
      var form = element.closest('.zw-form');
      var box = form ? form.getBoundingClientRect() : rect;
      ZW.menuPoint = {x: e.clientX - box.left, y: e.clientY - box.top,
                      designX: x + (rect.left - box.left) / ZW.fit,
                      designY: y + (rect.top - box.top) / ZW.fit};
      if (_zw_context_menu(handle, x, y)) e.preventDefault();
    });
  },

  // The menu keeps the keys while it is open: Alt with a letter chooses its
  // item rather than pressing a button of the window. The highlighted item
  // is the focused one, whether the keys or the pointer chose it.
  zw_listen_menu__deps: ['$ZW'],
  zw_listen_menu: function(handle) {
    var menu = ZW.elements[handle];
    ZW.listenForMenus();
    function itemOf(target) {
      var item = target.closest && target.closest('[role^="menuitem"]');
      return item && menu.contains(item) ? item : null;
    }
    menu.addEventListener('keydown', function(e) {
      if (ZW.menu !== menu || e.isComposing) return;
      e.stopPropagation();
      var items = ZW.shownMenuItems(menu);
      var at = items.indexOf(document.activeElement);
      var to = -2;  // no move
      switch (e.key) {
        case 'Escape':
          ZW.closeMenu(true);
          break;
        case 'ArrowDown':
          to = at + 1;
          break;
        case 'ArrowUp':
          to = at < 0 ? items.length - 1 : at - 1;
          break;
        case 'Tab':  // as the desktop's menus take it
          to = e.shiftKey ? (at < 0 ? items.length - 1 : at - 1) : at + 1;
          break;
        case 'Home':
          to = 0;
          break;
        case 'End':
          to = items.length - 1;
          break;
        case 'Enter':
        case ' ':
          if (at >= 0) ZW.chooseMenuItem(items[at]);
          break;
        default: {
          if (e.ctrlKey || e.metaKey) return;
          var code = /^(?:Key|Digit)([A-Z0-9])$/.exec(e.code);
          var key = code ? code[1] : e.key.length === 1 ? e.key.toUpperCase() : '';
          var matching = items.filter(function(item) {
            return key && item.getAttribute('aria-keyshortcuts') === key;
          });
          if (matching.length === 0) return;
          // One item with the key is chosen; several take turns, unchosen.
          if (matching.length === 1) {
            ZW.chooseMenuItem(matching[0]);
          } else {
            var next = matching.find(function(item) { return items.indexOf(item) > at; });
            (next || matching[0]).focus({preventScroll: true});
          }
        }
      }
      if (to !== -2 && items.length > 0) {
        items[(to + items.length) % items.length].focus({preventScroll: true});
      }
      e.preventDefault();
    });
    menu.addEventListener('mousemove', function(e) {
      var item = itemOf(e.target);
      if (item && document.activeElement !== item) item.focus({preventScroll: true});
    });
    menu.addEventListener('mouseleave', function() {
      if (ZW.menu === menu && menu.contains(document.activeElement)) {
        menu.focus({preventScroll: true});
      }
    });
    // The focus stays on the highlighted item, and no text is selected.
    menu.addEventListener('mousedown', function(e) { e.preventDefault(); });
    menu.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    menu.addEventListener('click', function(e) {
      var item = itemOf(e.target);
      if (item && ZW.menu === menu) ZW.chooseMenuItem(item);
    });
    // A tap chooses the item it ends on, here, as zw_listen takes taps: the
    // browser's own click for it may come late or not at all.
    menu.addEventListener('touchstart', function(e) {
      var item = itemOf(e.target);
      if (item && e.touches.length === 1) item.focus({preventScroll: true});
    });
    menu.addEventListener('touchend', function(e) {
      if (ZW.menu !== menu || e.changedTouches.length !== 1 || e.touches.length !== 0) return;
      if (e.cancelable) e.preventDefault();
      var touch = e.changedTouches[0];
      var item = itemOf(document.elementFromPoint(touch.clientX, touch.clientY) || menu);
      if (item) ZW.chooseMenuItem(item);
    });
    menu.addEventListener('focusout', function(e) {
      if (ZW.menu === menu && e.relatedTarget && !menu.contains(e.relatedTarget)) {
        ZW.closeMenu(false);
      }
    });
  },

  // As a desktop menu: where there is no room right of or below the point,
  // it opens to the left or above; never outside its parent's box. The
  // point comes in design pixels; the pointer's own, where it asked.
  zw_popup_menu__deps: ['$ZW'],
  zw_popup_menu: function(handle, x, y) {
    var menu = ZW.elements[handle];
    var point = ZW.menuPoint;
    ZW.menuPoint = null;
    if (point && Math.abs(point.designX - x) < 1 && Math.abs(point.designY - y) < 1) {
      x = point.x;
      y = point.y;
    } else {
      x *= ZW.fit;
      y *= ZW.fit;
    }
    // Opened again elsewhere: the focus still goes back where it first was.
    var back = ZW.menu ? ZW.menuReturn : document.activeElement;
    ZW.closeMenu(false);
    menu.hidden = false;
    var box = menu.parentElement;
    var width = menu.offsetWidth;
    var height = menu.offsetHeight;
    if (x + width > box.clientWidth && x - width >= 0) x -= width;
    if (y + height > box.clientHeight && y - height >= 0) y -= height;
    x = Math.max(0, Math.min(x, box.clientWidth - width));
    y = Math.max(0, Math.min(y, box.clientHeight - height));
    menu.style.left = Math.round(x) + 'px';
    menu.style.top = Math.round(y) + 'px';
    ZW.menu = menu;
    ZW.menuReturn = back;
    var items = ZW.shownMenuItems(menu);
    (items.length > 0 ? items[0] : menu).focus({preventScroll: true});
  },

  // The write starts here, inside the user's click or key, which is what
  // lets a page write to the clipboard; the PNG follows once it is made.
  zw_copy_image__deps: ['$ZW'],
  zw_copy_image: function(pixels, width, height) {
    var clipboard = navigator.clipboard;
    var writes = clipboard && typeof clipboard.write === 'function';
    if (!writes || typeof ClipboardItem !== 'function') return 2;  // kZwUnsupported
    var png = ZW.png(ZW.pictureCanvas(pixels, width, height));
    var item;
    try {
      item = new ClipboardItem({'image/png': png});
    } catch (e) {
      png.catch(function() {});
      return 2;  // a browser whose items take no promise
    }
    clipboard.write([item]).catch(function(error) {
      // kZwNotAllowed or kZwRefused
      _zw_copy_failed(error && error.name === 'NotAllowedError' ? 1 : 3);
    });
    return 0;
  },

  zw_save_image__deps: ['$ZW'],
  zw_save_image: function(pixels, width, height, name) {
    var fileName = UTF8ToString(name);
    var png = ZW.png(ZW.pictureCanvas(pixels, width, height));
    if (!ZW.hasSavePicker()) {
      png.then(function(blob) {
        ZW.download(blob, fileName);
      }, function() {
        ZW.saveFailed(fileName, 4);  // kZwNoMemory
      });
      return;
    }
    // Opened here, inside the user's click or key, which is what lets a
    // page open it. Closing it saves nothing, and is no error.
    ZW.pickSaveFile(fileName, 'PNG 画像', 'image/png', 'png').then(function(handle) {
      return png.then(function(blob) {
        return ZW.writeFile(handle, blob).catch(function(error) {
          ZW.saveFailed(handle.name, ZW.saveCause(error));
        });
      }, function() {
        ZW.removeIfEmpty(handle);
        ZW.saveFailed(handle.name, 4);  // kZwNoMemory
      });
    }, function(error) {
      png.catch(function() {});
      if (!error || error.name !== 'AbortError') ZW.saveFailed(fileName, ZW.saveCause(error));
    });
  },

  zw_save_dialog__deps: ['$ZW'],
  zw_save_dialog: function(save, name, description, mime, extension) {
    if (!ZW.hasSavePicker()) return 0;
    var fileName = UTF8ToString(name);
    var picked;
    try {
      picked = ZW.pickSaveFile(fileName, UTF8ToString(description), UTF8ToString(mime),
                               UTF8ToString(extension));
    } catch (error) {
      picked = Promise.reject(error);
    }
    picked.then(function(handle) {
      ZW.saves[save] = handle;
      _zw_save_chosen(save, allocateUTF8(handle.name));
    }, function(error) {
      _zw_save_closed(save);
      if (!error || error.name !== 'AbortError') ZW.saveFailed(fileName, ZW.saveCause(error));
    });
    return 1;
  },

  zw_deliver_file__deps: ['$ZW'],
  zw_deliver_file: function(save, bytes, length, name, mime) {
    var fileName = UTF8ToString(name);
    var handle = ZW.saves[save];
    delete ZW.saves[save];
    var blob;
    try {
      blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: UTF8ToString(mime)});
    } catch (error) {
      if (handle) ZW.removeIfEmpty(handle);
      ZW.saveFailed(handle ? handle.name : fileName, 4);  // kZwNoMemory
      return;
    }
    if (!handle) {
      ZW.download(blob, fileName);
      return;
    }
    ZW.writeFile(handle, blob).catch(function(error) {
      ZW.saveFailed(handle.name, ZW.saveCause(error));
    });
  },

  zw_drop_save__deps: ['$ZW'],
  zw_drop_save: function(save) {
    var handle = ZW.saves[save];
    delete ZW.saves[save];
    if (handle) ZW.removeIfEmpty(handle);
  },

  // A box over the window, as the desktop's progress dialog: title bar,
  // what goes on, a bar, キャンセル. It keeps the focus while it is open,
  // but not the window's input: the window stays in use beside it.
  zw_show_progress__deps: ['$ZW'],
  zw_show_progress: function(id, title, label, total) {
    var box = document.createElement('dialog');
    box.className = 'zw-progress';
    box.id = 'Progress' + id;
    box.setAttribute('aria-labelledby', box.id + 'Title');
    box.setAttribute('aria-describedby', box.id + 'Label');
    var caption = document.createElement('div');
    caption.id = box.id + 'Title';
    caption.className = 'dialog-title';
    caption.textContent = UTF8ToString(title);
    var text = document.createElement('div');
    text.id = box.id + 'Label';
    text.className = 'zw-progress-label';
    text.textContent = UTF8ToString(label);
    var bar = document.createElement('progress');
    bar.max = Math.max(total, 1);
    bar.value = 0;
    bar.setAttribute('aria-labelledby', text.id);
    var cancel = document.createElement('button');
    cancel.type = 'button';
    cancel.className = 'zw-progress-cancel';
    cancel.textContent = 'キャンセル';
    cancel.addEventListener('click', function() { _zw_progress_cancelled(id); });
    box.addEventListener('keydown', function(e) {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopPropagation();
      _zw_progress_cancelled(id);
    });
    box.append(caption, text, bar, cancel);
    document.body.append(box);
    ZW.progress[id] = {box: box, bar: bar, back: document.activeElement};
    box.show();
    cancel.focus({preventScroll: true});
  },

  zw_set_progress__deps: ['$ZW'],
  zw_set_progress: function(id, done) {
    var shown = ZW.progress[id];
    if (shown) shown.bar.value = done;
  },

  zw_close_progress__deps: ['$ZW'],
  zw_close_progress: function(id) {
    var shown = ZW.progress[id];
    if (!shown) return;
    delete ZW.progress[id];
    var back = shown.back;
    if (shown.box.contains(document.activeElement) && back && back !== document.body &&
        back.isConnected) {
      back.focus({preventScroll: true});
    }
    shown.box.remove();
  },

  // A message to the page itself: a task of its own, at once, without the
  // few milliseconds the browser adds to a chain of timeouts.
  zw_schedule_progress_step__deps: ['$ZW'],
  zw_schedule_progress_step: function(id) {
    if (!ZW.stepChannel) {
      ZW.stepChannel = new MessageChannel();
      ZW.stepChannel.port1.onmessage = function(e) { _zw_progress_step(e.data); };
    }
    ZW.stepChannel.port2.postMessage(id);
  },

  zw_put_image__deps: ['$ZW'],
  zw_put_image: function(handle, pixels, width, height) {
    var canvas = ZW.elements[handle];
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    if (width === 0 || height === 0) return;
    if (!canvas.zwContext) canvas.zwContext = canvas.getContext('2d', {alpha: false});
    // A view of the module's memory: the canvas copies it once, here.
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    canvas.zwContext.putImageData(new ImageData(bytes, width, height), 0, 0);
  },

  zw_set_timeout: function(timer, generation, delay) {
    setTimeout(function() { _zw_timer_fired(timer, generation); }, delay);
  },

  zw_set_title: function(title) {
    document.title = UTF8ToString(title);
  },

  zw_show_error__deps: ['$ZW'],
  zw_show_error: function(title, message) {
    var box = ZW.errorBox();
    document.getElementById('ErrorTitle').textContent = UTF8ToString(title);
    document.getElementById('ErrorMessage').textContent = UTF8ToString(message);
    if (!box.open) box.showModal();
    ZW.reportOpen = true;
    document.getElementById('ErrorOK').focus();
  },

  zw_end_program__deps: ['$ZW'],
  zw_end_program: function(form, message) {
    window.close();
    // A page the user opened stays open: say that the program has ended.
    var element = ZW.elements[form];
    element.inert = true;
    element.classList.add('ended');
    var note = document.getElementById('Ended') || document.createElement('div');
    note.id = 'Ended';
    note.setAttribute('role', 'status');
    note.textContent = UTF8ToString(message);
    element.after(note);
    // What the plane's live region said last (a coefficient changing) is
    // over too.
    element.querySelectorAll('.zw-live').forEach(function(live) {
      live.textContent = note.textContent;
    });
  },

  zw_decimal_separator: function() {
    var separator = '.';
    try {
      var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
      for (var i = 0; i < parts.length; ++i)
        if (parts[i].type === 'decimal') separator = parts[i].value;
    } catch (e) {
      // An unknown language keeps the full stop.
    }
    return allocateUTF8(separator);
  },

  // A User Timing mark, so a profile of the page's start shows its steps.
  zw_mark: function(name) {
    if (typeof performance === 'object' && performance.mark) performance.mark(UTF8ToString(name));
  },

  zw_set_ready: function() {
    document.documentElement.dataset.ready = '1';
  },
});
