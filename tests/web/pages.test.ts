// The three computing pages through real clicks and typing: every row of the
// shared tables, the error box of every failing row with the cells written
// before the error, and the information dialog of a matrix without inverse.
import { cases, expect, test, type Calculator, type Cells, type Op } from './calculator.js';

const operation: Record<Op, string> = { '+': 'Сложить', '-': 'Вычесть', x: 'Умножить' };

function diagonal(n: number, d: string): Cells {
  return Array.from({ length: n }, (_, r) => Array.from({ length: n }, (_, c) => (c === r ? d : '0')));
}

async function compute(calc: Calculator, name: string): Promise<void> {
  await calc.page.getByRole('button', { name, exact: true }).click();
}

test('arithmetic: every shared row', async ({ calc }) => {
  for (const row of cases.arithmetic) {
    await test.step(row.why, async () => {
      await calc.setOrder(0, row.left.length);
      await calc.fill('A1', row.left);
      await calc.fill('A2', row.right);
      await compute(calc, operation[row.op]);
      await calc.expectRows('A3', calc.localCells(row.result));
      await expect(calc.errorBox).toBeHidden();
    });
  }
});

test('determinant: every shared row', async ({ calc }) => {
  await calc.showPage(1);
  for (const row of cases.determinant) {
    await test.step(`${row.why}: ${row.shown}`, async () => {
      await calc.setOrder(1, row.rows.length);
      await calc.fill('O', row.rows);
      await compute(calc, 'Вычислить определитель');
      await expect(calc.answer).toHaveValue(calc.local(row.shown));
      await expect(calc.errorBox).toBeHidden();
    });
  }
});

test('determinant: the other language\'s separator is no number', async ({ calc }) => {
  await calc.showPage(1);
  const other = calc.separator === ',' ? '0.5' : '0,5';
  await calc.fill('O', [[other, '0'], ['0', '0']], true);
  await compute(calc, 'Вычислить определитель');
  await calc.expectErrorBox(`'${other}' is not a valid floating point value.`);
  await calc.closeErrorBox();
});

test('inverse: every shared row with an inverse', async ({ calc }) => {
  await calc.showPage(2);
  for (const row of cases.inverse) {
    if (row.shown === null) continue;
    await test.step(row.why, async () => {
      await calc.setOrder(2, row.rows.length);
      await calc.fill('M1', row.rows);
      await compute(calc, 'Вычислить обратную матрицу');
      await calc.expectRows('M2', calc.localCells(row.shown as Cells));
      await expect(calc.infoDialog).toBeHidden();
      await expect(calc.errorBox).toBeHidden();
    });
  }
});

// Every singular row closed with Enter; the other ways of closing on one.
test('inverse: no inverse, the message, then a grid of zeros', async ({ calc, page }) => {
  await calc.showPage(2);
  const singular = cases.inverse.filter((row) => row.shown === null)
    .map((row) => ({ ...row, close: 'Enter' }));
  singular.push({ ...singular[0], close: 'Escape' }, { ...singular[0], close: 'OK' });
  for (const row of singular) {
    await test.step(`${row.why}, closed with ${row.close}`, async () => {
      const n = row.rows.length;
      await calc.setOrder(2, n);
      // An inverse first, so that the zeros afterwards are written, not left.
      await calc.fill('M1', diagonal(n, '2'));
      await compute(calc, 'Вычислить обратную матрицу');
      await calc.expectRows('M2', calc.localCells(diagonal(n, '0.5')));

      await calc.fill('M1', row.rows);
      await compute(calc, 'Вычислить обратную матрицу');
      const dialog = calc.infoDialog;
      await expect(dialog).toBeVisible();
      await expect(dialog.locator('.caption')).toHaveText('tablor');
      await expect(dialog.locator('.message')).toHaveText('Для данной матрицы обратной не существует');
      await expect(dialog.locator('svg')).toHaveCount(0);
      await expect(dialog.getByRole('button')).toHaveText(['OK']);
      // The grid is written only once the dialog is closed.
      await calc.expectRows('M2', calc.localCells(diagonal(n, '0.5')));
      if (row.close === 'OK') await dialog.getByRole('button', { name: 'OK' }).click();
      else await page.keyboard.press(row.close);
      await expect(dialog).toBeHidden();
      await calc.expectRows('M2', diagonal(n, '0'));
    });
  }
});

