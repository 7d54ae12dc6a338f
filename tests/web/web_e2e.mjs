// The web build end to end in headless Chromium emulating a phone: the page draws, a tap
// starts a run, drags steer the ball from disc to disc, a fall ends the run, the best score
// survives a reload, the page starts with the network cut, and the built-in player plays the
// seeded level 1 to its end with the desktop's headless result. A shop purchase survives a
// reload made right after it, and loads never delete what IndexedDB holds.
//
//   node web_e2e.mjs WEB_DIR DESKTOP_BINARY
// Exits 77 (skipped) when Chromium or the web build is missing.
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync }
  from 'node:fs';
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from './serve.mjs';

const [webDir, desktop] = process.argv.slice(2);
const CHROMIUM = '/usr/bin/chromium';
if (!existsSync(CHROMIUM) || !existsSync(join(webDir || '', 'pogward.wasm'))) {
  console.log('skipped: needs ' + CHROMIUM + ' and a web build in ' + webDir + ' (make web)');
  process.exit(77);
}
const { chromium } = await import('playwright-core').catch(() => {
  console.log('skipped: playwright-core is not installed (scripts/bootstrap.sh installs it)');
  process.exit(77);
});

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
}

const server = await serve(webDir);
const browser = await chromium.launch({
  executablePath: CHROMIUM,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

const status = (page) => page.evaluate(() => window.pogward.status());
async function waitFor(page, what, pred, timeout = 60000) {
  try {
    await page.waitForFunction(`(() => { const s = window.pogward && window.pogward.status();
      return s && (${pred}); })()`, null, { timeout, polling: 50 });
    return true;
  } catch {
    console.log('timed out waiting for ' + what + ': ' + JSON.stringify(await status(page).catch(() => null)));
    return false;
  }
}
async function open(page, query = '') {
  await page.goto(server.url + query);
  return waitFor(page, 'the first frames', 's.frames > 30');
}

// Distinct colours in a screenshot of the page (a blank canvas has one).
async function colours(page) {
  const shot = await page.screenshot();
  if (process.env.POGWARD_WEB_SHOT) writeFileSync(process.env.POGWARD_WEB_SHOT, shot);
  const png = shot.toString('base64');
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, img.width, img.height).data;
    const seen = new Set();
    for (let i = 0; i < px.length; i += 4 * 97) seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
    return seen.size;
  }, png);
}

const touch = (cdp, type, x, y = 600) =>
  cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [{ x, y, id: 1 }] });
const lift = (cdp) => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
// The pages played by hand hold the game's clock and step it themselves, a fixed 1/60 s a
// frame: a busy machine then slows the test down but never changes what the game sees.
const step = (page, frames) => page.evaluate((n) => window.pogward.step(n), frames);
// Steps frame by frame until `pred` holds, over the status `s` and the interface tree `t()`;
// false, with the last status, when it has not after `frames` frames.
async function stepUntil(page, what, pred, frames) {
  const ok = await page.evaluate(`(() => { const p = window.pogward; const t = () => p.ui();
    for (let i = 0; i <= ${frames}; ++i) { const s = p.status(); if (${pred}) return true; p.step(1); }
    return false; })()`);
  if (!ok) console.log(`not in ${frames} frames: ${what}: ` + JSON.stringify(await status(page).catch(() => null)));
  return ok;
}
// The browser draws two frames of its own: what waits for its layout (the page's inset probe)
// has run by then.
const browserFrames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
async function openHeld(page, query) {
  const ok = await open(page, query);
  if (ok) await page.evaluate(() => window.pogward.hold(true));
  return ok;
}

// A finger's tap: down for a couple of frames, then up, so no frame sees it come and go at once.
async function tap(page, cdp, x, y) {
  await touch(cdp, 'touchStart', x, y);
  await step(page, 2);
  await lift(cdp);
  await step(page, 1);
}

