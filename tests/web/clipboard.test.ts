// Copy and paste through the browser's real clipboard: a spreadsheet block
// pasted into an input grid with the desktop's rules, a range copied as
// text (tabs and line breaks) and as an HTML table, and read back.
import { expect, test, type Calculator } from './calculator.js';

test.use({ permissions: ['clipboard-read', 'clipboard-write'] });

async function setClipboard(calc: Calculator, text: string): Promise<void> {
  await calc.page.evaluate((t) => navigator.clipboard.writeText(t), text);
}

async function readClipboard(calc: Calculator): Promise<{ plain: string; html: string }> {
  return calc.page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const read = async (type: string): Promise<string> =>
      item.types.includes(type) ? (await item.getType(type)).text() : '';
    return { plain: await read('text/plain'), html: await read('text/html') };
  });
}

test('a pasted block fills the grid from the current cell, as much as fits; the order stays', async ({ calc, page }) => {
  const block = calc.local('1.5\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n');
  await setClipboard(calc, block);
  await calc.cell('A1', 0, 0).click();
  await page.keyboard.press('Control+V');
  await calc.expectRows('A1', [[calc.local('1.5'), '2'], ['4', '5']]);
  await calc.cell('A2', 1, 1).click();
  await page.keyboard.press('Shift+Insert');
  await calc.expectRows('A2', [['0', '0'], ['0', calc.local('1.5')]]);
  await expect(calc.spinner(0).box).toHaveText('2');
  // Pasted cells are read as typed ones: 1.5 + 0 and so on.
  await page.getByRole('button', { name: 'Сложить', exact: true }).click();
  await calc.expectRows('A3', [[calc.local('1.5'), '2'], ['4', calc.local('6.5')]]);
  // Nothing goes into a result grid.
  await calc.cell('A3', 0, 0).click();
  await page.keyboard.press('Control+V');
  await calc.expectRows('A3', [[calc.local('1.5'), '2'], ['4', calc.local('6.5')]]);
});

test('in an open editor a single value goes in at the caret, a block closes it and fills the grid', async ({ calc, page }) => {
  await calc.fill('A1', [['12', '0'], ['0', '0']]);
  await calc.cell('A1', 0, 0).click();
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowLeft');
  await setClipboard(calc, 'x');
  await page.keyboard.press('Control+V');
  await calc.expectRows('A1', [['1x2', '0'], ['0', '0']]);
  await setClipboard(calc, 'a\tb\nc\td');
  await page.keyboard.press('Control+V');
  await calc.expectRows('A1', [['a', 'b'], ['c', 'd']]);
  // A block of any size is cut to the grid, the page stays responsive.
  const big = Array.from({ length: 2000 }, (_, r) => Array.from({ length: 300 }, (_, c) => `${r}.${c}`).join('\t')).join('\n');
  await setClipboard(calc, big);
  await calc.cell('A2', 0, 0).click();
  await page.keyboard.press('Control+V');
  await calc.expectRows('A2', [['0.0', '0.1'], ['1.0', '1.1']]);
});

test('a copied range reads back as text and as an HTML table, and pastes into another grid', async ({ calc, page }) => {
  await calc.setOrder(0, 3);
  await calc.fill('A1', [['1', '2', '3'], ['4', '5', '6'], ['7', '8', '<i>9</i>']]);
  // Cells (1, 1) to (2, 2) by Shift and the arrows.
  await calc.cell('A1', 1, 1).click();
  await page.keyboard.press('Shift+ArrowRight');
  await page.keyboard.press('Shift+ArrowDown');
  await page.keyboard.press('Control+C');
  const copied = await readClipboard(calc);
  expect(copied.plain).toBe('5\t6\n8\t<i>9</i>');
  expect(copied.html).toContain('<td>5</td><td>6</td></tr><tr><td>8</td><td>&lt;i&gt;9&lt;/i&gt;</td>');
  // The whole result grid by Ctrl+A, then into A2 from its corner.
  await calc.cell('A1', 2, 2).click();
  await page.keyboard.type('9');
  await page.getByRole('button', { name: 'Сложить', exact: true }).click();
  await calc.cell('A3', 0, 0).click();
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Control+Insert');
  expect((await readClipboard(calc)).plain).toBe('1\t2\t3\n4\t5\t6\n7\t8\t9');
  await calc.cell('A2', 0, 0).click();
  await page.keyboard.press('Control+V');
  await calc.expectRows('A2', [['1', '2', '3'], ['4', '5', '6'], ['7', '8', '9']]);
});
