// Phone manners: fullscreen, with the portrait lock that needs it, on the first tap; and the
// screen kept awake while a level runs (the game says when, through Module.onGameLevel).
(function () {
  'use strict';
  var vaulter = window.vaulter;
  vaulter.levelRunning = false;
  vaulter.wakeLock = null;
  var asking = false;

  function lockPortrait() {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function () {});
  }

  function fullscreenOnFirstTap(event) {
    if (event.pointerType !== 'touch') return;  // a desktop's mouse keeps its window
    document.removeEventListener('pointerup', fullscreenOnFirstTap, true);
    var root = document.documentElement;
    var installed = matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    if (installed || document.fullscreenElement || !root.requestFullscreen) return lockPortrait();
    root.requestFullscreen({ navigationUI: 'hide' }).then(lockPortrait, function (error) {
      console.warn('vaulter: no fullscreen (' + error.message + ')');
    });
  }

  function keepAwake() {
    if (!vaulter.levelRunning || vaulter.wakeLock || asking || !navigator.wakeLock) return;
    if (document.visibilityState !== 'visible') return;
    asking = true;
    navigator.wakeLock.request('screen').then(function (lock) {
      asking = false;
      vaulter.wakeLock = lock;
      // The browser lets go when the page is hidden; keepAwake asks again when it shows.
      lock.addEventListener('release', function () { vaulter.wakeLock = null; });
      if (!vaulter.levelRunning) lock.release();
    }, function (error) {
      asking = false;
      console.warn('vaulter: the screen may dim (no wake lock: ' + error.message + ')');
    });
  }

  Module.onGameLevel = function (running) {
    vaulter.levelRunning = running;
    if (running) keepAwake();
    else if (vaulter.wakeLock) vaulter.wakeLock.release();
  };
  document.addEventListener('pointerup', fullscreenOnFirstTap, true);
  document.addEventListener('visibilitychange', keepAwake);
})();
