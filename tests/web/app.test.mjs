// The web app in Chromium on a phone-sized touch screen, played by taps alone. The game
// runs 20 times faster (?speed=20: twenty engine frames per frame's worth of real time), so
// a turn's 15 s wait and its countdown take well under a second.
//   node --test tests/web/          (after building dist/ and tools/serve; see README)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import {
  FAST, addPlayers, closePanel, dismissIfShown, dismissRules, isShown, openMenu, playToEnd, rosterRows, settle,
  shown, startGame, unnamedControls,
} from './flows.mjs';
import { ROOT, SERVE_BIN, byName, phone, ready, siteAndBrowser, tap } from './harness.mjs';

// The reports this run's feedback form sends, in a file of its own.
const work = mkdtempSync(join(tmpdir(), 'pelunix-app-'));
const reports = join(work, 'feedback.sqlite');
const site = siteAndBrowser({ args: ['--feedback', reports] });
after(() => rmSync(work, { recursive: true, force: true }));

describe('feedback', () => {
  test('reaches the server that serves the game, and an empty message is not sent', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await tap(page, 'Menu.feedback');
    await shown(page, 'Reporte.Enviar').waitFor();
    await tap(page, 'Reporte.Enviar');
    await shown(page, 'Reporte.faltaMensaje').waitFor();
    assert.equal(await isShown(page, 'Reporte.enviadoPanel'), false, 'an empty message is not thanked for');
    await shown(page, 'Reporte.correo').tap();
    await page.keyboard.type('ana@mail.com');
    await shown(page, 'Reporte.descirpcion').tap();
    await page.keyboard.type('Más retos & verdades = 1, por favor');
    await tap(page, 'Reporte.Enviar');
    await shown(page, 'Reporte.enviadoPanel').waitFor();
    assert.equal(await isShown(page, 'Reporte.faltaMensaje'), false);
    const listed = async () => execFileSync(SERVE_BIN, ['--list-feedback', reports], { encoding: 'utf8' })
      .split('\n').filter(Boolean).map((l) => JSON.parse(l));
    let rows = [];
    for (let i = 0; i < 50 && rows.length === 0; i++) {
      rows = await listed();
      if (!rows.length) await page.waitForTimeout(100);
    }
    assert.equal(rows.length, 1, 'one report, the empty press sent nothing');
    assert.equal(rows[0].email, 'ana@mail.com');
    assert.equal(rows[0].message, 'Más retos & verdades = 1, por favor');
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('feedback answers', () => {
  // The site's answer reaches the game: a refusal is told in the player's language and keeps
  // the texts, a lost connection too, and only an arrived report is thanked for and clears the
  // form.
  test('a refused or lost report is never thanked for', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'de-DE' });
    const answers = [{ status: 429 }, { status: 503, headers: { 'Retry-After': '60' } }, 'abort', { status: 204 }];
    const sent = [];
    await page.route('**/feedback', (route) => {
      sent.push(route.request().postData());
      const a = answers.shift();
      return a === 'abort' ? route.abort('internetdisconnected') : route.fulfill(a);
    });
    await openMenu(page, site.server.url + FAST);
    await tap(page, 'Menu.feedback');
    await shown(page, 'Reporte.correo').tap();
    await page.keyboard.type('keine-adresse');
    await shown(page, 'Reporte.descirpcion').tap();
    await page.keyboard.type('Mehr Pflichten');
    await tap(page, 'Reporte.Enviar');
    await shown(page, 'Reporte.correoMalo').waitFor();
    assert.equal(sent.length, 0, 'an e-mail that is no address is pointed out before sending');
    await shown(page, 'Reporte.correo').fill('');
    for (const line of ['Reporte.demasiados', 'Reporte.ocupado', 'Reporte.sinRed']) {
      await tap(page, 'Reporte.Enviar');
      await shown(page, line).waitFor();
      assert.equal(await isShown(page, 'Reporte.enviadoPanel'), false, `${line}: not thanked for`);
      assert.equal(await shown(page, 'Reporte.descirpcion').inputValue(), 'Mehr Pflichten', 'the text is kept');
    }
    assert.match(await shown(page, 'Reporte.sinRed').textContent(), /^Nicht gesendet/);
    await tap(page, 'Reporte.Enviar');
    await shown(page, 'Reporte.enviadoPanel').waitFor();
    assert.equal(await page.locator(byName('Reporte.descirpcion')).inputValue(), '', 'cleared once thanked');
    assert.deepEqual(sent, Array(4).fill('=&=Mehr+Pflichten'));
    // The browser itself logs each refused or lost request.
    assert.deepEqual(problems.filter((p) => !/Failed to load resource/.test(p)), []);
    await context.close();
  });
});

