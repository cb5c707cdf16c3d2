// The data directory (saved progress, remote values, analytics) lives in IndexedDB. It is read
// into the page's file system before main runs, and written back within a second of any change
// and whenever the page is hidden or left, so closing the tab loses nothing committed.
Module['vaulterDataDir'] = Module['vaulterDataDir'] || '/vaulter';
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  var dir = Module['vaulterDataDir'];
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('vaulter-storage');
  FS.syncfs(true, function (failure) {
    if (failure) err('storage: cannot read the saved data from IndexedDB (' + failure + '); starting afresh');
    removeRunDependency('vaulter-storage');
    keepWritingBack(dir);
  });
});

function keepWritingBack(dir) {
  var writing = false;
  var writeAgain = false;
  var seen = changeStamp(dir);

  function writeBack() {
    if (writing) { writeAgain = true; return; }
    writing = true;
    FS.syncfs(false, function (failure) {
      writing = false;
      if (failure) err('storage: writing to IndexedDB failed (' + failure + '); trying again on the next change');
      if (writeAgain) { writeAgain = false; writeBack(); }
    });
  }

  setInterval(function () {
    var now = changeStamp(dir);
    if (now !== seen) { seen = now; writeBack(); }
  }, 250);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') writeBack();
  });
  window.addEventListener('pagehide', writeBack);
  Module['vaulterFlushStorage'] = writeBack;
}

// Names, sizes and modification times of every file under dir: any write changes it.
function changeStamp(dir) {
  var parts = [];
  (function walk(path) {
    FS.readdir(path).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var child = path + '/' + name;
      var stat = FS.stat(child);
      if (FS.isDir(stat.mode)) return walk(child);
      parts.push(child + ':' + stat.size + ':' + stat.mtime.getTime());
    });
  })(dir);
  return parts.join('|');
}
