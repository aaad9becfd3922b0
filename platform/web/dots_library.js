// Dots over an image's canvas, never drawn into it (see dom.h): the points
// the values panel names, each labelled on hover or tap.

mergeInto(LibraryManager.library, {
  zw_show_dots__deps: ['$ZW'],
  zw_show_dots: function(handle, dots, radius, edge) {
    var canvas = ZW.elements[handle];
    if (!canvas.zwDots) {
      var layer = document.createElement('div');
      layer.className = 'zw-dots';
      canvas.parentNode.insertBefore(layer, canvas.nextSibling);
      canvas.zwDots = layer;
    }
    var layer = canvas.zwDots;
    layer.textContent = '';
    var lines = UTF8ToString(dots).split('\n').filter(function(line) { return line; });
    if (canvas.width === 0) return;
    var unit = canvas.offsetWidth / canvas.width;
    var size = 2 * radius * unit;
    var outline = UTF8ToString(edge);
    var shown = null;
    lines.forEach(function(line) {
      var part = line.split('\t');
      var x = canvas.offsetLeft + (Number(part[0]) + 0.5) * unit;
      var y = canvas.offsetTop + (Number(part[1]) + 0.5) * unit;
      var dot = document.createElement('div');
      dot.className = 'zw-dot';
      dot.style.left = x - size / 2 + 'px';
      dot.style.top = y - size / 2 + 'px';
      dot.style.width = size + 'px';
      dot.style.height = size + 'px';
      dot.style.background = part[2];
      dot.style.boxShadow = 'inset 0 0 0 ' + outline + ' #000000';
      var label = document.createElement('div');
      label.className = 'zw-dot-label';
      label.textContent = part[3];
      label.style.left = x + size + 'px';
      label.style.top = y - size + 'px';
      label.style.display = 'none';
      var show = function(on) {
        if (shown && shown !== label) shown.style.display = 'none';
        label.style.display = on ? '' : 'none';
        shown = on ? label : null;
      };
      dot.addEventListener('pointerenter', function(e) {
        if (e.pointerType === 'mouse') show(true);
      });
      dot.addEventListener('pointerleave', function(e) {
        if (e.pointerType === 'mouse') show(false);
      });
      // A tap shows it until the next.
      dot.addEventListener('pointerdown', function(e) {
        if (e.pointerType !== 'mouse') show(shown !== label);
      });
      layer.appendChild(dot);
      layer.appendChild(label);
    });
  },

  zw_remove_dots: function(handle) {
    var canvas = ZW.elements[handle];
    if (canvas && canvas.zwDots) {
      canvas.zwDots.remove();
      canvas.zwDots = null;
    }
  },
});
