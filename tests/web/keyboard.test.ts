// The four tasks with the keyboard alone, from the first Tab on.
import { expect, test, type Calculator } from './calculator.js';

async function typeCells(calc: Calculator, rows: string[][]): Promise<void> {
  const keyboard = calc.page.keyboard;
  for (const [r, cells] of rows.entries()) {
    for (const [c, text] of cells.entries()) {
      await keyboard.type(calc.local(text));
      await keyboard.press('Escape');
      if (c + 1 < cells.length) await keyboard.press('ArrowRight');
    }
    if (r + 1 < rows.length) {
      await keyboard.press('Home');
      await keyboard.press('ArrowDown');
    }
  }
}

test('sum, determinant, inverse and the help page by keyboard alone', async ({ calc, page }) => {
  const keys = page.keyboard;
  // The sum: Tab to the first grid, the second, then the plus button.
  await keys.press('Tab');
  await expect(page.getByRole('button', { name: 'Выход' })).toBeFocused();
  await keys.press('Tab'); // the tab strip
  await keys.press('Tab');
  await typeCells(calc, [['1', '2'], ['3', '4']]);
  await keys.press('Tab');
  await typeCells(calc, [['0.5', '0'], ['0', '0.5']]);
  await keys.press('Tab'); // the result grid
  await keys.press('Tab');
  await expect(page.getByRole('button', { name: 'Сложить', exact: true })).toBeFocused();
  await keys.press('Enter');
  await calc.expectRows('A3', calc.localCells([['1.5', '2'], ['3', '4.5']]));

  // The determinant of order 3: the next page, its order box, its grid, Enter.
  await keys.press('Alt+PageDown');
  await expect(calc.tab(1)).toHaveAttribute('aria-selected', 'true');
  for (let i = 0; i < 3; ++i) await keys.press('Tab'); // the button, the answer box, the order box
  await expect(calc.spinner(1).box).toBeFocused();
  await keys.press('ArrowUp');
  await keys.press('Shift+Tab');
  await keys.press('Shift+Tab');
  await keys.press('Shift+Tab');
  await typeCells(calc, [['0.1', '0.2', '0.3'], ['0.4', '0.5', '0.6'], ['0.7', '0.8', '0.9']]);
  await keys.type('5'); // the current cell: 0.9 becomes 5, its editor open
  await keys.press('Enter');
  await expect(calc.answer).toHaveValue(calc.local('-0.123'));

  // The inverse, and its message for a matrix without one.
  await keys.press('Alt+PageDown');
  await typeCells(calc, [['4', '7'], ['2', '6']]);
  await keys.press('Tab');
  await keys.press('Enter'); // the result grid does not use Enter: the button is clicked
  await calc.expectRows('M2', calc.localCells([['0.6', '-0.7'], ['-0.2', '0.4']]));
  await keys.press('Shift+Tab');
  await keys.press('Home');
  await keys.press('ArrowUp');
  await typeCells(calc, [['1', '2'], ['2', '4']]);
  await keys.press('Enter'); // the editor opens
  await keys.press('Enter'); // and the button is clicked
  await expect(calc.infoDialog.getByRole('button', { name: 'OK' })).toBeFocused();
  await keys.press('Enter');
  await calc.expectRows('M2', [['0', '0'], ['0', '0']]);

  // The help page: its text, read and edited.
  await keys.press('Alt+PageDown');
  const help = page.getByRole('textbox', { name: 'Справка' });
  await expect(help).toBeFocused();
  await keys.press('Control+End');
  await keys.type('!');
  await expect(help).toHaveValue(/материально\.!$/);
});