// The built-in player on the fixed clock plays the desktop's level 1, run for run. Its clock
// is fixed, so it plays beside the interactive checks in a page of its own without changing
// its result; the suite then waits for the slower of the two, not for their sum.
async function seededRun() {
  const dir = mkdtempSync(join(tmpdir(), 'pogward-web-'));
  try {
    await promisify(execFile)(desktop, ['--headless', '--autoplay', 'perfect', '--seed', '1',
      '--runs', '1', '--summary', join(dir, 'summary.json'), '--data-dir', dir]);
    const want = JSON.parse(readFileSync(join(dir, 'summary.json'), 'utf8')).runs[0];
    const auto = await browser.newContext(phone);
    const p = await auto.newPage();
    await open(p, '?autoplay=perfect&seed=1&fullscreen=0');
    // Passed discs leave the road and new ones are laid at its front, past the first 21
    // (the pool laid at the start), until the level ends.
    let st = await status(p), laid = 0;
    const until = Date.now() + 120000;
    while (st.summary.runs.length === 0 && Date.now() < until) {
      laid = Math.max(laid, st.discs_laid || 0);
      await new Promise((r) => setTimeout(r, 50));
      st = await status(p);
    }
    const got = st.summary.runs[0];
    check(laid > 30 && got && (got.ending === 'level_passed' || got.ending === 'fell'),
      `the built-in player's road goes on until the run ends: ${laid} discs laid, ` +
      (got ? got.ending : 'no ending'));
    console.log(`frame times at 390x844: ${st.frame_ms} ms of work, ${st.frame_interval_ms} ms between frames`);
    const same = (r) => r && JSON.stringify(['level', 'score', 'bounces', 'perfects', 'ending'].map((k) => r[k]));
    check(same(got) === same(want), 'the seeded run is the desktop\'s, run for run:\n' +
      `  web     ${JSON.stringify(got)}\n  desktop ${JSON.stringify(want)}`);
    await auto.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Presses an interface element like a finger, once it is shown, fully opaque and takes
// touches; false when it is not within 10 s of the game's time.
async function press(page, cdp, name) {
  const shown = `(() => { const e = t().elements.find((el) => el.name === ${JSON.stringify(name)});
    return e && e.interactable && e.alpha > 0.99 && e.rect.w > 10; })()`;
  if (!await stepUntil(page, name + ' shown', shown, 600)) return false;
  const rect = await page.evaluate((n) => {
    const t = window.pogward.ui();
    const e = t.elements.find((el) => el.name === n);
    return { x: e.rect.x, y: e.rect.y, w: e.rect.w, h: e.rect.h, scale: innerWidth / t.window.w };
  }, name);
  await tap(page, cdp, (rect.x + rect.w / 2) * rect.scale, (rect.y + rect.h / 2) * rect.scale);
  return true;
}

// The keys of the saved folder's entries in IndexedDB.
const storedKeys = (page) => page.evaluate(() => new Promise((res, rej) => {
  const req = indexedDB.open('/data');
  req.onerror = () => rej(req.error);
  req.onsuccess = () => {
    const db = req.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); res([]); return; }
    const all = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
    all.onsuccess = () => { db.close(); res(all.result.map(String).sort()); };
    all.onerror = () => { db.close(); rej(all.error); };
  };
}));

