// The page around the game: its words in the player's language, the download with its
// progress in bytes, a page that says why when the game cannot start, the screen insets for
// the interface, and a hint to turn a phone held sideways.
(function () {
  var params = new URLSearchParams(location.search);
  var TEXTS = window.POGWARD_PAGE_TEXTS || { en: {} };

  // The game's own choice: ?lang= first, then the browser's languages, English last.
  function language() {
    var wanted = [params.get('lang')].concat(navigator.languages || [navigator.language]);
    for (var i = 0; i < wanted.length; ++i) {
      var code = String(wanted[i] || '').toLowerCase().split(/[-_]/)[0];
      if (TEXTS[code]) return code;
    }
    return 'en';
  }
  var lang = language();
  var T = Object.assign({}, TEXTS.en, TEXTS[lang]);
  document.documentElement.lang = lang;
  var $ = function (id) { return document.getElementById(id); };
  $('loading-text').textContent = T.loading;
  $('turn').textContent = T.turn;

  var page = window.pogwardPage = { language: lang, failure: null, loaded: 0, total: 0 };
  // Until the game's script has loaded: its hook answers "not started yet", and ready()
  // waits for it like the game's own.
  window.pogwardWaiting = [];
  window.pogward = {
    status: function () { return null; },
    ui: function () { return null; },
    ready: function () { return new Promise(function (res) { window.pogwardWaiting.push(res); }); },
  };

  // What failed, said to the player; the details go to the console for whoever helps them.
  function fail(kind, detail) {
    if (page.failure || page.started) return;
    page.failure = kind;
    console.error('pogward: ' + kind + ': ' + detail);
    $('loading').hidden = true;
    $('canvas').hidden = true;
    $('failure-title').textContent = T[kind + 'Title'];
    $('failure-help').textContent = T[kind + 'Help'];
    var retry = $('failure-retry');
    retry.textContent = T.retry;
    retry.hidden = kind === 'webgl';
    retry.onclick = function () { location.reload(); };
    $('failure').hidden = false;
  }

  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }
  if (!hasWebGL2()) {
    fail('webgl', 'this browser gives no WebGL 2 context');
    return;
  }

  addEventListener('error', function (e) { fail('start', e.message || 'a script error'); });
  addEventListener('unhandledrejection', function (e) { fail('start', String(e.reason)); });

  // The notch and the home bar, in CSS pixels, as the browser gives them to the page.
  var probe = $('safe-area');
  function readInsets() {
    var s = getComputedStyle(probe);
    Module.pogwardInsets = [s.paddingLeft, s.paddingTop, s.paddingRight, s.paddingBottom].map(parseFloat);
  }

  var Module = window.Module = {
    canvas: $('canvas'),
    pogwardInsets: [0, 0, 0, 0],
    onAbort: function (what) { fail('start', what); },
    onStartFailed: function (kind, detail) { fail(kind, detail); },
    // The game's log lines ("[  1.234] INFO  ...") by their level, not all as warnings.
    print: function (line) { console.log(line); },
    printErr: function (line) {
      var level = (/^\[[ \d.]+\] (\w+)/.exec(line) || [])[1];
      (level === 'INFO' || level === 'DEBUG' ? console.log : level === 'ERROR' ? console.error
        : console.warn)(line);
    },
  };
  readInsets();
  // The probe's padding is the insets: it changes size whenever they change.
  if (window.ResizeObserver) new ResizeObserver(readInsets).observe(probe, { box: 'border-box' });
  addEventListener('resize', readInsets);

  // A phone held sideways gets a hint instead of a cramped game, which waits meanwhile.
  var sideways = matchMedia('(orientation: landscape) and (max-height: 500px) and (pointer: coarse)');
  function turned() { Module.pogwardTurned = sideways.matches; }
  turned();
  sideways.addEventListener('change', turned);

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(function () {});

  function progress() {
    var mb = function (n) { return (n / 1e6).toFixed(1); };
    $('loading-progress').textContent = page.total ?
      T.progress.replace('{done}', mb(page.loaded)).replace('{total}', mb(page.total)) : '';
    $('loading-bar').style.width = page.total ? (100 * Math.min(1, page.loaded / page.total)) + '%' : '0';
  }

  // Bytes as they arrive, counted as sent: the build lists each file's size in every
  // encoding, and the body is read decoded, so its share of the raw size scales the sent one.
  function download(name, sizes, build) {
    return fetch(name + build).then(function (r) {
      if (!r.ok) throw new Error(name + ': HTTP ' + r.status);
      var s = sizes[name] || {};
      var encoding = r.headers.get('Content-Encoding');
      var sent = encoding === 'br' ? s.br : encoding === 'gzip' ? s.gzip : s.raw;
      var raw = s.raw || 0;
      if (!r.body || !raw || !sent) return r.arrayBuffer();
      page.total += sent - s.br;  // the total assumed brotli
      var reader = r.body.getReader(), parts = [], got = 0, shown = 0;
      return (function next() {
        return reader.read().then(function (c) {
          if (c.done) {
            page.loaded += sent - shown;
            progress();
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all.buffer;
          }
          parts.push(c.value);
          got += c.value.length;
          var now = Math.min(sent, Math.round(sent * got / raw));
          page.loaded += now - shown;
          shown = now;
          progress();
          return next();
        });
      })();
    });
  }

  fetch('build.json', { cache: 'no-cache' })
    .then(function (r) { return r.ok ? r.json() : { files: {} }; })
    .catch(function () { return { files: {} }; })
    .then(function (build) {
      var sizes = build.files || {};
      page.build = build.build ? '?v=' + build.build : '';
      page.total = ['pogward.wasm', 'pogward.data'].reduce(function (sum, n) {
        return sum + ((sizes[n] || {}).br || 0);
      }, 0);
      progress();
      return Promise.all([download('pogward.wasm', sizes, page.build),
        download('pogward.data', sizes, page.build)]);
    })
    .then(function (files) {
      Module.wasmBinary = files[0];
      Module.getPreloadedPackage = function () { return files[1]; };
      var script = document.createElement('script');
      script.src = 'pogward.js' + page.build;
      script.onerror = function () { fail('download', 'pogward.js did not load'); };
      script.onload = function () {
        window.pogward.ready().then(function () { page.started = true; });
      };
      document.body.appendChild(script);
    }, function (e) { fail('download', e.message); });
})();
