// Runs inside the game's script before it starts: the saved folder on IndexedDB, the status
// hook for tests, audio and full screen on the first tap.
(function() {
  // Paths under /data written, renamed or removed since the last copy. A copy puts or
  // deletes exactly these in IndexedDB: an entry the game did not touch is never deleted,
  // whatever state the folder is in.
  var dirty = new Set();
  var restored = false, disabled = null;
  var queued = false, retry = null, inFlight = 0, failures = 0, lastError = null;
  var changes = 0, committed = 0, saves = 0;
  var waiters = [];

  function underData(path) { return typeof path === 'string' && path.indexOf('/data/') === 0; }

  function changed(path) {
    // The restore writes every file it reads back: those are already on IndexedDB.
    if (!restored || disabled || !underData(path)) return;
    dirty.add(path);
    changes++;
    // Once the running frame (or event) is done: its writes go together, before any other
    // task, so a tab closed next has them already.
    if (!queued) {
      queued = true;
      queueMicrotask(copy);
    }
  }

  // The entry as the restore reads it back; null when the path is gone.
  function localEntry(path) {
    var node;
    try { node = FS.lookupPath(path).node; } catch (e) { return null; }
    var st = FS.stat(path);
    if (FS.isDir(st.mode)) return {timestamp: st.mtime, mode: st.mode};
    // A copy of its bytes: the file's own buffer has spare room and keeps changing.
    return {timestamp: st.mtime, mode: st.mode, contents: new Uint8Array(MEMFS.getFileDataAsTypedArray(node))};
  }

  // Puts the changed paths in one transaction. Their contents are taken now, so writes made
  // while it commits only mark their paths again for the next one.
  function copy() {
    queued = false;
    if (retry !== null) { clearTimeout(retry); retry = null; }
    if (!dirty.size || disabled) return settle();
    var paths = Array.from(dirty).sort();
    var upTo = changes;
    dirty.clear();
    IDBFS.getDB('/data', function(err, db) {
      if (err) return failed(paths, err);
      var tx;
      try {
        tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        var files = tx.objectStore(IDBFS.DB_STORE_NAME);
        paths.forEach(function(p) {
          var e = localEntry(p);
          if (e) files.put(e, p);
          else files.delete(p);
        });
      } catch (e) {
        return failed(paths, e);
      }
      inFlight++;
      tx.oncomplete = function() {
        inFlight--;
        saves++;
        failures = 0;
        lastError = null;
        committed = Math.max(committed, upTo);
        settle();
      };
      tx.onabort = function() {
        inFlight--;
        failed(paths, tx.error || 'the transaction was aborted');
      };
      // Commits without waiting for this task to end: a page being left may not get another.
      if (tx.commit) tx.commit();
    });
  }

  function failed(paths, err) {
    paths.forEach(function(p) { dirty.add(p); });
    lastError = String(err);
    if (++failures < 5) retry = setTimeout(function() { retry = null; copy(); }, 50 * failures);
    else console.warn('pogward: saving to IndexedDB failed: ' + lastError);  // next write retries
    settle();
  }

  function idle() {
    return restored && !queued && retry === null && inFlight === 0 &&
      (dirty.size === 0 || failures >= 5 || disabled !== null);
  }
  function settle() {
    if (!idle()) return;
    var r = {saves: saves, changes: changes, committed: committed, error: disabled || lastError};
    waiters.splice(0).forEach(function(f) { f(r); });
  }

  // Hidden or left: the game writes what it holds and the copy starts at once.
  function flush() {
    if (started) Module._pogward_save();
    copy();
  }
  addEventListener('pagehide', flush);
  // Hidden, the sound stops too; it comes back only if it was playing.
  var soundWasOn = false;
  document.addEventListener('visibilitychange', function() {
    var a = Module.pogwardAudio;
    if (document.hidden) {
      flush();
      soundWasOn = !!(a && a.ctx.state === 'running');
      if (soundWasOn) a.ctx.suspend();
    } else if (soundWasOn && a) {
      a.ctx.resume();
    }
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    // Every call that changes the folder marks its paths: the store writes a temporary file
    // and renames it over its own, the logs append through streams they keep open.
    var write = FS.write, close = FS.close, truncate = FS.truncate, ftruncate = FS.ftruncate;
    var rename = FS.rename, unlink = FS.unlink, mkdir = FS.mkdir, rmdir = FS.rmdir;
    FS.write = function(stream) {
      var r = write.apply(this, arguments);
      changed(stream.path);
      return r;
    };
    FS.close = function(stream) {
      var written = stream && (stream.flags & 3) !== 0 && stream.path;  // opened to write
      var r = close.apply(this, arguments);
      if (written) changed(written);
      return r;
    };
    FS.truncate = function(path) {
      var r = truncate.apply(this, arguments);
      if (typeof path === 'string') changed(PATH_FS.resolve(path));
      return r;
    };
    FS.ftruncate = function(fd) {
      var r = ftruncate.apply(this, arguments);
      var stream = FS.getStream(fd);
      if (stream) changed(stream.path);
      return r;
    };
    FS.rename = function(from, to) {
      var r = rename.apply(this, arguments);
      changed(PATH_FS.resolve(from));
      changed(PATH_FS.resolve(to));
      return r;
    };
    FS.unlink = function(path) {
      var r = unlink.apply(this, arguments);
      changed(PATH_FS.resolve(path));
      return r;
    };
    FS.mkdir = function(path) {
      var r = mkdir.apply(this, arguments);
      changed(PATH_FS.resolve(path));
      return r;
    };
    FS.rmdir = function(path) {
      var r = rmdir.apply(this, arguments);
      changed(PATH_FS.resolve(path));
      return r;
    };
    // main waits for the restore, so the game reads the whole folder and writes nothing first.
    addRunDependency('pogward-saves');
    FS.syncfs(true, function(err) {
      if (err) {
        // Saving over a store that could not be read back would replace it with a fresh one.
        disabled = 'reading IndexedDB failed: ' + err;
        console.warn('pogward: ' + disabled + '; playing without saving, the stored progress is left as it is');
      }
      restored = true;
      removeRunDependency('pogward-saves');
      settle();
    });
  });

  var started = false;
  var readyWaiters = window.pogwardWaiting || [];  // asked before this script loaded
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
    // Resolves once everything the game holds is written and committed to IndexedDB:
    // {saves, changes, committed, error}, `changes` counting the writes seen and `committed`
    // those in committed transactions; `error` is null unless the last copy failed.
    saved: function() {
      return new Promise(function(res) {
        waiters.push(res);
        flush();
      });
    },
    // The interface tree, as the desktop's --ui-tree writes it; null before the game started.
    ui: function() { return started ? JSON.parse(UTF8ToString(Module._pogward_ui_tree())) : null; },
    // For tests on a busy machine: hold(true) stops the browser's frames from stepping the
    // game, and step(n) then steps it n fixed frames at once (events queued since the last
    // frame go to the first); hold(false) gives the clock back to the browser.
    hold: function(on) { if (started) Module._pogward_hold(on === false ? 0 : 1); },
    step: function(n) { if (started) Module._pogward_step(n === undefined ? 1 : n | 0); },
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
