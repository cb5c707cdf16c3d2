// One tab of the site owns the saved game. Another tab says "Vaulter is open in another tab",
// neither reads nor writes the save, and starts by itself once that tab is gone. Tabs find each
// other on a BroadcastChannel. Taking the save over raises its epoch in localStorage, so a tab
// that wakes up after being frozen in the background, holding older progress, sees that another
// tab has taken over since and stops without writing: storage asks owns() before every write.
(function () {
  var kChannel = 'vaulter-save';
  var kEpochKey = 'vaulter-save-epoch';
  var kAnswerMs = 400;   // how long an owner has to answer
  var kAskAgainMs = 2000;
  var kOpenElsewhere = 'Vaulter is open in another tab';

  var id = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(kChannel) : null;
  var state = 'asking';  // asking -> owner -> stale, or asking -> waiting -> asking
  var epoch = null;      // this tab's, while it owns the save; null without localStorage
  var whenOwned = [];
  var askAgain = null;

  function post(type) { if (channel) channel.postMessage({ type: type, id: id }); }

  function storedEpoch() {
    try { return Number(localStorage.getItem(kEpochKey)) || 0; } catch (e) { return null; }
  }

  function becomeStale() {
    state = 'stale';
    Module.vaulterStop(kOpenElsewhere, 'Play on there. This tab has stopped, so it cannot overwrite newer progress.');
  }

  function owns() {
    if (state !== 'owner') return false;
    var stored = storedEpoch();
    if (epoch === null || stored === epoch) return true;
    becomeStale();
    return false;
  }

  function claim() {
    var stored = storedEpoch();
    epoch = stored === null ? null : stored + 1;
    try { if (epoch !== null) localStorage.setItem(kEpochKey, String(epoch)); } catch (e) { epoch = null; }
    state = 'owner';
    Module.vaulterHideNotice();
    post('claimed');
    whenOwned.splice(0).forEach(function (start) { start(); });
  }

  function ask() {
    state = 'asking';
    if (!channel) return claim();
    post('who');
    setTimeout(function () { if (state === 'asking') claim(); }, kAnswerMs);
  }

  function wait() {
    state = 'waiting';
    Module.vaulterNotice(kOpenElsewhere, 'Play on there, or close it: this tab then starts by itself.');
    clearTimeout(askAgain);
    askAgain = setTimeout(ask, kAskAgainMs);
  }

  if (channel) {
    channel.onmessage = function (event) {
      var message = event.data || {};
      if (message.type === 'who') {
        if (owns()) post('mine');
        else if (state === 'asking' && message.id < id) wait();  // two tabs asking: the lesser id goes first
      } else if (message.type === 'mine' || message.type === 'claimed') {
        if (state === 'asking') wait();
        else if (state === 'owner' && message.type === 'claimed') becomeStale();  // it never heard this tab
      } else if (message.type === 'released' && state === 'waiting') {
        clearTimeout(askAgain);
        ask();
      }
    };
  }
  window.addEventListener('storage', function (event) { if (event.key === kEpochKey) owns(); });
  document.addEventListener('resume', owns);
  // Before the page's own handlers, so a stale tab coming back does not resume first.
  window.addEventListener('visibilitychange', owns, true);
  window.addEventListener('pagehide', function () { if (owns()) post('released'); });

  Module.vaulterSaveOwner = {
    whenOwner: function (start) { if (state === 'owner') start(); else whenOwned.push(start); },
    owns: owns
  };
  ask();
})();
