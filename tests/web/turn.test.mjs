// A turn as the group sees it, by touch: the bottle comes to rest on the player the game
// names and stays there; the back key closes what is open and asks before a game is left;
// a game under way outlives a reload.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, addPlayers, closePanel, dismissRules, isShown, openMenu, settle, shown, startGame, typeAndEnter } from './flows.mjs';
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

// The phone's back gesture (the game's own history entry) or Escape on a keyboard.
async function back(page, how) {
  if (how === 'gesture') await page.goBack({ waitUntil: 'commit' });
  else await page.keyboard.press('Escape');
}

const screenOf = (page) => page.evaluate(() => document.getElementById('stage').dataset.screen);
const hidden = (page, name) => page.locator(byName(name)).waitFor({ state: 'hidden', timeout: 5000 });

describe('the back key', () => {
  for (const how of ['gesture', 'Escape']) {
    test(`by ${how}: each menu panel closes as its Close would, and only the bare menu asks to quit`, async () => {
      const { context, page, problems } = await phone(site.browser, { viewport: { width: 320, height: 568 }, locale: 'ru-RU' });
      await openMenu(page, site.server.url + FAST);
      // Each panel by touch, then back: the panel goes, the one under it stays, no exit question.
      const steps = [
        ['Menu.players', 'Players Panel', null],
        ['Menu.settings', 'Settings Panel', null],
        ['Menu.feedback', 'Feedback Panel', null],
        ['Menu.feedback', 'Feedback Panel', 'keep'],
        ['Feedback Panel.privacy', 'Privacy Panel', 'Feedback Panel'],
        [null, 'Feedback Panel', null],
        ['FuncioButt.Play', 'FuncioButt.ModSelct', 'keep'],
        ['FuncioButt.Añadir', 'FuncioButt.NumeroVoR', 'keep'],
        ['NumeroVoR.quickAdd', 'Quick Panel', 'FuncioButt.NumeroVoR'],
        ['NumeroVoR.setList', 'InputData Panel', 'FuncioButt.NumeroVoR'],
        ['list entries', null, null],
        ['CompartirLista.Compartir', 'CompartirLista.panel', 'FuncioButt.NumeroVoR'],
        [null, 'FuncioButt.NumeroVoR', 'FuncioButt.ModSelct'],
        [null, 'FuncioButt.ModSelct', null],
      ];
      for (const [opener, panel, under] of steps) {
        if (opener === 'list entries') {
          // Something to share.
          await typeAndEnter(page, 'AddVoR.inputVerdad', 'Кто храпит?');
          await typeAndEnter(page, 'AddVoR.inputReto', 'Спой');
          continue;
        }
        if (opener) await touch(page, opener);
        await shown(page, panel).waitFor({ timeout: 10000 });
        if (under === 'keep') continue;
        await page.waitForTimeout(150);
        await back(page, how);
        await hidden(page, panel);
        if (under) assert.ok(await isShown(page, under), `${under} stays under ${panel}`);
        assert.equal(await isShown(page, 'FuncioButt.salirPanel'), false, `back on ${panel} asks nothing`);
      }
      // The bare menu: back asks, and back again takes the question away.
      await back(page, how);
      await shown(page, 'FuncioButt.salirPanel').waitFor({ timeout: 5000 });
      await page.waitForTimeout(150);
      await back(page, how);
      await hidden(page, 'FuncioButt.salirPanel');
      assert.equal(await screenOf(page), '1');
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test('in the bottle game and the couples game back asks "Leave the game?", and Leave goes to the menu', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'de-DE' });
    await openMenu(page, site.server.url + FAST);
    await startGame(page);
    // The mode panel closes by back; with nothing open back asks.
    await touch(page, 'PanelesModo.open');
    await shown(page, 'PanelesModo').waitFor();
    await page.waitForTimeout(150);
    await back(page, 'gesture');
    await hidden(page, 'PanelesModo');
    assert.equal(await isShown(page, 'SalirPartida.panel'), false);
    await back(page, 'gesture');
    await shown(page, 'SalirPartida.panel').waitFor({ timeout: 5000 });
    assert.equal(await shown(page, 'SalirPartida.title').textContent(), 'Spiel verlassen?');
    await touch(page, 'SalirPartida.Salir');
    await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '1', null, { timeout: 10000 });
    // The couples game.
    await touch(page, 'FuncioButt.Play');
    await touch(page, 'FuncioButt.ModSelectionParejasdoButton');
    await shown(page, 'Couples Panel').waitFor();
    for (const [field, name] of [['AddMyH.inputM', 'Eva'], ['AddMyH.inputH', 'Leo']]) {
      await shown(page, field).tap();
      await page.keyboard.type(name);
      await page.keyboard.press('Enter');
    }
    await touch(page, 'AddMyH.playButton');
    await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '3', null, { timeout: 20000 });
    await back(page, 'Escape');
    await shown(page, 'SalirPartida.panel').waitFor({ timeout: 5000 });
    await touch(page, 'SalirPartida.panel.close');
    await hidden(page, 'SalirPartida.panel');
    assert.equal(await screenOf(page), '3');
    await back(page, 'gesture');
    await touch(page, 'SalirPartida.Salir');
    await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '1', null, { timeout: 10000 });
    assert.deepEqual(problems, []);
    await context.close();
  });
});

