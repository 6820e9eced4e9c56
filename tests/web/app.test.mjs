// The web app in Chromium on a phone-sized touch screen, played by taps alone. The game
// runs 20 times faster (?speed=20: twenty engine frames per frame's worth of real time), so
// a turn's 15 s wait and its countdown take well under a second.
//   node --test tests/web/          (after building dist/ and tools/serve; see README)
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { byName, launchBrowser, phone, ready, serve, tap } from './harness.mjs';

const FAST = '?speed=20&seed=7';
let server;
let browser;

before(async () => {
  server = await serve();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

const shown = (page, name) => page.locator(byName(name)).locator('visible=true').first();
async function isShown(page, name) {
  return (await page.locator(byName(name)).locator('visible=true').count()) > 0;
}

// Taps the button `name` if it shows within `timeout` ms: the game's one-off hints come
// on their own timers (the share hint 8 s after the first menu start, the rules panel's
// close button 3 s into a game's first starts).
async function dismissIfShown(page, name, timeout = 4000) {
  try {
    await shown(page, name).waitFor({ timeout });
  } catch {
    return false;
  }
  await tap(page, name);
  return true;
}

async function dismissRules(page) {
  for (const close of ['tutoDat.reglaS.close', 'tutoDat.reglaC.close']) {
    if (await isShown(page, close.replace(/\.close$/, ''))) await dismissIfShown(page, close);
  }
}

// From a fresh store: the splash hands over to the menu, whose language panel shows once,
// and on the first start the share hint.
async function openMenu(page, url = server.url + FAST, { firstVisit = true } = {}) {
  await page.goto(url);
  await ready(page);
  await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
  if (firstVisit) await dismissIfShown(page, 'AutoDestro.Destruir');
  if (await isShown(page, 'Idimascrit.PanelIdioma')) {
    await tap(page, 'Idimascrit.Ingles');
    if (await isShown(page, 'Idimascrit.PanelIdioma')) await tap(page, 'Idimascrit.PanelIdioma.close');
    await page.locator(byName('Idimascrit.PanelIdioma')).waitFor({ state: 'hidden' });
  }
}

async function addPlayers(page, names) {
  await tap(page, 'Menu.players');
  const input = shown(page, 'playersBottle.inputPlayers');
  for (const n of names) {
    await input.tap();
    await input.fill(n);
    await tap(page, 'playersBottle.AñadirPLayersBotella');
  }
  await rosterRows(page, names.length);
}

// The names in the roster panel, once its rows are drawn.
async function rosterRows(page, count) {
  const rows = page.locator('[data-name="Content PlayersBotella"] > .s-row');
  await page.waitForFunction((n) =>
    document.querySelectorAll('[data-name="Content PlayersBotella"] > .s-row').length === n, count);
  return (await rows.allTextContents()).map((r) => r.replace('✕', '').trim());
}

async function closePanel(page, panel) {
  await tap(page, `${panel}.close`);
  await page.locator(byName(panel)).waitFor({ state: 'hidden' });
}

// Settings: `rounds` from the default 10 by the minus button, with or without names.
async function settle(page, { rounds, names }) {
  await tap(page, 'Menu.settings');
  for (let r = 10; r > rounds; r--) await tap(page, 'setting.RestarRondas');
  await tap(page, names ? 'FuncioButt.OnConNOmbre' : 'FuncioButt.OfSInNombre');
  await assert.doesNotReject(page.waitForFunction((want) =>
    document.querySelector('[data-name="setting.txtNum"]').textContent === String(want), rounds));
  await closePanel(page, 'Settings Panel');
}

async function startGame(page) {
  await tap(page, 'FuncioButt.Play');
  await tap(page, 'FuncioButt.JugarSuaves');
  await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
  await page.waitForTimeout(200);
  await dismissRules(page);
}

// Spins, picks truth (dare when truth is closed), judges it done and goes on, until
// `endPanel` shows.
async function playToEnd(page, endPanel, maxTurns = 25) {
  try {
    return await playTurns(page, endPanel, maxTurns);
  } catch (e) {
    const buttons = await page.evaluate(() => [...document.querySelectorAll('#stage button')]
      .filter((b) => b.checkVisibility()).map((b) => `${b.dataset.name}${b.disabled ? ' (disabled)' : ''}`));
    e.message += `\nturn ${page.turn}; shown buttons: ${buttons.join(', ')}`;
    throw e;
  }
}

async function playTurns(page, endPanel, maxTurns) {
  const visible = (handler) => page.locator(`button[data-handler~="${handler}"]`).locator('visible=true');
  const end = page.locator(byName(endPanel)).locator('visible=true');
  for (let turn = 0; turn < maxTurns; turn++) {
    page.turn = turn;
    if (await end.count()) return turn;
    await page.evaluate(() => { window.pelunix.speed = 20; });
    await tap(page, 'ObjGiro.Reinten', { timeout: 30000 });
    // The countdown lasts a couple of seconds at this speed: the page drops back to real
    // time the moment it shows, so that a busy machine still chooses in time.
    const choice = await page.waitForFunction(() => {
      const shown = (h) => [...document.querySelectorAll(`button[data-handler~="${h}"]`)]
        .some((b) => b.checkVisibility() && !b.disabled);
      const pick = shown('ObjGiro.ElegirVerdad') ? 'truth' : shown('ObjGiro.ElegirReto') ? 'dare' : '';
      if (pick) window.pelunix.speed = 1;
      return pick;
    }, null, { polling: 'raf', timeout: 30000 });
    // After two truths in a row the game hides truth: the player must take a dare.
    const truth = (await choice.jsonValue()) === 'truth';
    await tap(page, truth ? 'ObjGiro.ElegirVerdad' : 'ObjGiro.ElegirReto');
    await page.evaluate(() => { window.pelunix.speed = 20; });
    const done = visible(truth ? 'ObjGiro.VerdaCumplido' : 'ObjGiro.RetoCumplido');
    const next = visible('ObjGiro.ActivarAgitar');
    await done.or(next).or(end).first().waitFor({ timeout: 30000 });
    if (await done.count()) await tap(page, truth ? 'ObjGiro.VerdaCumplido' : 'ObjGiro.RetoCumplido');
    await next.or(end).first().waitFor({ timeout: 30000 });
    if (await end.count()) return turn + 1;
    await tap(page, 'ObjGiro.ActivarAgitar');
  }
  throw new Error(`no end panel after ${maxTurns} turns`);
}

// Every shown control has a name that a screen reader can read.
async function unnamedControls(page) {
  return page.evaluate(() => [...document.querySelectorAll('#stage button, #stage input, #stage textarea')]
    .filter((el) => el.checkVisibility())
    .filter((el) => !(el.getAttribute('aria-label') || el.textContent).trim())
    .map((el) => el.dataset.name));
}

describe('bottle game by taps alone', () => {
  test('three named players, five rounds, to the standings', async () => {
    const { context, page, problems } = await phone(browser);
    await openMenu(page);
    assert.deepEqual(await unnamedControls(page), []);
    await addPlayers(page, ['Ana', 'Bea', 'Carla']);
    await closePanel(page, 'Players Panel');
    await settle(page, { rounds: 5, names: true });
    await startGame(page);
    assert.deepEqual(await unnamedControls(page), []);
    const turns = await playToEnd(page, 'finRondas.panelFinrondasCon');
    assert.ok(turns >= 5, `the game ended after ${turns} turns`);
    const standings = await page.locator('.s-standings:visible .s-name').allTextContents();
    assert.deepEqual([...standings].sort(), ['Ana', 'Bea', 'Carla']);
    assert.notEqual(await page.locator(byName('finRinstante.winerTitulo')).textContent(), '');
    // The live region told who the bottle chose.
    const told = await page.evaluate(() => document.getElementById('live').textContent);
    assert.ok(told.length > 0);
    // The bottle's stop and the buttons' clicks were heard.
    const heard = new Set(await page.evaluate(() => window.pelunix.sounds.played.map(([clip]) => clip)));
    for (const clip of ['stop', 'click']) assert.ok(heard.has(clip), `no ${clip} sound`);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('without names the game reaches its end panel (with reduced motion)', async () => {
    const { context, page, problems } = await phone(browser, { reducedMotion: 'reduce' });
    await openMenu(page);
    await settle(page, { rounds: 5, names: false });
    await startGame(page);
    await playToEnd(page, 'finRondas.panelFinrondasSin');
    await shown(page, 'panelFinrondasSin.again').waitFor();
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('the store in the browser', () => {
  test('a reload keeps the roster and the settings', async () => {
    const { context, page, problems } = await phone(browser);
    await openMenu(page);
    await addPlayers(page, ['Ana', 'Bea', 'Carla']);
    await closePanel(page, 'Players Panel');
    await settle(page, { rounds: 7, names: true });
    await page.reload();
    await ready(page);
    await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
    await tap(page, 'Menu.players');
    assert.deepEqual(await rosterRows(page, 3), ['Ana', 'Bea', 'Carla']);
    await closePanel(page, 'Players Panel');
    await tap(page, 'Menu.settings');
    assert.equal(await shown(page, 'setting.txtNum').textContent(), '7');
    const stored = await page.evaluate(() => ({
      rounds: localStorage.getItem('pelunix:Rondasf'), names: localStorage.getItem('pelunix:conName'),
    }));
    assert.deepEqual(stored, { rounds: 'i:7', names: 'i:1' });
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a player named with markup is shown literally and nothing runs', async () => {
    const { context, page, problems } = await phone(browser);
    const evil = '<img src=x onerror=alert(1)>';
    await page.addInitScript(() => { window.alert = () => { window.__alerted = true; }; });
    await openMenu(page);
    await addPlayers(page, [evil, 'Bea']);
    const row = page.locator('[data-name="Content PlayersBotella"] > .s-row').first();
    assert.equal((await row.textContent()).replace('✕', '').trim(), evil);
    const stray = await page.evaluate(() => ({
      // Pictures come only from the game's own assets; markup never makes an image.
      images: [...document.querySelectorAll('#stage img')]
        .filter((i) => i.hasAttribute('src') && !/\/assets\//.test(i.src)).length,
      alerted: !!window.__alerted,
    }));
    assert.deepEqual(stray, { images: 0, alerted: false });
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('a full storage quota', () => {
  test('is told to the player and loses nothing already stored', async () => {
    const { context, page, problems } = await phone(browser);
    await openMenu(page);
    await addPlayers(page, ['Ana']);
    await page.evaluate(() => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    });
    await shown(page, 'playersBottle.inputPlayers').fill('Bea');
    await tap(page, 'playersBottle.AñadirPLayersBotella');
    await page.locator('#toast.show').waitFor();
    assert.match(await page.locator('#toast').textContent(), /full/i);
    await page.reload();
    await ready(page);
    await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
    await tap(page, 'Menu.players');
    assert.deepEqual(await rosterRows(page, 1), ['Ana']);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('installable and offline', () => {
  test('after a first visit the game loads offline', async () => {
    const { context, page, problems } = await phone(browser);
    await page.goto(server.url);
    await ready(page);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
      }
    });
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.deepEqual(manifest.icons.map((i) => `${i.sizes} ${i.purpose}`),
      ['192x192 any', '512x512 any', '512x512 maskable']);
    await context.setOffline(true);
    await page.reload();
    await ready(page);
    await shown(page, 'Splash.title').waitFor();
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('keyboard and back key', () => {
  test('a popup holds the keyboard; Escape and the history back are the back key', async () => {
    const { context, page, problems } = await phone(browser);
    await page.goto(server.url + FAST);
    await ready(page);
    await shown(page, 'Idimascrit.PanelIdioma').waitFor({ timeout: 20000 });
    // The first start's share hint comes over everything; the keyboard closes it.
    await shown(page, 'AutoDestro.Destruir').waitFor({ timeout: 4000 });
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement?.dataset.name), 'AutoDestro.Destruir');
    await page.keyboard.press('Enter');
    await page.locator(byName('shareTutodIni.backgrounTutoShared')).waitFor({ state: 'detached' });
    // Tab goes into the language popup, and the menu behind it cannot be reached.
    await page.keyboard.press('Tab');
    const focused = () => page.evaluate(() => document.activeElement?.dataset.name ?? null);
    assert.match(await focused(), /^Idimascrit\./);
    for (let i = 0; i < 5; i++) {
      await page.keyboard.press('Tab');
      const name = await focused();
      assert.ok(name === null || name.startsWith('Idimascrit.'), `focus escaped the popup to ${name}`);
    }
    await page.locator(byName('Idimascrit.PanelIdioma.close')).focus();
    await page.keyboard.press('Enter');
    await page.locator(byName('Idimascrit.PanelIdioma')).waitFor({ state: 'hidden' });
    // The back key on the menu asks whether to leave.
    await page.keyboard.press('Escape');
    await shown(page, 'FuncioButt.salirPanel').waitFor();
    await closePanel(page, 'FuncioButt.salirPanel');
    await page.goBack();
    await shown(page, 'FuncioButt.salirPanel').waitFor();
    assert.equal(new URL(page.url()).search, FAST);
    assert.deepEqual(problems, []);
    await context.close();
  });
});
