// Every panel and screen a player reaches, in all eight languages, on a small phone, a
// common phone and a phone held sideways: every shown, usable button is on screen, is what a
// touch at its centre reaches, has a name, and its label fits its box; no text runs out of
// its box. Reaching the panels is done by taps, as a player would.
import assert from 'node:assert/strict';
import { availableParallelism } from 'node:os';
import { describe, test } from 'node:test';

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { FAST, LOCALES, SIZES, visitEveryPanel } from './flows.mjs';
import { ROOT, phone, siteAndBrowser } from './harness.mjs';

const site = siteAndBrowser();
const require = createRequire(join(ROOT, 'web', 'package.json'));
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// What axe-core finds on the page as it shows now, one line a rule with the elements it names.
export async function axeFaults(page, where) {
  // The page's own policy lets no script in; the test's evaluation is not a page script.
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(AXE);
  const violations = await page.evaluate(async (tags) => {
    const r = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 4).join(', ')}`);
  }, AXE_TAGS);
  return violations.map((v) => `${where}: axe ${v}`);
}

// The faults of what shows now, one line each.
export function faults(page, where) {
  return page.evaluate((where) => {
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
    return out;
  }, where);
}

// Each language at each size is its own journey in its own browser context; the journeys run
// side by side, two for each core of the machine (they mostly wait on the game's timers).
const JOURNEYS_AT_ONCE = 2 * availableParallelism();

describe('every label fits and every button takes its touch', { concurrency: JOURNEYS_AT_ONCE }, () => {
  for (const locale of LOCALES) {
    for (const size of SIZES) {
      test(`${locale} ${size.width}x${size.height}`, async () => {
        const all = [];
        const { context, page, problems } = await phone(site.browser, { locale, viewport: size });
        try {
          await visitEveryPanel(page, site.server.url + FAST, async (where) => {
            all.push(...(await faults(page, where)).map((f) => `${size.width}x${size.height} ${f}`));
            all.push(...(await axeFaults(page, where)).map((f) => `${size.width}x${size.height} ${f}`));
          });
        } finally {
          await context.close();
        }
        assert.deepEqual(problems, []);
        assert.deepEqual(all, []);
      });
    }
  }
});
