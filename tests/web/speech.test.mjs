// Read aloud, by touch, on a phone whose speech engine is a stand-in: what the prompt card's
// button reads, in which language, that a second touch and the card's close stop it, that
// the setting reads every prompt by itself, and that without a voice for the language the
// card has no button. The stand-in replaces window.speechSynthesis before the page runs.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, addPlayers, closePanel, openMenu, settle, shown, startGame } from './flows.mjs';
import { byName, phone, siteAndBrowser, speechStandIn, touch } from './harness.mjs';

const site = siteAndBrowser();

const spoken = (page) => page.evaluate(() => window.__speech.filter((e) => e.kind === 'speak'));
const cancels = (page) => page.evaluate(() => window.__speech.filter((e) => e.kind === 'cancel').length);

// A named game of two on the table of a `locale` phone with voices for `voices`, the
// settings' "read prompts aloud" as given; then a spin, and a dare (or a truth) chosen.
async function toPromptCard(page, { readEvery = false } = {}) {
  await openMenu(page, site.server.url + FAST);
  await addPlayers(page, ['Ana', 'Ben']);
  await closePanel(page, 'Players Panel');
  if (readEvery) {
    await touch(page, 'Menu.settings');
    await touch(page, 'LeerSiempre.btOn');
    await closePanel(page, 'Settings Panel');
  }
  await settle(page, { rounds: 5, names: true });
  await startGame(page);
  await page.evaluate(() => { window.pelunix.speed = 20; });
  await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
  await shown(page, 'Boton Reto').waitFor({ timeout: 30000 });
  await page.evaluate(() => { window.pelunix.speed = 1; });
  await touch(page, 'Boton Reto');
  await shown(page, 'ObjGiro.panelRet').waitFor();
  return (await shown(page, 'GetData.Reto').textContent()).trim();
}

describe('read aloud', () => {
  test('the button reads the prompt in the phone language, says so, and stops', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'de-DE', viewport: { width: 320, height: 568 } });
    await context.addInitScript(speechStandIn, ['en-US', 'de-AT', 'de-DE']);
    try {
      const prompt = await toPromptCard(page);
      assert.ok(prompt.length > 0);
      const button = shown(page, 'ObjGiro.panelRet.leer');
      assert.equal(await button.getAttribute('aria-label'), 'Vorlesen');
      await touch(page, 'ObjGiro.panelRet.leer');
      await page.waitForFunction(() => window.__speech.some((e) => e.kind === 'speak'));
      assert.deepEqual(await spoken(page), [{ kind: 'speak', text: prompt, lang: 'de-DE', voice: 'Voice de-DE' }]);
      await page.waitForFunction(() =>
        document.querySelector('[data-name="ObjGiro.panelRet.leer"]').getAttribute('aria-label') === 'Vorlesen beenden');
      assert.equal((await shown(page, 'ObjGiro.panelRet.lectura').textContent()).trim(), 'Wird vorgelesen');
      // The status line is read out by the screen reader's live region.
      await page.waitForFunction(() => document.getElementById('live').textContent === 'Wird vorgelesen');

      // A second touch stops it.
      const before = await cancels(page);
      await touch(page, 'ObjGiro.panelRet.leer');
      await page.waitForFunction(() =>
        document.querySelector('[data-name="ObjGiro.panelRet.lectura"]').textContent === 'Vorlesen beendet');
      assert.equal(await cancels(page), before + 1);
      assert.equal(await button.getAttribute('aria-label'), 'Vorlesen');

      // Reading again, then the card closes: the voice stops with it.
      await touch(page, 'ObjGiro.panelRet.leer');
      await page.waitForFunction(() => window.__speech.filter((e) => e.kind === 'speak').length === 2);
      const reading = await cancels(page);
      await touch(page, 'ObjGiro.RetoCumplido');
      await touch(page, 'ObjGiro.ActivarAgitar');
      await page.locator(byName('ObjGiro.panelRet')).waitFor({ state: 'hidden' });
      await page.waitForFunction((n) => window.__speech.filter((e) => e.kind === 'cancel').length === n + 1, reading);
      assert.equal((await spoken(page)).length, 2);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('with the setting on, every prompt is read as its card opens', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'ru-RU' });
    await context.addInitScript(speechStandIn, ['ru-RU']);
    try {
      const prompt = await toPromptCard(page, { readEvery: true });
      await page.waitForFunction(() => window.__speech.some((e) => e.kind === 'speak'));
      assert.deepEqual(await spoken(page), [{ kind: 'speak', text: prompt, lang: 'ru-RU', voice: 'Voice ru-RU' }]);
      assert.equal((await shown(page, 'ObjGiro.panelRet.lectura').textContent()).trim(), 'Идёт чтение вслух');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('without a voice for the language the card has no button', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'en-US' });
    await context.addInitScript(speechStandIn, ['fr-FR', 'de-DE']);
    try {
      await toPromptCard(page, { readEvery: true });
      await page.waitForTimeout(300);
      assert.equal(await page.locator(byName('ObjGiro.panelRet.leer')).isVisible(), false);
      assert.deepEqual(await spoken(page), []);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
