// The store in the browser: two tabs of one origin share it without writing over each
// other's entries; a press is in localStorage before the next frame.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, openMenu, packFragment, shown, typeAndEnter } from './flows.mjs';
import { phone, ready, siteAndBrowser, tap } from './harness.mjs';

const site = siteAndBrowser();

async function openOwnList(page) {
  await tap(page, 'FuncioButt.Play');
  await tap(page, 'FuncioButt.Añadir');
  await shown(page, 'AddVoR.inputReto').waitFor();
}
// The stored truths and dares as "V1=text", in slot order, and the counts.
const stored = (page) => page.evaluate(() => {
  const entries = Object.keys(localStorage).filter((k) => /^pelunix:[VR]\d+$/.test(k))
    .sort((x, y) => x[8].localeCompare(y[8]) || Number(x.slice(9)) - Number(y.slice(9)))
    .map((k) => `${k.slice(8)}=${localStorage.getItem(k).slice(2)}`);
  const int = (k) => Number((localStorage.getItem(`pelunix:${k}`) ?? 'i:0').slice(2));
  return { entries, truths: int('verdacount'), dares: int('retocount') };
});

describe('the store in the browser', () => {
  test('two tabs adding in turn keep each other\'s entries and an imported dare', async () => {
    const a = await phone(site.browser);
    const b = await a.context.newPage();  // the same origin and profile: one localStorage
    const problems = [...a.problems];
    b.on('pageerror', (e) => problems.push(`pageerror: ${e.message}`));
    try {
      await openMenu(a.page, site.server.url + FAST);
      await openMenu(b, site.server.url + FAST, { firstVisit: false });
      await openOwnList(a.page);
      await openOwnList(b);
      const holds = (page, n) => page.waitForFunction((k) => localStorage.getItem('pelunix:verdacount') === `i:${k}`, n);
      for (const n of [1, 2, 3]) {
        await typeAndEnter(a.page, 'AddVoR.inputVerdad', `A${n}`);
        await holds(a.page, 2 * n - 1);
        await typeAndEnter(b, 'AddVoR.inputVerdad', `B${n}`);
        await holds(b, 2 * n);
      }
      // Tab A opens a link and adds it; tab B, still open, then adds a dare.
      await a.page.goto(`${site.server.url}${FAST}#${packFragment(['imported 1', 'imported 2'], ['imported dare'])}`);
      await ready(a.page);
      await tap(a.page, 'ImportarLista.Agregar');
      await shown(a.page, 'FuncioButt.Play').waitFor();
      await typeAndEnter(b, 'AddVoR.inputReto', 'B dare');
      await b.waitForTimeout(300);
      assert.deepEqual(await stored(b), {
        entries: ['R1=imported dare', 'R2=B dare', 'V1=A1', 'V2=B1', 'V3=A2', 'V4=B2', 'V5=A3', 'V6=B3',
          'V7=imported 1', 'V8=imported 2'],
        truths: 8,
        dares: 2,
      });
      assert.deepEqual(problems, []);
    } finally {
      await a.context.close();
    }
  });

  test('what a press writes is in localStorage before another frame runs', async () => {
    const a = await phone(site.browser);
    try {
      await openMenu(a.page, site.server.url + FAST);
      await openOwnList(a.page);
      await a.page.evaluate(() => { window.pelunix.speed = 0; });  // no more frames
      await typeAndEnter(a.page, 'AddVoR.inputVerdad', 'kept at once');
      assert.deepEqual((await stored(a.page)).entries, ['V1=kept at once']);
      assert.deepEqual(a.problems, []);
    } finally {
      await a.context.close();
    }
  });
});
