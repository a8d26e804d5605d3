// The window's frame and controls: what it shows at start, the spinners'
// limits and resets, Enter routed to the shown page's compute button, the
// tab order, the keys between pages, the decimal separator of the browser's
// language, and what a screen reader is told.
import { cases, expect, gridNames, pageOfGrid, tabCaptions, test, type Calculator } from './calculator.js';

const zeros = (n: number): string[][] => Array.from({ length: n }, () => Array<string>(n).fill('0'));

// The focused control as a reader names it.
async function focusedName(calc: Calculator): Promise<string> {
  return calc.page.evaluate(() => {
    const e = document.activeElement as HTMLElement | null;
    return e?.getAttribute('aria-label') ?? e?.textContent?.trim() ?? '';
  });
}

test('at start: page 1, six 2 x 2 grids of zeros, the boxes, the status bar and the help text', async ({ calc, page }) => {
  await expect(page).toHaveTitle('Tablor v.2');
  await expect(page.getByRole('tab')).toHaveText(tabCaptions);
  await expect(calc.tab(0)).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByRole('tabpanel')).toHaveAccessibleName(tabCaptions[0]);
  for (const id of Object.keys(gridNames)) await calc.expectRows(id, zeros(2));
  for (const p of [0, 1, 2]) {
    const { box } = calc.spinner(p);
    await expect(box).toHaveText('2');
    await expect(box).toHaveAttribute('aria-valuenow', '2');
  }
  await expect(calc.answer).toHaveValue('Ответ');
  await expect(page.getByRole('button', { name: 'Выход' })).toBeVisible();
  await expect(page.locator('#StatusBar1')).toHaveText('Эта программа, и многое другое - на https://example.org/tablor');
  await calc.showPage(3);
  const help = page.getByRole('textbox', { name: 'Справка' });
  await expect(help).toHaveValue(/^Tablor v\.2 складывает/);
  await expect(help).toHaveValue(/пишите по адресу tablor@example\.org\n/);
  expect((await help.inputValue()).split('\n')).toHaveLength(14);
});

test('spinners: limits 2 to 4 without wrap, arrows and keys, every change resets the grids', async ({ calc, page }) => {
  for (const [p, grids] of [[0, ['A1', 'A2', 'A3']], [1, ['O']], [2, ['M1', 'M2']]] as const) {
    await test.step(`page ${p + 1}`, async () => {
      await calc.showPage(p);
      const { box, up, down } = calc.spinner(p);
      await calc.fill(grids[0], [['7', '7'], ['7', '7']]);
      await down.click(); // at 2: nothing at all
      await expect(box).toHaveText('2');
      await calc.expectRows(grids[0], [['7', '7'], ['7', '7']]);
      await up.click();
      await expect(box).toHaveText('3');
      await expect(box).toHaveAttribute('aria-valuenow', '3');
      for (const id of grids) await calc.expectRows(id, zeros(3));
      await expect(page.locator('#announcement')).toHaveText(`${gridNames[grids[0]]}: 3 на 3, нули`);
      // The Up and Down keys in the box, the arrows leaving the focus there.
      await box.focus();
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowUp'); // at 4: nothing
      await expect(box).toHaveText('4');
      await calc.fill(grids[0], zeros(4).map((r) => r.map(() => '5')));
      await box.focus();
      await up.click();
      await expect(box).toBeFocused();
      await expect(box).toHaveText('4');
      await calc.expectRows(grids[0], zeros(4).map((r) => r.map(() => '5')));
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      await expect(box).toHaveText('2');
      for (const id of grids) await calc.expectRows(id, zeros(2));
      // Typing into the box changes nothing.
      await page.keyboard.type('3x');
      await expect(box).toHaveText('2');
    });
  }
});

