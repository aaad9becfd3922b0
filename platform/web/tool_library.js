// Tool windows of the page (see dom.h): a box over the page that never
// blocks it, dragged by its title bar, hidden by its close button.

mergeInto(LibraryManager.library, {
  $ZWTool: {
    // The box at (left, top) of the viewport, or as near as keeps its width
    // and its title bar in the viewport: wherever it goes, it can be dragged
    // back.
    place: function(box, left, top) {
      var at = box.getBoundingClientRect();
      var bar = box.zwTitle.parentNode.getBoundingClientRect();
      box.style.left = Math.max(0, Math.min(left, window.innerWidth - at.width)) + 'px';
      box.style.top = Math.max(0, Math.min(top, window.innerHeight - (bar.bottom - at.top))) + 'px';
    },
  },

  zw_make_tool__deps: ['$ZW', '$ZWTool'],
  zw_make_tool: function(handle, closeText) {
    var body = ZW.elements[handle];
    var box = document.createElement('div');
    box.className = 'zw-tool';
    box.setAttribute('role', 'dialog');
    box.setAttribute('aria-modal', 'false');
    box.style.display = 'none';
    var bar = document.createElement('div');
    bar.className = 'zw-tool-title';
    var title = document.createElement('span');
    var close = document.createElement('button');
    close.className = 'zw-tool-close';
    close.type = 'button';
    close.textContent = '×';
    close.setAttribute('aria-label', UTF8ToString(closeText));
    close.addEventListener('click', function() {
      _zw_event(handle, {{{ kZwClosed }}}, 0, 1);
    });
    bar.appendChild(title);
    bar.appendChild(close);
    body.parentNode.insertBefore(box, body);
    box.appendChild(bar);
    box.appendChild(body);
    body.style.position = 'relative';
    box.zwTitle = title;
    body.zwTool = box;
    // Dragged by the title bar, mouse, pen or finger alike. A press on it
    // leaves the focus where it was and selects no text. (Cancelling the
    // pointer's press instead would stop a pen's moves in WebKit.) Taking
    // presses also keeps a finger's touch on the bar: Chromium gives one to
    // the nearest element that takes them, else the lines below.
    bar.addEventListener('mousedown', function(e) {
      if (e.target !== close) e.preventDefault();
    });
    var from = null;
    bar.addEventListener('pointerdown', function(e) {
      if (e.target === close) return;
      var at = box.getBoundingClientRect();
      from = {x: e.clientX - at.left, y: e.clientY - at.top, id: e.pointerId};
      bar.setPointerCapture(e.pointerId);
    });
    // Followed on the whole document: WebKit gives a pen's moves to the
    // element under it, captured or not.
    document.addEventListener('pointermove', function(e) {
      if (!from || e.pointerId !== from.id) return;
      ZWTool.place(box, e.clientX - from.x, e.clientY - from.y);
    }, true);
    var drop = function(e) {
      if (from && e.pointerId === from.id) from = null;
    };
    document.addEventListener('pointerup', drop, true);
    document.addEventListener('pointercancel', drop, true);
  },

  zw_set_tool_title__deps: ['$ZW'],
  zw_set_tool_title: function(handle, title) {
    var box = ZW.elements[handle].zwTool;
    box.zwTitle.textContent = UTF8ToString(title);
    box.setAttribute('aria-label', UTF8ToString(title));
  },

  zw_show_tool__deps: ['$ZW', '$ZWTool'],
  zw_show_tool: function(handle, shown, form, top) {
    var box = ZW.elements[handle].zwTool;
    if (!shown) {
      box.style.display = 'none';
      return;
    }
    box.style.display = '';
    if (!box.zwPlaced) {
      box.zwPlaced = true;
      var at = ZW.elements[form].getBoundingClientRect();
      var gap = 8;
      if (window.innerWidth - at.right >= box.offsetWidth + 2 * gap) {
        box.style.left = at.right + gap + 'px';
        box.style.top = Math.max(0, at.top) + 'px';
      } else if (at.left >= box.offsetWidth + 2 * gap) {
        box.style.left = at.left - gap - box.offsetWidth + 'px';
        box.style.top = Math.max(0, at.top) + 'px';
      } else {
        // Over the plane's top right corner.
        box.style.left = Math.max(0, at.right - box.offsetWidth - gap) + 'px';
        box.style.top = Math.max(0, at.top + top) + 'px';
      }
    }
    // Inside the viewport, wherever it was left.
    var placed = box.getBoundingClientRect();
    ZWTool.place(box, placed.left, placed.top);
  },
});
