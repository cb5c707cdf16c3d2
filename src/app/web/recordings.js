// The recordings of the last runs (<data dir>/recordings/, kept by the game) offered as
// downloads, for a bug report to carry: a small "Recordings" button beside the game on a wide
// screen, and the same list under the page's notices (the pause after the page was hidden, a
// stop) and on the ended screen, where a phone shows it. Each list is read afresh from the files
// when shown, so it holds what the game wrote up to the last pause.
(function () {
  'use strict';
  var kFolder = 'recordings';
  var urls = [];  // the last list's downloads, let go when it is made again

  // The kept files, newest first: { name, path, size }.
  function kept() {
    var folder = Module.vaulterDataDir + '/' + kFolder;
    var names;
    try { names = FS.readdir(folder); } catch (e) { return []; }  // none yet, or the game not started
    return names.filter(function (name) { return /\.vrec$/.test(name); }).sort().reverse().map(function (name) {
      var path = folder + '/' + name;
      return { name: name, path: path, size: FS.stat(path).size };
    });
  }

  function sizeText(bytes) { return bytes < 1024 ? bytes + ' B' : Math.ceil(bytes / 1024) + ' KB'; }

  // A list of links to the kept files, or null when there is none.
  function links() {
    urls.forEach(function (url) { URL.revokeObjectURL(url); });
    urls = [];
    var files = kept();
    if (!files.length) return null;
    var list = document.createElement('div');
    list.className = 'recordings';
    list.appendChild(document.createTextNode('Recordings of the last runs, for a bug report: '));
    files.forEach(function (file) {
      var url = URL.createObjectURL(new Blob([FS.readFile(file.path)], { type: 'application/octet-stream' }));
      urls.push(url);
      var link = document.createElement('a');
      link.href = url;
      link.download = file.name;
      link.textContent = file.name + ' (' + sizeText(file.size) + ')';
      // A tap on a link downloads, and neither goes on with the game nor reaches it.
      ['click', 'touchend', 'pointerup'].forEach(function (type) {
        link.addEventListener(type, function (event) { event.stopPropagation(); });
      });
      list.appendChild(link);
    });
    return list;
  }

  // Puts the list (made now) in `parent` in place of the one it had.
  function showIn(parent) {
    var old = parent.querySelector('.recordings');
    if (old) old.remove();
    var list = links();
    if (list) parent.appendChild(list);
    return list;
  }

  var style = document.createElement('style');
  style.textContent =
    '.recordings { margin-top: 18px; font: 13px/1.6 sans-serif; color: #aeb6c8; }' +
    '.recordings a { display: block; color: #f2b233; }' +
    '#recordings-button { display: none; position: fixed; right: 12px; bottom: 12px; z-index: 5; padding: 6px 10px;' +
    '  border: 1px solid #2a3040; border-radius: 6px; background: #10131a; color: #aeb6c8; font: 13px sans-serif; }' +
    '#recordings-panel { display: none; position: fixed; right: 12px; bottom: 48px; z-index: 5; max-width: 22em;' +
    '  padding: 4px 12px 10px; border: 1px solid #2a3040; border-radius: 6px; background: #10131a; }' +
    // Only where the page is wider than the game's 9:16 column is there room beside it.
    '@media (min-aspect-ratio: 3/4) { #recordings-button { display: block; } }';
  document.head.appendChild(style);

  var button = document.createElement('button');
  button.id = 'recordings-button';
  button.type = 'button';
  button.textContent = 'Recordings';
  var panel = document.createElement('div');
  panel.id = 'recordings-panel';
  button.addEventListener('click', function () {
    if (panel.style.display === 'block') {
      panel.style.display = 'none';
      return;
    }
    panel.textContent = '';
    if (!showIn(panel)) panel.textContent = 'No recordings yet.';
    panel.style.display = 'block';
  });
  document.body.appendChild(button);
  document.body.appendChild(panel);

  window.vaulter.recordings = { kept: kept, showIn: showIn };
})();