// The seats' names and points and the round counter, as the table shows them.
const table = (page) => page.evaluate(() => ({
  seats: [...document.querySelectorAll('.s-seat')].filter((s) => s.checkVisibility())
    .map((s) => [...s.children].map((c) => c.textContent).join(' ')),
  round: document.querySelector('[data-name="ObjGiro.Contador"]').textContent,
}));

// One turn by touch: spin, a dare, done, next.
async function playTurn(page) {
  await page.evaluate(() => { window.pelunix.speed = 20; });
  await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
  await touch(page, 'ObjGiro.ElegirReto', { timeout: 30000 });
  await touch(page, 'ObjGiro.RetoCumplido', { timeout: 30000 });
  await touch(page, 'ObjGiro.ActivarAgitar', { timeout: 30000 });
}

describe('a game under way', () => {
  test('Menu asks before leaving it, and after a reload "Continue the game?" brings it back as it was', async () => {
    const { context, page, problems } = await phone(site.browser, { viewport: { width: 320, height: 568 }, locale: 'de-DE' });
    await namedGame(page, 3);
    // No turn played yet: nothing to lose, Menu would leave at once (checked below, after
    // the game); one turn in, it asks.
    await playTurn(page);
    await playTurn(page);
    await touch(page, 'GetData.SalirButton');
    await shown(page, 'SalirPartida.panel').waitFor({ timeout: 5000 });
    await touch(page, 'SalirPartida.panel.close');
    await hidden(page, 'SalirPartida.panel');
    assert.equal(await screenOf(page), '2', 'Close keeps the game');
    const before = await table(page);
    assert.match(before.round, /2\/5/);
    assert.ok(before.seats.some((s) => / 2$/.test(s)), `two dares done: ${before.seats}`);

    await page.reload();
    await shown(page, 'ContinuarPartida.panel').waitFor({ timeout: 30000 });
    assert.equal(await shown(page, 'ContinuarPartida.title').textContent(), 'Spiel fortsetzen?');
    assert.match(await shown(page, 'ContinuarPartida.ronda').textContent(), /2\/5/);
    await touch(page, 'ContinuarPartida.Si');
    await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
    await page.waitForTimeout(300);
    assert.deepEqual(await table(page), before);
    await dismissRules(page);
    // It goes on from there: the next turn is round 3.
    await page.evaluate(() => { window.pelunix.speed = 20; });
    await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
    await touch(page, 'ObjGiro.ElegirReto', { timeout: 30000 });
    assert.match((await table(page)).round, /3\/5/);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('No lets the game go: the next game starts at round 0, and Menu before a verdict leaves at once', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'ru-RU' });
    await namedGame(page, 2);
    await playTurn(page);
    await page.reload();
    await shown(page, 'ContinuarPartida.panel').waitFor({ timeout: 30000 });
    await touch(page, 'ContinuarPartida.No');
    await hidden(page, 'ContinuarPartida.panel');
    await page.reload();
    await shown(page, 'FuncioButt.Play').waitFor({ timeout: 30000 });
    await page.waitForTimeout(500);
    assert.equal(await isShown(page, 'ContinuarPartida.panel'), false, 'offered once only');
    await startGame(page);
    assert.match((await table(page)).round, /0\/5/);
    await touch(page, 'GetData.SalirButton');
    await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '1', null, { timeout: 10000 });
    assert.deepEqual(problems, []);
    await context.close();
  });
});

// Whose turn the header names, and every seat's points.
const turnState = (page) => page.evaluate(() => {
  const points = {};
  for (const s of document.querySelectorAll('.s-seat')) {
    if (!s.checkVisibility()) continue;
    points[s.querySelector('.s-seat-name').textContent] = Number(s.querySelector('.s-seat-points').textContent);
  }
  const named = document.querySelector('[data-name="ObjGiro.playerName"]').textContent.replace(/\s+-?\d+$/, '');
  return { named, points };
});

const showsChoice = (page, handler) => page.locator(`button[data-handler~="${handler}"]`).locator('visible=true')
  .and(page.locator(':enabled')).count().then((n) => n > 0);

