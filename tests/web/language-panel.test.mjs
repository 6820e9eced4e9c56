// The first start's language panel by touch: all twelve languages by their own names, each a
// touch target of 44 CSS px or more that a touch at its centre reaches, on the small and the
// ordinary phone, in German and Russian; each stores its language's index.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { FAST, shown } from './flows.mjs';
import { byName, phone, ready, siteAndBrowser, touch } from './harness.mjs';

const site = siteAndBrowser();

// The handler names and captions of the panel's buttons, in the order of the languages.
const LANGUAGES = [
  ['Español', 'Español'], ['Ingles', 'English'], ['Portugues', 'Português'], ['Frances', 'Français'],
  ['Italiano', 'Italiano'], ['Indonesio', 'Bahasa Indonesia'], ['Ruso', 'Русский'], ['Aleman', 'Deutsch'],
  ['Turco', 'Türkçe'], ['Polaco', 'Polski'], ['Japones', '日本語'], ['Arabe', 'العربية'],
];

describe('the language panel', () => {
  for (const [size, locale] of [[{ width: 320, height: 568 }, 'de-DE'], [{ width: 390, height: 844 }, 'ru-RU']]) {
    test(`twelve languages by touch at ${size.width} x ${size.height} in ${locale}`, async () => {
      const { context, page, problems } = await phone(site.browser, { viewport: size, locale });
      try {
        await page.goto(`${site.server.url}${FAST}`);
        await ready(page);
        await shown(page, 'Idimascrit.PanelIdioma').waitFor({ timeout: 20000 });
        // Measured once the panel has popped in (it grows to its size as it shows).
        await page.waitForFunction((sel) => document.querySelector(sel).getAnimations({ subtree: true })
          .every((a) => a.playState !== 'running' || a.effect.getTiming().iterations === Infinity),
        byName('Idimascrit.PanelIdioma'));
        for (const [i, [handler, caption]] of LANGUAGES.entries()) {
          const name = `Idimascrit.${handler}`;
          const button = page.locator(byName(name));
          assert.equal((await button.textContent()).trim(), caption);
          const box = await button.boundingBox();
          assert.ok(box.height >= 44 && box.width >= 44, `${name} is ${box.width} x ${box.height}`);
          await touch(page, name);
          await page.waitForFunction((n) => localStorage.getItem('pelunix:idioma') === `i:${n}`, i);
        }
        assert.deepEqual(problems, []);
      } finally {
        await context.close();
      }
    });
  }
});
