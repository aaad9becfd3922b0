// A marker over an image's canvas, never drawn into it (see dom.h): the
// audio trace's point, a ring in the curve's colour with a dark outline.

mergeInto(LibraryManager.library, {
  zw_show_marker__deps: ['$ZW'],
  zw_show_marker: function(handle, shown, x, y, radius, ring, outline, color) {
    var canvas = ZW.elements[handle];
    if (!canvas.zwMarker) {
      var made = document.createElement('div');
      made.className = 'zw-marker';
      made.setAttribute('aria-hidden', 'true');
      canvas.parentNode.insertBefore(made, canvas.nextSibling);
      canvas.zwMarker = made;
    }
    var marker = canvas.zwMarker;
    if (!shown || canvas.width === 0) {
      marker.style.display = 'none';
      return;
    }
    // Bitmap pixels to the canvas's CSS box, moved as the canvas is onto
    // whole device pixels (zoom_library.js).
    marker.style.transform = canvas.style.transform;
    var unit = canvas.offsetWidth / canvas.width;
    var size = 2 * radius * unit;
    marker.style.left = canvas.offsetLeft + (x + 0.5) * unit - size / 2 + 'px';
    marker.style.top = canvas.offsetTop + (y + 0.5) * unit - size / 2 + 'px';
    marker.style.width = size + 'px';
    marker.style.height = size + 'px';
    marker.style.borderWidth = UTF8ToString(ring);
    var edge = UTF8ToString(outline);
    marker.style.boxShadow = '0 0 0 ' + edge + ' #000000, inset 0 0 0 ' + edge + ' #000000';
    marker.style.borderColor = UTF8ToString(color);
    marker.style.display = '';
  },

  zw_remove_marker: function(handle) {
    var canvas = ZW.elements[handle];
    if (canvas && canvas.zwMarker) {
      canvas.zwMarker.remove();
      canvas.zwMarker = null;
    }
  },
});
