// Downloads the game's files side by side behind one loading bar that counts every byte of them,
// the wasm's included, then starts the game with what it fetched. The build writes the files'
// names and sizes into the page (#vaulter-files), so the bar knows the whole from the start even
// when the server compresses them.
(function () {
  'use strict';
  var vaulter = window.vaulter;
  var files = JSON.parse(document.getElementById('vaulter-files').textContent);
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var received = {};
  var total = files.reduce(function (sum, file) { return sum + file.size; }, 0);
  vaulter.loading = { loaded: 0, total: total };

  function showProgress() {
    var loaded = 0;
    Object.keys(received).forEach(function (name) { loaded += received[name]; });
    vaulter.loading.loaded = loaded;
    var percent = total > 0 ? Math.min(100, 100 * loaded / total) : 0;
    fill.style.width = percent + '%';
    status.textContent = 'Loading… ' + Math.floor(percent) + ' %';
  }

  function download(file) {
    return fetch(file.name).then(function (response) {
      if (!response.ok) throw new Error(file.name + ': HTTP ' + response.status);
      var reader = response.body.getReader();
      var chunks = [];
      var length = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) return;
          chunks.push(step.value);
          length += step.value.length;
          received[file.name] = length;
          showProgress();
          return next();
        });
      }
      return next().then(function () {
        var bytes = new Uint8Array(length);
        var at = 0;
        chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
        return bytes.buffer;
      });
    });
  }

  function start(buffers) {
    var byRole = {};
    files.forEach(function (file, i) { byRole[file.role] = buffers[i]; });
    Module.wasmBinary = byRole.wasm;
    // Asked once; the file system keeps its own copy.
    Module.getPreloadedPackage = function () {
      var data = byRole.data;
      byRole.data = null;
      return data;
    };
    var script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([byRole.js], { type: 'text/javascript' }));
    document.body.appendChild(script);
  }

  vaulter.downloaded = Promise.all(files.map(download));
  vaulter.downloaded.then(function (buffers) {
    // A start that switches to a newer build reloads the page instead (offline.js).
    return Promise.resolve(vaulter.switchingBuild).then(function (switching) { if (!switching) start(buffers); });
  }, function (error) {
    console.warn('vaulter: loading failed: ' + error.message);
    status.textContent = 'Loading failed (' + error.message + '). Reload to try again.';
  });
})();
