// The journey the screen figures time (figures.mjs "screens", screen_split.mjs): from the
// menu to the bottle game and back, then to the couples game (a woman and a man added the
// first time) and back, `rounds` times. The page is on the menu, its panels dismissed.
import { tap } from '../../tests/web/harness.mjs';
import { dismissIfShown, shown } from '../../tests/web/flows.mjs';

export const onScreen = (page, n) => page.waitForFunction(
  (want) => document.getElementById('stage').dataset.screen === want, String(n), { timeout: 60000 });

async function backToMenu(page) {
  await page.keyboard.press('Escape');
  await dismissIfShown(page, 'SalirPartida.Salir', 3000);
  await onScreen(page, 1);
  await page.waitForTimeout(300);
}

export async function switchScreens(page, rounds = 5) {
  for (let round = 0; round < rounds; round++) {
    await tap(page, 'FuncioButt.Play', { timeout: 60000 });
    await tap(page, 'FuncioButt.JugarCaliente', { timeout: 60000 });
    await onScreen(page, 2);
    await page.waitForTimeout(300);
    await backToMenu(page);
    await tap(page, 'FuncioButt.Play', { timeout: 60000 });
    await tap(page, 'FuncioButt.ModSelectionParejasdoButton', { timeout: 60000 });
    await shown(page, 'Couples Panel').waitFor({ timeout: 60000 });
    if (round === 0) {
      for (const [field, name] of [['AddMyH.inputM', 'Eva'], ['AddMyH.inputH', 'Leo']]) {
        await shown(page, field).fill(name);
        await shown(page, field).press('Enter');
      }
    }
    await tap(page, 'AddMyH.playButton', { timeout: 60000 });
    await onScreen(page, 3);
    await page.waitForTimeout(300);
    await backToMenu(page);
  }
}
