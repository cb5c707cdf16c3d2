// Keeps the game playable offline: a service worker (sw.js) holds one versioned copy of every
// file of a build. A newer build is fetched in the background and waits; the next start switches
// to it before the game runs, so files of two builds never pair.
(function () {
  'use strict';
  // Only secure pages (https, or this machine) may have one.
  if (!('serviceWorker' in navigator)) return;
  var vaulter = window.vaulter;

  vaulter.switchingBuild = navigator.serviceWorker.getRegistration().then(function (registration) {
    // A page the worker does not control (a forced reload) would not hear of the switch.
    var waiting = registration && navigator.serviceWorker.controller && registration.waiting;
    if (!waiting) return false;
    navigator.serviceWorker.addEventListener('controllerchange', function () { location.reload(); });
    waiting.postMessage('activate');
    return true;
  }, function () { return false; });

  // After the game's own downloads, so the copy does not compete with them for the network.
  vaulter.downloaded.then(function () {
    return navigator.serviceWorker.register('sw.js');
  }).then(function (registration) {
    // Browsers may put their own look for a newer build off; each start asks at once (offline,
    // the look fails, which is no news).
    if (registration.active) registration.update().catch(function () {});
  }, function (error) {
    console.warn('vaulter: no offline copy (' + error.message + ')');
  });
})();
