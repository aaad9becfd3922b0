// Tool windows of the page (see dom.h): a box over the page that never
// blocks it, dragged by its title bar, hidden by its close button.

mergeInto(LibraryManager.library, {
  zw_make_tool__deps: ['$ZW'],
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
    // Dragged by the title bar, mouse, pen or finger alike.
    var from = null;
    bar.addEventListener('pointerdown', function(e) {
      if (e.target === close) return;
      from = {x: e.clientX - box.offsetLeft, y: e.clientY - box.offsetTop, id: e.pointerId};
      bar.setPointerCapture(e.pointerId);
      e.preventDefault();
    });
    bar.addEventListener('pointermove', function(e) {
      if (!from || e.pointerId !== from.id) return;
      box.style.left = Math.max(0, Math.min(e.clientX - from.x,
                                            window.innerWidth - box.offsetWidth)) + 'px';
      box.style.top = Math.max(0, Math.min(e.clientY - from.y,
                                           window.innerHeight - bar.offsetHeight)) + 'px';
    });
    var drop = function(e) {
      if (from && e.pointerId === from.id) from = null;
    };
    bar.addEventListener('pointerup', drop);
    bar.addEventListener('pointercancel', drop);
  },

  zw_set_tool_title__deps: ['$ZW'],
  zw_set_tool_title: function(handle, title) {
    var box = ZW.elements[handle].zwTool;
    box.zwTitle.textContent = UTF8ToString(title);
    box.setAttribute('aria-label', UTF8ToString(title));
  },

  zw_show_tool__deps: ['$ZW'],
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
    box.style.left = Math.max(0, Math.min(box.offsetLeft,
                                          window.innerWidth - box.offsetWidth)) + 'px';
    box.style.top = Math.max(0, Math.min(box.offsetTop, window.innerHeight - 24)) + 'px';
  },
});
