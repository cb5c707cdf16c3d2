// The offline copy of one build: its files are fetched whole into a cache of their own at
// install, and served from it alone while this build is the active one.
'use strict';
var BUILD = "@BUILD@";
var FILES = ["@FILES@"];
var CACHE = 'vaulter-' + BUILD;
var CONTENT_NAMED = /\.[0-9a-f]{10}\.[a-z]+$/;

function fetchInto(cache, name) {
  // A content-named file never changes, so the browser's cache may serve it; the others are
  // checked with the server.
  return fetch(new Request(name, { cache: CONTENT_NAMED.test(name) ? 'default' : 'no-cache' })).then(function (response) {
    if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
    if (name !== 'index.html') return cache.put(name, response);
    // A page of a newer build (the server was updated meanwhile) would ask for files not held here.
    return response.clone().text().then(function (page) {
      if (page.indexOf(BUILD) < 0) throw new Error('index.html is not of build ' + BUILD);
      return cache.put(name, response);
    });
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return Promise.all(FILES.map(function (name) { return fetchInto(cache, name); }));
  }).catch(function (error) {
    // The browser tries again later; half a copy must not stay behind.
    return caches.delete(CACHE).then(function () { throw error; });
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('vaulter-') === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }));
});

// The page asks a waiting build to take over at a start, before the game runs.
self.addEventListener('message', function (event) {
  if (event.data === 'activate') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  var name = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (request.mode === 'navigate' && name === '') name = 'index.html';
  if (FILES.indexOf(name) < 0) return;  // not part of the build: the network's
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name);
  }).then(function (held) {
    return held || fetch(request);
  }));
});
