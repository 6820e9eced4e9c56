// The first use without a pile of panels, by touch on a small phone in Russian: opened from a
// shared link, the question about the list comes alone and first, then the language panel;
// the share hint waits until the group has finished a game; the promotion of the other game
// never shows while the build names no link for it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, packFragment, playToEnd, settle, shown, startGame } from './flows.mjs';
import { byName, phone, ready, siteAndBrowser, touch } from './harness.mjs';

const site = siteAndBrowser();

// The panels that show now, by name.
const openPanels = (page) => page.evaluate(() => [...document.querySelectorAll('[role=dialog]')]
  .filter((d) => d.checkVisibility()).map((d) => d.dataset.name));

describe('the first use, one panel at a time', () => {
  test('from a shared link: the list question alone, then the language; the share hint after the first game; no promotion', async () => {
    const { context, page, problems } = await phone(site.browser, { viewport: { width: 320, height: 568 }, locale: 'ru-RU' });
    try {
      await page.goto(`${site.server.url}${FAST}#${packFragment(['Кто тебе нравится?'], ['Спой песню'])}`);
      await ready(page);
      await shown(page, 'ImportarLista.panel').waitFor({ timeout: 20000 });
      // Ten seconds of the game's time and more: still the question alone.
      await page.waitForTimeout(1500);
      assert.deepEqual(await openPanels(page), ['ImportarLista.panel']);
      await touch(page, 'ImportarLista.Agregar');
      await shown(page, 'Idimascrit.PanelIdioma').waitFor();
      assert.deepEqual(await openPanels(page), ['Idimascrit.PanelIdioma']);
      await touch(page, 'Idimascrit.PanelIdioma.close');
      await page.locator(byName('Idimascrit.PanelIdioma')).waitFor({ state: 'hidden' });
      await page.waitForTimeout(1500);
      assert.deepEqual(await openPanels(page), [], 'no share hint before anyone has played');

      // A game without names to its end, and back to the menu: now the share hint, alone.
      await settle(page, { rounds: 6, names: false });
      await startGame(page);
      await playToEnd(page, 'finRondas.panelFinrondasSin');
      // Six rounds played, as the promotion wants: it does not show, as no link is set for it.
      await touch(page, 'panelFinrondasSin.menu');
      await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
      await shown(page, 'shareTutodIni.backgrounTutoShared').waitFor({ timeout: 5000 });
      assert.deepEqual(await openPanels(page), ['shareTutodIni.backgrounTutoShared']);
      await touch(page, 'AutoDestro.Destruir');
      await page.waitForTimeout(1500);
      assert.deepEqual(await openPanels(page), []);
      assert.equal(await page.locator(byName('AppAds.PanelGameDowload')).isVisible(), false);
      assert.ok(Number((await page.evaluate(() => localStorage.getItem('pelunix:Rounds'))).slice(2)) >= 6);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
