// The page around the module: fits the window into small viewports, reports
// a module that cannot start, and registers the service worker that keeps the
// page usable offline.
(function () {
  'use strict';

  // The window's size at the design scale, for as long as it has no layout.
  var DESIGN_WIDTH = 854;
  var DESIGN_HEIGHT = 602;

  var root = document.documentElement;
  var observedForm = null;
  var resizeObserver = typeof ResizeObserver === 'function'
    ? new ResizeObserver(function () { layout(); })
    : null;

  // Scales #FormZahyou down uniformly when the viewport is narrower or lower
  // than the window; never up. The module may call this after it has built
  // or resized the window.
  function layout() {
    var form = document.getElementById('FormZahyou');
    if (form !== observedForm) {
      if (resizeObserver) {
        if (observedForm) resizeObserver.unobserve(observedForm);
        if (form) resizeObserver.observe(form);
      }
      observedForm = form;
    }
    if (!form) {
      unscale();
      return;
    }
    // offsetWidth/Height are the layout size, unaffected by the transform.
    var width = form.offsetWidth || DESIGN_WIDTH;
    var height = form.offsetHeight || DESIGN_HEIGHT;
    // Once more if the viewport changed with the new scale (a scrollbar that
    // something else on the page showed or hid).
    for (var pass = 0; pass < 2; ++pass) {
      var viewportWidth = root.clientWidth;
      var viewportHeight = root.clientHeight;
      var scale = Math.min(1, viewportWidth / width, viewportHeight / height);
      if (!(scale > 0) || scale >= 1) {
        unscale();
      } else {
        root.style.setProperty('--zahyou-scale', String(scale));
        root.style.setProperty('--zahyou-screen-width', Math.floor(width * scale) + 'px');
        root.style.setProperty('--zahyou-screen-height', Math.floor(height * scale) + 'px');
        root.classList.add('scaled');
      }
      if (root.clientWidth === viewportWidth && root.clientHeight === viewportHeight) break;
    }
  }

  function unscale() {
    root.classList.remove('scaled');
    root.style.removeProperty('--zahyou-scale');
    root.style.removeProperty('--zahyou-screen-width');
    root.style.removeProperty('--zahyou-screen-height');
  }

  // Without a window there is nothing to use, so say why in its place.
  function showProblem(text) {
    var screen = document.getElementById('Screen');
    if (!screen || document.getElementById('FormZahyou')) return;
    if (screen.querySelector('.page-message')) return;
    var p = document.createElement('p');
    p.className = 'page-message';
    p.setAttribute('role', 'alert');
    p.textContent = text;
    screen.appendChild(p);
  }

  var OLD_BROWSER = 'このブラウザーではプログラムを動かせません。新しいブラウザーで開いてください。';
  var NOT_STARTED = 'プログラムを開始できませんでした。ブラウザーが古いときは、新しいブラウザーで開いてください。';
  var NOT_LOADED = 'プログラムを読み込めませんでした。ネットワークにつないで、ページを再読み込みしてください。';

  // The module is a classic Emscripten script: it takes its settings from a
  // global Module object if one exists before it runs. An abort before the
  // window exists is most often a browser without what the module needs.
  var Module = window.Module = window.Module || {};
  if (!Module.onAbort) {
    Module.onAbort = function () { showProblem(NOT_STARTED); };
  }

  // A script that fails to load reports on the element, not on window; only a
  // capturing listener sees it.
  window.addEventListener('error', function (event) {
    var target = event.target;
    if (target && target.tagName === 'SCRIPT' && /(^|\/)zahyou\.js(\?|$)/.test(target.src)) {
      showProblem(NOT_LOADED);
    }
  }, true);

  function start() {
    if (typeof WebAssembly !== 'object') showProblem(OLD_BROWSER);
    var screen = document.getElementById('Screen');
    if (screen && typeof MutationObserver === 'function') {
      // Children only: the window's own updates (every animation tick) need
      // no new layout, and its size changes reach the ResizeObserver.
      new MutationObserver(function () { layout(); })
        .observe(screen, { childList: true });
    }
    layout();
  }

  window.zahyouLayout = layout;
  window.addEventListener('resize', layout);

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start);
  } else {
    start();
  }

  // Once the window is on screen: installing the worker downloads the whole
  // site again, which would otherwise compete with the first paint.
  function registerWorker() {
    navigator.serviceWorker.register('sw.js').catch(function () {
      // Offline use is a convenience: the page works without it.
    });
  }
  if ('serviceWorker' in navigator) {
    if (root.dataset.ready === '1') {
      registerWorker();
    } else {
      new MutationObserver(function (changes, observer) {
        if (root.dataset.ready !== '1') return;
        observer.disconnect();
        requestAnimationFrame(function () { setTimeout(registerWorker, 0); });
      }).observe(root, { attributes: true, attributeFilter: ['data-ready'] });
    }
  }
})();
