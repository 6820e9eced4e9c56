// Figures of the web app, printed, never failing (build dist/ and tools/serve first):
//   node bench/web/figures.mjs
// 1. Download size: every file of dist/ gzipped (-9) and as served (its Brotli copy), what
//    the first frame waits for, the first load and the whole app.
//    The sounds are synthesised in the page, so there is no audio to leave out.
// 2. Navigation to the first interactive frame (the module loaded, the store read, the
//    splash drawn by the engine), against a blank page from the same server, same run.
//    The same on a slow network (1.6 Mbit/s down, 150 ms round trip, Chromium's emulation),
//    against its limit: the bytes that came over the wire at that rate plus the round trips the
//    page waits for (the page, then its scripts and styles, then the module and the pack).
//    And the bytes Chromium counts on the wire (encoded, headers included) until the first
//    element of the game's screen is drawn, against the 130 KB the first visit may take.
// 3. Script time per frame while the bottle spins: the page's work in each animation frame
//    that steps the engine (engine frames, change feed, DOM updates); p50 / p95 / max.
// 4. A new screen's first frame: from the start of the animation frame whose engine step
//    loads the bottle or the couples game from the menu to the start of the next one (the
//    new screen built, styled, laid out and drawn), CPU slowed 4x; p95 over 10 switches,
//    and the size of each screen's full snapshot (the JSON the view builds it from).
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

import { ROOT, byName, launchBrowser, phone, ready, serve, tap } from '../../tests/web/harness.mjs';
import { closeLanguage, dismissIfShown, shown } from '../../tests/web/flows.mjs';
import { switchScreens } from './screen_journey.mjs';

// PELUNIX_DIST=DIR takes the figures of another build of the site (an earlier one, to compare).
const DIST = process.env.PELUNIX_DIST || join(ROOT, 'dist');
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
      if (statSync(p).isDirectory()) walk(p); else if (!/\.(gz|br)$/.test(p)) files.push(relative(DIST, p));
    }
  })(DIST);
  const gz = Object.fromEntries(files.map((f) => [f, gzipSync(readFileSync(join(DIST, f)), { level: 9 }).length]));
  // As pelunix-serve sends a file to a browser that takes Brotli: its .br copy, if it has one.
  const br = Object.fromEntries(files.map((f) => [f, statSync(join(DIST, existsSync(join(DIST, `${f}.br`)) ? `${f}.br` : f)).size]));
  // What the first frame waits for on an English phone (its interface texts are in the module;
  // the prompts, the sounds and the tab's icon come after it), and then the rest of a first visit.
  const first = ['index.html', 'css/app.css', 'js/main.js', 'js/view.js', 'js/device.js',
    'pelunix.js', 'pelunix.wasm', 'assets/bottle-classic.svg'];
  const after = ['js/audio.js', 'icons/icon-48.png', 'manifest.webmanifest', 'content/en.txt'];
  const sum = (list, of = gz) => list.reduce((a, f) => a + (of[f] || 0), 0);
  const all = sum(files);
  const packs = files.filter((f) => f.startsWith('content/'));
  const noIcons = sum(files.filter((f) => !f.startsWith('icons/') && !f.startsWith('content/'))) + gz['content/en.txt'];
  console.log('Download size (gzip -9; Brotli as served)');
  console.log(`  module (pelunix.wasm + pelunix.js)   ${kb(gz['pelunix.wasm'] + gz['pelunix.js'])}; ${kb(br['pelunix.wasm'] + br['pelunix.js'])}`);
  console.log(`  before the first frame (page, scripts, styles, module, splash picture) ${kb(sum(first))}; ${kb(sum(first, br))}`);
  console.log(`  first load (that, the sounds, one icon, the English prompts) ${kb(sum([...first, ...after]))}; ` +
    `${kb(sum([...first, ...after], br))}   (target <= 200 KB)`);
  console.log(`  language packs (texts + prompts)     ${packs.filter((f) => !f.includes('.texts.'))
    .map((f) => { const l = f.slice(8, 10); return `${l} ${kb(gz[`content/${l}.texts.txt`])} + ${kb(gz[f])}`; }).join(', ')}`);
  console.log(`  whole app without icons, one language ${kb(noIcons)}   (target <= 300 KB)`);
  console.log(`  every language's content             ${kb(sum(packs))}`);
  console.log(`  whole app with icons                 ${kb(all)}`);
}

