// Writes a picture of every screen and panel, in every language and on each phone size, for a
// person to look at (nothing compares them):
//   node tools/web/screenshots.mjs [OUT [LOCALE...]]   (default build/screenshots, every
//   language; needs dist/ and build/serve, as after ./play)
// OUT/<locale>/<width>x<height>/<nn>-<where>.png
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

import { FAST, LOCALES, SIZES, turnUpright, visitEveryPanel } from '../../tests/web/flows.mjs';
import { ROOT, launchBrowser, phone, serve } from '../../tests/web/harness.mjs';

const out = process.argv[2] || join(ROOT, 'build', 'screenshots');
const locales = process.argv.length > 3 ? process.argv.slice(3) : LOCALES;
const server = await serve();
const browser = await launchBrowser();
let count = 0;
try {
  for (const locale of locales) {
    for (const size of SIZES) {
      const dir = join(out, locale, `${size.width}x${size.height}`);
      mkdirSync(dir, { recursive: true });
      const { context, page } = await phone(browser, { locale, viewport: size, deviceScaleFactor: 2 });
      let n = 0;
      const look = async (where) => {
        n += 1;
        await page.waitForTimeout(700);  // panels pop in
        await page.screenshot({ path: join(dir, `${String(n).padStart(2, '0')}-${where.replace(/\s+/g, '-')}.png`) });
        count += 1;
      };
      // Held sideways the page asks for the phone upright; the rest is taken upright.
      await turnUpright(page, server.url + FAST, size, look);
      await visitEveryPanel(page, server.url + FAST, look);
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.stop();
}
console.log(`${count} pictures in ${out}`);
