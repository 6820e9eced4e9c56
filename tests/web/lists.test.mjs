// Lists that keep their word, by touch on phones: what the set list saves is played from the
// own list; a shared list travels without the quick add's numbers; a name of blanks, a name
// the roster has and a sixteenth player are refused with a word; names typed while the game
// is set to play without them make Play ask first.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, closeLanguage, closePanel, dismissRules, openMenu, openRoster, rowsIn, shown, typeAndEnter } from './flows.mjs';
import { byName, phone, siteAndBrowser, touch } from './harness.mjs';

const site = siteAndBrowser();
const SMALL = { viewport: { width: 320, height: 568 } };

// Types into the field by touch and presses the phone keyboard's Enter.
const enter = typeAndEnter;
// Types into the field by touch, without Enter.
async function write(page, field, text) {
  await shown(page, field).tap();
  await page.keyboard.type(text);
}
// The message the game shows for a moment, once it shows `text`.
const toastSays = (page, text) => page.waitForFunction((t) => {
  const el = document.getElementById('toast');
  return el.classList.contains('show') && el.textContent === t;
}, text, { timeout: 5000 });

async function openOwnList(page) {
  await touch(page, 'FuncioButt.Play');
  await touch(page, 'FuncioButt.Añadir');
  await shown(page, 'AddVoR.inputReto').waitFor();
}