// A copy of dist/ with a blank page beside the game (a copy: the server sends nothing
// reached through a link out of its folder).
function siteWithBlank() {
  const dir = mkdtempSync(join(tmpdir(), 'pelunix-figures-'));
  cpSync(DIST, dir, { recursive: true });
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
    // The moment the first element of the game's screen is drawn: the animation frame after
    // the one that added it has begun.
    await page.addInitScript(() => {
      new MutationObserver((_, obs) => {
        if (!document.querySelector('#stage [data-name]')) return;
        obs.disconnect();
        requestAnimationFrame(() => requestAnimationFrame(() => { window.__drawnAt = performance.now(); }));
      }).observe(document, { childList: true, subtree: true });
    });
    let bytes = 0;
    // Per request: what Chromium counted as it came in, and its total once finished (in its
    // monotonic clock, which the document's request ties to the wall clock).
    const seen = new Map();
    let wallOffset = null;
    const of = (id) => seen.get(id) ?? seen.set(id, { chunks: [], done: null }).get(id);
    cdp.on('Network.requestWillBeSent', (e) => { if (wallOffset === null) wallOffset = e.wallTime - e.timestamp; });
    cdp.on('Network.dataReceived', (e) => { of(e.requestId).chunks.push([e.timestamp, e.encodedDataLength]); });
    cdp.on('Network.loadingFinished', (e) => {
      bytes += e.encodedDataLength;
      of(e.requestId).done = [e.timestamp, e.encodedDataLength];
    });
    await page.goto(`${url}?nosw`);
    await ready(page);
    await page.waitForFunction(() => window.__drawnAt > 0);
    const { frame, drawnWall } = await page.evaluate(() => ({
      frame: window.pelunix.stats.firstFrameAt, drawnWall: (performance.timeOrigin + window.__drawnAt) / 1000,
    }));
    const drawn = drawnWall - wallOffset;
    let beforeDrawn = 0;
    for (const { chunks, done } of seen.values()) {
      if (done && done[0] <= drawn) beforeDrawn += done[1];
      else for (const [t, n] of chunks) if (t <= drawn) beforeDrawn += n;
    }
    // The page (one round trip for the connection, one for the request), then what it names,
    // then what the scripts fetch: four round trips at the least.
    const limit = (bytes / down) * 1000 + 4 * rtt;
    runs.push({ frame, limit, bytes, beforeDrawn });
    await context.close();
  }
  const m = runs.sort((a, b) => a.frame - b.frame)[1];
  const drawnBytes = median(runs.map((r) => r.beforeDrawn));
  console.log('First interactive frame on a slow network (1.6 Mbit/s, 150 ms round trip; median of 3)');
  console.log(`  ${m.frame.toFixed(0)} ms (target <= 1150 ms) for ${kb(m.bytes)} on the wire by then; ` +
    `limit ${m.limit.toFixed(0)} ms; ratio ${(m.frame / m.limit).toFixed(2)} (target <= 1.3)`);
  console.log(`  on the wire until the first element is drawn (Chromium's count) ${kb(drawnBytes)} (target <= 130 KB)`);
}

// Menu -> bottle game and menu -> couples game, five times each, CPU slowed `throttle` times.
async function screenChanges(browser, url, throttle) {
  const { context, page } = await phone(browser);
  await page.addInitScript(() => {
    for (const k of ['ReglaCon', 'ReglaSin']) localStorage.setItem(`pelunix:${k}`, 'i:2');
    // The start of the animation frame being run, and, for each screen the view starts, the
    // time from that start to the next frame's.
    const raf = window.requestAnimationFrame.bind(window);
    let frameStart = 0;
    window.__screens = [];
    window.requestAnimationFrame = (cb) => raf((t) => { frameStart = performance.now(); cb(t); });
    addEventListener('DOMContentLoaded', () => {
      new MutationObserver(() => {
        const from = frameStart;
        const screen = document.getElementById('stage').dataset.screen;
        raf(() => window.__screens.push({ screen, ms: performance.now() - from }));
      }).observe(document.getElementById('stage'), { attributes: true, attributeFilter: ['data-screen'] });
    });
  });
  await page.goto(`${url}?nosw&screen=1&seed=3`);
  await ready(page);
  await page.evaluate(() => {
    const e = window.pelunix.engine;
    const feed = e.feed;
    window.__snapshots = {};
    e.feed = () => {
      const text = feed();
      const m = /^\{"screen":(\d+),"full":true/.exec(text);
      if (m) window.__snapshots[m[1]] = new TextEncoder().encode(text).length;
      return text;
    };
  });
  await closeLanguage(page);
  await dismissIfShown(page, 'AutoDestro.Destruir', 1000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await switchScreens(page);
  const { screens, snapshots } = await page.evaluate(() => ({ screens: window.__screens, snapshots: window.__snapshots }));
  await context.close();
  const games = screens.filter((s) => s.screen === '2' || s.screen === '3').map((s) => s.ms);
  console.log(`A new screen's first frame, menu -> bottle and menu -> couples, CPU slowed ${throttle}x: ` +
    `${games.length} switches, p50 ${median(games).toFixed(0)} ms, p95 ${pct(games, 95).toFixed(0)} ms (target <= 100 ms), ` +
    `max ${Math.max(...games).toFixed(0)} ms`);
  console.log(`  full snapshots: menu ${kb(snapshots[1] || 0)}, bottle ${kb(snapshots[2] || 0)} (target <= 126 KB), ` +
    `couples ${kb(snapshots[3] || 0)} of JSON`);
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

// With names (sizes, startup, slow, spin, screens), only those figures.
const only = process.argv.slice(2);
const want = (name) => !only.length || only.includes(name);
if (want('sizes')) sizes();
const server = await serve({ dir: siteWithBlank() });
const browser = await launchBrowser();
try {
  if (want('startup')) await startup(browser, server.url);
  if (want('slow')) await slowNetwork(browser, server.url);
  if (want('spin')) await spin(browser, server.url, 1);
  if (want('spin')) await spin(browser, server.url, 4);
  if (want('screens')) await screenChanges(browser, server.url, 4);
} catch (e) {
  console.log(`(a figure could not be taken: ${e.message.split('\n')[0]})`);
} finally {
  await browser.close();
  await server.stop();
}
