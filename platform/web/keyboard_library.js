// The browser's side of the keys the components answer (see dom.h): Enter
// in an edit, the menu key and Shift+F10 on a control with a menu; the
// focus as C++ asks for it; a panel's switch for assistive technology.

mergeInto(LibraryManager.library, {
  // Kinds of key zw_key takes: 1 Enter, 2 the menu key or Shift+F10, 4
  // Escape; the audio trace's 5 to 11 (arrows, Home, End, H). Its
  // modifiers: 1 Ctrl, 2 Shift.
  zw_listen_keys__deps: ['$ZW'],
  zw_listen_keys: function(handle) {
    var element = ZW.elements[handle];
    element.addEventListener('keydown', function(e) {
      // A key that ends an input method's composition is the method's.
      if (e.isComposing || e.keyCode === 229 || e.altKey || e.metaKey) return;
      var kind = 0;
      if (e.key === 'Enter') {
        kind = 1;
      } else if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey && !e.ctrlKey)) {
        kind = 2;
      } else if (e.key === 'Escape') {
        // The control's first (the audio trace's end); else the page's
        // listener gives it to the form.
        kind = 4;
      } else {
        var traceKeys = {ArrowLeft: 5, ArrowRight: 6, ArrowUp: 7, ArrowDown: 8, Home: 9, End: 10};
        kind = traceKeys[e.key] || (e.code === 'KeyH' ? 11 : 0);
      }
      var modifiers = (e.ctrlKey ? 1 : 0) | (e.shiftKey ? 2 : 0);
      if (kind !== 0 && _zw_key(handle, kind, modifiers)) e.preventDefault();
    });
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
      _zw_event(panel, 5, 0, 1);
    });
  },
});