// The store on IndexedDB: a purchase survives a reload made right after it, and a load never
// deletes a stored entry, not even for the moment until a later copy puts it back (a tab
// closed in that moment would lose it).
async function storeRun() {
  // A returning player's store, with diamonds for the first character, as the desktop writes it.
  const dir = mkdtempSync(join(tmpdir(), 'pogward-web-'));
  let prefs;
  try {
    await promisify(execFile)(desktop, ['--data-dir', dir, '--set-pref', '_DIAMOND=int:150', '--print-prefs']);
    prefs = [...readFileSync(join(dir, 'prefs'))];
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  const ctx = await browser.newContext(phone);
  // Every entry a page deletes, from its first script on.
  await ctx.addInitScript(() => {
    window.idbDeleted = [];
    const del = IDBObjectStore.prototype.delete, clear = IDBObjectStore.prototype.clear;
    IDBObjectStore.prototype.delete = function(key) { window.idbDeleted.push(String(key)); return del.apply(this, arguments); };
    IDBObjectStore.prototype.clear = function() { window.idbDeleted.push('(all)'); return clear.apply(this, arguments); };
  });
  const p = await ctx.newPage();
  p.on('pageerror', (e) => { console.log('page error (store): ' + e.message); failures++; });
  const cdp = await ctx.newCDPSession(p);
  // Put in place from a page of the same origin without the game, as the game's folder keeps it.
  await p.goto(server.url + 'icon.svg');
  await p.evaluate((bytes) => new Promise((res, rej) => {
    const req = indexedDB.open('/data', 21);
    req.onupgradeneeded = () => req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    req.onerror = () => rej(req.error);
    req.onsuccess = () => {
      const tx = req.result.transaction('FILE_DATA', 'readwrite');
      const files = tx.objectStore('FILE_DATA');
      files.put({ timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes) }, '/data/prefs');
      tx.oncomplete = () => { req.result.close(); res(); };
      tx.onerror = () => rej(tx.error);
    };
  }), prefs);

  await openHeld(p, '?fullscreen=0');
  const before = (await status(p)).summary.stored;
  const bought = before._DIAMOND === 150 && await press(p, cdp, 'ButtonShop') &&
    await press(p, cdp, '01 - Wizard') &&
    await stepUntil(p, 'the purchase', 's.summary.stored["01 - WizardIS UNLOCK"] === 1', 600);
  // At once: no wait for the copy, as a player closing the tab would not.
  await p.reload();
  await waitFor(p, 'the page after the purchase', 's.frames > 0');
  const kept = (await status(p)).summary.stored;
  check(bought && kept['01 - WizardIS UNLOCK'] === 1 && kept._DIAMOND === 50 &&
    kept['SELECTED ITEM'] === '01 - Wizard',
    'a reload right after a purchase keeps it: ' + JSON.stringify([before._DIAMOND, bought]) + ' -> ' +
    JSON.stringify([kept._DIAMOND, kept['01 - WizardIS UNLOCK'], kept['SELECTED ITEM']]));

  let keys = (await p.evaluate(() => window.pogward.saved()), await storedKeys(p));
  const lost = [];
  for (let i = 0; i < 20; ++i) {
    await p.reload();
    await p.evaluate(() => window.pogward.ready());
    await p.evaluate(() => window.pogward.saved());
    const deleted = await p.evaluate(() => window.idbDeleted);
    const now = await storedKeys(p);
    const gone = keys.filter((k) => deleted.includes(k) || deleted.includes('(all)') || !now.includes(k));
    if (gone.length) lost.push(`load ${i + 1}: ${gone.join(', ')}`);
    keys = now;
  }
  const last = (await status(p)).summary.stored;
  check(lost.length === 0 && keys.includes('/data/prefs') && last['01 - WizardIS UNLOCK'] === 1,
    `20 loads never delete a stored entry (${keys.length} now: ${keys.join(', ')})` +
    (lost.length ? '\n  ' + lost.join('\n  ') : ''));
  await ctx.close();
}

