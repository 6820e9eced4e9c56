// A turn as the group sees it, by touch: the bottle comes to rest on the player the game
// names and stays there.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, addPlayers, closePanel, openMenu, settle, startGame } from './flows.mjs';
import { byName, phone, siteAndBrowser, touch } from './harness.mjs';

const site = siteAndBrowser();

const NAMES = ['Ana', 'Ben', 'Cleo', 'Dario', 'Eva', 'Fede', 'Gala', 'Hugo', 'Ines', 'Jon', 'Kira',
  'Luca', 'Mara', 'Nico', 'Olga'];

// A named game of `count` players on the table, ready for its first spin.
async function namedGame(page, count) {
  await openMenu(page, site.server.url + FAST);
  await addPlayers(page, NAMES.slice(0, count));
  await closePanel(page, 'Players Panel');
  await settle(page, { rounds: 5, names: true });
  await startGame(page);
}

// The difference between two angles in degrees, folded into [-180, 180).
const apart = (a, b) => ((((a - b) % 360) + 540) % 360) - 180;

// Over `frames` animation frames: the bottle's drawn angle on each (counter-clockwise, as
// the game counts them) and the direction from the bottle to the seat of the player the
// header names.
function sampleBottle(page, frames) {
  return page.evaluate((n) => new Promise((done) => {
    const centre = (el) => {
      const r = el.getBoundingClientRect();
      return [r.x + r.width / 2, r.y + r.height / 2];
    };
    const bottle = document.querySelector('[data-name="Botella Principal 2"]');
    const named = document.querySelector('[data-name="ObjGiro.playerName"]').textContent.replace(/\s+-?\d+$/, '');
    const seat = [...document.querySelectorAll('.s-seat')].find((s) => s.checkVisibility() &&
      s.querySelector('.s-seat-name')?.textContent === named);
    const [bx, by] = centre(bottle);
    const [sx, sy] = centre(seat);
    const angles = [];
    const frame = () => {
      const m = new DOMMatrix(getComputedStyle(bottle).transform);
      angles.push(-Math.atan2(m.b, m.a) * 180 / Math.PI);
      if (angles.length < n) requestAnimationFrame(frame);
      else done({ named, angles, seat: Math.atan2(by - sy, sx - bx) * 180 / Math.PI });
    };
    requestAnimationFrame(frame);
  }), frames);
}

describe('the bottle at rest', () => {
  for (const count of [2, 3, 15]) {
    test(`with ${count} players it points at the player the game names, without a flicker`, async () => {
      const { context, page, problems } = await phone(site.browser);
      await namedGame(page, count);
      for (let spin = 0; spin < 2; spin++) {
        await page.evaluate(() => { window.pelunix.speed = 20; });
        await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
        // The spin button goes at the stop; the bottle is then aimed at the drawn seat.
        await page.locator(byName('ObjGiro.girarButton')).waitFor({ state: 'hidden', timeout: 30000 });
        await page.evaluate(() => { window.pelunix.speed = 1; });
        await page.waitForTimeout(300);
        const { named, angles, seat } = await sampleBottle(page, 30);
        assert.ok(NAMES.includes(named), `the header names a player: "${named}"`);
        const moved = angles.filter((a) => Math.abs(apart(a, angles[0])) > 0.01);
        assert.deepEqual(moved, [], `the bottle holds one angle over 30 frames: ${angles.map((a) => a.toFixed(1))}`);
        assert.ok(Math.abs(apart(angles[0], seat)) <= 1,
          `spin ${spin + 1}: the bottle at ${angles[0].toFixed(1)}°, ${named}'s seat at ${seat.toFixed(1)}°`);
        // The turn as usual, up to the next spin.
        await page.evaluate(() => { window.pelunix.speed = 20; });
        await touch(page, 'ObjGiro.ElegirReto', { timeout: 30000 });
        await touch(page, 'ObjGiro.RetoCumplido', { timeout: 30000 });
        await touch(page, 'ObjGiro.ActivarAgitar', { timeout: 30000 });
      }
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
