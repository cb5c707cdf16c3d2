// The data directory (saved progress, remote values, analytics, recordings) lives in IndexedDB. It is read
// into the page's file system before main runs and written back within a second of any change.
// IndexedDB writes are asynchronous, and one started while the page goes away may never finish,
// so when the page is hidden or left the files not yet written back are also kept, synchronously,
// in localStorage; the next start puts them back over what IndexedDB holds.
// The page may let one tab own the save (Module.vaulterSaveOwner, src/app/web/tab-owner.js):
// the save is then read once this tab owns it, and written only while it still does.
Module['vaulterDataDir'] = Module['vaulterDataDir'] || '/vaulter';
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var dir = Module['vaulterDataDir'];
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('vaulter-storage');
  saveOwner().whenOwner(function () {
    FS.syncfs(true, function (failure) {
      if (failure) err('storage: cannot read the saved data from IndexedDB (' + failure + '); starting afresh');
      var restored = restoreKept(dir);
      removeRunDependency('vaulter-storage');
      keepWritingBack(dir, restored);
    });
  });
});

var kKeptKey = 'vaulter-unsynced-files';

function saveOwner() {
  return Module['vaulterSaveOwner'] || { whenOwner: function (start) { start(); }, owns: function () { return true; } };
}

function keepWritingBack(dir, restored) {
  var writing = false;
  var writeAgain = false;
  var written = restored ? {} : fileStamps(dir);  // what IndexedDB holds, as far as known
  var seen = fileStamps(dir);
  // The copy kept in localStorage goes once a write started after it has reached IndexedDB:
  // left there, the next start would put that older copy back over newer progress.
  var keeps = 0;
  var keptCopy = false;

  function writeBack() {
    if (!saveOwner().owns()) return;
    if (writing) { writeAgain = true; return; }
    writing = true;
    var stamps = fileStamps(dir);
    var keepsBefore = keeps;
    FS.syncfs(false, function (failure) {
      writing = false;
      if (failure) {
        err('storage: writing to IndexedDB failed (' + failure + '); trying again on the next change');
      } else {
        written = stamps;
        if (keptCopy && keeps === keepsBefore) keptCopy = !dropKept();
      }
      if (writeAgain) { writeAgain = false; writeBack(); }
    });
  }

  function leaving() {
    if (!saveOwner().owns()) return;
    if (keepUnwritten(dir, written)) { ++keeps; keptCopy = true; }
    writeBack();
  }

  if (restored) writeBack();
  setInterval(function () {
    var now = fileStamps(dir);
    if (!sameStamps(now, seen)) { seen = now; writeBack(); }
  }, 250);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') leaving();
  });
  window.addEventListener('pagehide', leaving);
  Module['vaulterFlushStorage'] = writeBack;
}

// Path -> size and modification time of every file under dir: any write changes its entry.
function fileStamps(dir) {
  var stamps = {};
  (function walk(path) {
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var child = path + '/' + name;
      var stat = FS.stat(child);
      if (FS.isDir(stat.mode)) return walk(child);
      stamps[child] = stat.size + ':' + stat.mtime.getTime();
    });
  })(dir);
  return stamps;
}

function sameStamps(a, b) {
  var keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every(function (k) { return a[k] === b[k]; });
}

// Keeps the files IndexedDB may not have yet; true when a copy was kept.
function keepUnwritten(dir, written) {
  var now = fileStamps(dir);
  var kept = {};
  var any = false;
  Object.keys(now).forEach(function (path) {
    if (written[path] === now[path]) return;
    var bytes = FS.readFile(path);
    var text = '';
    for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    kept[path] = text;
    any = true;
  });
  if (!any) return false;
  try {
    localStorage.setItem(kKeptKey, JSON.stringify(kept));
    return true;
  } catch (e) {
    // A long run's recording may not fit where the saved progress does: the progress comes first.
    var progress = {};
    Object.keys(kept).forEach(function (path) { if (!isRecording(path)) progress[path] = kept[path]; });
    try {
      localStorage.setItem(kKeptKey, JSON.stringify(progress));
      err('storage: the last recording does not fit in localStorage (' + e + '); IndexedDB may miss its end');
      return true;
    } catch (again) {
      err('storage: cannot keep the last changes in localStorage (' + again + '); IndexedDB may miss them');
      return false;
    }
  }
}

function isRecording(path) { return /\/recordings\/[^/]*$/.test(path); }

// True once the kept copy is gone.
function dropKept() {
  try { localStorage.removeItem(kKeptKey); return true; } catch (e) { return false; }
}

// Returns true when files were put back (IndexedDB then needs them too).
function restoreKept(dir) {
  var text;
  try { text = localStorage.getItem(kKeptKey); } catch (e) { return false; }
  if (!text) return false;
  try {
    var kept = JSON.parse(text);
    Object.keys(kept).forEach(function (path) {
      if (path.indexOf(dir + '/') !== 0) return;
      var data = kept[path];
      var bytes = new Uint8Array(data.length);
      for (var i = 0; i < data.length; i++) bytes[i] = data.charCodeAt(i);
      FS.writeFile(path, bytes);
    });
  } catch (e) {
    err('storage: the changes kept in localStorage are unreadable (' + e + '); using IndexedDB alone');
  }
  dropKept();
  return true;
}
