// The quick adds and the fixed slots, reached and used by touch on a phone: what is typed in
// one editor shows in the other of the same list, and each panel leads back.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, closePanel, openMenu, rowsIn, shown, typeAndEnter } from './flows.mjs';
import { byName, phone, siteAndBrowser, tap } from './harness.mjs';

const site = siteAndBrowser();

const text = (page, name) => page.locator(byName(name)).first().textContent();

describe('the list editors by touch', () => {
  test('a quick add goes into the list after what the list editor holds, and a clear takes only it', async () => {
    const { context, page, problems } = await phone(site.browser);
    try {
      await openMenu(page, site.server.url + FAST);
      await tap(page, 'FuncioButt.Play');
      await tap(page, 'FuncioButt.Añadir');
      await typeAndEnter(page, 'AddVoR.inputVerdad', 'Typed in the list');
      await rowsIn(page, 'Content Ui Retos', 1);
      await tap(page, 'NumeroVoR.quickAdd');
      await typeAndEnter(page, 'AñadirVoR.inputext', 'Typed quickly');
      await page.waitForFunction(() =>
        document.querySelector('[data-name="AñadirVoR.showTxt"]').textContent.includes('2.- Typed quickly'));
      assert.equal(await shown(page, 'AñadirVoR.inputext').inputValue(), '');
      await closePanel(page, 'Quick Panel');
      assert.deepEqual(await rowsIn(page, 'Content Ui Retos', 2), ['Typed in the list', '2.- Typed quickly']);
      assert.equal(await text(page, 'AddVoR.totalVerdades'), '2');
      await tap(page, 'NumeroVoR.quickAdd');
      await tap(page, 'AñadirVoR.EliminarV');
      await closePanel(page, 'Quick Panel');
      assert.deepEqual(await rowsIn(page, 'Content Ui Retos', 1), ['Typed in the list']);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('the name slots show the roster, and a save adds after it', async () => {
    const { context, page, problems } = await phone(site.browser);
    try {
      await openMenu(page, site.server.url + FAST);
      await tap(page, 'FuncioButt.Play');
      await tap(page, 'FuncioButt.ModSelectionParejasdoButton');
      await typeAndEnter(page, 'AddMyH.inputM', 'Ana');
      await rowsIn(page, 'Content Ui Parejas', 1);
      await tap(page, 'Couples Panel.slots');
      assert.equal(await shown(page, 'InputPareja.M1').inputValue(), 'Ana');
      for (const [slot, name] of [['M2', 'Bea'], ['M3', 'Cris'], ['H1', 'Leo'], ['H2', 'Max'], ['H3', 'Noe']]) {
        await shown(page, `InputPareja.${slot}`).tap();
        await page.keyboard.type(name);
      }
      await tap(page, 'InputPareja.AñadirMujeresHombres');
      await shown(page, 'InputPareja.AñadirRyV').waitFor();
      await closePanel(page, 'InputPareja Panel');
      assert.deepEqual(await rowsIn(page, 'Content Ui Parejas', 6), ['Ana', 'Bea', 'Cris', 'Leo', 'Max', 'Noe']);
      assert.equal(await text(page, 'AddMyH.totalM'), '3');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
