// The presenter's view through the Fullscreen API (see dom.h): the page's
// element fills the screen, and the window, fitted to it as to any viewport
// (zoom_library.js), sits in the middle on its own colour. WebKit's prefixed
// names serve where the plain ones are missing.

mergeInto(LibraryManager.library, {
  $ZWFullScreen: {
    element: function() {
      return document.fullscreenElement || document.webkitFullscreenElement || null;
    },
  },

  zw_full_screen_enabled: function() {
    return document.fullscreenEnabled || document.webkitFullscreenEnabled ? 1 : 0;
  },

  zw_set_full_screen__deps: ['$ZWFullScreen'],
  zw_set_full_screen: function(on) {
    var root = document.documentElement;
    var done;
    if (on && !ZWFullScreen.element()) {
      var request = root.requestFullscreen || root.webkitRequestFullscreen;
      if (request) done = request.call(root);
    } else if (!on && ZWFullScreen.element()) {
      var exit = document.exitFullscreen || document.webkitExitFullscreen;
      if (exit) done = exit.call(document);
    }
    // Refused (no click or key of the user's behind it): nothing changed,
    // and the form was told nothing.
    if (done && typeof done.catch === 'function') done.catch(function() {});
  },

  zw_listen_full_screen__deps: ['$ZW', '$ZWMenu', '$ZWKeys', '$ZWFullScreen'],
  zw_listen_full_screen: function(form) {
    var root = document.documentElement;
    var changed = function() {
      var on = !!ZWFullScreen.element();
      if (root.classList.contains('zw-full-screen') === on) return;  // both names fired
      root.classList.toggle('zw-full-screen', on);
      // Around the window, its own colour, as the desktop's presenter view.
      var face = on ? getComputedStyle(ZW.elements[form]).backgroundColor : '';
      document.body.style.backgroundColor = face;
      ZWMenu.close(true);
      _zw_full_screen_changed(form, on ? 1 : 0);
    };
    document.addEventListener('fullscreenchange', changed);
    document.addEventListener('webkitfullscreenchange', changed);
    // F11 anywhere on the page asks the form; Escape leaves full screen
    // where the browser lets the page see it. A menu or a dialog that took
    // Escape stopped it before it came here.
    document.addEventListener('keydown', function(e) {
      if (e.defaultPrevented || e.isComposing || e.altKey || e.metaKey || e.shiftKey) return;
      if (!((e.key === 'F11' && !e.ctrlKey) || e.key === 'Escape')) return;
      if (ZWKeys.press(form, e)) e.preventDefault();
    });
  },
});
