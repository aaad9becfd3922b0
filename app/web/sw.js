// Keeps every file of the site in one cache so the page works offline after
// one visit. scripts/stamp_site.py writes the file list and a hash of the
// files' contents in place of the two markers below, so any change to the site
// gives a new cache and a new worker.
'use strict';

var VERSION = '__ZAHYOU_VERSION__';
var FILES = ['__ZAHYOU_FILES__'];

// Named after the scope as well, so two copies of the site on one origin
// never clear each other's caches.
var PREFIX = 'zahyou:' + self.registration.scope + ':';
var CACHE = PREFIX + VERSION;

// The response as kept, marked to be asked for again at every use. Firefox
// keeps style sheets in memory across loads for as long as the server's
// headers let it, and would show the old ones after an update; asking again
// costs a look into this cache only.
function mustRevalidate(response) {
  var headers = new Headers(response.headers);
  headers.set('Cache-Control', 'no-cache');
  return response.blob().then(function (body) {
    return new Response(body, {
      status: response.status,
      statusText: response.statusText,
      headers: headers
    });
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      return Promise.all(FILES.map(function (file) {
        // Straight from the server, past the HTTP cache: a folder replaced by
        // a copy may keep older modification times, and a revalidation would
        // then keep the old file under the new version.
        return fetch(new Request(file, { cache: 'reload' })).then(function (response) {
          if (!response.ok) throw new TypeError(file + ': ' + response.status);
          return mustRevalidate(response).then(function (kept) {
            return cache.put(file, kept);
          });
        });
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
      // The page names its files with their hashes as queries; the cache
      // holds this version's files under their plain names.
      return cache.match(request, { ignoreSearch: true }).then(function (cached) {
        if (cached) return cached;
        return fetch(request).catch(function (error) {
          // Offline, a page under the scope that was never cached (another
          // path, say) still gets the page itself.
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
