// Start-up when the server sends the engine's module badly: under another
// type it is compiled whole and the window works; missing, the error box
// says so and the page does not hang.
import { Calculator, expect, test } from './calculator.js';

test('the engine\'s module sent as another type than application/wasm still makes the engine', async ({ page, locale }) => {
  await page.route('**/tablor-engine.wasm', async (route) => {
    const response = await route.fetch();
    await route.fulfill({
      status: 200,
      body: await response.body(),
      headers: { 'Content-Type': 'application/octet-stream', 'Cache-Control': 'no-cache' },
    });
  });
  await page.goto(process.env.TABLOR_SITE_URL as string);
  await page.locator('html[data-ready=true]').waitFor();
  const calc = new Calculator(page, locale === 'ru-RU' ? ',' : '.');
  await calc.showPage(1);
  await calc.fill('O', [['1', '2'], ['3', '4']]);
  await page.getByRole('button', { name: 'Вычислить определитель' }).click();
  await expect(calc.answer).toHaveValue('-2');
});

test('a missing engine module gives an error box that names it', async ({ page, locale }) => {
  await page.route('**/tablor-engine.wasm', (route) => route.fulfill({ status: 404, body: 'not found\n' }));
  await page.goto(process.env.TABLOR_SITE_URL as string);
  const calc = new Calculator(page, locale === 'ru-RU' ? ',' : '.');
  await calc.expectErrorBox('tablor-engine.wasm: 404 Not Found');
  expect(await page.evaluate(() => document.documentElement.dataset.ready)).toBeUndefined();
});
