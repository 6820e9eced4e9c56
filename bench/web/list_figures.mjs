// The own list of truths and dares at the sizes a group reaches by importing links: with N
// truths and N dares stored, the frames a second while the list scrolls (and while it sits
// open), and how long one added truth takes to show. It prints figures and never fails.
//   node bench/web/list_figures.mjs [N ...]     (after ./play or tools/setup/web-tests.sh)
import { openMenu, shown } from '../../tests/web/flows.mjs';
import { byName, launchBrowser, phone, serve, tap } from '../../tests/web/harness.mjs';

const SIZES = process.argv.slice(2).map(Number).filter((n) => n > 0);
if (!SIZES.length) SIZES.push(1000, 5000);

// localStorage as the game keeps it: N truths "V1…" and N dares "R1…" with their counts.
function seedStore(n) {
  const items = {};
  for (let i = 1; i <= n; i++) {
    items[`pelunix:V${i}`] = `s:Truth number ${i}: what is the most daring thing you did this year?`;
    items[`pelunix:R${i}`] = `s:Dare number ${i}: dance for ten seconds without music`;
  }
  for (const [k, v] of Object.entries({ countVreal: n, countRreal: n, verdacount: n, retocount: n })) {
    items[`pelunix:${k}`] = `i:${v}`;
  }
  return items;
}

// Frames a second over `ms`, counted by requestAnimationFrame; `scroll` moves the list 40 px
// a frame, back and forth.
const FRAME_RATE = ({ ms, scroll }) => new Promise((done) => {
  const list = document.querySelector('[data-name="NumeroVoR.list"]');
  const start = performance.now();
  let frames = 0;
  let dir = 1;
  const tick = (now) => {
    frames++;
    if (scroll && list) {
      list.scrollTop += dir * 40;
      if (list.scrollTop + list.clientHeight >= list.scrollHeight - 1 || list.scrollTop <= 0) dir = -dir;
    }
    if (now - start < ms) requestAnimationFrame(tick);
    else done(frames / ((now - start) / 1000));
  };
  requestAnimationFrame(tick);
});

async function measure(browser, url, n) {
  const { context, page } = await phone(browser);
  try {
    return await measureOn(page, url, n);
  } finally {
    await context.close();
  }
}

async function measureOn(page, url, n) {
  await page.addInitScript((items) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
  }, seedStore(n));
  await openMenu(page, url);
  await tap(page, 'FuncioButt.Play');
  // Opening the list: from the tap to its first drawn frame with the rows in.
  const t0 = Date.now();
  await tap(page, 'FuncioButt.Añadir');
  await shown(page, 'AddVoR.inputVerdad').waitFor({ timeout: 300000 });
  await page.waitForFunction((want) => Number(document.querySelector('[data-name="AddVoR.totalVerdades"]')?.textContent) >= want,
    n, { timeout: 300000 });
  const openMs = Date.now() - t0;
  await page.waitForTimeout(500);
  const idle = await page.evaluate(FRAME_RATE, { ms: 2000, scroll: false });
  const scrolling = await page.evaluate(FRAME_RATE, { ms: 3000, scroll: true });
  // One truth added: from the tap to the frame that shows it in the list.
  const entry = `Added truth ${Date.now()}`;
  await shown(page, 'AddVoR.inputVerdad').fill(entry);
  const button = page.locator(`button${byName('NumeroVoR.addTruth')}`).first();
  // The count and the row come in the same frame; the row enters the page once the list is
  // scrolled near it (it goes after the last truth), so it is looked for among the view's rows.
  const addMs = await button.evaluate((el, [text, count]) => new Promise((done) => {
    const total = document.querySelector('[data-name="AddVoR.totalVerdades"]');
    const t0 = performance.now();
    el.click();
    const look = () => {
      if (total.textContent === String(count)) {
        const taken = [...window.pelunix.view.nodes.values()].some((node) => node.text === text);
        requestAnimationFrame(() => done(taken ? performance.now() - t0 : NaN));  // drawn
      } else if (performance.now() - t0 > 120000) {
        done(Infinity);
      } else {
        requestAnimationFrame(look);
      }
    };
    requestAnimationFrame(look);
  }), [entry, n + 1]);
  // Then the list scrolled to it: the frames until the row is in the page.
  const reachMs = await page.evaluate((text) => new Promise((done) => {
    const node = [...window.pelunix.view.nodes.values()].find((x) => x.text === text);
    const row = node && node.row;
    if (!row) { done(NaN); return; }
    const scroller = row.parent.parent.el;
    const t0 = performance.now();
    scroller.scrollTop = row.parent.size[1] / 2 - row.position[1] - scroller.clientHeight / 2;
    const look = () => (row.el.isConnected ? requestAnimationFrame(() => done(performance.now() - t0)) : requestAnimationFrame(look));
    requestAnimationFrame(look);
  }), entry);
  return { openMs, idle, scrolling, addMs, reachMs };
}

const server = await serve();
const browser = await launchBrowser();
try {
  console.log('own list: N truths + N dares, 390 x 844 touch phone, this machine');
  console.log('N\topen (ms)\tidle fps\tscrolling fps\tadd to shown (ms)\tscrolled to it (ms)');
  for (const n of SIZES) {
    try {
      const r = await measure(browser, `${server.url}?nosw&seed=7`, n);
      console.log(`${n}+${n}\t${r.openMs}\t${r.idle.toFixed(1)}\t${r.scrolling.toFixed(1)}\t${r.addMs.toFixed(0)}\t${Number.isFinite(r.reachMs) ? r.reachMs.toFixed(0) : '-'}`);
    } catch (e) {
      console.log(`${n}+${n}\tnot measured: ${e.message.split('\n')[0]}`);
    }
  }
} finally {
  await browser.close();
  await server.stop();
}
