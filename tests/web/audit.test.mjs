// Every panel and screen a player reaches, in all twelve languages, on a small phone, a
// common phone and a phone held sideways: every shown, usable button is on screen, is what a
// touch at its centre reaches, has a name, and its label fits its box; no text runs out of
// its box. Reaching the panels is done by taps, as a player would.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { FAST, LOCALES, SIZES, turnUpright, visitEveryPanel } from './flows.mjs';
import { ROOT, phone, siteAndBrowser, speechStandIn } from './harness.mjs';

const site = siteAndBrowser();
const require = createRequire(join(ROOT, 'web', 'package.json'));
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// What axe-core finds on the page as it shows now, one line a rule with the elements it names.
export async function axeFaults(page, where) {
  // The page's own policy lets no script in; the test's evaluation is not a page script.
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(AXE);
  // A toast sliding in or out is half see-through: its colours are judged once it stands.
  await page.waitForFunction(() => !document.getElementById('toast').getAnimations()
    .some((a) => a.playState === 'running'));
  const violations = await page.evaluate(async (tags) => {
    const r = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 4).join(', ')}`);
  }, AXE_TAGS);
  return violations.map((v) => `${where}: axe ${v}`);
}

// The faults of what shows now, one line each.
// The smallest text a player must read, in CSS pixels.
const MIN_TEXT_PX = 9;

export function faults(page, where) {
  return page.evaluate(({ where, MIN_TEXT_PX }) => {
    const out = [];
    const W = innerWidth;
    const H = innerHeight;
    const label = (el) => el.dataset.name;
    const overflows = (box, t) => t.scrollWidth > t.clientWidth + 1 || t.offsetHeight > box.clientHeight + 2;
    for (const b of document.querySelectorAll('#stage button.o')) {
      if (b.disabled || b.closest('[inert]') || !b.checkVisibility({ visibilityProperty: true, opacityProperty: true })) continue;
      const r = b.getBoundingClientRect();
      if (r.width < 2 || r.height < 2) continue;
      if (r.left < -1 || r.top < -1 || r.right > W + 1 || r.bottom > H + 1) {
        out.push(`${where}: ${label(b)} is off screen`);
        continue;
      }
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!hit || (hit !== b && !b.contains(hit))) {
        out.push(`${where}: a touch on ${label(b)} reaches ${hit?.closest('[data-name]')?.dataset.name ?? 'nothing'}`);
      }
      if (!(b.getAttribute('aria-label') || b.textContent).trim()) out.push(`${where}: ${label(b)} has no name`);
      const t = b.querySelector(':scope > .t');
      if (t && t.textContent.trim() && overflows(b, t)) out.push(`${where}: "${t.textContent}" does not fit ${label(b)}`);
    }
    for (const t of document.querySelectorAll('#stage .o:not(button) > .t')) {
      const box = t.parentElement;
      if (!t.textContent.trim() || box.closest('[inert]') || !box.checkVisibility({ visibilityProperty: true, opacityProperty: true })) continue;
      if (box.matches('.s-prompt, .s-scroll *')) continue;  // these scroll
      if (overflows(box, t)) out.push(`${where}: "${t.textContent.slice(0, 40)}" runs out of ${label(box)}`);
    }
    // No two buttons sit on each other (grown to their touch size, Go over Go on a small phone).
    const buttons = [...document.querySelectorAll('#stage button.o')].filter((b) => !b.closest('[inert]') &&
      b.checkVisibility({ visibilityProperty: true, opacityProperty: true })).map((b) => ({ b, r: b.getBoundingClientRect() }));
    for (let i = 0; i < buttons.length; i++) {
      for (let j = i + 1; j < buttons.length; j++) {
        const a = buttons[i], c = buttons[j];
        if (a.b.contains(c.b) || c.b.contains(a.b)) continue;
        const w = Math.min(a.r.right, c.r.right) - Math.max(a.r.left, c.r.left);
        const h = Math.min(a.r.bottom, c.r.bottom) - Math.max(a.r.top, c.r.top);
        if (w > 2 && h > 2) out.push(`${where}: ${label(a.b)} and ${label(c.b)} overlap`);
      }
    }
    // Two texts of one panel or group must not sit on each other (a title over its text).
    const texts = [...document.querySelectorAll('#stage .o > .t')].filter((t) => t.textContent.trim() &&
      !t.parentElement.closest('[inert]') && t.parentElement.checkVisibility({ visibilityProperty: true, opacityProperty: true }));
    const boxes = texts.map((t) => ({ t, r: t.getBoundingClientRect(), group: t.parentElement.parentElement }));
    for (let i = 0; i < boxes.length; i++) {
      for (let j = i + 1; j < boxes.length; j++) {
        const a = boxes[i], b = boxes[j];
        if (a.group !== b.group || a.t.parentElement.contains(b.t) || b.t.parentElement.contains(a.t)) continue;
        const w = Math.min(a.r.right, b.r.right) - Math.max(a.r.left, b.r.left);
        const h = Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top);
        if (w > 2 && h > 2) out.push(`${where}: "${a.t.textContent.slice(0, 30)}" and "${b.t.textContent.slice(0, 30)}" overlap`);
      }
    }
    // Every caption lies inside its button, and a button inside the row or entry it belongs to.
    const inside = (a, b, slack = 1.5) => a.left >= b.left - slack && a.top >= b.top - slack &&
      a.right <= b.right + slack && a.bottom <= b.bottom + slack;
    for (const { b, r } of buttons) {
      const t = b.querySelector(':scope > .t');
      if (t && t.textContent.trim() && !inside(t.getBoundingClientRect(), r)) {
        out.push(`${where}: "${t.textContent.slice(0, 30)}" spills out of ${label(b)}`);
      }
      const row = b.parentElement.closest('.s-row, .s-entry');
      if (row && row !== b && !inside(r, row.getBoundingClientRect())) {
        out.push(`${where}: ${label(b)} sticks out of its row ${label(row)}`);
      }
    }
    // A banner or a toast never lies over the top bar's buttons (or any other).
    const overlays = [...document.querySelectorAll('#stage .s-banner, #stage .s-popup:not(.s-panel)')]
      .filter((e) => e.textContent.trim() && e.checkVisibility({ visibilityProperty: true, opacityProperty: true }));
    const toast = document.getElementById('toast');
    const settled = !toast.getAnimations().some((a) => a.playState === 'running');
    if (toast.classList.contains('show') && toast.textContent.trim() && settled) overlays.push(toast);
    // The top bar: the buttons in the top tenth of the game's screen.
    const stage = document.getElementById('stage').getBoundingClientRect();
    const topBar = buttons.filter(({ r }) => (r.top + r.bottom) / 2 < stage.top + stage.height * 0.1);
    for (const o of overlays) {
      const r = o.getBoundingClientRect();
      if (r.top < -1) out.push(`${where}: ${o.dataset.name ?? 'the toast'} is cut at the top`);
      for (const { b, r: br } of topBar) {
        if (b.closest('[inert]') || o.contains(b)) continue;
        const w = Math.min(r.right, br.right) - Math.max(r.left, br.left);
        const h = Math.min(r.bottom, br.bottom) - Math.max(r.top, br.top);
        if (w > 2 && h > 2) out.push(`${where}: ${o.dataset.name ?? 'the toast'} lies over ${label(b)}`);
      }
    }
    // No shown text is drawn smaller than can be read.
    const k = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--k')) || 1;
    for (const t of texts) {
      const px = parseFloat(getComputedStyle(t).fontSize) * k;
      if (px < MIN_TEXT_PX - 0.05) out.push(`${where}: "${t.textContent.slice(0, 30)}" is drawn at ${px.toFixed(1)} px`);
    }
    return out;
  }, { where, MIN_TEXT_PX });
}

// A language's own interface text for `key`, as data/texts holds it; the English one where it
// has none (yet: a language whose texts are still being written shows English).
function interfaceText(locale, key) {
  for (const code of [locale.split('-')[0], 'en']) {
    const file = join(ROOT, 'data', 'texts', `${code}.txt`);
    if (!existsSync(file)) continue;
    const line = readFileSync(file, 'utf8').split('\n').find((l) => l.startsWith(`${key}=`));
    if (line) return line.slice(key.length + 1).replace(/\r$/, '');
  }
  return key;
}

// Held sideways: the page asks in the game's language for the phone upright, readably and
// whole on the screen, and nothing of the game can be reached under it.
function sidewaysFaults(page, locale) {
  return page.evaluate((words) => {
    const out = [];
    const turn = document.getElementById('turn');
    const text = document.getElementById('turn-text');
    const r = text.getBoundingClientRect();
    if (text.textContent !== words) out.push(`the turn view says "${text.textContent}", not "${words}"`);
    if (r.top < 0 || r.left < 0 || r.bottom > innerHeight || r.right > innerWidth) out.push('the turn view runs off the screen');
    if (parseFloat(getComputedStyle(text).fontSize) < 14) out.push('the turn view is too small to read');
    const hit = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
    if (!turn.contains(hit)) out.push(`a touch in the middle reaches ${hit?.dataset?.name ?? hit?.tagName}`);
    return out;
  }, interfaceText(locale, 'web.turnPhone'));
}

// Each language at each size is its own journey in its own browser context; the journeys run
// side by side, two for each core of the machine (they mostly wait on the game's timers).
const JOURNEYS_AT_ONCE = 2 * availableParallelism();
// They start a moment apart, not all at once: thirty pages compiling the game's module in the
// same second on a busy machine can each take longer than a page may to become ready.
const START_GAP_MS = 750;
let nextStart = 0;
async function startSlot() {
  const now = Date.now();
  const at = Math.max(now, nextStart);
  nextStart = at + START_GAP_MS;
  await new Promise((ok) => setTimeout(ok, at - now));
}

describe('every label fits and every button takes its touch', { concurrency: JOURNEYS_AT_ONCE }, () => {
  for (const locale of LOCALES) {
    for (const size of SIZES) {
      test(`${locale} ${size.width}x${size.height}`, async () => {
        await startSlot();
        const all = [];
        const { context, page, problems } = await phone(site.browser, { locale, viewport: size });
        // A voice for the language: the prompt card shows its read-aloud button.
        await context.addInitScript(speechStandIn, [locale]);
        try {
          const look = async (where) => {
            all.push(...(await faults(page, where)).map((f) => `${size.width}x${size.height} ${f}`));
            all.push(...(await axeFaults(page, where)).map((f) => `${size.width}x${size.height} ${f}`));
          };
          await turnUpright(page, site.server.url + FAST, size, async (where) => {
            all.push(...(await sidewaysFaults(page, locale)).map((f) => `${size.width}x${size.height} ${where}: ${f}`));
            await look(where);
          });
          await visitEveryPanel(page, site.server.url + FAST, look);
        } finally {
          await context.close();
        }
        assert.deepEqual(problems, []);
        assert.deepEqual(all, []);
      });
    }
  }
});
