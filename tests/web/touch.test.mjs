// The flows a new group meets first, by touch on a phone: every drawn panel takes its own
// taps, the phone keyboard's Enter adds what was typed and keeps the keyboard up, and the
// players panel says when typed names will not count.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, closePanel, openMenu, rosterRows, rowsIn, shown, typeAndEnter } from './flows.mjs';
import { byName, phone, siteAndBrowser, tap, touchTarget } from './harness.mjs';

const site = siteAndBrowser();

const focusedName = (page) => page.evaluate(() => document.activeElement?.dataset.name ?? '');

describe('panels by touch', () => {
  test('the couples roster takes its taps, Enter adds to the list it was typed in, the game starts and reads out only the prompts drawn', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await tap(page, 'FuncioButt.Play');
    await tap(page, 'FuncioButt.ModSelectionParejasdoButton');
    await shown(page, 'Couples Panel').waitFor();
    for (const field of ['AddMyH.inputM', 'AddMyH.inputH', 'Couples Panel.addWoman', 'AddMyH.playButton']) {
      assert.equal(await touchTarget(page, field), field, `a touch on ${field}`);
    }
    // Tab stays inside the panel: nothing behind it takes the focus.
    await shown(page, 'AddMyH.inputM').focus();
    for (let i = 0; i < 12; i++) {
      await page.keyboard.press('Tab');
      const inside = await page.evaluate(() => !!document.activeElement?.closest('[data-name="Couples Panel"]'));
      assert.ok(inside, `Tab ${i + 1} left the panel for ${await focusedName(page)}`);
    }
    await typeAndEnter(page, 'AddMyH.inputM', 'Ana');
    assert.equal(await focusedName(page), 'AddMyH.inputM', 'the field keeps the focus');
    await page.keyboard.type('Eva');
    await page.keyboard.press('Enter');
    await typeAndEnter(page, 'AddMyH.inputH', 'Leo');
    const rows = await rowsIn(page, 'Content Ui Parejas', 3);
    assert.deepEqual([...rows].sort(), ['Ana', 'Eva', 'Leo']);
    assert.equal(await shown(page, 'AddMyH.inputH').inputValue(), '');
    // The mode list behind stayed where it was: no game started by a tap through the panel.
    assert.equal(await page.evaluate(() => document.getElementById('stage').dataset.screen), '1');
    await tap(page, 'AddMyH.playButton');
    await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '3', null, { timeout: 20000 });
    // A round: no empty prompt box before a choice; each drawn prompt shows in its own box
    // and is read out with its kind, as the bottle game's are.
    await tap(page, 'Game2.Inibutton');
    await shown(page, 'VoRPanel.truth').waitFor({ timeout: 30000 });
    const boxes = () => page.evaluate(() => ['Game2.Verdad', 'Game2.Reto']
      .map((n) => document.querySelector(`[data-name="${n}"]`).checkVisibility()));
    assert.deepEqual(await boxes(), [false, false]);
    const live = () => page.evaluate(() => document.getElementById('live').textContent);
    await tap(page, 'VoRPanel.truth');
    await page.waitForFunction(() => /^Truth: \S/.test(document.getElementById('live').textContent));
    assert.equal(await live(), `Truth: ${await shown(page, 'Game2.Verdad').textContent()}`);
    assert.deepEqual(await boxes(), [true, false]);
    await tap(page, 'VoRPanel.dare');
    await page.waitForFunction(() => /^Dare: \S/.test(document.getElementById('live').textContent));
    assert.equal(await live(), `Dare: ${await shown(page, 'Game2.Reto').textContent()}`);
    assert.deepEqual(await boxes(), [true, true]);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('in the players panel Enter adds the name and Add gives the field its focus back', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await tap(page, 'Menu.players');
    // The first count comes a moment after the panel opens; Add waits for it.
    await page.locator('button[data-name="playersBottle.addButton"]:enabled').waitFor();
    await typeAndEnter(page, 'playersBottle.inputPlayers', 'Ana');
    await rosterRows(page, 1);
    assert.equal(await focusedName(page), 'playersBottle.inputPlayers');
    await shown(page, 'Players Panel').waitFor();
    await page.keyboard.type('Bea');
    await tap(page, 'playersBottle.addButton');
    assert.deepEqual(await rosterRows(page, 2), ['Ana', 'Bea']);
    assert.equal(await focusedName(page), 'playersBottle.inputPlayers', 'focus back after Add');
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('the players panel shows the names switch, and a line while names are off', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await tap(page, 'Menu.players');
    // Without names is the first run's default.
    await shown(page, 'Players Panel.namesOff').waitFor();
    await tap(page, 'Players Panel.withNames');
    await page.locator(byName('Players Panel.namesOff')).waitFor({ state: 'hidden' });
    await closePanel(page, 'Players Panel');
    // Settings follows what was chosen in the players panel, and the other way round.
    await tap(page, 'Menu.settings');
    const check = page.locator('[data-name="Settings.withNames"] [data-name="NombresSwitch.conNombre"]');
    assert.ok(await check.isVisible(), 'Settings marks With names');
    await tap(page, 'Settings.withoutNames');
    await closePanel(page, 'Settings Panel');
    await tap(page, 'Menu.players');
    await shown(page, 'Players Panel.namesOff').waitFor();
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('Enter in the dare field adds a dare, never an empty truth', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await tap(page, 'FuncioButt.Play');
    await tap(page, 'FuncioButt.Añadir');
    await shown(page, 'AddVoR.inputReto').waitFor();
    await typeAndEnter(page, 'AddVoR.inputReto', 'Sing a song');
    await typeAndEnter(page, 'AddVoR.inputVerdad', 'Who here snores?');
    await rowsIn(page, 'Content Ui Retos', 2);
    assert.equal(await shown(page, 'AddVoR.totalRetos').textContent(), '1');
    assert.equal(await shown(page, 'AddVoR.totalVerdades').textContent(), '1');
    assert.equal(await focusedName(page), 'AddVoR.inputVerdad');
    assert.deepEqual(problems, []);
    await context.close();
  });
});
