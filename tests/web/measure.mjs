// Figures of the web build on an emulated phone, for notes on its speed (not a test):
//   node measure.mjs WEB_DIR
// the first frame and "Tap to start" over a 1.6 Mbit/s link, and at 390x844 with a pixel
// ratio of 3 and software WebGL, the frames over 20 ms in 10 s of a run.
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const server = await serve(process.argv[2] || '../../build/web');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };
try {
  const slow = await browser.newContext(phone);
  const p = await slow.newPage();
  const cdp = await slow.newCDPSession(p);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
    downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
  const t0 = Date.now();
  await p.goto(server.url + '?fullscreen=0');
  await p.waitForFunction(() => { const s = window.pogward && window.pogward.status(); return s && s.frames >= 1; },
    null, { timeout: 120000, polling: 20 });
  const first = Date.now() - t0;
  await p.waitForFunction(() => { const t = window.pogward.ui();
    const h = t && t.elements.find((e) => e.name === 'TapToStart'); return h && h.active && h.alpha > 0.99; },
  null, { timeout: 120000, polling: 20 });
  const tap = Date.now() - t0;
  console.log(`1.6 Mbit/s: first frame ${(first / 1000).toFixed(1)} s, "Tap to start" ${(tap / 1000).toFixed(1)} s`);
  await slow.close();

  const dense = await browser.newContext({ ...phone, deviceScaleFactor: 3 });
  const d = await dense.newPage();
  const dc = await dense.newCDPSession(d);
  await d.goto(server.url + '?fullscreen=0');
  await d.waitForFunction(() => { const t = window.pogward.ui();
    const h = t && t.elements.find((e) => e.name === 'TapToStart'); return h && h.active && h.alpha > 0.99; },
  null, { timeout: 120000, polling: 50 });
  await dc.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 195, y: 560, id: 1 }] });
  await dc.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const gaps = await d.evaluate(() => new Promise((done) => {
    const out = [];
    let last = 0;
    const end = performance.now() + 10000;
    (function frame(t) {
      if (last) out.push(t - last);
      last = t;
      if (t < end) requestAnimationFrame(frame); else done(out);
    })(0);
    requestAnimationFrame((t) => { last = t; });
  }));
  const s = await d.evaluate(() => window.pogward.status());
  const late = gaps.filter((g) => g > 20).length;
  const sorted = [...gaps].sort((a, b) => a - b);
  console.log(`DPR 3: ${gaps.length} frames in 10 s, ${late} over 20 ms (${(100 * late / gaps.length).toFixed(1)}%), ` +
    `p95 ${sorted[Math.floor(gaps.length * 0.95)].toFixed(1)} ms; canvas ratio ${s.canvas_ratio} of ${s.canvas_cap}`);
  await dense.close();
} finally {
  await browser.close();
  await server.close();
}
