// The page's keys and focus for the components (see dom.h): Enter in an
// edit, the menu key and Shift+F10 on a control with a menu, Escape, and
// the audio trace's keys, passed to zw_key; Alt with a letter or digit
// anywhere on the page, passed to zw_access_key; the focus as C++ asks for
// it; a panel's switch for assistive technology.

mergeInto(LibraryManager.library, {
  $ZWKeys: {
    // The keys zw_key takes besides Enter, the menu key and Escape, by the
    // browser's name.
    named: {
      ArrowLeft: {{{ kZwKeyLeft }}},
      ArrowRight: {{{ kZwKeyRight }}},
      ArrowUp: {{{ kZwKeyUp }}},
      ArrowDown: {{{ kZwKeyDown }}},
      Home: {{{ kZwKeyHome }}},
      End: {{{ kZwKeyEnd }}},
    },
    // The code zw_key takes for the key, or 0.
    codeOf: function(e) {
      if (e.key === 'Enter') return {{{ kZwKeyEnter }}};
      if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey && !e.ctrlKey)) {
        return {{{ kZwKeyMenu }}};
      }
      // The control's first (the audio trace's end); else the page's
      // listener gives it to the form (full_screen_library.js).
      if (e.key === 'Escape') return {{{ kZwKeyEscape }}};
      // H by its place on the keyboard, whatever the layout's letter.
      return ZWKeys.named[e.key] || (e.code === 'KeyH' ? {{{ kZwKeyH }}} : 0);
    },
    modifiers: function(e) {
      return (e.ctrlKey ? {{{ kZwCtrl }}} : 0) | (e.shiftKey ? {{{ kZwShift }}} : 0);
    },
  },

  // Where zw_key says the control took the key, the browser does nothing
  // of its own with it.
  zw_listen_keys__deps: ['$ZW', '$ZWKeys'],
  zw_listen_keys: function(handle) {
    var element = ZW.elements[handle];
    element.addEventListener('keydown', function(e) {
      // A key that ends an input method's composition is the method's.
      if (e.isComposing || e.keyCode === 229 || e.altKey || e.metaKey) return;
      var code = ZWKeys.codeOf(e);
      if (code !== 0 && _zw_key(handle, code, ZWKeys.modifiers(e))) e.preventDefault();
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
