// The game's life in a phone's browser. Sound starts with the first tap: browsers let an audio
// context run only from inside a gesture's own handler (a tap ends in touchend and pointerup; SDL
// cancels the mouse events a tap would make), so every gesture tries until the context runs.
// A hidden page is the app paused (the game's own pause event, audio suspended, frames and the
// level clock held); shown again, a level in play waits behind "tap to go on", so the player is
// not dropped into a chase still looking for the thumb's place; any other screen goes on at once.
// Without WebGL 2 the page says so in words.
(function () {
  var notice = document.createElement('div');
  notice.id = 'notice';
  notice.setAttribute('role', 'alert');
  notice.style.cssText = 'display:none; position:fixed; inset:0; z-index:10; flex-direction:column;' +
    'align-items:center; justify-content:center; padding:0 12%; text-align:center;' +
    'background:rgba(16,19,26,0.88); color:#e8ecf4; font:16px/1.45 sans-serif;';
  var title = document.createElement('div');
  title.style.cssText = 'font-size:22px; font-weight:bold; color:#f2b233; margin-bottom:12px;';
  var detail = document.createElement('div');
  notice.appendChild(title);
  notice.appendChild(detail);
  document.body.appendChild(notice);

  function showNotice(heading, text) {
    title.textContent = heading;
    detail.textContent = text || '';
    notice.style.display = 'flex';
    // Whatever stopped the game, a bug report may want the runs before it (recordings.js).
    if (window.vaulter.recordings) window.vaulter.recordings.showIn(notice);
    var loading = document.getElementById('loading');
    if (loading) loading.style.display = 'none';
  }
  function hideNotice() { notice.style.display = 'none'; }

  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  function gameStarted() { return typeof Module._vaulter_set_paused === 'function' && Module.calledRun; }

  var paused = false;    // hidden, or waiting for the tap to go on
  var waiting = false;   // behind "tap to go on"
  var stopped = false;   // for good: another tab has the save

  function resumeAudio() {
    var context = audioContext();
    if (!paused && context && context.state === 'suspended') {
      context.resume().catch(function () { /* not a gesture after all: the next one tries */ });
    }
  }
  ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, true);
  });

  function pause() {
    if (paused) return;
    paused = true;
    var context = audioContext();
    if (context && context.state === 'running') context.suspend();
    if (gameStarted()) Module._vaulter_set_paused(1);
  }

  function resume() {
    if (stopped) return;
    paused = false;
    waiting = false;
    hideNotice();
    if (gameStarted()) Module._vaulter_set_paused(0);
    resumeAudio();
  }

  function shown() {
    if (!paused || waiting || stopped) return;
    if (gameStarted() && Module._vaulter_level_clock() >= 0) {
      waiting = true;
      showNotice('Paused', 'Tap to go on');
    } else {
      resume();
    }
  }

  // The tap to go on is the notice's own: it neither steers nor presses a button of the game.
  function tapToGoOn(event) {
    if (!waiting) return;
    event.preventDefault();
    resume();
  }
  notice.addEventListener('touchend', tapToGoOn);
  notice.addEventListener('click', tapToGoOn);

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') pause(); else shown();
  });
  window.addEventListener('pagehide', pause);
  window.addEventListener('pageshow', function () { if (document.visibilityState === 'visible') shown(); });

  Module.onGameNoGraphics = function (why) {
    stopped = true;
    showNotice('Vaulter needs WebGL 2',
               'This browser has no WebGL 2, or has it turned off, so the game cannot draw. ' +
               'Turn on hardware acceleration, or open the game in an up-to-date Chrome, Firefox or Safari.');
    detail.title = why;
  };

  // For the save's owner (tab-owner.js): stop here for good, saying why.
  Module.vaulterStop = function (heading, text) {
    pause();
    stopped = true;
    waiting = false;
    showNotice(heading, text);
  };
  Module.vaulterNotice = showNotice;
  Module.vaulterHideNotice = function () { if (!stopped) hideNotice(); };
})();
