// Figures of the web app, printed, never failing (build dist/ and tools/serve first):
//   node bench/web/figures.mjs
// 1. Download size: every file of dist/ gzipped (-9), the first load and the whole app.
//    The sounds are synthesised in the page, so there is no audio to leave out.
// 2. Navigation to the first interactive frame (the module loaded, the store read, the
//    splash drawn by the engine), against a blank page from the same server, same run.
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
    'pelunix.js', 'pelunix.wasm', 'assets/bottle-classic.svg', 'manifest.webmanifest', 'icons/icon-192.png'];
  const sum = (list) => list.reduce((a, f) => a + (gz[f] || 0), 0);
  const all = sum(files);
  const noIcons = sum(files.filter((f) => !f.startsWith('icons/')));
  console.log('Download size (gzip -9)');
  console.log(`  module (pelunix.wasm + pelunix.js)   ${kb(gz['pelunix.wasm'] + gz['pelunix.js'])}`);
  console.log(`  first load (page, scripts, styles, one icon) ${kb(sum(first))}`);
  console.log(`  whole app without icons              ${kb(noIcons)}   (target <= 300 KB)`);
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
    `p50 ${median(frames).toFixed(2)} ms, p95 ${pct(frames, 95).toFixed(2)} ms (target <= 4 ms), ` +
    `max ${Math.max(...frames).toFixed(2)} ms`);
}

sizes();
const server = await serve({ dir: siteWithBlank() });
const browser = await launchBrowser();
try {
  await startup(browser, server.url);
  await spin(browser, server.url, 1);
  await spin(browser, server.url, 4);
} catch (e) {
  console.log(`(a figure could not be taken: ${e.message.split('\n')[0]})`);
} finally {
  await browser.close();
  await server.stop();
}
