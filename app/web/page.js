// The page around the module: reports a module that cannot start, and
// registers the service worker that keeps the page usable offline. The
// module fits its window to the viewport itself (zoom_library.js).
(function () {
  'use strict';

  var root = document.documentElement;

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

  // The module asks for the user's decimal separator as it builds the
  // window, and the browser's first number format loads its locale data,
  // some 100 ms. Asked here, that happens while the module is still on its
  // way, and the module's own question is answered at once.
  try {
    new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  } catch (e) {
    // The module keeps the full stop for a language the browser does not know.
  }

  function start() {
    if (typeof WebAssembly !== 'object') showProblem(OLD_BROWSER);
  }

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