describe('lists that keep their word, by touch', () => {
  test('what the set list saves joins the own list, is said, and is played', async () => {
    const { context, page, problems } = await phone(site.browser, { ...SMALL, locale: 'de-DE' });
    try {
      await openMenu(page, site.server.url + FAST);
      await openOwnList(page);
      await touch(page, 'NumeroVoR.setList');
      await shown(page, 'InputData.iR1').waitFor();
      await write(page, 'InputData.iR1', 'Imitiere einen Dinosaurier');
      await touch(page, 'InputData.AñadirRetos');
      await toastSays(page, '1 zu deiner Liste hinzugefügt.');
      await shown(page, 'InputData.iV1').waitFor();
      await write(page, 'InputData.iV1', 'Was war dein erster Schwarm?');
      await touch(page, 'InputData.AñdirVerdades');
      await toastSays(page, '1 zu deiner Liste hinzugefügt.');
      await shown(page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
      await openOwnList(page);
      assert.deepEqual(await rowsIn(page, 'Content Ui Retos', 2),
        ['Was war dein erster Schwarm?', 'Imitiere einen Dinosaurier']);
      // Saving the same slots again adds nothing and says so.
      await touch(page, 'NumeroVoR.setList');
      await shown(page, 'InputData.iR1').waitFor();
      await page.waitForFunction(() =>
        document.querySelector('[data-name="InputData.iR1"]').value === 'Imitiere einen Dinosaurier');
      await touch(page, 'InputData.AñadirRetos');
      await toastSays(page, 'Alle stehen schon in deiner Liste.');
      await closePanel(page, 'InputData Panel');
      assert.equal((await rowsIn(page, 'Content Ui Retos', 2)).length, 2);
      // A second truth and dare of its own, and the own-list game draws from the four.
      await enter(page, 'AddVoR.inputVerdad', 'Wen würdest du anrufen?');
      await enter(page, 'AddVoR.inputReto', 'Sing ein Lied');
      await rowsIn(page, 'Content Ui Retos', 4);
      await touch(page, 'FuncioButt.AñadirJugar');
      await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
      await page.waitForTimeout(200);
      await dismissRules(page);
      await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
      await touch(page, 'ObjGiro.ElegirReto', { timeout: 30000 });
      const dare = (await shown(page, 'GetData.Reto').textContent()).trim();
      assert.ok(['Imitiere einen Dinosaurier', 'Sing ein Lied'].includes(dare), dare);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('a shared list carries each entry without the quick add number, and lands clean', async () => {
    const a = await phone(site.browser);
    const b = await phone(site.browser, { ...SMALL, locale: 'ru-RU' });
    try {
      await openMenu(a.page, site.server.url + FAST);
      await openOwnList(a.page);
      await touch(a.page, 'NumeroVoR.quickAdd');
      await enter(a.page, 'AñadirVoR.inputext', 'What is your worst date?');
      await touch(a.page, 'Button Change Reto');
      await enter(a.page, 'AñadirVoR.inputext', 'Do ten squats');
      // The quick add keeps its numbered form on this phone.
      await a.page.waitForFunction(() =>
        document.querySelector('[data-name="AñadirVoR.showTxt"]').textContent.includes('1.- Do ten squats'));
      await closePanel(a.page, 'Quick Panel');
      await touch(a.page, 'CompartirLista.Compartir');
      const code = a.page.locator(byName('CompartirLista.code'));
      await code.locator('canvas').waitFor();
      const fragment = (await code.getAttribute('data-link')).split('#')[1];

      await openMenu(b.page, `${site.server.url}${FAST}#${fragment}`);
      await shown(b.page, 'ImportarLista.panel').waitFor();
      const preview = async (name) => (await shown(b.page, name).textContent()).trim();
      assert.equal(await preview('ImportarLista.vista[0]'), 'What is your worst date?');
      assert.equal(await preview('ImportarLista.vista[1]'), 'Do ten squats');
      await touch(b.page, 'ImportarLista.Agregar');
      await b.page.locator(byName('ImportarLista.panel')).waitFor({ state: 'hidden' });
      await closeLanguage(b.page, { wait: 3000 });  // its turn comes after the link's question
      await openOwnList(b.page);
      assert.deepEqual(await rowsIn(b.page, 'Content Ui Retos', 2), ['What is your worst date?', 'Do ten squats']);
      assert.deepEqual([...a.problems, ...b.problems], []);
    } finally {
      await a.context.close();
      await b.context.close();
    }
  });

  test('blank, repeated and sixteenth names are refused with a word, on the roster and each couples side', async () => {
    const { context, page, problems } = await phone(site.browser, { ...SMALL, locale: 'de-DE' });
    try {
      await openMenu(page, site.server.url + FAST);
      await openRoster(page);
      await enter(page, 'playersBottle.inputPlayers', 'Anna');
      await rowsIn(page, 'Content PlayersBotella', 1);
      await enter(page, 'playersBottle.inputPlayers', '   ');
      await toastSays(page, 'Schreib einen Namen, nicht nur Leerzeichen.');
      await shown(page, 'playersBottle.inputPlayers').fill('');
      await write(page, 'playersBottle.inputPlayers', 'ánna');
      await touch(page, 'playersBottle.addButton');
      await toastSays(page, 'Dieser Name steht schon in der Liste.');
      assert.deepEqual(await rowsIn(page, 'Content PlayersBotella', 1), ['Anna']);
      await shown(page, 'playersBottle.inputPlayers').fill('');
      for (let n = 2; n <= 15; n++) await enter(page, 'playersBottle.inputPlayers', `Spieler ${n}`);
      await rowsIn(page, 'Content PlayersBotella', 15);
      await enter(page, 'playersBottle.inputPlayers', 'Sechzehn');
      await toastSays(page, 'Die Liste ist voll: höchstens 15 Spieler.');
      await page.waitForTimeout(1000);
      await touch(page, 'playersBottle.addButton');
      await toastSays(page, 'Die Liste ist voll: höchstens 15 Spieler.');
      assert.equal((await rowsIn(page, 'Content PlayersBotella', 15)).length, 15);
      await closePanel(page, 'Players Panel');

      await touch(page, 'FuncioButt.Play');
      await page.waitForTimeout(300);
      if (await shown(page, 'FuncioButt.preguntaNombres').isVisible()) await touch(page, 'FuncioButt.NombresNo');
      await touch(page, 'FuncioButt.ModSelectionParejasdoButton');
      await shown(page, 'Couples Panel').waitFor();
      await enter(page, 'AddMyH.inputM', 'Zoë');
      await enter(page, 'AddMyH.inputH', 'Zoe');  // the other side may have the same name
      await rowsIn(page, 'Content Ui Parejas', 2);
      await enter(page, 'AddMyH.inputM', 'ZOE');
      await toastSays(page, 'Dieser Name steht schon in der Liste.');
      await shown(page, 'AddMyH.inputH').fill('');
      await enter(page, 'AddMyH.inputH', '  ');
      await toastSays(page, 'Schreib einen Namen, nicht nur Leerzeichen.');
      assert.deepEqual(await rowsIn(page, 'Content Ui Parejas', 2), ['Zoë', 'Zoe']);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('names typed while the game plays without them: Play asks once, and Yes plays with them', async () => {
    const { context, page, problems } = await phone(site.browser, { ...SMALL, locale: 'ru-RU' });
    try {
      await openMenu(page, site.server.url + FAST);
      await openRoster(page);
      for (const n of ['Аня', 'Борис', 'Вера']) await enter(page, 'playersBottle.inputPlayers', n);
      await rowsIn(page, 'Content PlayersBotella', 3);
      await touch(page, 'playersBottle.playButton');
      await shown(page, 'FuncioButt.preguntaNombres').waitFor();
      assert.equal((await shown(page, 'preguntaNombres.title').textContent()).trim(), 'Играть с этими именами?');
      await touch(page, 'FuncioButt.NombresSi');
      await touch(page, 'FuncioButt.JugarCaliente');
      await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
      await page.waitForTimeout(200);
      await dismissRules(page);
      // With names: the seats carry them.
      await page.waitForFunction(() => [...document.querySelectorAll('.s-seat-name')]
        .filter((s) => s.checkVisibility()).map((s) => s.textContent).join(',').includes('Борис'));
      assert.equal(await page.evaluate(() => localStorage.getItem('pelunix:conName')), 'i:1');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
