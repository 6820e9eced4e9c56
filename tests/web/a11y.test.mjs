// A screen reader can follow the game, reached by touch on a small phone in German: the page
// may be zoomed; panels have headings and are read (and tabbed) in the order they show, their
// content before Close; buttons say what they do, switches their state; a seat is read with
// its points; the live region says whose turn it is with the question, and keeps no stale
// text. (The panel audit runs axe-core on every screen in every language.)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, addPlayers, closePanel, openMenu, settle, shown, startGame } from './flows.mjs';
import { phone, siteAndBrowser, touch } from './harness.mjs';

const site = siteAndBrowser();
const GERMAN_SMALL = { viewport: { width: 320, height: 568 }, locale: 'de-DE' };

// The names of the controls that Tab reaches, from the first, until it comes round again.
async function tabOrder(page, most = 40) {
  const seen = [];
  for (let i = 0; i < most; i++) {
    await page.keyboard.press('Tab');
    const name = await page.evaluate(() => document.activeElement?.dataset?.name ?? document.activeElement?.tagName);
    if (seen.includes(name)) break;
    seen.push(name);
  }
  return seen;
}

describe('a screen reader follows the game', () => {
  test('menu and panels: zoom allowed, headings, the order they show, named buttons and switches', async () => {
    const { context, page, problems } = await phone(site.browser, GERMAN_SMALL);
    try {
      await openMenu(page, site.server.url + FAST);
      const viewport = await page.locator('meta[name=viewport]').getAttribute('content');
      assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale\s*=\s*1(\D|$)/);
      // The menu by Tab: from the top of the screen down, the left before the right.
      const menu = await tabOrder(page);
      const at = (n) => menu.indexOf(n);
      for (const [before, after] of [['Menu.share', 'Menu.feedback'], ['Menu.feedback', 'FuncioButt.Play'],
        ['FuncioButt.Play', 'Menu.players'], ['Menu.players', 'Menu.settings'],
        ['Menu.settings', 'FuncioButt.rateButton'], ['FuncioButt.rateButton', 'Menu.privacy']]) {
        assert.ok(at(before) >= 0 && at(before) < at(after), `${before} before ${after} in ${menu.join(', ')}`);
      }
      // The players panel: a heading, and Tab meets the field before Close, Close last.
      await touch(page, 'Menu.players');
      await shown(page, 'Players Panel.namesOff').waitFor();
      assert.equal(await page.getByRole('heading', { name: 'Spieler' }).count(), 1);
      const players = await tabOrder(page);
      assert.notEqual(players[0], 'Players Panel.close', players.join(', '));
      assert.equal(players.at(-1), 'Players Panel.close', players.join(', '));
      await closePanel(page, 'Players Panel');
      // Settings: the music switch with its state, the on/off pairs named by what they switch,
      // the names check not read out.
      await touch(page, 'Menu.settings');
      const music = page.getByRole('switch', { name: 'Musik' });
      assert.equal(await music.count(), 1);
      const was = await music.getAttribute('aria-checked');
      assert.match(was, /^(true|false)$/);
      await touch(page, 'Settings.soundSwitch');
      await page.waitForFunction((w) => document.querySelector('[data-name="Settings.soundSwitch"]')
        .getAttribute('aria-checked') !== w, was);
      for (const name of ['Vibration, Einschalten', 'Vibration, Ausschalten', 'Keine Wiederholung, Einschalten']) {
        assert.equal(await page.getByRole('button', { name, exact: true }).count(), 1, name);
      }
      assert.equal(await page.getByRole('button', { name: 'Mit Namen', exact: true }).count(), 1);
      await closePanel(page, 'Settings Panel');
      // The modes: each play button says which mode it plays.
      await touch(page, 'FuncioButt.Play');
      await shown(page, 'FuncioButt.JugarDivertido').waitFor();
      assert.equal(await page.getByRole('button', { name: 'Los: Lustig', exact: true }).count(), 1);
      assert.equal(await page.getByRole('button', { name: 'Los', exact: true }).count(), 0);
      assert.equal(await page.getByRole('button', { name: 'Los: Paare', exact: true }).count(), 1);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('the table: seats with their points, the turn and its question said, no stale words', async () => {
    const { context, page, problems } = await phone(site.browser, GERMAN_SMALL);
    try {
      await openMenu(page, site.server.url + FAST);
      await addPlayers(page, ['Anna', 'Jürgen']);
      // A refused name's word goes from the status region once it has gone from sight.
      await shown(page, 'playersBottle.inputPlayers').fill('anna');
      await touch(page, 'playersBottle.addButton');
      await page.waitForFunction(() => document.getElementById('toast').classList.contains('show'));
      await page.waitForFunction(() => document.getElementById('toast').textContent === '', null, { timeout: 8000 });
      await closePanel(page, 'Players Panel');
      await settle(page, { rounds: 5, names: true });
      await startGame(page);
      const table = await page.locator('#stage').ariaSnapshot();
      assert.match(table, /Anna, Punkte: 0/);
      assert.match(table, /Jürgen, Punkte: 0/);
      await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
      const said = await page.waitForFunction(() => {
        const t = document.getElementById('live').textContent;
        return /: Wahrheit oder Pflicht\?$/.test(t) && t;
      }, null, { timeout: 30000 });
      const who = (await said.jsonValue()).split(':')[0];
      assert.ok(['Anna', 'Jürgen'].includes(who), who);
      await page.evaluate(() => { window.pelunix.speed = 1; });
      // The verdicts are read with their points; the chips above them are not read alone.
      await touch(page, 'ObjGiro.ElegirReto');
      await shown(page, 'Cumplido Reto').waitFor();
      assert.equal(await page.getByRole('button', { name: 'Geschafft, +2', exact: true }).count(), 1);
      assert.doesNotMatch(await page.locator('[data-name="ObjGiro.panelRet"]').ariaSnapshot(), /text: "?\+2"?$/m);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
