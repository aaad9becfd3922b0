// The page around the program (see dom.h): its own address, whose fragment
// may carry what the program opens with, the screen's size, and the end of
// the program. Text from the address is only ever text.

mergeInto(LibraryManager.library, {
  // The page's address when it has a fragment, else empty.
  zw_start_link: function() {
    return allocateUTF8(location.hash ? location.href : '');
  },

  zw_site_address: function() {
    return allocateUTF8(location.href.split('#')[0]);
  },

  // No new history entry: Back leaves the page, as before.
  zw_replace_fragment: function(fragment) {
    var text = UTF8ToString(fragment);
    var address = location.href.split('#')[0] + (text ? '#' + text : '');
    try {
      history.replaceState(history.state, '', address);
    } catch (e) {
      // A browser that limits how often it is called: the next one catches up.
    }
  },

  zw_shorter_side: function() {
    var root = document.documentElement;
    var ratio = window.devicePixelRatio || 1;
    return Math.floor(Math.min(root.clientWidth, root.clientHeight) * ratio);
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
    // And nothing announced before it is left to be read.
    element.querySelectorAll('.zw-announcements').forEach(function(live) {
      live.textContent = '';
    });
  },
});
