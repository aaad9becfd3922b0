// The page's elements for the web widget set (see dom.h): made, changed and
// freed by handle, a canvas's pixels, the document's title, the user's
// decimal separator, and the marks of the page's start. The rest of the
// page's side is a library a concern: pointer_library.js,
// keyboard_library.js, menu_library.js, file_library.js,
// dialog_library.js, page_library.js, timer_library.js, zoom_library.js,
// full_screen_library.js, sound_library.js and marker_library.js.
// Everything runs on the page's one thread, as the desktop's GUI thread.

mergeInto(LibraryManager.library, {
  $ZW: {
    elements: [null],  // handle -> element; 0 is no element
    fit: 1,  // CSS pixels per design pixel (zoom_library.js)
    changing: 0,  // the edit whose change by the user is being handled
    tabOrder: null,  // the tab order being put: parent -> its child put last
    add: function(element) {
      ZW.elements.push(element);
      element.zwHandle = ZW.elements.length - 1;
      return element.zwHandle;
    },
    screen: function() {
      return document.getElementById('Screen') || document.body;
    },
    // A canvas of its own holding the pixels as they are now: the module
    // goes on drawing into its memory.
    canvasOf: function(pixels, width, height) {
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      if (width > 0 && height > 0) {
        var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
        canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
      }
      return canvas;
    },
  },

  zw_create__deps: ['$ZW'],
  zw_create: function(tag, parent) {
    var element = document.createElement(UTF8ToString(tag));
    (parent ? ZW.elements[parent] : ZW.screen()).append(element);
    return ZW.add(element);
  },

  zw_destroy__deps: ['$ZW', '$ZWMenu'],
  zw_destroy: function(handle) {
    var element = ZW.elements[handle];
    if (element) element.remove();
    ZW.elements[handle] = null;
    if (element) ZWMenu.forget(element);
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

  zw_listen_text__deps: ['$ZW'],
  zw_listen_text: function(handle) {
    var element = ZW.elements[handle];
    function changed(e) {
      if (e.target !== element || e.isComposing) return;
      ZW.changing = handle;
      try {
        _zw_event(handle, {{{ kZwTextChanged }}}, 0, 1);
      } finally {
        ZW.changing = 0;
      }
    }
    element.addEventListener('input', changed);
    element.addEventListener('compositionend', changed);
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

  zw_set_html__deps: ['$ZW'],
  zw_set_html: function(handle, html) {
    ZW.elements[handle].innerHTML = UTF8ToString(html);
  },

  zw_put_in_tab_order__deps: ['$ZW'],
  zw_put_in_tab_order: function(form, handle, first) {
    if (first) ZW.tabOrder = new Map();  // parent -> the child put last
    var top = ZW.elements[form];
    var element = ZW.elements[handle];
    for (var node = element; node !== top && node.parentNode; node = node.parentNode) {
      var parent = node.parentNode;
      var before = ZW.tabOrder.get(parent);
      if (before === node) break;  // and so are its ancestors
      if (before && (before.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_PRECEDING)) {
        parent.insertBefore(node, before.nextSibling);
      }
      ZW.tabOrder.set(parent, node);
    }
    element.removeAttribute('tabindex');
    if (element.tabIndex < 0) element.tabIndex = 0;  // a canvas, say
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

  zw_set_title: function(title) {
    document.title = UTF8ToString(title);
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
