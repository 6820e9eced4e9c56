// The page in the scripts of the twelve languages, by touch: on an Arabic phone the page reads
// right to left, a name keeps the direction it was typed in, alone and inside the game's own
// sentences; on a Japanese phone a long prompt wraps inside its card and no line starts with
// a small kana or a closing bracket; a field's limit counts the characters a player sees.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, dismissRules, openMenu, openRoster, pressPlay, rowsIn, shown, typeAndEnter } from './flows.mjs';
import { phone, siteAndBrowser, touch } from './harness.mjs';

const site = siteAndBrowser();
const SMALL = { viewport: { width: 320, height: 568 } };
const FSI = '\u2068';
const PDI = '\u2069';

// The text of the element `name` and the direction it is read in (':dir()', what the browser
// resolved for it, or for its own text element where it has one).
const textAndDirection = (page, name) => page.evaluate((n) => {
  const el = [...document.querySelectorAll(`[data-name="${n}"]`)].find((e) => e.checkVisibility());
  const t = el.querySelector(':scope > .t') || el;
  return { text: el.value ?? t.textContent, dir: t.matches(':dir(rtl)') ? 'rtl' : 'ltr' };
}, name);

// The roster's rows: each name as typed and its direction.
const rosterNames = (page) => page.evaluate(() =>
  [...document.querySelectorAll('[data-name="Content PlayersBotella"] > .s-row > .t')]
    .map((t) => ({ text: t.textContent, dir: t.matches(':dir(rtl)') ? 'rtl' : 'ltr' })));

