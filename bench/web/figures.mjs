// Figures of the web app, printed, never failing (build dist/ and tools/serve first):
//   node bench/web/figures.mjs
// 1. Download size: every file of dist/ gzipped (-9), the first load and the whole app.
//    The sounds are synthesised in the page, so there is no audio to leave out.
// 2. Navigation to the first interactive frame (the module loaded, the store read, the
//    splash drawn by the engine), against a blank page from the same server, same run.
//    The same on a slow network (1.6 Mbit/s down, 150 ms round trip, Chromium's emulation),
//    against its limit: the bytes that came over the wire at that rate plus the round trips the
//    page waits for (the page, then its scripts and styles, then the module and the pack).
// 3. Script time per frame while the bottle spins: the page's work in each animation frame
//    that steps the engine (engine frames, change feed, DOM updates); p50 / p95 / max.
import { mkdtempSync, readdirSync, readFileSync, statSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

import { ROOT, byName, launchBrowser, phone, ready, serve, tap } from '../../tests/web/harness.mjs';

const DIST = join(ROOT, 'dist');
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const pct = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))] : NaN;
};
const median = (xs) => pct(xs, 50);

function sizes() {
  const files = [];
  (function walk(d) {
    for (const n of readdirSync(d)) {
      const p = join(d, n);
      if (statSync(p).isDirectory()) walk(p); else if (!p.endsWith('.gz')) files.push(relative(DIST, p));
    }
  })(DIST);
  const gz = Object.fromEntries(files.map((f) => [f, gzipSync(readFileSync(join(DIST, f)), { level: 9 }).length]));
  const first = ['index.html', 'css/app.css', 'js/main.js', 'js/view.js', 'js/device.js', 'js/audio.js',
    'pelunix.js', 'pelunix.wasm', 'assets/bottle-classic.svg', 'manifest.webmanifest', 'icons/icon-48.png',
    'content/en.txt'];
  const sum = (list) => list.reduce((a, f) => a + (gz[f] || 0), 0);
  const all = sum(files);
  const noIcons = sum(files.filter((f) => !f.startsWith('icons/') && !f.startsWith('content/'))) + gz['content/en.txt'];
  console.log('Download size (gzip -9)');
  console.log(`  module (pelunix.wasm + pelunix.js)   ${kb(gz['pelunix.wasm'] + gz['pelunix.js'])}`);
  console.log(`  first load (page, scripts, styles, one icon, the English pack) ${kb(sum(first))}   (target <= 200 KB)`);
  const packs = files.filter((f) => f.startsWith('content/'));
  console.log(`  language packs                       ${packs.map((f) => `${f.slice(8, 10)} ${kb(gz[f])}`).join(', ')}`);
  console.log(`  whole app without icons, one language ${kb(noIcons)}   (target <= 300 KB)`);
  console.log(`  every language's content             ${kb(sum(packs))}`);
  console.log(`  whole app with icons                 ${kb(all)}`);
}

// A copy of dist/ (by links) with a blank page beside the game.
function siteWithBlank() {
  const dir = mkdtempSync(join(tmpdir(), 'pelunix-figures-'));
  for (const n of readdirSync(DIST)) symlinkSync(join(DIST, n), join(dir, n));
  writeFileSync(join(dir, 'blank.html'), '<!doctype html><meta charset="utf-8"><title>blank</title>');
  return dir;
}

async function startup(browser, url) {
  const blank = [], game = [];
  for (let i = 0; i < 7; i++) {
    {
      const { context, page } = await phone(browser);
      await page.goto(`${url}blank.html`);
      blank.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
      await context.close();
    }
    {
      const { context, page } = await phone(browser);
      await page.goto(`${url}?nosw`);
      await ready(page);
      game.push(await page.evaluate(() => window.pelunix.stats.firstFrameAt));
      await context.close();
    }
  }
  const b = median(blank), g = median(game);
  console.log('Navigation to the first interactive frame (median of 7 first visits, no cache)');
  console.log(`  blank page ${b.toFixed(0)} ms, game ${g.toFixed(0)} ms; ` +
    `budget 2 x blank + 150 ms = ${(2 * b + 150).toFixed(0)} ms`);
}

