// The window fitted to the viewport both ways, as an app fills its window,
// at the screen's own pixels (see dom.h, zw_listen_zoom). A resize, the
// browser's zoom, a turned tablet or another screen's density are taken
// once per frame, however many events they send.

mergeInto(LibraryManager.library, {
  $ZWZoom__deps: ['$ZW'],
  $ZWZoom: {
    form: 0,
    width: 0,   // the form's design size
    height: 0,
    ratio: 0,   // the device pixels per CSS pixel last told
    fit: 0,     // the CSS pixels per design pixel last told
    frame: 0,   // the frame asked for, if any
    resolution: null,  // the media query that sees the ratio change
    kept: [],  // the canvases kept on whole device pixels (zw_keep_on_device_pixels)
    schedule: function() {
      if (!ZWZoom.frame) ZWZoom.frame = requestAnimationFrame(ZWZoom.apply);
    },
    // The ratio a query can watch: a change of screen or of the browser's
    // zoom fires no resize event in every browser.
    watchResolution: function(ratio) {
      if (ZWZoom.resolution && ZWZoom.resolution.ratio === ratio) return;
      if (ZWZoom.resolution) {
        ZWZoom.resolution.query.removeEventListener('change', ZWZoom.schedule);
      }
      var query = matchMedia('(resolution: ' + ratio + 'dppx)');
      query.addEventListener('change', ZWZoom.schedule);
      ZWZoom.resolution = {ratio: ratio, query: query};
    },
    apply: function() {
      ZWZoom.frame = 0;
      var root = document.documentElement;
      var ratio = window.devicePixelRatio > 0 ? window.devicePixelRatio : 1;
      // In whole device pixels: a viewport of 854 CSS pixels at 1.25 has a
      // last device pixel only half its own, which a browser may blend.
      var deviceWidth = Math.floor(root.clientWidth * ratio + 1e-6);
      var deviceHeight = Math.floor(root.clientHeight * ratio + 1e-6);
      // The zoom the form takes (it keeps to a quarter up to four); the
      // window is shown at it, a little smaller than the viewport if it had
      // to be, so that its plane is never resampled.
      var zoom = Math.min(deviceWidth / ZWZoom.width, deviceHeight / ZWZoom.height);
      zoom = zoom > 0 && isFinite(zoom) ? Math.min(4, Math.max(0.25, zoom)) : 1;
      var fit = zoom / ratio;
      ZWZoom.watchResolution(ratio);
      if (fit !== ZWZoom.fit || ratio !== ZWZoom.ratio) {
        ZWZoom.fit = ZW.fit = fit;
        ZWZoom.ratio = ratio;
        if (typeof performance === 'object' && performance.mark) performance.mark('zahyou: zoom');
        // The page's dialogs grow with the window, their lines as its own.
        root.style.setProperty('--zw-fit', String(fit));
        root.style.setProperty('--zw-line', Math.max(1, Math.floor(zoom + 1e-9)) / ratio + 'px');
        _zw_zoom(ZWZoom.form, fit, ratio);
      }
      ZWZoom.snap(ratio);
    },
    // The window's corner on a whole device pixel, so that the plane's
    // pixels are the screen's. The screen box is moved, not the form: it
    // clips the form.
    snap: function(ratio) {
      var screen = document.getElementById('Screen');
      if (!screen) return;
      var now = parseFloat(screen.style.left) || 0;
      var nowTop = parseFloat(screen.style.top) || 0;
      var rect = screen.getBoundingClientRect();
      var left = rect.left - now;
      var top = rect.top - nowTop;
      // Rounded down: the window stays inside the viewport.
      screen.style.left = (Math.floor(left * ratio + 1e-3) / ratio - left) + 'px';
      screen.style.top = (Math.floor(top * ratio + 1e-3) / ratio - top) + 'px';
      ZWZoom.kept = ZWZoom.kept.filter(function(element) { return element.isConnected; });
      ZWZoom.kept.forEach(function(element) { ZWZoom.keep(element, ratio, false); });
    },
    // The fewest whole CSS pixels that are whole device pixels (4 at 1.25,
    // 2 at 1.5); 1 where there are none within reason.
    period: function(ratio) {
      for (var n = 1; n <= 64; ++n) {
        if (Math.abs(n * ratio - Math.round(n * ratio)) < 1e-6) return n;
      }
      return 1;
    },
    // An element's box on whole device pixels: as many from its parent's
    // corner as the module placed it (kept from then on), the parent's
    // corner taken to the device pixel it is nearest to. Its place in the
    // layout alone cannot be made one in every engine: a device pixel at
    // 1.25 is 0.8 CSS pixels, which a layout in 1/64 of a CSS pixel cannot
    // hold, and an engine that snaps boxes to whole CSS pixels (Chromium's
    // emulated ratios) would move it by a quarter of a device pixel,
    // blending its first or last row with what lies beside it. So its
    // corner is laid out on a CSS pixel that is also a device pixel, which
    // every engine keeps, and moved from there by whole device pixels.
    keep: function(element, ratio, placed) {
      var parent = element.offsetParent;
      if (!parent) return;  // not shown
      var outer = parent.getBoundingClientRect();
      var left = outer.left + parent.clientLeft;
      var top = outer.top + parent.clientTop;
      if (placed || !element.zwDeviceOffset) {
        element.style.transform = '';
        var box = element.getBoundingClientRect();
        element.zwDeviceOffset = {x: Math.round((box.left - left) * ratio),
                                  y: Math.round((box.top - top) * ratio)};
      }
      var period = ZWZoom.period(ratio);
      var place = function(parentCss, offset) {
        var device = Math.round(parentCss * ratio) + offset;
        var laid = Math.floor(device / ratio / period + 1e-9) * period;
        return {laid: laid - parentCss, moved: device / ratio - laid};
      };
      var x = place(left, element.zwDeviceOffset.x);
      var y = place(top, element.zwDeviceOffset.y);
      element.style.left = x.laid + 'px';
      element.style.top = y.laid + 'px';
      element.style.transform = 'translate(' + x.moved + 'px, ' + y.moved + 'px)';
      // What lies over it moves with it: the audio trace's marker.
      if (element.zwMarker) element.zwMarker.style.transform = element.style.transform;
    },
  },

  zw_keep_on_device_pixels__deps: ['$ZW', '$ZWZoom'],
  zw_keep_on_device_pixels: function(handle) {
    var element = ZW.elements[handle];
    if (ZWZoom.kept.indexOf(element) < 0) ZWZoom.kept.push(element);
    ZWZoom.keep(element, window.devicePixelRatio > 0 ? window.devicePixelRatio : 1, true);
  },

  zw_listen_zoom__deps: ['$ZWZoom'],
  zw_listen_zoom: function(form, width, height) {
    ZWZoom.form = form;
    ZWZoom.width = width;
    ZWZoom.height = height;
    window.addEventListener('resize', ZWZoom.schedule);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', ZWZoom.schedule);
    // A turned tablet: some browsers tell the new viewport only after this.
    window.addEventListener('orientationchange', ZWZoom.schedule);
    // The first fit at once, before anything is shown.
    ZWZoom.apply();
  },
});
