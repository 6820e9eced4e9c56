// A list passed from one phone to another: shared as a link and its QR code on one, opened on
// the other, added to its list and played; every bad link told apart and shown as text; and,
// once installed, the link opens offline.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { deflateRawSync } from 'node:zlib';

import { FAST, closeLanguage, dismissRules, isShown, openMenu, packFragment, rowsIn, shown, typeAndEnter } from './flows.mjs';
import { ROOT, byName, phone, ready, siteAndBrowser, tap } from './harness.mjs';

const site = siteAndBrowser();
const require = createRequire(join(ROOT, 'web', 'package.json'));
const { scanImageData } = require('@undecaf/zbar-wasm');
const { PNG } = require('pngjs');

// What a barcode reader makes of a picture of the screen: the texts of the codes it finds.
async function readCodes(png) {
  const { data, width, height } = PNG.sync.read(png);
  const found = await scanImageData({ data: new Uint8ClampedArray(data), width, height, colorSpace: 'srgb' });
  return found.map((s) => s.decode());
}

async function openOwnList(page) {
  await tap(page, 'FuncioButt.Play');
  await tap(page, 'FuncioButt.Añadir');
  await shown(page, 'AddVoR.inputReto').waitFor();
}
// The stored truths and dares, once the frame after the last press has written the store.
const storedEntries = async (page) => (await page.waitForTimeout(300), page.evaluate(() => Object.keys(localStorage)
  .filter((k) => /^pelunix:[VR]\d+$/.test(k)).sort().map((k) => `${k.slice(8)}=${localStorage.getItem(k).slice(2)}`)));
const text = async (page, name) => (await shown(page, name).textContent()).trim();