// The page's own screens: without WebGL 2 or with a failed download the player reads why in
// their language (and no WebGL 2 downloads nothing); a phone held sideways is told to turn,
// in text no smaller than 12 CSS px over a covered game.
async function pageRun() {
  const noGl = await browser.newContext({ ...phone, locale: 'fr-FR' });
  await noGl.addInitScript(() => {
    const get = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
      return /webgl/.test(kind) ? null : get.call(this, kind, ...rest);
    };
  });
  const p = await noGl.newPage();
  const asked = [];
  p.on('request', (r) => asked.push(new URL(r.url()).pathname));
  await p.goto(server.url + '?fullscreen=0');
  await p.waitForFunction(() => window.pogwardPage && window.pogwardPage.failure, null, { timeout: 30000 }).catch(() => {});
  const shown = await p.evaluate(() => ({ failure: window.pogwardPage.failure, lang: window.pogwardPage.language,
    title: document.getElementById('failure-title').textContent, want: POGWARD_PAGE_TEXTS.fr.webglTitle,
    visible: !document.getElementById('failure').hidden && document.getElementById('loading').hidden }));
  check(shown.failure === 'webgl' && shown.visible && shown.title === shown.want &&
    !asked.some((a) => /pogward\.(wasm|data)$/.test(a)),
    'no WebGL 2 shows a failure page in the player\'s language: ' + JSON.stringify(shown));
  await noGl.close();

  const offline = await browser.newContext(phone);
  const q = await offline.newPage();
  await q.route(/pogward\.data(\?|$)/, (r) => r.abort('connectionfailed'));
  await q.goto(server.url + '?fullscreen=0');
  await q.waitForFunction(() => window.pogwardPage && window.pogwardPage.failure, null, { timeout: 30000 }).catch(() => {});
  const lost = await q.evaluate(() => ({ failure: window.pogwardPage.failure,
    retry: !document.getElementById('failure-retry').hidden }));
  check(lost.failure === 'download' && lost.retry, 'a failed download says so, with a retry: ' + JSON.stringify(lost));
  await offline.close();

  const side = await browser.newContext({ ...phone, viewport: { width: 844, height: 390 } });
  const r = await side.newPage();
  await open(r, '?fullscreen=0');
  const texts = await r.evaluate(() => {
    const turn = document.getElementById('turn');
    const box = turn.getBoundingClientRect();
    const small = [];
    for (const el of document.querySelectorAll('body *')) {
      const st = getComputedStyle(el);
      const own = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
      if (own && el.getClientRects().length && st.visibility !== 'hidden' && parseFloat(st.fontSize) < 12)
        small.push(el.id + ' ' + st.fontSize);
    }
    return { covers: box.width >= innerWidth && box.height >= innerHeight &&
      getComputedStyle(turn).backgroundColor === 'rgb(27, 31, 59)', shown: getComputedStyle(turn).display !== 'none',
      text: turn.textContent, small };
  });
  check(texts.shown && texts.covers && texts.text.length > 0 && texts.small.length === 0,
    'a phone held sideways at 844x390 is asked to turn, no text under 12 px: ' + JSON.stringify(texts));
  await side.close();
}

