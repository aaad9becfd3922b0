// The page's keys and focus for the components (see dom.h): every key that
// goes down on a control's element, passed to zw_key, which says whether
// the control took it; Alt with a letter or digit anywhere on the page,
// passed to zw_access_key; the focus as C++ asks for it; a panel's switch
// for assistive technology.

mergeInto(LibraryManager.library, {
  $ZWKeys: {
    // Passes the key to zw_key as the control's at handle: letters and
    // digits by their place on the keyboard, whatever the layout's
    // character, the other keys by their names. True if the control took it.
    press: function(handle, e) {
      var name = /^(?:Key[A-Z]|Digit[0-9])$/.test(e.code) ? e.code : e.key;
      var modifiers = (e.ctrlKey ? {{{ kZwCtrl }}} : 0) | (e.shiftKey ? {{{ kZwShift }}} : 0) |
                      (e.altKey || e.metaKey ? {{{ kZwAlt }}} : 0);
      return _zw_key(handle, allocateUTF8(name || ''), modifiers) !== 0;
    },
  },

  // Where the control took the key, the browser does nothing of its own
  // with it.
  zw_listen_keys__deps: ['$ZW', '$ZWKeys'],
  zw_listen_keys: function(handle) {
    var element = ZW.elements[handle];
    element.addEventListener('keydown', function(e) {
      // A key that ends an input method's composition is the method's.
      if (e.isComposing || e.keyCode === 229) return;
      if (ZWKeys.press(handle, e)) e.preventDefault();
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

  zw_focus__deps: ['$ZW'],
  zw_focus: function(handle) {
    ZW.elements[handle].focus({preventScroll: true});
  },

  zw_has_focus__deps: ['$ZW'],
  zw_has_focus: function(handle) {
    return document.activeElement === ZW.elements[handle] ? 1 : 0;
  },

  // A panel's caption becomes its switch to assistive technology: named as
  // the panel, on or off, and pressed by the screen reader's click (one
  // with no pointer behind it; the pointer's go to the panel beneath).
  zw_make_switch__deps: ['$ZW'],
  zw_make_switch: function(panel, caption) {
    var element = ZW.elements[caption];
    element.removeAttribute('aria-hidden');
    element.setAttribute('role', 'switch');
    element.addEventListener('click', function(e) {
      if (e.detail !== 0) return;
      e.stopPropagation();
      _zw_event(panel, {{{ kZwPressAction }}}, 0, 1);
    });
  },
});
