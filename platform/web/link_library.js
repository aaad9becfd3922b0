// The graph's link in the page (see web_link.cpp): the page's own address,
// whose fragment carries the graph, the clipboard's text, the dialog that
// shows a link's QR code at the screen's own pixels, and work run once the
// page has been painted. Text from the address is only ever text.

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

  // kZwCopyStarted, or kZwUnsupported; zw_copy_text_failed(cause) follows
  // if the browser refuses the write.
  zw_copy_text: function(text) {
    var clipboard = navigator.clipboard;
    if (!clipboard || typeof clipboard.writeText !== 'function') return 2;
    clipboard.writeText(UTF8ToString(text)).catch(function(error) {
      _zw_copy_text_failed(error && error.name === 'NotAllowedError' ? 1 : 3);
    });
    return 0;
  },

  zw_shorter_side: function() {
    var root = document.documentElement;
    return Math.floor(Math.min(root.clientWidth, root.clientHeight) * (window.devicePixelRatio || 1));
  },

  zw_show_picture_dialog: function(pixels, width, height, title, text) {
    var old = document.getElementById('PictureDialog');
    if (old) old.remove();
    var box = document.createElement('dialog');
    box.id = 'PictureDialog';
    box.setAttribute('aria-labelledby', 'PictureDialogTitle');
    var heading = document.createElement('div');
    heading.id = 'PictureDialogTitle';
    heading.className = 'dialog-title';
    heading.textContent = UTF8ToString(title);
    // The pixels are copied here: the module may draw on.
    var canvas = document.createElement('canvas');
    canvas.id = 'PictureDialogImage';
    canvas.width = width;
    canvas.height = height;
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes), width, height),
                                         0, 0);
    var ratio = window.devicePixelRatio || 1;
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    canvas.setAttribute('role', 'img');
    var link = document.createElement('p');
    link.id = 'PictureDialogText';
    link.textContent = UTF8ToString(text);
    canvas.setAttribute('aria-label', link.textContent);
    var buttons = document.createElement('div');
    buttons.className = 'dialog-buttons';
    var close = document.createElement('button');
    close.id = 'PictureDialogClose';
    close.type = 'button';
    close.textContent = '閉じる';
    close.addEventListener('click', function() { box.close(); });
    buttons.append(close);
    box.append(heading, canvas, link, buttons);
    // Escape closes it too (the dialog's own cancel).
    box.addEventListener('close', function() { box.remove(); });
    document.body.append(box);
    box.showModal();
    close.focus();
    // Each of the picture's pixels on one of the screen's: its corner moved
    // onto a whole device pixel.
    var place = canvas.getBoundingClientRect();
    var shift = function(css) { return (Math.round(css * ratio) - css * ratio) / ratio; };
    canvas.style.transform =
        'translate(' + shift(place.left) + 'px, ' + shift(place.top) + 'px)';
  },

  // After the next paint: the frame's callbacks come before it, a task
  // queued from them after it.
  zw_post: function() {
    requestAnimationFrame(function() {
      setTimeout(function() { _zw_run_posted(); }, 0);
    });
  },
});
