// Where a new screen's first frame goes: menu -> bottle game and menu -> couples game, five
// times each, CPU slowed 4x (PELUNIX_THROTTLE=N for another rate). For the animation frame
// whose engine step loads the screen it prints, per switch and as medians: the engine's
// frames (the scene built, its components started), the feed (the snapshot written), its
// JSON.parse, the view's apply (the elements built), and the rest of the time to the next
// frame's start (style, layout, paint and whatever else the browser ran). Prints, never fails:
//   node bench/web/screen_split.mjs      # after ./play or tools/setup/web-tests.sh built dist/
import { launchBrowser, phone, ready, serve, tap } from '../../tests/web/harness.mjs';
import { closeLanguage, dismissIfShown, shown } from '../../tests/web/flows.mjs';
import { switchScreens } from './screen_journey.mjs';

const throttle = Number(process.env.PELUNIX_THROTTLE) || 4;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await serve(process.env.PELUNIX_DIST ? { dir: process.env.PELUNIX_DIST } : {});
const browser = await launchBrowser();
const { context, page } = await phone(browser);
await page.addInitScript(() => {
  for (const k of ['ReglaCon', 'ReglaSin']) localStorage.setItem(`pelunix:${k}`, 'i:2');
  const raf = window.requestAnimationFrame.bind(window);
  let frameStart = 0;
  let cur = null;
  window.__split = [];
  window.__cur = () => cur;
  window.requestAnimationFrame = (cb) => raf((t) => {
    frameStart = performance.now();
    cur = { frame: 0, feed: 0, parse: 0, apply: 0, start: frameStart };
    cb(t);
  });
  window.__time = (what, fn) => (...args) => {
    const t = performance.now();
    try { return fn(...args); } finally { if (cur) cur[what] += performance.now() - t; }
  };
  addEventListener('DOMContentLoaded', () => {
    new MutationObserver(() => {
      const c = cur;
      const screen = document.getElementById('stage').dataset.screen;
      raf(() => {
        const total = performance.now() - c.start;
        window.__split.push({ screen, total, frame: c.frame, feed: c.feed, parse: c.parse, apply: c.apply,
          rest: total - c.frame - c.feed - c.parse - c.apply });
      });
    }).observe(document.getElementById('stage'), { attributes: true, attributeFilter: ['data-screen'] });
  });
});
await page.goto(`${server.url}?nosw&screen=1&seed=3`);
await ready(page);
await page.evaluate(() => {
  const { engine, view } = window.pelunix;
  engine.frame = window.__time('frame', engine.frame.bind(engine));
  engine.feed = window.__time('feed', engine.feed.bind(engine));
  view.apply = window.__time('apply', view.apply.bind(view));
  const parse = JSON.parse;
  JSON.parse = window.__time('parse', parse);
});
await closeLanguage(page);
await dismissIfShown(page, 'AutoDestro.Destruir', 1000);
const cdp = await context.newCDPSession(page);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
await switchScreens(page);
const split = await page.evaluate(() => window.__split);
await context.close();
await browser.close();
await server.stop();
const parts = ['total', 'frame', 'feed', 'parse', 'apply', 'rest'];
const row = (s) => parts.map((p) => `${p} ${s[p].toFixed(1)}`).join(', ');
console.log(`A new screen's first frame, CPU slowed ${throttle}x, in ms (engine frames, feed, JSON.parse, view.apply, the rest)`);
for (const name of ['2', '3', '1']) {
  const of = split.filter((s) => s.screen === name);
  if (!of.length) continue;
  for (const s of of) console.log(`  screen ${name}: ${row(s)}`);
  console.log(`  screen ${name} medians: ${row(Object.fromEntries(parts.map((p) => [p, median(of.map((s) => s[p]))])))}`);
}