test('inverse: overflow keeps the grid', async ({ calc }) => {
  await calc.showPage(2);
  await calc.fill('M1', [['4', '7'], ['2', '6']]);
  await compute(calc, 'Вычислить обратную матрицу');
  await calc.fill('M1', [['1e200', '0'], ['0', '1e200']]);
  await compute(calc, 'Вычислить обратную матрицу');
  await calc.expectErrorBox('Floating point overflow.');
  await calc.closeErrorBox();
  await calc.expectRows('M2', calc.localCells([['0.6', '-0.7'], ['-0.2', '0.4']]));
});

// The page logic's shared rows, typed into the real pages, a test for each
// page. The order box's odd texts cannot be typed; they are set after the
// spinner sized the grids.
const pageOf = { add: 0, subtract: 0, multiply: 0, determinant: 1, inverse: 2 } as const;
const buttonOf = {
  add: 'Сложить', subtract: 'Вычесть', multiply: 'Умножить',
  determinant: 'Вычислить определитель', inverse: 'Вычислить обратную матрицу',
} as const;
for (const p of [0, 1, 2]) {
  test(`the page logic's shared rows through page ${p + 1}`, async ({ calc, page }) => {
    const [input, result] = [['A1', 'A3'], ['O', null], ['M1', 'M2']][p];
    await calc.showPage(p);
    for (const row of cases.page.filter((r) => pageOf[r.action] === p)) {
      await test.step(`${row.action} '${row.order}' ${JSON.stringify(row.a)}`, async () => {
        await calc.setOrder(p, row.a.length);
        if (p === 1) await calc.answer.fill('Ответ');
        await calc.fill(input as string, row.a);
        if (row.b !== null) await calc.fill('A2', row.b);
        await calc.spinner(p).box.evaluate((box, text) => { box.textContent = text; }, row.order);
        // Marks in the result grid show which cells the handler wrote.
        if (result !== null) {
          await calc.grid(result).evaluate((grid, mark) => {
            grid.querySelectorAll('input').forEach((cell) => { cell.value = mark; });
          }, cases.unwritten);
        }
        await page.getByRole('button', { name: buttonOf[row.action], exact: true }).click();
        if (row.error !== '') {
          await calc.expectErrorBox(row.error);
          // Markup typed into a cell stays text: the box holds no element of it.
          await expect(calc.errorBox.locator('.message *')).toHaveCount(0);
          await calc.closeErrorBox();
        } else {
          await expect(calc.errorBox).toBeHidden();
        }
        if (result !== null) await calc.expectRows(result, calc.localCells(row.result as Cells));
        if (p === 1) await expect(calc.answer).toHaveValue(row.answer !== null ? calc.local(row.answer) : 'Ответ');
        await calc.spinner(p).box.evaluate((box) => { box.textContent = box.getAttribute('aria-valuenow'); });
        if (row.error === '') return;
        // The window goes on: corrected cells compute without a box.
        const n = row.a.length;
        await calc.fill(input as string, diagonal(n, '1'));
        if (row.b !== null) await calc.fill('A2', diagonal(n, '1'));
        await page.getByRole('button', { name: buttonOf[row.action], exact: true }).click();
        await expect(calc.errorBox).toBeHidden();
        const d = { add: '2', subtract: '0', multiply: '1', determinant: '1', inverse: '1' }[row.action];
        if (result !== null) await calc.expectRows(result, diagonal(n, d));
        if (p === 1) await expect(calc.answer).toHaveValue('1');
      });
    }
  });
}
