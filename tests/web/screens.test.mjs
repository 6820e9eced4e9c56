// How the screens look after the mends a group would notice: names read out in the game's
// language, the table with its seats, one card at a time, the own list's editor, the tips
// carousel, and the main flows in German and Russian on a small and a common phone.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  FAST, addPlayers, closePanel, openMenu, playToEnd, settle, shown, startGame, typeAndEnter,
} from './flows.mjs';
import { byName, phone, siteAndBrowser, tap } from './harness.mjs';

const site = siteAndBrowser();

const attr = (page, name, a) => page.locator(byName(name)).locator('visible=true').first().getAttribute(a);

describe('names read out in the game language', () => {
  test('signs, rows, toggles and panels have German names', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'de-DE' });
    await openMenu(page, site.server.url + FAST);
    await addPlayers(page, ['Ana']);
    assert.equal(await page.locator('[data-name="Content PlayersBotella"] button').getAttribute('aria-label'), 'Entfernen Ana');
    const panel = page.locator(byName('Players Panel'));
    assert.equal(await panel.getAttribute('role'), 'dialog');
    assert.equal(await panel.getAttribute('aria-modal'), 'true');
    const title = await panel.getAttribute('aria-labelledby');
    assert.equal(await page.locator(`#${title}`).textContent(), 'Spieler');
    // Without names is the first run's choice: that toggle is the pressed one.
    assert.equal(await attr(page, 'Players Panel.withoutNames', 'aria-pressed'), 'true');
    assert.equal(await attr(page, 'Players Panel.withNames', 'aria-pressed'), 'false');
    await closePanel(page, 'Players Panel');
    await tap(page, 'Menu.settings');
    assert.equal(await attr(page, 'setting.menosbt', 'aria-label'), 'Weniger Runden');
    assert.equal(await attr(page, 'setting.masbt', 'aria-label'), 'Mehr Runden');
    // The music is a switch: its name, and its state beside it.
    assert.equal(await attr(page, 'Settings.soundSwitch', 'aria-label'), 'Musik');
    assert.equal(await attr(page, 'Settings.soundSwitch', 'role'), 'switch');
    assert.match(await attr(page, 'Settings.soundSwitch', 'aria-checked'), /^(true|false)$/);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('the table and its cards', () => {
  test('no seat is an empty box, and only the card on show can be reached', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await startGame(page);
    await tap(page, 'ObjGiro.Reinten', { timeout: 30000 });
    // The seats the game shows with their displays hidden draw no dark box.
    const boxes = await page.evaluate(() => [...document.querySelectorAll('.s-seat')]
      .filter((s) => s.checkVisibility() && ![...s.children].some((c) => c.checkVisibility()))
      .map((s) => getComputedStyle(s).backgroundImage + getComputedStyle(s).borderTopWidth));
    for (const b of boxes) assert.equal(b, 'none0px');
    await page.locator('button[data-handler~="ObjGiro.ElegirReto"]').locator('visible=true').first().waitFor({ timeout: 30000 });
    await page.evaluate(() => { window.pelunix.speed = 1; });
    await tap(page, 'ObjGiro.ElegirReto');
    await page.locator('button[data-handler~="ObjGiro.RetoCumplido"]').locator('visible=true').first().waitFor();
    // Truth and dare went with their card: not shown, not reachable with Tab.
    const stale = await page.evaluate(() => [...document.querySelectorAll('button[data-handler~="ObjGiro.ElegirVerdad"], button[data-handler~="ObjGiro.ElegirReto"]')]
      .filter((b) => b.checkVisibility({ visibilityProperty: true })).map((b) => b.dataset.name));
    assert.deepEqual(stale, []);
    // Done and Not done do not share a colour.
    const colours = await page.evaluate(() => ['ObjGiro.RetoCumplido', 'ObjGiro.RetoNoCumplido'].map((h) =>
      getComputedStyle([...document.querySelectorAll(`button[data-handler~="${h}"]`)].find((b) => b.checkVisibility())).backgroundImage));
    assert.notEqual(colours[0], colours[1]);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('with fifteen players every name shows whole', async () => {
    const { context, page, problems } = await phone(site.browser, { viewport: { width: 320, height: 568 } });
    const names = ['Maximiliano', 'Bartholomew', 'Guadalupe', 'Christopher', 'Anastasia', 'Konstantin',
      'Marguerite', 'Wilhelmina', 'Bartolomeo', 'Evangelina', 'Sebastián', 'Friederike', 'Александра', 'Ruslan', 'Bea'];
    await page.addInitScript((list) => {
      if (localStorage.getItem('pelunix:playercount')) return;
      localStorage.setItem('pelunix:conName', 'i:1');
      localStorage.setItem('pelunix:playercount', `i:${list.length}`);
      localStorage.setItem('pelunix:playerb', `i:${list.length}`);
      list.forEach((n, i) => localStorage.setItem(`pelunix:j${i + 1}`, `s:${n}`));
    }, names);
    await openMenu(page, site.server.url + FAST);
    await startGame(page);
    const seats = await page.evaluate(() => [...document.querySelectorAll('.s-seat-name')]
      .filter((n) => n.checkVisibility())
      .map((n) => ({ text: n.textContent, fits: n.firstChild.scrollWidth <= n.firstChild.clientWidth + 1 && n.firstChild.offsetHeight <= n.clientHeight + 2 })));
    assert.equal(seats.length, 15);
    assert.deepEqual(seats.filter((s) => !s.fits).map((s) => s.text), []);
    assert.deepEqual([...seats.map((s) => s.text)].sort(), [...names].sort());
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('the menu', () => {
  test('the own list says what Play needs, and is not see-through', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await tap(page, 'FuncioButt.Play');
    await tap(page, 'FuncioButt.Añadir');
    await shown(page, 'NumeroVoR.needs').waitFor();
    const bg = await page.evaluate(() => getComputedStyle(document.querySelector('[data-name="FuncioButt.NumeroVoR"]')).backgroundColor);
    const alpha = Number((bg.match(/rgba?\(([^)]+)\)/)[1].split(',')[3] ?? '1'));
    assert.ok(alpha > 0.9, `the panel's background ${bg}`);
    for (const [field, text] of [['AddVoR.inputVerdad', 'Who here snores?'], ['AddVoR.inputVerdad', 'Who sings in the shower?'],
      ['AddVoR.inputReto', 'Sing a song.'], ['AddVoR.inputReto', 'Dance for 10 seconds.']]) {
      await typeAndEnter(page, field, text);
    }
    await page.locator('button[data-name="FuncioButt.AñadirJugar"]:enabled').waitFor();
    await page.locator(byName('NumeroVoR.needs')).waitFor({ state: 'hidden' });
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a swipe moves the tips to the next one, and the game settles it there', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    const box = await page.locator(byName('Menu.tips')).boundingBox();
    const cdp = await context.newCDPSession(page);
    const y = box.y + box.height / 2;
    const at = (x) => [{ x, y }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(box.x + box.width * 0.8) });
    for (let i = 1; i <= 8; i++) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(box.x + box.width * (0.8 - i * 0.075)) });
    }
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await page.waitForFunction(() => !document.querySelector('[data-name="MenuTransition.FondosBack[1]"]').hidden);
    assert.ok(await page.locator(byName('MenuTransition.FondosBack[0]')).isHidden());
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('the loading screen hands over to the splash at once', async () => {
    const { context, page } = await phone(site.browser);
    await page.goto(site.server.url + FAST);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.evaluate(() => { const b = document.getElementById('boot'); return !b || getComputedStyle(b).display === 'none'; }), true);
    await context.close();
  });
});

describe('whole games in the long languages, on a small and a common phone', () => {
  for (const [locale, viewport] of [['de-DE', { width: 320, height: 568 }], ['ru-RU', { width: 390, height: 844 }],
    ['ru-RU', { width: 320, height: 568 }], ['de-DE', { width: 390, height: 844 }]]) {
    test(`${locale} ${viewport.width}x${viewport.height}: three named players to the standings`, async () => {
      const { context, page, problems } = await phone(site.browser, { locale, viewport });
      await openMenu(page, site.server.url + FAST);
      await addPlayers(page, ['Ana', 'Bea', 'Carla']);
      await closePanel(page, 'Players Panel');
      await settle(page, { rounds: 5, names: true });
      await startGame(page);
      await playToEnd(page, 'finRondas.panelFinrondasCon');
      const standings = await page.locator('.s-standings:visible .s-name').allTextContents();
      assert.deepEqual([...standings].sort(), ['Ana', 'Bea', 'Carla']);
      assert.deepEqual(problems, []);
      await context.close();
    });
  }
});
