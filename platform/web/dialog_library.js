// The page's dialogs (see dom.h), as the desktop's: the modal error report,
// the progress dialog beside the window, and the dialog that shows a
// picture at the screen's own pixels. Their texts come from the module.

mergeInto(LibraryManager.library, {
  $ZWDialog: {
    // A part of a dialog: an element of that tag, id (or none) and class.
    part: function(tag, id, className) {
      var element = document.createElement(tag);
      if (id) element.id = id;
      if (className) element.className = className;
      return element;
    },
    button: function(id, className, text) {
      var button = ZWDialog.part('button', id, className);
      button.type = 'button';
      button.textContent = text;
      return button;
    },
    // The classic desktop's error box: title bar, error icon, message, OK.
    errorBox: function() {
      var box = document.getElementById('ErrorBox');
      if (box) return box;
      box = ZWDialog.part('dialog', 'ErrorBox');
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-labelledby', 'ErrorTitle');
      box.setAttribute('aria-describedby', 'ErrorMessage');
      var title = ZWDialog.part('div', 'ErrorTitle', 'dialog-title');
      var body = ZWDialog.part('div', '', 'dialog-body');
      var icon = ZWDialog.part('div', '', 'error-icon');
      icon.setAttribute('aria-hidden', 'true');
      body.append(icon, ZWDialog.part('div', 'ErrorMessage'));
      var buttons = ZWDialog.part('div', '', 'dialog-buttons');
      var ok = ZWDialog.button('ErrorOK', '', 'OK');
      ok.addEventListener('click', function() { box.close(); });
      buttons.append(ok);
      box.append(title, body, buttons);
      // Escape closes it too, as on the desktop; either way once.
      box.addEventListener('close', function() { _zw_report_closed(); });
      document.body.append(box);
      return box;
    },
    // The open progress dialogs by id, each with where the focus was.
    progress: {},
    stepChannel: null,
  },

  zw_show_error__deps: ['$ZWDialog'],
  zw_show_error: function(title, message) {
    var box = ZWDialog.errorBox();
    document.getElementById('ErrorTitle').textContent = UTF8ToString(title);
    document.getElementById('ErrorMessage').textContent = UTF8ToString(message);
    if (!box.open) box.showModal();
    document.getElementById('ErrorOK').focus();
  },

  // A box over the window, as the desktop's progress dialog: title bar,
  // what goes on, a bar, and its cancel button. It keeps the focus while it
  // is open, but not the window's input: the window stays in use beside it.
  zw_show_progress__deps: ['$ZWDialog'],
  zw_show_progress: function(id, title, label, total, cancelText) {
    var name = 'Progress' + id;
    var box = ZWDialog.part('dialog', name, 'zw-progress');
    box.setAttribute('aria-labelledby', name + 'Title');
    box.setAttribute('aria-describedby', name + 'Label');
    var caption = ZWDialog.part('div', name + 'Title', 'dialog-title');
    caption.textContent = UTF8ToString(title);
    var text = ZWDialog.part('div', name + 'Label', 'zw-progress-label');
    text.textContent = UTF8ToString(label);
    var bar = document.createElement('progress');
    bar.max = Math.max(total, 1);
    bar.value = 0;
    bar.setAttribute('aria-labelledby', text.id);
    var cancel = ZWDialog.button('', 'zw-progress-cancel', UTF8ToString(cancelText));
    cancel.addEventListener('click', function() { _zw_progress_cancelled(id); });
    box.addEventListener('keydown', function(e) {
      if (e.key !== 'Escape') return;
      e.preventDefault();
      e.stopPropagation();
      _zw_progress_cancelled(id);
    });
    box.append(caption, text, bar, cancel);
    document.body.append(box);
    ZWDialog.progress[id] = {box: box, bar: bar, back: document.activeElement};
    box.show();
    cancel.focus({preventScroll: true});
  },

  zw_set_progress__deps: ['$ZWDialog'],
  zw_set_progress: function(id, done) {
    var shown = ZWDialog.progress[id];
    if (shown) shown.bar.value = done;
  },

  zw_close_progress__deps: ['$ZWDialog'],
  zw_close_progress: function(id) {
    var shown = ZWDialog.progress[id];
    if (!shown) return;
    delete ZWDialog.progress[id];
    var back = shown.back;
    if (shown.box.contains(document.activeElement) && back && back !== document.body &&
        back.isConnected) {
      back.focus({preventScroll: true});
    }
    shown.box.remove();
  },

  // A message to the page itself: a task of its own, at once, without the
  // few milliseconds the browser adds to a chain of timeouts.
  zw_schedule_progress_step__deps: ['$ZWDialog'],
  zw_schedule_progress_step: function(id) {
    if (!ZWDialog.stepChannel) {
      ZWDialog.stepChannel = new MessageChannel();
      ZWDialog.stepChannel.port1.onmessage = function(e) { _zw_progress_step(e.data); };
    }
    ZWDialog.stepChannel.port2.postMessage(id);
  },

  // The picture on a canvas that covers exactly its pixels' device pixels,
  // the text beneath it only ever text, and a button that closes it.
  zw_show_picture_dialog__deps: ['$ZW', '$ZWDialog'],
  zw_show_picture_dialog: function(pixels, width, height, title, text, closeText) {
    var old = document.getElementById('PictureDialog');
    if (old) old.remove();
    var box = ZWDialog.part('dialog', 'PictureDialog');
    box.setAttribute('aria-labelledby', 'PictureDialogTitle');
    var heading = ZWDialog.part('div', 'PictureDialogTitle', 'dialog-title');
    heading.textContent = UTF8ToString(title);
    // The pixels are copied here: the module may draw on.
    var canvas = ZW.canvasOf(pixels, width, height);
    canvas.id = 'PictureDialogImage';
    var ratio = window.devicePixelRatio || 1;
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
    canvas.setAttribute('role', 'img');
    var link = ZWDialog.part('p', 'PictureDialogText');
    link.textContent = UTF8ToString(text);
    canvas.setAttribute('aria-label', link.textContent);
    var buttons = ZWDialog.part('div', '', 'dialog-buttons');
    var close = ZWDialog.button('PictureDialogClose', '', UTF8ToString(closeText));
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
});
