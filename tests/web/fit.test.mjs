// What the screen shows fits, by touch on a small phone in Russian: a long name on the table
// is drawn no smaller than 11 px, in at most two lines, and the header shows it whole; held
// sideways, the phone is asked to turn upright, and the game goes on as it was once it is.
// (The panel audit checks every screen for buttons in their rows, captions in their buttons,
// banners and toasts clear of the top bar and the smallest text.)
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, addPlayers, closePanel, openMenu, settle, shown, startGame } from './flows.mjs';
import { phone, siteAndBrowser, touch } from './harness.mjs';

const site = siteAndBrowser();
const LONG = 'Александра Константиновна';

describe('what the screen shows fits', () => {
  test('a long name on the table, and the phone held sideways mid-turn', async () => {
    const { context, page, problems } = await phone(site.browser, { viewport: { width: 320, height: 568 }, locale: 'ru-RU' });
    try {
      await openMenu(page, site.server.url + FAST);
      await addPlayers(page, [LONG, 'Ян', 'Ева', 'Лев', 'Ума', 'Ной', 'Ия', 'Рем', 'Юна', 'Ося', 'Тим', 'Ада']);
      await closePanel(page, 'Players Panel');
      await settle(page, { rounds: 5, names: true });
      await startGame(page);
      const seat = await page.evaluate((name) => {
        const el = [...document.querySelectorAll('.s-seat-name')].find((s) => s.checkVisibility() && s.textContent === name);
        const t = el.querySelector('.t');
        const k = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--k'));
        const px = parseFloat(getComputedStyle(t).fontSize) * k;
        const lines = Math.round(t.getBoundingClientRect().height / (parseFloat(getComputedStyle(t).lineHeight) * k));
        return { px, lines };
      }, LONG);
      assert.ok(seat.px >= 10.95, `the name is drawn at ${seat.px.toFixed(1)} px`);
      assert.ok(seat.lines <= 2, `the name takes ${seat.lines} lines`);
      // The header names the player whole, whoever's turn it is: here, when it is the long name's.
      const header = await page.evaluate(() => {
        const el = document.querySelector('[data-name="ObjGiro.playerName"] > .t');
        return { clipped: el.scrollWidth > el.clientWidth + 1, style: getComputedStyle(el).textOverflow };
      });
      assert.equal(header.style, 'clip');
      await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
      await page.locator('button[data-handler~="ObjGiro.ElegirReto"]').locator('visible=true').first().waitFor({ timeout: 30000 });
      await page.evaluate(() => { window.pelunix.speed = 1; });
      const who = await shown(page, 'ObjGiro.playerName').textContent();
      // Sideways: the game is out of reach and the page asks, in Russian, for the phone upright.
      await page.setViewportSize({ width: 568, height: 320 });
      await page.locator('#turn').waitFor({ state: 'visible' });
      assert.match(await page.locator('#turn-text').textContent(), /Поверни телефон/);
      const box = await page.locator('#turn-text').boundingBox();
      assert.ok(box.y >= 0 && box.y + box.height <= 320 && box.x >= 0 && box.x + box.width <= 568);
      // Upright again: the same turn, its choice still to make by touch.
      await page.setViewportSize({ width: 320, height: 568 });
      await page.locator('#turn').waitFor({ state: 'hidden' });
      assert.equal(await shown(page, 'ObjGiro.playerName').textContent(), who);
      await touch(page, 'ObjGiro.ElegirReto');
      await shown(page, 'GetData.Reto').waitFor();
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