describe('a list passed by link', () => {
  test('shared on one phone, added on another and played there', async () => {
    const a = await phone(site.browser, { permissions: ['clipboard-read', 'clipboard-write'] });
    const b = await phone(site.browser);
    try {
      await openMenu(a.page, site.server.url + FAST);
      await openOwnList(a.page);
      const truths = ['¿Qué harías con un millón?', 'Ёжик или кот?', 'Apa rahasia terbesarmu? 🤫'];
      const dares = ['Imita a un pingüino 🐧', 'Singe wie ein Star'];
      for (const t of truths) await typeAndEnter(a.page, 'AddVoR.inputVerdad', t);
      for (const d of dares) await typeAndEnter(a.page, 'AddVoR.inputReto', d);
      await rowsIn(a.page, 'Content Ui Retos', 5);
      await tap(a.page, 'CompartirLista.Compartir');
      const code = a.page.locator(byName('CompartirLista.code'));
      await code.locator('canvas').waitFor();
      assert.equal(await text(a.page, 'CompartirLista.resumen'), 'Truths: 3 · Dares: 2');
      const link = await code.getAttribute('data-link');
      // The link is the game's own address and the list, nothing else.
      assert.match(link, new RegExp(`^${site.server.url.replace(/[.]/g, '\\.')}#pack=[A-Za-z0-9_-]+$`));
      const [version, level] = (await code.getAttribute('data-qr')).split('-');
      const modules = await code.locator('canvas').evaluate((c) => c.width);
      assert.equal(modules, 4 * Number(version) + 17 + 8);  // the code of that version, with its quiet zone
      assert.equal(level, 'M');
      // A reader gets the link back from a picture of the phone's screen, also one taken at a
      // third of its pixels.
      assert.deepEqual(await readCodes(await a.page.screenshot()), [link]);
      assert.deepEqual(await readCodes(await a.page.screenshot({ scale: 'css' })), [link]);
      // Send link: no share sheet in this browser, so the link goes to the clipboard.
      await tap(a.page, 'CompartirLista.EnviarEnlace');
      await a.page.waitForFunction(() => document.getElementById('toast').classList.contains('show'));
      assert.equal(await a.page.evaluate(() => navigator.clipboard.readText()), link);

      // The other phone opens the link (the test's speed and seed in front of its fragment).
      const fragment = link.split('#')[1];
      await openMenu(b.page, `${site.server.url}${FAST}#${fragment}`);
      await shown(b.page, 'ImportarLista.panel').waitFor();
      assert.equal(await text(b.page, 'ImportarLista.pregunta'), 'Add these truths and dares to your list?');
      assert.equal(await text(b.page, 'ImportarLista.resumen'), 'Truths: 3 · Dares: 2');
      assert.equal(await text(b.page, 'ImportarLista.vista[0]'), truths[0]);
      assert.equal(await text(b.page, 'ImportarLista.mas'), '…and 1 more');
      assert.equal(await b.page.locator(byName('ImportarLista.panel')).getAttribute('role'), 'dialog');
      await tap(b.page, 'ImportarLista.Agregar');
      await closeLanguage(b.page, { wait: 3000 });  // its turn comes after the link's question
      await b.page.locator(byName('ImportarLista.panel')).waitFor({ state: 'hidden' });
      assert.equal(await b.page.evaluate(() => location.hash), '');
      assert.deepEqual(await storedEntries(b.page),
        ['R1=Imita a un pingüino 🐧', 'R2=Singe wie ein Star', ...truths.map((t, i) => `V${i + 1}=${t}`)]);
      await b.page.reload();
      await ready(b.page);
      await shown(b.page, 'FuncioButt.Play').waitFor({ timeout: 20000 });
      await b.page.waitForTimeout(500);
      assert.equal(await isShown(b.page, 'ImportarLista.panel'), false, 'a reload asks again');

      // An own-list game on the other phone draws the added rows.
      await openOwnList(b.page);
      assert.deepEqual(await rowsIn(b.page, 'Content Ui Retos', 5), [...truths, ...dares]);
      await tap(b.page, 'FuncioButt.AñadirJugar');
      await b.page.waitForFunction(() => document.getElementById('stage').dataset.screen === '2', null, { timeout: 20000 });
      await b.page.waitForTimeout(200);
      await dismissRules(b.page);
      await tap(b.page, 'ObjGiro.Reinten', { timeout: 30000 });
      await b.page.evaluate(() => { window.pelunix.speed = 1; });
      await tap(b.page, 'ObjGiro.ElegirReto', { timeout: 30000 });
      await b.page.waitForFunction(() => document.querySelector('[data-name="GetData.Reto"]').textContent.trim() !== '');
      assert.ok(dares.includes(await text(b.page, 'GetData.Reto')));
      assert.deepEqual([...a.problems, ...b.problems], []);
    } finally {
      await a.context.close();
      await b.context.close();
    }
  });

  test('a bad link says what is wrong, shows its text as text and changes nothing', async () => {
    const good = packFragment(['una verdad', 'otra'], ['un reto']);
    const bomb = `pack=${Buffer.concat([Buffer.from([0x81]), deflateRawSync(Buffer.alloc(400000, 0x61))]).toString('base64url')}`;
    const cases = [
      ['damaged', 'pack=<b>nope</b>', "This link is damaged, so its list can't be read. Ask for a new link."],
      ['damaged deflate', `pack=${Buffer.from([0x81, 0xff, 0xff, 0xff]).toString('base64url')}`, "This link is damaged, so its list can't be read. Ask for a new link."],
      ['inflating too far', bomb, "This link is damaged, so its list can't be read. Ask for a new link."],
      ['truncated', good.slice(0, -5), 'This link is cut short and part of its list is missing. Copy the whole link, or scan the code again.'],
      ['201 entries', packFragment(Array(101).fill('t'), Array(100).fill('d'), { deflate: true }), 'This list is too big: a shared list holds at most 200 truths and dares.'],
      ['141 characters', packFragment(['x'.repeat(141)], ['d']), "This list has an entry over 140 characters, which a shared list can't carry."],
      ['garbage', `pack=${Buffer.from([0xc7, 0x13, 0x55, 0x00]).toString('base64url')}`, "This link is damaged, so its list can't be read. Ask for a new link."],
      ['unknown version', packFragment(['t'], ['d'], { version: 2 }), 'This link comes from a newer version of the game. Update the game and open the link again.'],
    ];
    const { context, page, problems } = await phone(site.browser);
    try {
      await openMenu(page, site.server.url + FAST);
      for (const [what, fragment, message] of cases) {
        await page.evaluate((f) => { location.hash = f; }, fragment);
        await shown(page, 'ImportarLista.ok').waitFor();
        assert.equal(await text(page, 'ImportarLista.pregunta'), message, what);
        assert.equal(await isShown(page, 'ImportarLista.Agregar'), false, what);
        await tap(page, 'ImportarLista.ok');
        await page.locator(byName('ImportarLista.panel')).waitFor({ state: 'hidden' });
        assert.equal(await page.evaluate(() => location.hash), '', what);
        assert.deepEqual(await storedEntries(page), [], what);
      }
      // Markup in a list is someone's text: it shows as it was typed and nothing runs.
      const markup = ['<img src=x onerror="window.ran=1">', '<b>bold</b> & <i>co</i>'];
      await page.evaluate((f) => { location.hash = f; }, packFragment(markup, ['<script>window.ran=2</script>'], { deflate: true }));
      await shown(page, 'ImportarLista.Agregar').waitFor();
      assert.equal(await text(page, 'ImportarLista.vista[0]'), markup[0]);
      assert.equal(await text(page, 'ImportarLista.vista[1]'), markup[1]);
      assert.equal(await page.locator('#stage img[src="x"], #stage b, #stage script').count(), 0);
      await tap(page, 'ImportarLista.Agregar');
      await openOwnList(page);
      assert.deepEqual(await rowsIn(page, 'Content Ui Retos', 3), [...markup, '<script>window.ran=2</script>']);
      assert.equal(await page.evaluate(() => window.ran), undefined);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });

  test('once installed, a link opens and adds its list offline', async () => {
    const { context, page, problems } = await phone(site.browser);
    try {
      await page.goto(site.server.url);
      await ready(page);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok, { once: true }));
        }
      });
      await page.waitForFunction(async () => !!(await caches.match('content/en.txt')));
      await context.setOffline(true);
      await openMenu(page, `${site.server.url}?speed=20#${packFragment(['offline truth'], ['offline dare'], { deflate: true })}`);
      await shown(page, 'ImportarLista.Agregar').waitFor();
      await tap(page, 'ImportarLista.Agregar');
      await closeLanguage(page, { wait: 3000 });
      await page.locator(byName('ImportarLista.panel')).waitFor({ state: 'hidden' });
      assert.deepEqual(await storedEntries(page), ['R1=offline dare', 'V1=offline truth']);
      // The Share panel's code library comes from the installed files too.
      await openOwnList(page);
      await tap(page, 'CompartirLista.Compartir');
      await page.locator(`${byName('CompartirLista.code')} canvas`).waitFor();
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});
