// axe-core finds no violation on any page, nor with either box open. The
// page's markup is the same in every language: checked in one.
import AxeBuilder from '@axe-core/playwright';
import { expect, test, type Calculator } from './calculator.js';

test.skip(({ locale }) => locale !== 'ru-RU', 'the markup does not depend on the language');

async function violations(calc: Calculator): Promise<string[]> {
  const result = await new AxeBuilder({ page: calc.page }).analyze();
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('no violations on each page', async ({ calc }) => {
  for (const page of [0, 1, 2, 3]) {
    await calc.showPage(page);
    expect(await violations(calc), `page ${page + 1}`).toEqual([]);
  }
});

test('no violations with the error box or the information dialog open', async ({ calc, page }) => {
  await calc.showPage(1);
  await calc.fill('O', [['x', '0'], ['0', '0']]);
  await page.getByRole('button', { name: 'Вычислить определитель' }).click();
  await calc.expectErrorBox("'x' is not a valid floating point value.");
  await expect(page.getByRole('alertdialog', { name: 'tablor' })).toHaveAccessibleDescription(
    "'x' is not a valid floating point value.");
  expect(await violations(calc), 'error box').toEqual([]);
  await calc.closeErrorBox();

  await calc.showPage(2);
  await calc.fill('M1', [['1', '2'], ['2', '4']]);
  await page.getByRole('button', { name: 'Вычислить обратную матрицу' }).click();
  await expect(page.getByRole('dialog', { name: 'tablor' })).toBeVisible();
  expect(await violations(calc), 'information dialog').toEqual([]);
  await page.keyboard.press('Escape');
});
