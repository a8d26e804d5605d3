// Screenshots of the web window as a user sees it, for a look by eye (not a
// test): every page in a comma and a point language at 100 % and 200 %, the
// error box and the information dialog, long results cut and a whole-text
// tip, a larger window, and a phone upright and sideways and the reflow
// width in light and dark.
//   node tests/web/screenshots.mjs [OUT]   (default build/wasm/screenshots)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from '@playwright/test';
import { startServer } from '../../web/serve.mjs';

const out = process.argv[2] ?? fileURLToPath(new URL('../../build/wasm/screenshots', import.meta.url));
mkdirSync(out, { recursive: true });
const server = await startServer();
const browser = await chromium.launch({ executablePath: process.env.TABLOR_CHROMIUM ?? '/usr/bin/chromium' });

async function open(locale, scale, width = 592, height = 261) {
  const context = await browser.newContext({ locale, deviceScaleFactor: scale, viewport: { width, height } });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.locator('html[data-ready=true]').waitFor();
  return { context, page };
}

async function type(page, grid, rows) {
  await page.locator(`#${grid} input`).first().click();
  for (const [r, cells] of rows.entries()) {
    for (const [c, text] of cells.entries()) {
      await page.keyboard.type(text);
      await page.keyboard.press('Escape');
      if (c + 1 < cells.length) await page.keyboard.press('ArrowRight');
    }
    if (r + 1 < rows.length) { await page.keyboard.press('Home'); await page.keyboard.press('ArrowDown'); }
  }
}