// Two deploys in a row on a host that sends dates and no cache rules, the files dated days
// back (a browser then keeps its copies for a day without asking): each reload, and a new
// tab, runs the script just deployed.
async function deployRun() {
  const dir = mkdtempSync(join(tmpdir(), 'pogward-deploy-'));
  const site = await serve(dir, { cacheControl: null });
  const ctx = await browser.newContext(phone);
  try {
    const date = (daysAgo) => {
      const t = new Date(Date.now() - daysAgo * 86400000);
      for (const f of readdirSync(dir)) utimesSync(join(dir, f), t, t);
    };
    const deploy = (n) => {
      cpSync(webDir, dir, { recursive: true });
      // The build's script with a mark of this deploy, stamped and compressed as the build does.
      writeFileSync(join(dir, 'pogward.js'), readFileSync(join(webDir, 'pogward.js'), 'utf8') +
        `\nwindow.pogwardDeploy = ${n};\n`);
      execFileSync('python3', [fileURLToPath(new URL('../../web/tools/precompress.py', import.meta.url)), dir]);
      date(12 - n);
    };
    const deployed = async (page) => {
      await page.waitForFunction(() => window.pogward && window.pogward.status(), null, { timeout: 60000 });
      return page.evaluate(() => window.pogwardDeploy);
    };
    deploy(1);
    const p = await ctx.newPage();
    await p.goto(site.url + '?fullscreen=0');
    const first = await deployed(p);
    await p.evaluate(() => navigator.serviceWorker.ready);
    await p.reload();
    const seen = [first, await deployed(p)];
    for (const n of [2, 3]) {
      deploy(n);
      await p.reload();
      seen.push(await deployed(p));
    }
    const tab = await ctx.newPage();
    await tab.goto(site.url + '?fullscreen=0');
    seen.push(await deployed(tab));
    const controlled = await p.evaluate(() => !!navigator.serviceWorker.controller);
    check(controlled && JSON.stringify(seen) === '[1,1,2,3,3]',
      'each deploy is picked up at the next load (deploys seen: ' + seen + ')');
  } finally {
    await ctx.close();
    await site.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

// The seeded run and the store checks play in pages of their own beside the interactive
// checks: every page steps a fixed clock, so sharing the cores changes none of their games.
const seeded = (desktop ? seededRun() : Promise.resolve())
  .catch((e) => check(false, 'the seeded run: ' + e.message));
const stored = (desktop ? storeRun() : Promise.resolve())
  .catch((e) => check(false, 'the store checks: ' + e.message));
// The page's own screens and the deploys have pages (and a host) of their own too.
const screens = pageRun().catch((e) => check(false, 'the page\'s own screens: ' + e.message));
const deploys = deployRun().catch((e) => check(false, 'the deploys: ' + e.message));

try {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  page.on('pageerror', (e) => { console.log('page error: ' + e.message); failures++; });
  const cdp = await context.newCDPSession(page);

  check(await openHeld(page, '?seed=3&fullscreen=0'), 'the page loads and runs frames');
  // The first start's black cover takes every touch until it has faded (about 4 s in): the
  // title is ready once the cover is gone and "tap to start" shows.
  await stepUntil(page, 'the title', `(() => { const u = t();
    const cover = u.elements.find((e) => e.name === 'CoverImage');
    const hint = u.elements.find((e) => e.name === 'TapToStart');
    return cover && !cover.active && hint && hint.active && hint.alpha > 0.99; })()`, 600);
  // A notch and a home bar: the corner buttons move out of them at once, and back after.
  const corners = () => page.evaluate(() => {
    const t = window.pogward.ui(), k = innerWidth / t.window.w;
    const at = (n) => { const e = t.elements.find((el) => el.name === n); return e && [e.rect.y * k, (e.rect.y + e.rect.h) * k]; };
    return { gear: at('ButtonSettings'), bottom: at('ButtonSwitchMode') };
  });
  const bare = await corners();
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  await browserFrames(page);
  await step(page, 2);
  const notched = await corners();
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 0, bottom: 0, left: 0, right: 0 } });
  await browserFrames(page);
  await step(page, 2);
  const back = await corners();
  check(bare.gear && notched.gear && notched.gear[0] >= 47 && notched.gear[0] > bare.gear[0] + 20 &&
    notched.bottom[1] <= 844 - 34 && JSON.stringify(back) === JSON.stringify(bare),
    'screen insets move the corner buttons: ' + JSON.stringify([bare, notched, back]));

  const drawn = await colours(page);
  check(drawn > 8, 'the canvas draws a picture: ' + drawn + ' colours');
  const size = await page.evaluate(() => [document.getElementById('canvas').width, devicePixelRatio]);
  const dpr = size[1];
  check(size[0] === Math.round(390 * size[1]), 'the canvas follows the screen width and pixel ratio: ' + size);
  const scrolled = await page.evaluate(() => { window.scrollTo(0, 500); return window.scrollY; });
  check(scrolled === 0, 'the page does not scroll');

  // The title screen takes a moment before it listens for the first tap.
  await tap(page, cdp, 195, 560);
  check(await stepUntil(page, 'the run to start', 's.started && s.bounces >= 1', 600), 'a tap starts a run');

  // Steering like a player, finger on the screen: towards each next disc, disc after disc;
  // the ball goes to whichever side the finger takes it.
  let x = 195, moves = 0, followed = 0;
  const from = await status(page);
  await touch(cdp, 'touchStart', x);
  let s = from;
  for (let i = 0; i < 600; ++i) {
    if (s.game_over || s.ending || s.bounces >= from.bounces + 10) break;
    if (s.next_disc_x !== undefined && s.units_per_px > 0) {
      const gap = s.next_disc_x - s.ball_x;
      const dx = Math.max(-40, Math.min(40, (gap * 0.6) / (s.units_per_px * dpr)));
      if (Math.abs(dx) >= 2) {
        x = Math.min(385, Math.max(5, x + dx));
        await touch(cdp, 'touchMove', x);
        await step(page, 3);
        const after = await status(page);
        if (!after.game_over && Math.abs(dx) >= 4) {
          moves++;
          if (Math.sign(after.ball_x - s.ball_x) === Math.sign(dx)) followed++;
        }
        s = after;
        continue;
      }
    }
    await step(page, 1);
    s = await status(page);
  }
  const steered = await status(page);
  check(moves >= 3 && followed >= moves * 0.8, `the ball follows the finger: ${followed} of ${moves} moves`);
  check(steered.bounces >= from.bounces + 10 && !steered.ending,
    `steering lands disc after disc: ${from.bounces} -> ${steered.bounces} bounces`);

  // Far off to one side and held there: the ball misses the next disc.
  await touch(cdp, 'touchMove', x > 195 ? 5 : 385);
  check(await stepUntil(page, 'the fall', 's.ending === "fell"', 1200), 'a fall ends the run');
  await lift(cdp);
  // The store is written once the fall has played and the title screen is back.
  await stepUntil(page, 'the title screen after the run', '!s.started', 1200);
  const ended = await status(page);
  const best = ended.summary.stored._BESTSCORE;
  const played = ended.summary.stored.numberOfPlay;
  check(best === ended.summary.runs[0].score && best > 0, 'the best score is stored: ' + best);
  const saved = await page.evaluate(() => window.pogward.saved());
  check(saved.saves > 0 && saved.committed === saved.changes && saved.error === null,
    'the store reached IndexedDB: ' + JSON.stringify(saved));

  await page.reload();
  check(await waitFor(page, 'the reloaded page', 's.frames > 30'), 'the page reloads');
  const again = await status(page);
  check(again.summary.stored._BESTSCORE === best && again.summary.stored.numberOfPlay === played &&
    again.level === ended.level, 'a reload keeps the best score, the plays and the level: ' +
    JSON.stringify([best, played, ended.level]) + ' -> ' +
    JSON.stringify([again.summary.stored._BESTSCORE, again.summary.stored.numberOfPlay, again.level]));

  // Offline: the service worker controls the page by now and answers from its cache.
  await page.evaluate(() => navigator.serviceWorker.ready);
  check(await page.evaluate(() => !!navigator.serviceWorker.controller), 'a service worker controls the page');
  await context.setOffline(true);
  await page.reload();
  check(await waitFor(page, 'the offline page', 's.frames > 30'), 'the page starts with the network cut');
  await context.setOffline(false);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  const pngs = manifest.icons.filter((i) => i.type === 'image/png').map((i) => i.sizes).sort();
  check(manifest.display === 'fullscreen' && manifest.orientation === 'portrait' &&
    JSON.stringify(pngs) === '["192x192","512x512"]',
    'the manifest installs a full-screen portrait app with PNG icons: ' + pngs);
  await context.close();

  // A 3x phone: the buffer follows the pixel ratio up to a 1080x1920 screen's pixels.
  const dense = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  const dp = await dense.newPage();
  check(await open(dp, '?fullscreen=0'), 'the page runs on a 3x screen');
  const px = await dp.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; });
  check(px[0] * px[1] <= 1080 * 1920 && px[0] > 2 * 390 && Math.abs(px[0] / px[1] - 390 / 844) < 0.01,
    'a dense screen gets a sharp picture of at most 1080x1920 pixels: ' + px);
  await dense.close();

  await seeded;
  await stored;
  await screens;
  await deploys;
} finally {
  await browser.close();
  await server.close();
}
console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
process.exit(failures ? 1 : 0);