describe('an Arabic phone', () => {
  test('reads right to left, and a name keeps the direction it was typed in, alone and in a sentence', async () => {
    const { context, page, problems } = await phone(site.browser, { ...SMALL, locale: 'ar-EG' });
    try {
      await openMenu(page, site.server.url + FAST);
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]), ['ar', 'rtl']);
      // The roster: a Latin name and an Arabic one, each in its own direction, in the field
      // while it is typed and on its row.
      await openRoster(page);
      // Empty, the field follows the page: its placeholder and caret at the right.
      assert.deepEqual(await textAndDirection(page, 'playersBottle.inputPlayers'), { text: '', dir: 'rtl' });
      for (const [name, dir] of [['Anna', 'ltr'], ['ليلى', 'rtl']]) {
        await shown(page, 'playersBottle.inputPlayers').tap();
        await page.keyboard.type(name);
        assert.deepEqual(await textAndDirection(page, 'playersBottle.inputPlayers'), { text: name, dir }, `typing ${name}`);
        await page.keyboard.press('Enter');
      }
      await rowsIn(page, 'Content PlayersBotella', 2);
      assert.deepEqual(new Set((await rosterNames(page)).map(JSON.stringify)),
        new Set([{ text: 'Anna', dir: 'ltr' }, { text: 'ليلى', dir: 'rtl' }].map(JSON.stringify)));
      await touch(page, 'Players Panel.close');
      // The couples game composes its prompt around the names: the prompt reads right to
      // left with each name isolated in it, exactly as typed.
      await pressPlay(page);
      await touch(page, 'FuncioButt.ModSelectionParejasdoButton');
      await shown(page, 'Couples Panel').waitFor();
      await typeAndEnter(page, 'AddMyH.inputM', 'Anna');
      await typeAndEnter(page, 'AddMyH.inputH', 'Leo');
      await rowsIn(page, 'Content Ui Parejas', 2);
      await touch(page, 'AddMyH.playButton');
      await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '3', null, { timeout: 20000 });
      await touch(page, 'Game2.Inibutton', { timeout: 20000 });
      await touch(page, 'VoRPanel.truth', { timeout: 30000 });
      await page.waitForFunction(() => document.querySelector('[data-name="Game2.Verdad"]').textContent.trim() !== '');
      const prompt = await textAndDirection(page, 'Game2.Verdad');
      assert.equal(prompt.dir, 'rtl', prompt.text);
      for (const name of ['Anna', 'Leo']) assert.ok(prompt.text.includes(`${FSI}${name}${PDI}`), `${name} isolated in ${JSON.stringify(prompt.text)}`);
      // The names shown alone over the prompt keep theirs.
      const shownNames = await page.evaluate(() => [...document.querySelectorAll('.s-couples-name > .t')]
        .filter((t) => t.checkVisibility() && t.textContent.trim())
        .map((t) => [t.textContent, t.matches(':dir(rtl)') ? 'rtl' : 'ltr']));
      assert.ok(shownNames.length > 0);
      for (const [text, dir] of shownNames) assert.equal(dir, 'ltr', text);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('a name field keeps 30 characters as the player sees them, marks and all', async () => {
    const { context, page, problems } = await phone(site.browser, { ...SMALL, locale: 'ar-EG' });
    try {
      await openMenu(page, site.server.url + FAST);
      await openRoster(page);
      // Each letter carries a fatha: 34 letters of two code points each, typed at once.
      const letter = 'بَ';
      await shown(page, 'playersBottle.inputPlayers').tap();
      await page.keyboard.insertText(letter.repeat(34));
      const kept = await shown(page, 'playersBottle.inputPlayers').inputValue();
      assert.equal(kept, letter.repeat(30));
      await page.keyboard.press('Enter');
      assert.deepEqual(await rowsIn(page, 'Content PlayersBotella', 1), [letter.repeat(30)]);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});

// What may not start a line in Japanese: small kana, the long vowel mark, the iteration marks,
// closing brackets and the punctuation that follows a word.
const NO_LINE_START = /[ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰ-ㇿー々ゝゞヽヾ」』）)】〕〉》］｝、。，．！？・：；]/u;
// Long truths dense with small kana, long vowel marks and brackets (a tongue twister): under
// looser rules most of their lines would start with one.
const LONG_TRUTHS = [
  'しゃっくりしながら「きゃっきゃっ、ちょっとちょっと、びっくりしゅっしゅっ！」って十回言ってみて。ちゃっちゃっとやってね（ジューシーなチーズケーキ、シュッシュッ、キュッキュッ、チョッチョッ）。',
  'ジャッジャッ、ピョッピョッ、キャッキャッ、「チューチュートレイン」ってメニューのジュースとシャーベットを、ちょっとずつショッピングしたあと、ぎゅっぎゅっと抱きしめてみて（しょっぱい顔で）！',
];

describe('a Japanese phone', () => {
  test('wraps a long prompt inside its card, and no line starts with a small kana or a closing bracket', async () => {
    const { context, page, problems } = await phone(site.browser, { ...SMALL, locale: 'ja-JP' });
    try {
      await openMenu(page, site.server.url + FAST);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
      await touch(page, 'FuncioButt.Play');
      await touch(page, 'FuncioButt.Añadir');
      await shown(page, 'AddVoR.inputReto').waitFor();
      for (const truth of LONG_TRUTHS) await typeAndEnter(page, 'AddVoR.inputVerdad', truth);
      for (const dare of ['歌って', '踊って']) await typeAndEnter(page, 'AddVoR.inputReto', dare);
      await rowsIn(page, 'Content Ui Retos', 4);
      await touch(page, 'FuncioButt.AñadirJugar');
      await page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
      await page.waitForTimeout(200);
      await dismissRules(page);
      await touch(page, 'ObjGiro.Reinten', { timeout: 30000 });
      await touch(page, 'ObjGiro.ElegirVerdad', { timeout: 30000 });
      await page.waitForFunction(() => document.querySelector('[data-name="GetData.Verdad"]').textContent.trim() !== '');
      await page.waitForTimeout(300);  // the card pops in and its text is fitted
      const lines = await page.evaluate(() => {
        const box = [...document.querySelectorAll('[data-name="GetData.Verdad"]')].find((e) => e.checkVisibility());
        const t = box.querySelector(':scope > .t');
        const node = t.firstChild;
        const range = document.createRange();
        const starts = [];
        let top = -Infinity;
        let right = -Infinity;
        for (let i = 0; i < node.length; i++) {
          range.setStart(node, i);
          range.setEnd(node, i + 1);
          const r = range.getClientRects()[0];
          if (!r) continue;
          if (r.top > top + r.height / 2) {
            starts.push(node.data[i]);
            top = r.top;
          }
          right = Math.max(right, r.right);
        }
        const b = t.getBoundingClientRect();
        return { text: node.data, starts, right, boxRight: b.right, over: t.scrollWidth - t.clientWidth };
      });
      assert.ok(LONG_TRUTHS.includes(lines.text), lines.text);
      assert.ok(lines.starts.length >= 3, `it wraps: ${lines.starts.length} lines`);
      assert.deepEqual(lines.starts.slice(1).filter((c) => NO_LINE_START.test(c)), [], `line starts ${lines.starts.join(' ')}`);
      assert.ok(lines.over <= 1 && lines.right <= lines.boxRight + 1, `the text runs ${lines.right - lines.boxRight} px past its card`);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