describe('bottle game by taps alone', () => {
  test('three named players, five rounds, to the standings', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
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
    // (it empties for one frame before each new announcement, so that the same words are
    // read again).
    await assert.doesNotReject(page.waitForFunction(() => document.getElementById('live').textContent.length > 0));
    // The bottle's stop, the buttons' clicks and the drawn prompts' reveal were heard.
    const heard = new Set(await page.evaluate(() => window.pelunix.sounds.played.map(([clip]) => clip)));
    for (const clip of ['stop', 'click', 'reveal']) assert.ok(heard.has(clip), `no ${clip} sound`);
    // The one element whose turns the view eases is the bottle.
    assert.deepEqual(await page.locator('.bottle').evaluateAll((els) => els.map((e) => e.dataset.name)),
      ['Botella Principal 2']);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('without names the game reaches its end panel (with reduced motion)', async () => {
    const { context, page, problems } = await phone(site.browser, { reducedMotion: 'reduce' });
    await openMenu(page, site.server.url + FAST);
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
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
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
    const { context, page, problems } = await phone(site.browser);
    const evil = '<img src=x onerror=alert(1)>';
    await page.addInitScript(() => { window.alert = () => { window.__alerted = true; }; });
    await openMenu(page, site.server.url + FAST);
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
  test('is told to the player, undoes the frame that did not fit and stores it once there is room', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await addPlayers(page, ['Ana']);
    await page.waitForFunction(() => localStorage.getItem('pelunix:j1') === 's:Ana');
    // Only the new name is refused: the mark and the count of the same frame fit.
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      window.roomAgain = () => { Storage.prototype.setItem = setItem; };
      Storage.prototype.setItem = function (key, value) {
        if (key === 'pelunix:j2') throw new DOMException('full', 'QuotaExceededError');
        return setItem.call(this, key, value);
      };
    });
    await shown(page, 'playersBottle.inputPlayers').fill('Bea');
    await tap(page, 'playersBottle.AñadirPLayersBotella');
    await page.locator('#toast.show').waitFor();
    assert.equal((await page.locator('#toast').textContent()).trim(), 'Not saved yet: the game will try again.');
    const stored = () => page.evaluate(() => ['j1', 'j2', 'j3', 'playerb', 'playercount']
      .map((k) => localStorage.getItem(`pelunix:${k}`)));
    assert.deepEqual(await stored(), ['s:Ana', null, null, 'i:1', 'i:1']);
    // Room again: the next add stores the waiting name with it, in order.
    await page.evaluate(() => window.roomAgain());
    await shown(page, 'playersBottle.inputPlayers').fill('Cy');
    await tap(page, 'playersBottle.AñadirPLayersBotella');
    assert.deepEqual(await stored(), ['s:Ana', 's:Bea', 's:Cy', 'i:3', 'i:3']);
    await page.reload();
    await ready(page);
    await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
    await tap(page, 'Menu.players');
    assert.deepEqual(await rosterRows(page, 3), ['Ana', 'Bea', 'Cy']);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('stored text from outside the game', () => {
  // Values such as another tool (or a long-lived bug) might leave: the game still starts,
  // every time, and shows what it can.
  test('a value longer than the stack loads or is dropped, never fatal', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await page.evaluate(() => {
      localStorage.setItem('pelunix:j1', `s:${'x'.repeat(300000)}`);  // no input makes this
      localStorage.setItem('pelunix:j2', 's:Bea');
      localStorage.setItem('pelunix:V1', `s:${'v'.repeat(60000)}`);   // long, but the game's
      localStorage.setItem('pelunix:countVreal', 'i:1');
      localStorage.setItem('pelunix:playerb', 'i:2');
    });
    for (let run = 0; run < 2; run++) {
      await page.reload();
      await ready(page);
      await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
    }
    await tap(page, 'Menu.players');
    assert.deepEqual(await rosterRows(page, 1), ['Bea']);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('a lone surrogate and a NUL are kept as text, neither eats the text around it', async () => {
    const { context, page, problems } = await phone(site.browser);
    await openMenu(page, site.server.url + FAST);
    await tap(page, 'Menu.players');
    await shown(page, 'playersBottle.inputPlayers').fill('A\uD800B\u0000C');
    await tap(page, 'playersBottle.AñadirPLayersBotella');
    await page.waitForFunction(() => localStorage.getItem('pelunix:j1') !== null);
    assert.equal(await page.evaluate(() => localStorage.getItem('pelunix:j1')), 's:A\uFFFDB\u0000C');
    assert.deepEqual(await rosterRows(page, 1), ['A\uFFFDB\u0000C']);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('installable and offline', () => {
  test('after a first visit the game loads offline', async () => {
    const { context, page, problems } = await phone(site.browser);
    await page.goto(site.server.url);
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
    // The language's prompts, fetched before the worker ran, are kept by it too.
    await cached(page, ['content/en.txt']);
    await context.setOffline(true);
    await page.reload();
    await ready(page);
    await shown(page, 'Splash.title').waitFor();
    assert.deepEqual(problems, []);
    await context.close();
  });

  // A phone downloads its own language's packs and no other; the page speaks that language.
  for (const { locale, code, dir, play } of [
    { locale: 'de-DE', code: 'de', dir: 'ltr', play: 'Spielen' },
    { locale: 'ja-JP', code: 'ja', dir: 'ltr' },
    { locale: 'ar-EG', code: 'ar', dir: 'rtl' },
  ]) {
    test(`a ${locale} phone loads its own language's content only`, async () => {
      const { context, page, problems } = await phone(site.browser, { locale });
      const packs = [];
      page.on('request', (r) => { if (r.url().includes('/content/')) packs.push(new URL(r.url()).pathname); });
      await openMenu(page, site.server.url + FAST);
      if (play) assert.equal(await page.locator(byName('FuncioButt.Play')).locator('visible=true').first().textContent(), play);
      // Its interface texts beside the module, its prompts after the first frame; no English.
      assert.deepEqual([...new Set(packs)], [`/content/${code}.texts.txt`, `/content/${code}.txt`]);
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]), [code, dir]);
      // A dare shows in a game.
      await startGame(page);
      await tap(page, 'ObjGiro.Reinten', { timeout: 30000 });
      await page.evaluate(() => { window.pelunix.speed = 1; });
      await tap(page, 'ObjGiro.ElegirReto', { timeout: 30000 });
      assert.ok((await shown(page, 'GetData.Reto').textContent()).trim().length > 0, 'a dare shows');
      assert.deepEqual(problems, []);
      await context.close();
    });
  }

  test('a language outside the twelve is English, left to right, with no packs to load', async () => {
    // Mapudungun: its code begins as Arabic's does.
    const { context, page, problems } = await phone(site.browser, { locale: 'arn-CL' });
    const packs = [];
    page.on('request', (r) => { if (r.url().includes('/content/')) packs.push(new URL(r.url()).pathname); });
    await openMenu(page, site.server.url + FAST);
    assert.equal(await page.locator(byName('FuncioButt.Play')).locator('visible=true').first().textContent(), 'Play');
    assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]), ['en', 'ltr']);
    assert.deepEqual(packs, []);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

// Waits until the offline cache holds every one of `files` (waitForFunction would take the
// promise of an async check for a yes).
async function cached(page, files) {
  for (let i = 0; i < 300; i++) {
    if (await page.evaluate(async (fs) => (await Promise.all(fs.map((f) => caches.match(f)))).every(Boolean), files)) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`${files.join(', ')} not in the offline cache`);
}

// The rows of a German list, to tell a German prompt from any other.
const germanRows = (file) => new Set(readFileSync(join(ROOT, 'data', 'catalogue', file), 'utf8')
  .split('\n').map((r) => r.trim()).filter(Boolean));

// A dare drawn in a bottle game already started.
async function drawDare(page) {
  await tap(page, 'ObjGiro.Reinten', { timeout: 30000 });
  await page.evaluate(() => { window.pelunix.speed = 1; });
  await tap(page, 'ObjGiro.ElegirReto', { timeout: 30000 });
  await page.waitForFunction(() => document.querySelector('[data-name="GetData.Reto"]')?.textContent.trim());
  return (await shown(page, 'GetData.Reto').textContent()).trim();
}

describe('the prompts come after the first frame', () => {
  test('a game asked for before they are in waits for them on the menu', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'de-DE' });
    let release;
    const held = new Promise((ok) => { release = ok; });
    let asked = false;
    await page.route('**/content/de.txt', async (route) => {
      asked = true;
      await held;
      await route.continue();
    });
    await openMenu(page, site.server.url + FAST);
    assert.ok(asked, 'the prompts were asked for');
    await tap(page, 'FuncioButt.Play');
    await tap(page, 'FuncioButt.JugarSuaves');
    // Well past the mode's wait (11 s of game time, half a second here): still the menu.
    await page.waitForTimeout(1500);
    assert.equal(await page.evaluate(() => document.getElementById('stage').dataset.screen), '1');
    release();
    await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
    await page.waitForTimeout(200);
    await dismissRules(page);
    const dare = await drawDare(page);
    assert.ok(germanRows('retosAlemanSuave.txt').has(dare), `a German dare, not "${dare}"`);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test('offline, a reloaded game has its prompts from the offline cache', async () => {
    const { context, page, problems } = await phone(site.browser, { locale: 'de-DE' });
    await page.goto(site.server.url + FAST);
    await ready(page);
    await cached(page, ['content/de.texts.txt', 'content/de.txt']);
    await context.setOffline(true);
    await page.reload();
    await openMenu(page, null);
    assert.equal(await shown(page, 'FuncioButt.Play').textContent(), 'Spielen');
    await startGame(page);
    const dare = await drawDare(page);
    assert.ok(germanRows('retosAlemanSuave.txt').has(dare), `a German dare, not "${dare}"`);
    assert.deepEqual(problems, []);
    await context.close();
  });
});

describe('keyboard and back key', () => {
  test('a popup holds the keyboard; Escape and the history back are the back key', async () => {
    const { context, page, problems } = await phone(site.browser);
    await page.goto(site.server.url + FAST);
    await ready(page);
    await shown(page, 'Idimascrit.PanelIdioma').waitFor({ timeout: 20000 });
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