describe('the turn explains itself', () => {
  for (const [locale, why] of [['de-DE', 'Zweimal Wahrheit: diesmal Pflicht'], ['ru-RU', 'Две правды подряд: теперь действие']]) {
    test(`${locale}: after two truths in a row a line says why Truth is gone, and fits a small phone`, async () => {
      const { context, page, problems } = await phone(site.browser, { viewport: { width: 320, height: 568 }, locale });
      await openMenu(page, site.server.url + FAST);
      await startGame(page);
      for (let t = 0; t < 2; t++) {
        await page.evaluate(() => { window.pelunix.speed = 20; });
        await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
        await touch(page, 'ObjGiro.ElegirVerdad', { timeout: 30000 });
        await touch(page, 'ObjGiro.VerdaCumplido', { timeout: 30000 });
        await touch(page, 'ObjGiro.ActivarAgitar', { timeout: 30000 });
        assert.equal(await isShown(page, 'ObjGiro.dosVerdades'), false, 'no line while the countdown card is away');
      }
      await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
      await page.locator(byName('Boton Reto')).locator('visible=true').waitFor({ timeout: 30000 });
      await page.evaluate(() => { window.pelunix.speed = 1; });
      assert.equal(await showsChoice(page, 'ObjGiro.ElegirVerdad'), false);
      const line = shown(page, 'ObjGiro.dosVerdades');
      assert.equal(await line.textContent(), why);
      assert.ok(await line.evaluate((el) => {
        const t = el.firstElementChild;
        return t.scrollWidth <= t.clientWidth + 1 && t.offsetHeight <= el.clientHeight + 2;
      }), 'the line fits its place');
      await touch(page, 'ObjGiro.ElegirReto');
      await touch(page, 'ObjGiro.RetoCumplido', { timeout: 30000 });
      await touch(page, 'ObjGiro.ActivarAgitar', { timeout: 30000 });
      await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
      await page.locator(byName('ObjGiro.buttonverda')).locator('visible=true').waitFor({ timeout: 30000 });
      assert.equal(await isShown(page, 'ObjGiro.dosVerdades'), false, 'after the dare, Truth is back and the line gone');
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test('two players still level after the extension win together: standings, title and shared text', async () => {
    const { context, page, problems } = await phone(site.browser);
    await namedGame(page, 2);
    const end = page.locator(byName('finRondas.panelFinrondasCon')).locator('visible=true');
    // The group's verdicts keep the two level after rounds 5 and 10 and apart in between:
    // a dare (±2) or a truth (±1), done or not, whichever brings the difference where it
    // should be.
    for (let turn = 1; turn <= 10; turn++) {
      await page.evaluate(() => { window.pelunix.speed = 20; });
      await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
      await page.locator(byName('Boton Reto')).locator('visible=true').waitFor({ timeout: 30000 });
      await page.evaluate(() => { window.pelunix.speed = 1; });
      const { named, points } = await turnState(page);
      const other = Object.keys(points).find((n) => n !== named);
      const ahead = points[named] - points[other];
      const truthOpen = await showsChoice(page, 'ObjGiro.ElegirVerdad');
      const moves = [['dare', 2], ['dare', -2], ...(truthOpen ? [['truth', 1], ['truth', -1]] : [])];
      // Level after the last turn of each part; otherwise one or two points apart.
      const wanted = turn % 5 === 0 ? [0] : [1, 2];
      const move = moves.find(([, p]) => wanted.includes(Math.abs(ahead + p)));
      assert.ok(move, `turn ${turn}: no verdict gives ${wanted} from ${ahead}`);
      const [kind, p] = move;
      await page.evaluate(() => { window.pelunix.speed = 20; });
      await touch(page, kind === 'dare' ? 'ObjGiro.ElegirReto' : 'ObjGiro.ElegirVerdad');
      const verdict = kind === 'dare' ? (p > 0 ? 'ObjGiro.RetoCumplido' : 'ObjGiro.RetoNoCumplido')
        : (p > 0 ? 'ObjGiro.VerdaCumplido' : 'ObjGiro.VerdNoCumplido');
      await touch(page, verdict, { timeout: 30000 });
      if (turn === 10) break;
      assert.equal(await end.count(), 0, `no end after turn ${turn}`);
      await touch(page, 'ObjGiro.ActivarAgitar', { timeout: 30000 });
    }
    await end.waitFor({ timeout: 10000 });
    await page.waitForTimeout(600);
    const rows = await page.evaluate(() => [...document.querySelectorAll('[data-name^="finRinstante.players2["]')]
      .map((r) => ({
        name: r.querySelector('[data-name="winerdata.uitext"]').textContent,
        winner: r.querySelector('[data-name="winerdata.emojiWin"]').checkVisibility(),
      })));
    assert.deepEqual(rows, [{ name: 'Ana', winner: true }, { name: 'Ben', winner: true }]);
    assert.equal(await shown(page, 'finRinstante.winerTitulo').textContent(), 'Ana, Ben');
    assert.equal(await shown(page, 'panelFinrondasCon.titleJoint').textContent(), 'Joint winners');
    await touch(page, 'panelFinrondasCon.shareText');
    const shared = await page.waitForFunction(() => window.pelunix.device.events.find((e) => e.kind === 'shareText'));
    // The standings go as text: the joint winners, then each player with the points.
    assert.match((await shared.jsonValue()).text, /^Joint winners: Ana, Ben\n1\. Ana — (-?\d+)\n1\. Ben — \1\nhttps?:\/\//);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
