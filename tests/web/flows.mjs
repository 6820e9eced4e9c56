// The flows the browser tests share: reaching the menu past its first-run hints, the
// roster, the settings, starting a game and playing it to its end, all by taps.
import assert from 'node:assert/strict';

import { deflateRawSync } from 'node:zlib';

import { byName, ready, tap, touch } from './harness.mjs';

// The game 20 times faster with a fixed seed: a turn's 15 s wait takes well under a second.
export const FAST = '?speed=20&seed=7';

// The phones every screen must work on, and the game's twelve languages.
export const SIZES = [
  { width: 320, height: 568 },
  { width: 390, height: 844 },
  { width: 844, height: 390 },
];
export const LOCALES = ['en-US', 'es-ES', 'pt-BR', 'fr-FR', 'it-IT', 'id-ID', 'ru-RU', 'de-DE', 'tr-TR', 'pl-PL',
  'ja-JP', 'ar-EG'];


// A phone held sideways is asked to turn upright (the game is made for it upright): the page
// opens at `size`; held sideways, `look('turn your phone')` sees that view, and the phone is
// then turned upright for the rest of the journey.
export const sideways = (size) => size.width > size.height;
export async function turnUpright(page, url, size, look) {
  if (!sideways(size)) return;
  await page.goto(url);
  await ready(page);
  await page.locator('#turn').waitFor({ state: 'visible' });
  await look('turn your phone');
  await page.setViewportSize({ width: size.height, height: size.width });
}

export const shown = (page, name) => page.locator(byName(name)).locator('visible=true').first();
export async function isShown(page, name) {
  return (await page.locator(byName(name)).locator('visible=true').count()) > 0;
}

// Taps the button `name` if it shows within `timeout` ms: the game's one-off hints come
// on their own timers (the share hint 8 s after the first menu start, the rules panel's
// close button 3 s into a game's first starts).
export async function dismissIfShown(page, name, timeout = 4000, before = null) {
  try {
    await shown(page, name).waitFor({ timeout });
  } catch {
    return false;
  }
  if (before) await before();
  await tap(page, name);
  return true;
}

export async function dismissRules(page) {
  for (const close of ['tutoDat.reglaS.close', 'tutoDat.reglaC.close']) {
    if (await isShown(page, close.replace(/\.close$/, ''))) await dismissIfShown(page, close);
  }
}

// From a fresh store: the splash hands over to the menu, whose language panel shows once
// (the share hint waits for a finished game; a link's question goes before it). `look(where)`,
// when given, sees it first. A null `url`: the page already loaded.
export async function openMenu(page, url, { look = null } = {}) {
  if (url !== null) await page.goto(url);
  await ready(page);
  await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
  if (!url?.includes('#pack=')) await closeLanguage(page, { look, wait: 1500 });
}

// The first start's language panel: on a page that met a fresh store (see phone()) it is
// waited for, however late it comes, and closed; elsewhere it is closed if it shows within
// `wait` ms. A link's question goes before it, so a test that answers one meets it next.
export async function closeLanguage(page, { look = null, wait = 0 } = {}) {
  const sure = await page.evaluate(() => window.__languageAsked === true);
  if (sure || wait) {
    await shown(page, 'Idimascrit.PanelIdioma').waitFor({ timeout: sure ? 20000 : wait }).catch(() => {});
  }
  if (await isShown(page, 'Idimascrit.PanelIdioma')) {
    if (look) await look('language');
    await tap(page, 'Idimascrit.Ingles');
    if (await isShown(page, 'Idimascrit.PanelIdioma')) await tap(page, 'Idimascrit.PanelIdioma.close');
    await page.locator(byName('Idimascrit.PanelIdioma')).waitFor({ state: 'hidden' });
  }
  if (sure) await page.evaluate(() => { window.__languageAsked = false; });
}