test('Enter clicks the shown page\'s compute button unless the focused control uses it', async ({ calc, page }) => {
  const det = async (): Promise<string> => calc.answer.inputValue();
  await calc.showPage(1);
  await calc.fill('O', [['1', '2'], ['3', '4']]);
  // From the order box, the answer box, the tab strip and an open editor.
  for (const target of [calc.spinner(1).box, calc.answer, calc.tab(1)]) {
    await calc.answer.fill('Ответ');
    await target.focus();
    await page.keyboard.press('Enter');
    await expect(calc.answer).toHaveValue('-2');
  }
  await calc.answer.fill('Ответ');
  await calc.cell('O', 1, 1).click();
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  await expect(calc.answer).toHaveValue('-1');
  await page.keyboard.type('0'); // the editor is still open: "50"
  await page.keyboard.press('Enter');
  await expect(calc.answer).toHaveValue('44');
  // The grid without an open editor: Enter opens it, computing nothing.
  await page.keyboard.press('Escape');
  await calc.answer.fill('Ответ');
  await calc.cell('O', 0, 0).click();
  await page.keyboard.press('Enter');
  expect(await det()).toBe('Ответ');
  await page.keyboard.type('9');
  await expect(calc.cell('O', 0, 0)).toHaveValue('19');
  // With Shift, Enter clicks nothing.
  await calc.answer.focus();
  await page.keyboard.press('Shift+Enter');
  expect(await det()).toBe('Ответ');

  // Page 3: the result grid does not use Enter either.
  await calc.showPage(2);
  await calc.fill('M1', [['4', '7'], ['2', '6']]);
  await calc.cell('M2', 0, 0).click();
  await page.keyboard.press('Enter');
  await calc.expectRows('M2', calc.localCells([['0.6', '-0.7'], ['-0.2', '0.4']]));

  // Page 1 has no default button: Enter computes only on a focused button.
  await calc.showPage(0);
  await calc.fill('A1', [['1', '1'], ['1', '1']]);
  await calc.spinner(0).box.focus();
  await page.keyboard.press('Enter');
  await calc.expectRows('A3', zeros(2));
  await page.getByRole('button', { name: 'Умножить', exact: true }).focus();
  await page.keyboard.press('Enter');
  await calc.expectRows('A3', [['0', '0'], ['0', '0']]);
  await page.getByRole('button', { name: 'Сложить', exact: true }).focus();
  await page.keyboard.press('Enter');
  await calc.expectRows('A3', [['1', '1'], ['1', '1']]);
});

// The routing table both windows run: each row on a fresh page.
test('Enter: every shared routing row', async ({ calc, page }) => {
  const cellsOf = (rows: string): string[][] => rows.split(' / ').map((row) => row.split(' '));
  const results = ['A3', 'Edit1', 'M2'];
  for (const row of cases.enter) {
    await test.step(row.why, async () => {
      await page.reload();
      await page.locator('html[data-ready=true]').waitFor();
      for (const input of cases.enterInputs) {
        await calc.showPage(pageOfGrid[input.grid]);
        await calc.fill(input.grid, input.rows);
      }
      await calc.showPage(row.page);
      const [name, editor] = row.focus.split(' ');
      const grid = pageOfGrid[name] !== undefined;
      if (grid) {
        await calc.cell(name, 0, 0).click();
        if (editor !== undefined) {
          await page.keyboard.press('F2');
          await expect(calc.grid(name)).toHaveClass(/is-editing/);
        }
      } else if (name === 'tabs') {
        await calc.tab(row.page).focus();
      } else {
        await page.locator(`#${name}`).focus();
      }
      await page.keyboard.press(row.key.replace('Ctrl', 'Control'));
      for (const [p, id] of results.entries()) {
        const expected = p === row.page ? calc.local(row.shown) : p === 1 ? 'Ответ' : '0 0 / 0 0';
        if (id === 'Edit1') await expect(calc.answer).toHaveValue(expected);
        else await calc.expectRows(id, cellsOf(expected));
      }
      if (grid) {
        if (row.editorOpen) await expect(calc.grid(name)).toHaveClass(/is-editing/);
        else await expect(calc.grid(name)).not.toHaveClass(/is-editing/);
      }
    });
  }
});

test('Tab order: the menu, the tab strip, then each page\'s controls as designed', async ({ calc, page }) => {
  const order = [
    ['Выход', tabCaptions[0], 'Первая матрица, строка 1, столбец 1', 'Вторая матрица, строка 1, столбец 1',
      'Результат, строка 1, столбец 1', 'Сложить', 'Вычесть', 'Умножить', 'Порядок матриц'],
    ['Выход', tabCaptions[1], 'Матрица для определителя, строка 1, столбец 1', 'Вычислить определитель',
      'Определитель', 'Порядок матрицы для определителя'],
    ['Выход', tabCaptions[2], 'Матрица для обращения, строка 1, столбец 1', 'Обратная матрица, строка 1, столбец 1',
      'Вычислить обратную матрицу', 'Порядок обратной матрицы'],
    ['Выход', tabCaptions[3], 'Справка'],
  ];
  for (const [p, names] of order.entries()) {
    await calc.showPage(p);
    await page.getByRole('button', { name: 'Выход' }).focus();
    const seen = [await focusedName(calc)];
    for (let i = 1; i < names.length; ++i) {
      await page.keyboard.press('Tab');
      seen.push(await focusedName(calc));
    }
    expect(seen).toEqual(names);
    // And back.
    await page.keyboard.press('Shift+Tab');
    expect(await focusedName(calc)).toBe(names[names.length - 2]);
  }
});