for (const locale of ['ru-RU', 'en-US']) {
  const sep = locale === 'ru-RU' ? ',' : '.';
  for (const scale of [1, 2]) {
    const { context, page } = await open(locale, scale);
    const shot = (name) => page.screenshot({ path: join(out, `${locale}-${scale * 100}-${name}.png`) });
    await type(page, 'A1', [['1', `2${sep}5`], ['3', '4']]);
    await page.getByRole('button', { name: 'Умножить' }).click();
    await shot('page1');
    await page.getByRole('tab', { name: 'Вычисление определителя' }).click();
    await page.locator('#UpDown2 .up').click();
    await type(page, 'O', [[`0${sep}1`, `0${sep}2`, `0${sep}3`], [`0${sep}7`, `0${sep}8`, `0${sep}9`], [`0${sep}4`, `0${sep}5`, `0${sep}6`]]);
    await page.getByRole('button', { name: 'Вычислить определитель' }).click();
    await shot('page2');
    await page.locator('#Edit1').focus();
    await shot('page2-tip');
    await page.locator('#O input').first().click();
    await page.keyboard.type('x');
    await page.getByRole('button', { name: 'Вычислить определитель' }).click();
    await shot('error');
    await page.keyboard.press('Enter');
    await page.getByRole('tab', { name: 'Вычисление обратной матрицы' }).click();
    await type(page, 'M1', [['4', '7'], ['2', '6']]);
    await page.getByRole('button', { name: 'Вычислить обратную матрицу' }).click();
    await shot('page3');
    // A near-singular inverse: every result cut, the current cell's tip.
    await page.locator('#UpDown3 .up').click();
    await type(page, 'M1', [[`0${sep}1`, `0${sep}2`, `0${sep}3`], [`0${sep}4`, `0${sep}5`, `0${sep}6`], [`0${sep}7`, `0${sep}8`, `0${sep}9`]]);
    await page.getByRole('button', { name: 'Вычислить обратную матрицу' }).click();
    await page.locator('#M2 input').first().click();
    await page.keyboard.press('ArrowRight');
    await page.mouse.move(0, 0);
    await shot('page3-long');
    await page.locator('#UpDown3 .down').click();
    await type(page, 'M1', [['1', '2'], ['2', '4']]);
    await page.getByRole('button', { name: 'Вычислить обратную матрицу' }).click();
    await shot('info');
    await page.keyboard.press('Escape');
    await page.getByRole('tab', { name: 'Справка' }).click();
    await shot('page4');
    await context.close();
  }
  // A larger window: the grids' cells take the room.
  const { context, page } = await open(locale, 1, 1200, 500);
  await type(page, 'A1', [['1', '3'], ['0', '7']]);
  await type(page, 'A2', [['1', '0'], ['0', '3']]);
  await page.getByRole('button', { name: 'Вычесть' }).click();
  await page.locator('#A2 input').first().click();
  await page.locator('#A2 input').nth(3).click({ modifiers: ['Shift'] });
  await page.screenshot({ path: join(out, `${locale}-large-page1.png`) });
  await context.close();
  // Maximised on a 1280 x 800 screen: a near-singular inverse shown whole.
  const large = await open(locale, 1, 1280, 800);
  await large.page.getByRole('tab', { name: 'Вычисление обратной матрицы' }).click();
  await large.page.locator('#UpDown3 .up').click();
  await type(large.page, 'M1', [[`0${sep}1`, `0${sep}2`, `0${sep}3`], [`0${sep}4`, `0${sep}5`, `0${sep}6`], [`0${sep}7`, `0${sep}8`, `0${sep}9`]]);
  await large.page.getByRole('button', { name: 'Вычислить обратную матрицу' }).click();
  await large.page.screenshot({ path: join(out, `${locale}-large-page3.png`) });
  await large.context.close();
}
// A phone upright and sideways (a finger, its keyboard's text through CDP)
// and the reflow width of 320 px, light and dark: every page, the error box,
// a cut result's tip after a tap.
const narrow = [
  ['phone', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
  ['phone-landscape', { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
  ['reflow-320', { viewport: { width: 320, height: 256 }, deviceScaleFactor: 1 }],
];
for (const [name, device] of narrow) {
  for (const colorScheme of ['light', 'dark']) {
    const context = await browser.newContext({ locale: 'ru-RU', colorScheme, ...device });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.locator('html[data-ready=true]').waitFor();
    const cdp = await context.newCDPSession(page);
    const press = (target) => (device.hasTouch ? target.tap() : target.click());
    const shot = (what) => page.screenshot({ path: join(out, `${name}-${colorScheme}-${what}.png`) });
    const fill = async (grid, rows) => {
      for (const [r, cells] of rows.entries()) {
        for (const [c, text] of cells.entries()) {
          await press(page.locator(`#${grid} [role=row]`).nth(r).locator('input').nth(c));
          await cdp.send('Input.insertText', { text });
        }
      }
    };
    await fill('A1', [['1', '2,5'], ['3', '4']]);
    await press(page.getByRole('button', { name: 'Умножить' }));
    await shot('page1');
    await press(page.getByRole('tab', { name: 'Вычисление определителя' }));
    await press(page.locator('#UpDown2 .up'));
    await fill('O', [['0,1', '0,2', '0,3'], ['0,7', '0,8', '0,9'], ['0,4', '0,5', '0,6']]);
    await press(page.getByRole('button', { name: 'Вычислить определитель' }));
    await shot('page2');
    await press(page.locator('#O input').first());
    await cdp.send('Input.insertText', { text: 'x' });
    await press(page.getByRole('button', { name: 'Вычислить определитель' }));
    await shot('error');
    await press(page.locator('#ErrorBox .ok'));
    await press(page.getByRole('tab', { name: 'Вычисление обратной матрицы' }));
    await press(page.locator('#UpDown3 .up'));
    await fill('M1', [['0,1', '0,2', '0,3'], ['0,4', '0,5', '0,6'], ['0,7', '0,8', '0,9']]);
    await press(page.getByRole('button', { name: 'Вычислить обратную матрицу' }));
    await press(page.locator('#M2 input').nth(1));
    await shot('page3-tip');
    await press(page.getByRole('tab', { name: 'Справка' }));
    await shot('page4');
    await context.close();
  }
}
await browser.close();
await server.close();
console.log(`screenshots: ${out}`);