export async function addPlayers(page, names) {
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
export const rosterRows = (page, count) => rowsIn(page, 'Content PlayersBotella', count);

// The entries of the list `container` (the roster, the own list, the couples), once it shows
// `count` rows.
export async function rowsIn(page, container, count) {
  const rows = page.locator(`[data-name="${container}"] > .s-row`);
  await page.waitForFunction(([c, n]) =>
    document.querySelectorAll(`[data-name="${c}"] > .s-row`).length === n, [container, count]);
  return (await rows.allTextContents()).map((r) => r.replace('✕', '').trim());
}

// The bottle game's roster by touch, once its Add waits for a name.
export async function openRoster(page) {
  await touch(page, 'Menu.players');
  await page.locator('button[data-name="playersBottle.addButton"]:enabled').waitFor();
}

// Types into the field `name` by touch, as on a phone keyboard, and presses its Enter.
export async function typeAndEnter(page, name, text) {
  await shown(page, name).tap();
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

export async function closePanel(page, panel) {
  await tap(page, `${panel}.close`);
  await page.locator(byName(panel)).waitFor({ state: 'hidden' });
}

// Settings: `rounds` from the default 10 by the minus button, with or without names.
export async function settle(page, { rounds, names }) {
  await tap(page, 'Menu.settings');
  for (let r = 10; r > rounds; r--) await tap(page, 'setting.RestarRondas');
  await tap(page, names ? 'FuncioButt.OnConNOmbre' : 'FuncioButt.OfSInNombre');
  await assert.doesNotReject(page.waitForFunction((want) =>
    document.querySelector('[data-name="setting.txtNum"]').textContent === String(want), rounds));
  await closePanel(page, 'Settings Panel');
}

// Play on the menu; names typed while the game is set to play without them make it ask
// first, and `names` answers (No by default: the game plays as set).
export async function pressPlay(page, { names = false, look = null } = {}) {
  await tap(page, 'FuncioButt.Play');
  const question = shown(page, 'FuncioButt.preguntaNombres');
  await question.or(shown(page, 'FuncioButt.JugarSuaves')).first().waitFor({ timeout: 15000 });
  if (await question.isVisible()) {
    if (look) {
      await page.waitForTimeout(400);  // it pops in
      await look('names question');
    }
    await tap(page, names ? 'FuncioButt.NombresSi' : 'FuncioButt.NombresNo');
  }
}

export async function startGame(page, { look = null } = {}) {
  await pressPlay(page, { look });
  await tap(page, 'FuncioButt.JugarSuaves');
  await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
  await page.waitForTimeout(200);
  await dismissRules(page);
}

// Spins, picks truth (dare when truth is closed), judges it done and goes on, until
// `endPanel` shows.
export async function playToEnd(page, endPanel, maxTurns = 25) {
  try {
    return await playTurns(page, endPanel, maxTurns);
  } catch (e) {
    const buttons = await page.evaluate(() => [...document.querySelectorAll('#stage button')]
      .filter((b) => b.checkVisibility()).map((b) => `${b.dataset.name}${b.disabled ? ' (disabled)' : ''}`));
    e.message += `\nturn ${page.turn}; shown buttons: ${buttons.join(', ')}`;
    throw e;
  }
}

export async function playTurns(page, endPanel, maxTurns) {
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

// A list's link fragment ("pack=…") as another phone's game makes it: version 1, the counts,
// every entry with its byte length; `version` and `deflate` make the ones a game may meet.
export function packFragment(truths, dares, { version = 1, deflate = false } = {}) {
  const varint = (n) => {
    const out = [];
    while (n >= 0x80) { out.push((n & 0x7f) | 0x80); n >>>= 7; }
    out.push(n);
    return out;
  };
  const body = [...varint(truths.length), ...varint(dares.length)];
  for (const e of [...truths, ...dares]) {
    const bytes = Buffer.from(e, 'utf8');
    body.push(...varint(bytes.length), ...bytes);
  }
  const rest = deflate ? deflateRawSync(Buffer.from(body)) : Buffer.from(body);
  return `pack=${Buffer.concat([Buffer.from([version | (deflate ? 0x80 : 0)]), rest]).toString('base64url')}`;
}

// Every shown control has a name that a screen reader can read.
export async function unnamedControls(page) {
  return page.evaluate(() => [...document.querySelectorAll('#stage button, #stage input, #stage textarea')]
    .filter((el) => el.checkVisibility())
    .filter((el) => !(el.getAttribute('aria-label') || el.textContent).trim())
    .map((el) => el.dataset.name));
}


// Visits, by taps, the menu with its first-run hints, each of its panels, a named game of
// five rounds from its first turn to the standings (with the question before leaving it and,
// after a reload in its middle, the offer to continue it), and a game without names to its end,
// calling `look(where)` at each. The roster holds a long name, as groups type them.
export async function visitEveryPanel(page, url, look) {
  await openMenu(page, url, { look });
  await look('menu');
  await tap(page, 'Menu.players');
  await shown(page, 'Players Panel.namesOff').waitFor();
  await look('players');
  await page.locator('button[data-name="playersBottle.addButton"]:enabled').waitFor();
  for (const name of ['Maximiliana Fernández', 'Bea']) await typeAndEnter(page, 'playersBottle.inputPlayers', name);
  await rosterRows(page, 2);
  await tap(page, 'Players Panel.withNames');
  await look('players, names on');
  await closePanel(page, 'Players Panel');
  await tap(page, 'Menu.settings');
  for (let r = 10; r > 5; r--) await tap(page, 'setting.RestarRondas');
  await look('settings');
  await closePanel(page, 'Settings Panel');
  await tap(page, 'Menu.feedback');
  await look('feedback');
  await tap(page, 'Feedback Panel.privacy');
  await look('privacy');
  await closePanel(page, 'Privacy Panel');
  await closePanel(page, 'Feedback Panel');
  await tap(page, 'FuncioButt.Play');
  await look('modes');
  await tap(page, 'FuncioButt.Añadir');
  await shown(page, 'AddVoR.inputReto').waitFor();
  await look('own list');
  await typeAndEnter(page, 'AddVoR.inputVerdad', '¿Cuál fue el peor regalo que te han hecho en un cumpleaños y qué hiciste con él?');
  await typeAndEnter(page, 'AddVoR.inputReto', 'Baila');
  await tap(page, 'CompartirLista.Compartir');
  await page.locator(`${byName('CompartirLista.code')} canvas`).waitFor();
  await look('share list');
  await closePanel(page, 'CompartirLista.panel');
  // The same phone opened with another group's link, its entries as long as a link takes.
  const long = 'Cuenta con todo detalle la historia más vergonzosa que te haya pasado en una cita, sin saltarte nada, y deja que el grupo te pregunte.';
  await page.evaluate((f) => { location.hash = f; }, packFragment([long, 'Una verdad', 'Otra'], [long, 'Un reto', 'Otro reto']));
  await shown(page, 'ImportarLista.panel').waitFor();
  await look('import list');
  await tap(page, 'ImportarLista.Cancelar');
  await page.evaluate((f) => { location.hash = f; }, packFragment(['x'], [], { version: 9 }));
  await shown(page, 'ImportarLista.ok').waitFor();
  await look('bad link');
  await tap(page, 'ImportarLista.ok');
  await visitListEditors(page, look);
  await tap(page, 'NumeroVoR.close');
  await tap(page, 'FuncioButt.ModSelectionParejasdoButton');
  await shown(page, 'Couples Panel').waitFor();
  await look('couples roster');
  await visitCouplesEditors(page, look);
  // A couples round up to its choice, and back to the menu.
  await tap(page, 'AddMyH.playButton');
  await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '3', null, { timeout: 20000 });
  await tap(page, 'Game2.Inibutton', { timeout: 20000 });
  await shown(page, 'VoRPanel.truth').waitFor({ timeout: 30000 });
  await page.waitForTimeout(400);
  await look('couples round');
  await tap(page, 'Salir');
  await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '1', null, { timeout: 20000 });
  await tap(page, 'FuncioButt.Play');
  await tap(page, 'FuncioButt.JugarSuaves');
  await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
  await page.locator('.s-rules').locator('visible=true').first().waitFor({ timeout: 5000 }).catch(() => {});
  await page.waitForTimeout(400);
  await look('game');
  await dismissRules(page);
  await tap(page, 'ObjGiro.Reinten', { timeout: 30000 });
  await page.locator('button[data-handler~="ObjGiro.ElegirReto"]').locator('visible=true').first().waitFor({ timeout: 30000 });
  await page.evaluate(() => { window.pelunix.speed = 1; });
  await look('countdown');
  await tap(page, 'ObjGiro.ElegirReto');
  await page.locator('button[data-handler~="ObjGiro.RetoCumplido"]').locator('visible=true').first().waitFor({ timeout: 30000 });
  await look('prompt');
  // Where the phone has a voice, the card reads its prompt and says so.
  if (await isShown(page, 'ObjGiro.panelRet.leer')) {
    await tap(page, 'ObjGiro.panelRet.leer');
    await shown(page, 'ObjGiro.panelRet.lectura').waitFor();
    await look('prompt read aloud');
  }
  await tap(page, 'ObjGiro.RetoCumplido');
  await tap(page, 'ObjGiro.ActivarAgitar', { timeout: 30000 });
  // A verdict given: the Menu button asks before the game is left.
  await tap(page, 'GetData.SalirButton');
  await shown(page, 'SalirPartida.panel').waitFor();
  await page.waitForTimeout(400);  // it pops in
  await look('leave question');
  await closePanel(page, 'SalirPartida.panel');
  // A reload in the middle of it: the menu offers to go on.
  await page.reload();
  await shown(page, 'ContinuarPartida.panel').waitFor({ timeout: 30000 });
  await page.waitForTimeout(400);
  await look('continue question');
  await tap(page, 'ContinuarPartida.Si');
  await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
  await page.waitForTimeout(200);
  await dismissRules(page);
  await playToEnd(page, 'finRondas.panelFinrondasCon');
  await page.waitForTimeout(600);
  await look('standings');
  // Without names: back to the menu (where, after this first finished game, the share hint
  // comes), names off, the same mode to its end.
  await tap(page, 'panelFinrondasCon.menu');
  await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
  await dismissIfShown(page, 'AutoDestro.Destruir', 4000, async () => {
    await page.waitForTimeout(400);  // it pops in
    await look('share hint');
  });
  await tap(page, 'Menu.settings');
  await tap(page, 'FuncioButt.OfSInNombre');
  await closePanel(page, 'Settings Panel');
  await startGame(page, { look });
  // A first turn judged not done: the banner says the group picks a forfeit.
  await tap(page, 'ObjGiro.Reinten', { timeout: 30000 });
  await page.locator('button[data-handler~="ObjGiro.ElegirReto"]').locator('visible=true').first().waitFor({ timeout: 30000 });
  await tap(page, 'ObjGiro.ElegirReto');
  await tap(page, 'No cumplido Reto', { timeout: 30000 });
  await shown(page, 'ObjGiro.losePanel').waitFor({ timeout: 5000 });
  await page.waitForTimeout(300);
  await look('not done banner');
  await tap(page, 'ObjGiro.ActivarAgitar', { timeout: 30000 });
  await playToEnd(page, 'finRondas.panelFinrondasSin');
  await page.waitForTimeout(600);
  await look('game over');
}

// From the truths-and-dares panel: the quick add with an entry on each side of its switch,
// and the set list's dare page and truth page. Back on the panel afterwards.
export async function visitListEditors(page, look = async () => {}) {
  await tap(page, 'NumeroVoR.quickAdd');
  await shown(page, 'AñadirVoR.inputext').waitFor();
  await typeAndEnter(page, 'AñadirVoR.inputext', 'Tell us your most awkward moment at school');
  await tap(page, 'AñadirVoR.CambiarAReto');
  await typeAndEnter(page, 'AñadirVoR.inputext', 'Sing');
  await look('quick add');
  await closePanel(page, 'Quick Panel');
  await tap(page, 'NumeroVoR.setList');
  await shown(page, 'InputData.iR1').waitFor();
  await tap(page, 'InputData.MasRetos');
  await tap(page, 'InputData.GenerarLisVoR');
  await look('set list, dares');
  await shown(page, 'InputData.iR1').tap();
  await page.keyboard.type('Dance');
  await shown(page, 'InputData.iR2').tap();
  await page.keyboard.type('Jump');
  await tap(page, 'InputData.AñadirRetos');
  await shown(page, 'InputData.iV1').waitFor();
  await look('set list, truths');
  await closePanel(page, 'InputData Panel');
}

// From the couples roster: its quick add, and the name slots with their presets page.
export async function visitCouplesEditors(page, look = async () => {}) {
  await tap(page, 'Couples Panel.quickAdd');
  await shown(page, 'AñadirHyM.inputextHyM').waitFor();
  await typeAndEnter(page, 'AñadirHyM.inputextHyM', 'Maximiliana');
  await look('couples quick add');
  await closePanel(page, 'Couples Quick Panel');
  await tap(page, 'Couples Panel.slots');
  await shown(page, 'InputPareja.M1').waitFor();
  await look('name slots');
  for (const slot of ['M1', 'M2', 'M3', 'H1', 'H2', 'H3']) {
    const field = shown(page, `InputPareja.${slot}`);
    // Filled in place: sideways, a focused field moves the stage while the next tap lands.
    if (!(await field.inputValue())) await field.fill(`${slot} name`);
  }
  await tap(page, 'InputPareja.AñadirMujeresHombres');
  await shown(page, 'InputPareja.iRP1').waitFor();
  await look('couple presets');
  await closePanel(page, 'InputPareja Panel');
}
