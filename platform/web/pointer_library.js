// The pointer on a control's element (see dom.h, zw_listen): the mouse's
// presses, releases, clicks and double-clicks, and taps counted as the
// desktop counts clicks, passed to zw_event.

mergeInto(LibraryManager.library, {
  $ZWPointer: {
    lastTap: {time: -Infinity, x: 0, y: 0, count: 0},
    // A second tap soon after and near the first is the second of a
    // double; a third starts anew.
    tapCount: function(touch, time) {
      var last = ZWPointer.lastTap;
      var near = Math.abs(touch.clientX - last.x) <= 24 && Math.abs(touch.clientY - last.y) <= 24;
      var count = time - last.time <= 500 && near && last.count === 1 ? 2 : 1;
      ZWPointer.lastTap = {time: time, x: touch.clientX, y: touch.clientY, count: count};
      return count;
    },
  },

  // A press tells the click count and whether it hit the element itself
  // rather than a child; a release whether it came down inside the element.
  // A button's click also comes from Enter or Space.
  //
  // A tap is a click and a double tap a double-click. Touches are turned
  // into those events here, by the element nearest the touch that listens,
  // and the browser's own mouse events for the tap are cancelled: they would
  // come twice, and late, and not at all in some browsers.
  zw_listen__deps: ['$ZW', '$ZWPointer'],
  zw_listen: function(handle) {
    var element = ZW.elements[handle];
    element.addEventListener('mousedown', function(e) {
      if (e.button === 0) {
        _zw_event(handle, {{{ kZwPress }}}, e.detail, e.target === element ? 1 : 0);
      }
    });
    element.addEventListener('mouseup', function(e) {
      if (e.button === 0) {
        _zw_event(handle, {{{ kZwRelease }}}, e.detail, element.contains(e.target) ? 1 : 0);
      }
    });
    element.addEventListener('click', function(e) {
      _zw_event(handle, {{{ kZwClick }}}, e.detail, e.target === element ? 1 : 0);
    });
    element.addEventListener('dblclick', function(e) {
      if (e.button === 0) _zw_event(handle, {{{ kZwDoubleClick }}}, e.detail, 1);
    });
    element.addEventListener('touchend', function(e) {
      if (e.zwTaken || e.changedTouches.length !== 1 || e.touches.length !== 0) return;
      e.zwTaken = true;
      if (e.cancelable) e.preventDefault();
      var touch = e.changedTouches[0];
      var count = ZWPointer.tapCount(touch, e.timeStamp);
      var under = document.elementFromPoint(touch.clientX, touch.clientY);
      if (count === 1 && element.matches('input, button') && !element.disabled) element.focus();
      _zw_event(handle, {{{ kZwPress }}}, count, e.target === element ? 1 : 0);
      _zw_event(handle, {{{ kZwRelease }}}, count, element.contains(under) ? 1 : 0);
      if (element.contains(under)) {
        _zw_event(handle, {{{ kZwClick }}}, count, e.target === element ? 1 : 0);
        if (count === 2) _zw_event(handle, {{{ kZwDoubleClick }}}, count, 1);
      }
    });
  },
});
