// What a box shows of a text wider than itself: the cut form that keeps a
// number's sign, a significant digit and its power of ten, marked by "…";
// the whole text stays the box's value and comes in a tip on hover and on
// focus (Esc hides it, the pointer can move onto it); a larger window gives
// the cells room.
import { expect, test, type Calculator } from './calculator.js';

// A cut number is the mark alone, or its sign, its leading significant
// digits as written, the mark and the power of ten of the first digit (read
// here through Number); any other text shows its start, then the mark.
function expectCut(shown: string, whole: string): void {
  const message = `"${shown}" for "${whole}"`;
  expect(shown.includes('…'), message).toBe(true);
  if (shown === '…') return;
  const isNumber = /^ *[-+]?(\d+[.,]?\d*|[.,]\d+)([eE][-+]?\d+)? *$/.test(whole) && /[1-9]/.test(whole.split(/[eE]/)[0]);
  if (!isNumber) {
    expect(shown.endsWith('…'), message).toBe(true);
    expect(whole.startsWith(shown.slice(0, -1)), message).toBe(true);
    return;
  }
  const cut = /^([-+]?)([1-9])(?:[.,](\d+))?…[eE]([-+]?\d+)$/.exec(shown);
  expect(cut, message).not.toBeNull();
  if (cut === null) return;
  expect(cut[1] === '-', message).toBe(whole.trim().startsWith('-'));
  const digits = whole.split(/[eE]/)[0].replace(/\D/g, '').replace(/^0+/, '');
  expect(digits.startsWith(cut[2] + (cut[3] ?? '')), message).toBe(true);
  const size = Math.abs(Number(whole.trim().replace(',', '.')));
  if (size > 0 && Number.isFinite(size)) expect(Number(cut[4]), message).toBe(Math.floor(Math.log10(size)));
}

async function designedSize(calc: Calculator): Promise<void> {
  await calc.page.setViewportSize({ width: 592, height: 261 });
}

test('result cells keep their exponent; the tip has the whole text, stays under the pointer, goes with Esc', async ({ calc, page }) => {
  const wholes = [calc.local('3.33333333333333E15'), calc.local('3.33333333333333E16')];
  await calc.fill('A1', [['3.33333333333333E15', '3.33333333333333E16'], ['0', '1']]);
  await page.getByRole('button', { name: 'Сложить', exact: true }).click();
  await calc.expectRows('A3', [wholes, ['0', '1']]);
  const shown = [await calc.shown(calc.cell('A3', 0, 0)), await calc.shown(calc.cell('A3', 1, 0))];
  expectCut(shown[0], wholes[0]);
  expectCut(shown[1], wholes[1]);
  expect(shown[0]).not.toBe(shown[1]);
  await expect(page.getByRole('textbox', { name: 'Результат, строка 1, столбец 1' })).toHaveValue(wholes[0]);

  await calc.cell('A3', 1, 0).hover();
  await expect(calc.tip).toBeVisible();
  await expect(calc.tip).toHaveText(wholes[1]);
  await calc.tip.hover(); // hoverable
  await expect(calc.tip).toHaveText(wholes[1]);
  await calc.cell('A3', 0, 0).hover();
  await expect(calc.tip).toHaveText(wholes[0]);
  await page.keyboard.press('Escape');
  await expect(calc.tip).toBeHidden();
  // A text that fits has no tip.
  await calc.cell('A3', 1, 1).hover();
  await expect(calc.tip).toBeHidden();
});

test('a near-singular inverse: each cut keeps its minus and exponent; the current cell\'s tip follows the keyboard', async ({ calc, page }) => {
  await calc.showPage(2);
  await calc.setOrder(2, 3);
  await calc.fill('M1', [['0.1', '0.2', '0.3'], ['0.4', '0.5', '0.6'], ['0.7', '0.8', '0.9']]);
  await page.getByRole('button', { name: 'Вычислить обратную матрицу' }).click();
  await expect(calc.cell('M2', 0, 0)).toHaveValue(calc.local('-7.19872939461836E15'));
  for (const [r, row] of (await calc.rows('M2')).entries()) {
    for (const [c, whole] of row.entries()) expectCut(await calc.shown(calc.cell('M2', c, r)), whole);
  }
  await calc.cell('M2', 0, 0).click();
  await expect(calc.tip).toHaveText(calc.local('-7.19872939461836E15'));
  await page.keyboard.press('ArrowRight');
  await expect(calc.tip).toHaveText(calc.local('1.43974587892367E16'));
  await page.keyboard.press('Escape');
  await expect(calc.tip).toBeHidden();
  await expect(calc.cell('M2', 1, 0)).toBeFocused();
});