async function slowNetwork(browser, url) {
  const down = (1.6e6 / 8);  // bytes per second
  const rtt = 150;
  const runs = [];
  for (let i = 0; i < 3; i++) {
    const { context, page } = await phone(browser);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: rtt, downloadThroughput: down, uploadThroughput: down });
    let bytes = 0;
    cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
    await page.goto(`${url}?nosw`);
    await ready(page);
    const frame = await page.evaluate(() => window.pelunix.stats.firstFrameAt);
    // The page (one round trip for the connection, one for the request), then what it names,
    // then what the scripts fetch: four round trips at the least.
    const limit = (bytes / down) * 1000 + 4 * rtt;
    runs.push({ frame, limit, bytes });
    await context.close();
  }
  const m = runs.sort((a, b) => a.frame - b.frame)[1];
  console.log('First interactive frame on a slow network (1.6 Mbit/s, 150 ms round trip; median of 3)');
  console.log(`  ${m.frame.toFixed(0)} ms for ${kb(m.bytes)} on the wire; limit ${m.limit.toFixed(0)} ms; ` +
    `ratio ${(m.frame / m.limit).toFixed(2)} (target <= 1.3)`);
}

async function spin(browser, url, throttle) {
  const { context, page } = await phone(browser);
  await page.addInitScript(() => {
    const names = ['Ana', 'Bea', 'Carla', 'Dani', 'Eva', 'Fran'];
    localStorage.setItem('pelunix:conName', 'i:1');
    localStorage.setItem('pelunix:ReglaCon', 'i:2');  // the rules popup has had its two showings
    localStorage.setItem('pelunix:playercount', `i:${names.length}`);
    localStorage.setItem('pelunix:playerb', `i:${names.length}`);
    names.forEach((n, i) => localStorage.setItem(`pelunix:j${i + 1}`, `s:${n}`));
  });
  await page.goto(`${url}?nosw&screen=2&seed=3`);
  await ready(page);
  if (throttle > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  }
  await page.waitForTimeout(500);
  const frames = [];
  for (let s = 0; s < 3; s++) {
    await tap(page, 'ObjGiro.Reinten', { timeout: 60000 });
    await page.evaluate(() => { window.pelunix.stats.frameMs.length = 0; });
    // The spin lasts while the spin button is away; then the seat is drawn.
    await page.waitForFunction(() => ![...document.querySelectorAll('button[data-handler~="ObjGiro.Reinten"]')]
      .some((b) => b.checkVisibility()) && document.querySelector('[data-name="ObjGiro.MessgEmerg"]').hidden === false
      || window.pelunix.stats.frameMs.length > 150, null, { timeout: 60000 });
    frames.push(...(await page.evaluate(() => window.pelunix.stats.frameMs.slice())));
    // Next turn: speed through the wait and the countdown.
    await page.evaluate(() => { window.pelunix.speed = 40; });
    await page.locator('button[data-handler~="ObjGiro.ActivarAgitar"], button[data-handler~="ObjGiro.VerdaCumplido"], button[data-handler~="ObjGiro.RetoCumplido"]')
      .locator('visible=true').first().waitFor({ timeout: 60000 });
    for (const h of ['ObjGiro.VerdaCumplido', 'ObjGiro.RetoCumplido']) {
      if (await page.locator(`button[data-handler~="${h}"]`).locator('visible=true').count()) await tap(page, h);
    }
    await tap(page, 'ObjGiro.ActivarAgitar', { timeout: 60000 });
    await page.evaluate(() => { window.pelunix.speed = 1; });
  }
  await context.close();
  const label = throttle > 1 ? `CPU slowed ${throttle}x (a mid-range phone)` : 'this machine';
  console.log(`Script time per frame during a spin, ${label}: ${frames.length} frames, ` +
    `p50 ${median(frames).toFixed(2)} ms, p95 ${pct(frames, 95).toFixed(2)} ms (target <= 3 ms slowed), ` +
    `max ${Math.max(...frames).toFixed(2)} ms`);
}

sizes();
const server = await serve({ dir: siteWithBlank() });
const browser = await launchBrowser();
try {
  await startup(browser, server.url);
  await slowNetwork(browser, server.url);
  await spin(browser, server.url, 1);
  await spin(browser, server.url, 4);
} catch (e) {
  console.log(`(a figure could not be taken: ${e.message.split('\n')[0]})`);
} finally {
  await browser.close();
  await server.stop();
}
