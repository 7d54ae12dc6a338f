// Runs inside the game's script before it starts: the saved folder on IndexedDB, the status
// hook for tests, audio and full screen on the first tap.
(function() {
  var saving = false, again = false, timer = null, saves = 0, failures = 0, lastError = null;

  // Copies the saved folder to IndexedDB once the current frame's writes are done. The copy
  // is asynchronous: a file replaced while it runs makes it fail, and then it runs again.
  function save() {
    if (document.hidden) { copy(); return; }  // the tab may be gone before a timer fires
    if (timer === null) timer = setTimeout(function() { timer = null; copy(); }, 0);
  }
  function copy() {
    if (saving) { again = true; return; }
    saving = true;
    FS.syncfs(false, function(err) {
      saving = false;
      if (err) {
        lastError = String(err);
        if (++failures < 5) again = true;
        else console.warn('pogward: saving to IndexedDB failed: ' + err);
      } else {
        failures = 0;
        lastError = null;
        saves++;
      }
      if (again) { again = false; save(); }
    });
  }

  function underData(path) { return typeof path === 'string' && path.indexOf('/data/') === 0; }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('pogward-saves');
    FS.syncfs(true, function(err) {
      if (err) console.warn('pogward: reading IndexedDB failed (' + err + '); starting fresh');
      removeRunDependency('pogward-saves');
    });
    // The store replaces its file by a rename and the analytics log appends and closes: each
    // of those is a write that must reach IndexedDB.
    var close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function(stream) {
      var written = stream && (stream.flags & 3) !== 0 && underData(stream.path);
      var r = close.apply(this, arguments);
      if (written) save();
      return r;
    };
    FS.rename = function(from, to) {
      var r = rename.apply(this, arguments);
      if (underData(to)) save();
      return r;
    };
    FS.unlink = function(path) {
      var r = unlink.apply(this, arguments);
      if (underData(path)) save();
      return r;
    };
  });

  var started = false;
  var readyWaiters = [];
  Module.onGameStarted = function() {
    started = true;
    var l = document.getElementById('loading');
    if (l) l.remove();
    readyWaiters.splice(0).forEach(function(f) { f(); });
  };

  window.pogward = {
    // The run, the ended runs and the stored values as JSON; null before the game started.
    status: function() { return started ? JSON.parse(UTF8ToString(Module._pogward_status())) : null; },
    ready: function() { return new Promise(function(res) { if (started) res(); else readyWaiters.push(res); }); },
    // Resolves once everything written so far is on IndexedDB.
    saved: function() {
      return new Promise(function(res) {
        (function wait() { if (!saving && !again && timer === null) res({saves: saves, error: lastError}); else setTimeout(wait, 10); })();
      });
    },
  };

  // Browsers start sound and full screen only from a user gesture.
  function onTap() {
    var a = Module.pogwardAudio;
    if (a && a.ctx.state === 'suspended') a.ctx.resume();
    var params = new URLSearchParams(location.search);
    var el = document.documentElement;
    if (params.get('fullscreen') !== '0' && !document.fullscreenElement && el.requestFullscreen) {
      el.requestFullscreen().then(function() {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
      }).catch(function() {});
    }
  }
  document.addEventListener('touchend', onTap, {passive: true});
  document.addEventListener('mouseup', onTap, {passive: true});
})();