test('keys between pages: Alt+PageDown/Alt+PageUp and Ctrl+Tab/Ctrl+Shift+Tab wrap around', async ({ calc, page }) => {
  for (const [next, previous] of [['Alt+PageDown', 'Alt+PageUp'], ['Control+Tab', 'Control+Shift+Tab']]) {
    await calc.showPage(0);
    await calc.cell('A2', 0, 0).click();
    const shown = [];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press(next);
      shown.push(await page.locator('[role=tab][aria-selected=true]').textContent());
    }
    expect(shown).toEqual([tabCaptions[1], tabCaptions[2], tabCaptions[3], tabCaptions[0]]);
    // The focus left the page it was on for the first control of the next.
    expect(await focusedName(calc)).toBe('Первая матрица, строка 1, столбец 1');
    await page.keyboard.press(previous);
    await expect(calc.tab(3)).toHaveAttribute('aria-selected', 'true');
    await expect(page.getByRole('textbox', { name: 'Справка' })).toBeFocused();
  }
  // On the tab strip the arrows choose the page and the focus stays there.
  await calc.tab(0).click();
  await page.keyboard.press('ArrowRight');
  await expect(calc.tab(1)).toBeFocused();
  await expect(calc.tab(1)).toHaveAttribute('aria-selected', 'true');
  await page.keyboard.press('Alt+PageUp');
  await expect(calc.tab(0)).toBeFocused();
});

test('the decimal separator follows the browser\'s language, read again when it changes', async ({ calc, page }) => {
  await calc.showPage(1);
  await calc.fill('O', [['0.5', '0'], ['0', '3']]);
  await page.getByRole('button', { name: 'Вычислить определитель' }).click();
  await expect(calc.answer).toHaveValue(calc.local('1.5'));
  // The language changes to the other notation.
  const other = calc.separator === ',' ? 'en-US' : 'ru-RU';
  await page.evaluate((language) => {
    Object.defineProperty(navigator, 'language', { get: () => language, configurable: true });
    window.dispatchEvent(new Event('languagechange'));
  }, other);
  const swapped = calc.separator === ',' ? '.' : ',';
  await calc.fill('O', [[`0${swapped}5`, '0'], ['0', '3']], true);
  await page.getByRole('button', { name: 'Вычислить определитель' }).click();
  await expect(calc.answer).toHaveValue(`1${swapped}5`);
});

test('announcements: the answer, the first result cell, a reset grid; the focus stays', async ({ calc, page }) => {
  const region = page.locator('#announcement');
  await expect(region).toHaveAttribute('aria-live', 'polite');
  await calc.fill('A1', [['1', '2'], ['3', '4']]);
  await page.getByRole('button', { name: 'Сложить', exact: true }).click();
  await expect(region).toHaveText(`Результат, строка 1, столбец 1: 1`);
  await calc.showPage(1);
  const row = cases.determinant[0];
  await calc.fill('O', row.rows);
  await page.getByRole('button', { name: 'Вычислить определитель' }).focus();
  await page.keyboard.press('Enter');
  await expect(region).toHaveText(`Определитель: ${row.shown}`);
  await expect(page.getByRole('button', { name: 'Вычислить определитель' })).toBeFocused();
  await calc.showPage(2);
  await calc.spinner(2).up.click();
  await expect(region).toHaveText('Матрица для обращения: 3 на 3, нули');
});

test('roles and names: grids with row and column positions, spin buttons, typing only into input grids', async ({ calc, page }) => {
  const grid = page.getByRole('grid', { name: 'Первая матрица' });
  await expect(grid).toHaveAttribute('aria-rowcount', '2');
  await expect(grid.getByRole('row').nth(1)).toHaveAttribute('aria-rowindex', '2');
  await expect(grid.getByRole('gridcell').nth(3)).toHaveAttribute('aria-colindex', '2');
  await expect(page.getByRole('grid', { name: 'Результат' })).toHaveAttribute('aria-readonly', 'true');
  const spin = page.getByRole('spinbutton', { name: 'Порядок матриц' });
  await expect(spin).toHaveAttribute('aria-valuemin', '2');
  await expect(spin).toHaveAttribute('aria-valuemax', '4');
  // A result cell takes no typing; an input cell takes any text.
  await calc.cell('A3', 0, 0).click();
  await page.keyboard.type('12');
  await page.keyboard.press('Backspace');
  await calc.expectRows('A3', zeros(2));
  await calc.cell('A1', 1, 0).click();
  await page.keyboard.type('abc <b>');
  await calc.expectRows('A1', [['0', 'abc <b>'], ['0', '0']]);
});