test('a larger window gives the cells room: the 4 x 4 inverse of diag(3, 3, 3, 3) cut at the designed size, whole when wider', async ({ calc, page }) => {
  await designedSize(calc);
  await calc.showPage(2);
  await calc.setOrder(2, 4);
  const three = [0, 1, 2, 3].map((r) => [0, 1, 2, 3].map((c) => (r === c ? '3' : '0')));
  await calc.fill('M1', three);
  await page.getByRole('button', { name: 'Вычислить обратную матрицу' }).click();
  const third = calc.local('0.333333333333333');
  await expect(calc.cell('M2', 3, 3)).toHaveValue(third);
  expectCut(await calc.shown(calc.cell('M2', 3, 3)), third);
  await page.setViewportSize({ width: 1280, height: 800 });
  await expect.poll(() => calc.shown(calc.cell('M2', 3, 3))).toBe(third);
});

test('typed cells at the designed size: whole when they fit, else cut and marked; the editor has the whole text', async ({ calc, page }) => {
  await designedSize(calc);
  const typed = [['1e300', '1e-3000'], ['123456789012345', 'abc def ghi']];
  await calc.fill('A1', typed, true);
  await calc.expectRows('A1', typed);
  expect(await calc.shown(calc.cell('A1', 0, 0))).toBe('1e300');
  for (const [c, r] of [[1, 0], [0, 1], [1, 1]]) expectCut(await calc.shown(calc.cell('A1', c, r)), typed[r][c]);
  // Open for typing, the cell shows its own text; closed, the cut again.
  await calc.cell('A1', 0, 1).click();
  await page.keyboard.press('F2');
  await page.keyboard.type('6');
  await expect(calc.cell('A1', 0, 1)).toHaveValue('1234567890123456');
  await expect(calc.cell('A1', 0, 1).locator('xpath=..')).toHaveClass(/editing/);
  await page.keyboard.press('Escape');
  expectCut(await calc.shown(calc.cell('A1', 0, 1)), '1234567890123456');
});

test('the answer box shows the determinant from its minus, marked where cut; focused, its start and the whole text in the tip', async ({ calc, page }) => {
  await designedSize(calc);
  await calc.showPage(1);
  await calc.setOrder(1, 3);
  await calc.fill('O', [['0.1', '0.2', '0.3'], ['0.7', '0.8', '0.9'], ['0.4', '0.5', '0.6']]);
  await page.getByRole('button', { name: 'Вычислить определитель' }).click();
  const whole = calc.local('-4.16740210049116E-18');
  await expect(page.getByRole('textbox', { name: 'Определитель' })).toHaveValue(whole);
  expectCut(await calc.shown(calc.answer), whole);
  expect(await calc.shown(calc.answer)).toMatch(/^-4[.,]\d+…E-18$/);
  // Focused (as when a closed box gives the focus back), it shows its text from the start.
  await calc.answer.focus();
  expect(await calc.answer.evaluate((e) => e.scrollLeft)).toBe(0);
  await expect(calc.tip).toHaveText(whole);
  await page.keyboard.press('Escape');
  await expect(calc.tip).toBeHidden();
  await expect(calc.answer).toBeFocused();
});

test('at 640 x 480, results that start alike look different: each cut keeps a digit and its power of ten', async ({ calc, page }) => {
  await page.setViewportSize({ width: 640, height: 480 });
  const pairs = [['-0.0717948717948718', '-0.00478468899521531'], ['123456790123.457', '123456.790123457']];
  await calc.fill('A1', pairs);
  await page.getByRole('button', { name: 'Сложить', exact: true }).click();
  await calc.expectRows('A3', calc.localCells(pairs));
  const picture = (c: number, r: number) => calc.cell('A3', c, r).locator('xpath=..').screenshot();
  for (const [r, pair] of pairs.entries()) {
    const shown = [await calc.shown(calc.cell('A3', 0, r)), await calc.shown(calc.cell('A3', 1, r))];
    expectCut(shown[0], calc.local(pair[0]));
    expectCut(shown[1], calc.local(pair[1]));
    expect(shown[0]).not.toBe(shown[1]);
    expect((await picture(0, r)).equals(await picture(1, r))).toBe(false);
  }

  // Determinants of diag(1, d) that differ only in the power of ten, at
  // 640 x 480 and at the designed size, where the box cuts them.
  await calc.showPage(1);
  for (const [width, height] of [[640, 480], [592, 261]]) {
    await page.setViewportSize({ width, height });
    const pictures: Buffer[] = [];
    for (const d of ['-4.16740210049116E-300', '-4.16740210049116E-301']) {
      await calc.fill('O', [['1', '0'], ['0', d]]);
      await page.getByRole('button', { name: 'Вычислить определитель' }).click();
      await expect(calc.answer).toHaveValue(calc.local(d));
      const shown = await calc.shown(calc.answer);
      if (width === 592) expectCut(shown, calc.local(d));
      expect(shown.endsWith(d.slice(d.indexOf('E')))).toBe(true);
      pictures.push(await calc.answer.locator('xpath=..').screenshot());
    }
    expect(pictures[0].equals(pictures[1])).toBe(false);
  }
});
