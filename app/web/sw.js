// Keeps every file of the site in one cache so the page works offline after
// one visit. scripts/web.sh writes the file list and a hash of the files'
// contents in place of the two markers below, so any change to the site
// gives a new cache and a new worker.
'use strict';

var VERSION = '__ZAHYOU_VERSION__';
var FILES = ['__ZAHYOU_FILES__'];

// Named after the scope as well, so two copies of the site on one origin
// never clear each other's caches.
var PREFIX = 'zahyou:' + self.registration.scope + ':';
var CACHE = PREFIX + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      // Revalidated with the server, so the files match this version's hash;
      // what the page has just loaded comes back as "not modified".
      return cache.addAll(FILES.map(function (file) {
        return new Request(file, { cache: 'no-cache' });
      }));
    }).then(function () {
      // A page still open keeps the module it already runs; the next load
      // gets the new version.
      return self.skipWaiting();
    })
  );
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches.keys().then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.indexOf(PREFIX) === 0 && name !== CACHE;
      }).map(function (name) {
        return caches.delete(name);
      }));
    }).then(function () {
      return self.clients.claim();
    })
  );
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  // Other origins and other methods go to the network as if there were no
  // worker.
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(request).then(function (cached) {
        if (cached) return cached;
        return fetch(request).catch(function (error) {
          // Offline, a page under the scope that was never cached (a query
          // string, say) still gets the page itself.
          if (request.mode === 'navigate') {
            return cache.match('./').then(function (page) {
              if (page) return page;
              throw error;
            });
          }
          throw error;
        });
      });
    })
  );
});
