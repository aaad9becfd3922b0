// The browser's side of the web widget set (see dom.h): elements by handle,
// their listeners, the error report, timers and the end of the program.
// Everything runs on the page's one thread, as the desktop's GUI thread.

mergeInto(LibraryManager.library, {
  $ZW: {
    elements: [null],  // handle -> element; 0 is no element
    reportOpen: false,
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
      return ZW.elements.length - 1;
    },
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

  zw_set_value__deps: ['$ZW'],
  zw_set_value: function(handle, text) {
    ZW.elements[handle].value = UTF8ToString(text);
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
  // also comes from Enter or Space.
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

  zw_set_ready: function() {
    document.documentElement.dataset.ready = '1';
    if (typeof window.zahyouLayout === 'function') window.zahyouLayout();
  },
});
