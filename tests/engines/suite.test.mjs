// The web window in one browser engine and one language (TABLOR_ENGINE:
// firefox or webkit; TABLOR_LOCALE: ru-RU or en-US), one browser for the
// whole file: the shared tables, every error box, block paste and copy,
// the keyboard tasks, the phone layout and what differed between engines.
// run.mjs runs it for each engine and language against one served site.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startServer } from '../../web/serve.mjs';
import { launch } from './driver.mjs';
import { button, Calculator, cases, eventually, gridIds, operation, tabCaptions } from './calculator.mjs';

const engine = process.env.TABLOR_ENGINE ?? 'firefox';
const locale = process.env.TABLOR_LOCALE ?? 'ru-RU';
const shots = process.env.TABLOR_SHOTS ??
  fileURLToPath(new URL('../../build/engines/screenshots', import.meta.url));

let server = null;
let browser = null;
let calc = null;

before(async () => {
  let url = process.env.TABLOR_SITE_URL;
  if (url === undefined) {
    server = await startServer();
    url = server.url;
  }
  browser = await launch(engine, locale);
  calc = new Calculator(browser, url, locale);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const diagonal = (n, d) => Array.from({ length: n }, (_, r) => Array.from({ length: n }, (_, c) => (c === r ? d : '0')));
const zeros = (n) => diagonal(n, '0');

// A table row's checks, named by the row when they fail.
async function step(what, checks) {
  try {
    await checks();
  } catch (error) {
    error.message = `${what}: ${error.message}`;
    throw error;
  }
}

test('the browser\'s language gives the page its separator', async () => {
  await calc.open();
  assert.equal(await browser.evaluate(() => navigator.language), locale);
  await calc.showPage(1);
  await calc.fill('O', [['0.5', '0'], ['0', '3']]);
  await browser.click(button.determinant);
  await calc.expectValue('#Edit1', calc.local('1.5'));
});

test('arithmetic: every shared row', async () => {
  await calc.open();
  for (const row of cases.arithmetic) await step(row.why, async () => {
    await calc.setOrder(0, row.left.length);
    await calc.fill('A1', row.left);
    await calc.fill('A2', row.right);
    await browser.click(operation[row.op]);
    await calc.expectRows('A3', calc.localCells(row.result));
    await calc.expectNoDialog();
  });
});

test('determinant: every shared row, the other language\'s separator rejected', async () => {
  await calc.open();
  await calc.showPage(1);
  for (const row of cases.determinant) await step(row.why, async () => {
    await calc.setOrder(1, row.rows.length);
    await calc.fill('O', row.rows);
    await browser.click(button.determinant);
    await calc.expectValue('#Edit1', calc.local(row.shown));
    await calc.expectNoDialog();
  });
  await calc.setOrder(1, 2);
  await calc.fill('O', [['1', '2'], ['3', '4']]);
  await browser.click(button.determinant);
  await calc.expectValue('#Edit1', '-2');
  // The other language's separator is no number here.
  const other = calc.separator === ',' ? '0.5' : '0,5';
  await calc.fill('O', [[other, '0'], ['0', '0']], true);
  await browser.click(button.determinant);
  await calc.expectErrorBox(`'${other}' is not a valid floating point value.`);
  await calc.closeErrorBox();
});

test('inverse: every shared row, the message for a matrix without one, overflow', async () => {
  await calc.open();
  await calc.showPage(2);
  for (const row of cases.inverse) await step(row.why, async () => {
    const n = row.rows.length;
    await calc.setOrder(2, n);
    if (row.shown !== null) {
      await calc.fill('M1', row.rows);
      await browser.click(button.inverse);
      await calc.expectRows('M2', calc.localCells(row.shown));
      await calc.expectNoDialog();
      return;
    }
    // An inverse first, so that the zeros afterwards are written, not left.
    await calc.fill('M1', diagonal(n, '2'));
    await browser.click(button.inverse);
    await calc.expectRows('M2', calc.localCells(diagonal(n, '0.5')));
    await calc.fill('M1', row.rows);
    await browser.click(button.inverse);
    await eventually(async () => assert.deepEqual(await calc.dialog('InfoDialog'), {
      open: true, role: null, caption: 'tablor', message: 'Для данной матрицы обратной не существует',
      stop: false, buttons: ['OK'], markup: 0,
    }));
    // Written only once the dialog is closed.
    await calc.expectRows('M2', calc.localCells(diagonal(n, '0.5')));
    await calc.enterOnButton('OK');
    await eventually(async () => assert.equal((await calc.dialog('InfoDialog')).open, false));
    await calc.expectRows('M2', zeros(n));
  });
  await calc.setOrder(2, 2);
  await calc.fill('M1', [['4', '7'], ['2', '6']]);
  await browser.click(button.inverse);
  await calc.fill('M1', [['1e200', '0'], ['0', '1e200']]);
  await browser.click(button.inverse);
  await calc.expectErrorBox('Floating point overflow.');
  await calc.closeErrorBox();
  await calc.expectRows('M2', calc.localCells([['0.6', '-0.7'], ['-0.2', '0.4']]));
});

// The page logic's shared rows, failing ones among them, with the error box
// of each: the order box's odd texts cannot be typed, they are set after the
// spinner sized the grids; marks in the result grid show which cells the
// handler wrote, and an error keeps those written before it.
test('the page logic\'s shared rows on each page', async () => {
  const pageOf = { add: 0, subtract: 0, multiply: 0, determinant: 1, inverse: 2 };
  await calc.open();
  for (const p of [0, 1, 2]) {
    const [input, result] = [['A1', 'A3'], ['O', null], ['M1', 'M2']][p];
    await calc.showPage(p);
    for (const row of cases.page.filter((r) => pageOf[r.action] === p)) await step(`${row.action} '${row.order}' ${JSON.stringify(row.a)}`, async () => {
      await calc.setOrder(p, row.a.length);
      if (p === 1) await browser.evaluate(() => { document.getElementById('Edit1').value = 'Ответ'; });
      await calc.fill(input, row.a);
      if (row.b !== null) await calc.fill('A2', row.b);
      await browser.evaluate((s, t) => { document.querySelector(s).textContent = t; }, calc.orderBox(p), row.order);
      if (result !== null) {
        await browser.evaluate((g, mark) => {
          document.getElementById(g).querySelectorAll('input').forEach((cell) => { cell.value = mark; });
        }, result, cases.unwritten);
      }
      await browser.click(button[row.action]);
      if (row.error !== '') {
        await calc.expectErrorBox(row.error);
        await calc.closeErrorBox();
      } else {
        await calc.expectNoDialog();
      }
      if (result !== null) await calc.expectRows(result, calc.localCells(row.result));
      if (p === 1) await calc.expectValue('#Edit1', row.answer !== null ? calc.local(row.answer) : 'Ответ');
      await browser.evaluate((s) => {
        const box = document.querySelector(s);
        box.textContent = box.getAttribute('aria-valuenow');
      }, calc.orderBox(p));
    });
  }
  // After every error box the window goes on.
  await calc.showPage(0);
  await calc.setOrder(0, 2);
  await calc.fill('A1', [['1', '1'], ['1', '1']]);
  await calc.fill('A2', [['1', '1'], ['1', '1']]);
  await browser.click(button.add);
  await calc.expectRows('A3', [['2', '2'], ['2', '2']]);
});

// The browser's own clipboard: a text copied from the help page's text box
// (a textarea, as a spreadsheet's block would come) is pasted into the
// grids; what a grid copies is read from its copy event and pasted back.
async function copyText(text) {
  await calc.showPage(3);
  await browser.evaluate((t) => {
    const help = document.getElementById('RichEdit1');
    help.value = t;
    help.focus();
    help.select();
  }, text);
  await browser.press('Control+c');
}

async function watchCopies() {
  await browser.evaluate(() => {
    window.copied = [];
    document.addEventListener('copy', (e) => {
      window.copied.push({ plain: e.clipboardData.getData('text/plain'), html: e.clipboardData.getData('text/html') });
    });
  });
}
const lastCopy = () => browser.evaluate(() => window.copied.at(-1) ?? null);

test('block paste and copy through the browser\'s clipboard', async () => {
  await calc.open();
  await copyText(calc.local('1.5\t2\t3\n4\t5\t6\n7\t8\t9\n'));
  await calc.showPage(0);
  await browser.click(calc.cell('A1', 0, 0));
  await browser.press('Control+v');
  await calc.expectRows('A1', [[calc.local('1.5'), '2'], ['4', '5']]);
  await browser.click(calc.cell('A2', 1, 1));
  await browser.press(browser.shiftInsertPastes ? 'Shift+Insert' : 'Control+v');
  await calc.expectRows('A2', [['0', '0'], ['0', calc.local('1.5')]]);
  assert.equal(await calc.text(calc.orderBox(0)), '2');
  await browser.click(button.add);
  await calc.expectRows('A3', [[calc.local('1.5'), '2'], ['4', calc.local('6.5')]]);
  // Nothing goes into a result grid.
  await browser.click(calc.cell('A3', 0, 0));
  await browser.press('Control+v');
  await calc.expectRows('A3', [[calc.local('1.5'), '2'], ['4', calc.local('6.5')]]);

  // In an open editor a single value goes in at the caret; a block closes it.
  await copyText('x');
  await calc.showPage(0);
  await calc.fill('A1', [['12', '0'], ['0', '0']]);
  await browser.click(calc.cell('A1', 0, 0));
  await browser.press('Enter');
  await browser.press('ArrowLeft');
  await browser.press('Control+v');
  await calc.expectRows('A1', [['1x2', '0'], ['0', '0']]);
  await copyText('a\tb\nc\td');
  await calc.showPage(0);
  await browser.click(calc.cell('A1', 0, 0));
  await browser.press('Enter');
  await browser.press('Control+v');
  await calc.expectRows('A1', [['a', 'b'], ['c', 'd']]);

  // A range copied by Shift and the arrows, as text and as an HTML table.
  await watchCopies();
  await calc.setOrder(0, 3);
  await calc.fill('A1', [['1', '2', '3'], ['4', '5', '6'], ['7', '8', '<i>9</i>']]);
  await browser.click(calc.cell('A1', 1, 1));
  await browser.press('Shift+ArrowRight');
  await browser.press('Shift+ArrowDown');
  await browser.press('Control+c');
  const copied = await eventually(async () => {
    const last = await lastCopy();
    assert.notEqual(last, null, 'no copy event');
    return last;
  });
  assert.equal(copied.plain, '5\t6\n8\t<i>9</i>');
  assert.match(copied.html, /<td>5<\/td><td>6<\/td><\/tr><tr><td>8<\/td><td>&lt;i&gt;9&lt;\/i&gt;<\/td>/);
  // The whole result grid by Ctrl+A and Ctrl+Insert, then into A2 from its corner.
  await browser.click(calc.cell('A1', 2, 2));
  await browser.type('9');
  await browser.click(button.add);
  await calc.expectRows('A3', [['1', '2', '3'], ['4', '5', '6'], ['7', '8', '9']]);
  await browser.click(calc.cell('A3', 0, 0));
  await browser.press('Control+a');
  await browser.press('Control+Insert');
  await eventually(async () => assert.equal((await lastCopy()).plain, '1\t2\t3\n4\t5\t6\n7\t8\t9'));
  await browser.click(calc.cell('A2', 0, 0));
  await browser.press('Control+v');
  await calc.expectRows('A2', [['1', '2', '3'], ['4', '5', '6'], ['7', '8', '9']]);
  // And the clipboard holds the text: pasted into the help page's box.
  await calc.showPage(3);
  await browser.evaluate(() => {
    const help = document.getElementById('RichEdit1');
    help.value = '';
    help.focus();
  });
  await browser.press('Control+v');
  await calc.expectValue('#RichEdit1', '1\t2\t3\n4\t5\t6\n7\t8\t9');
});

test('sum, determinant, inverse and the help page by keyboard alone', async () => {
  await calc.open();
  const keys = (combo) => browser.press(combo);
  await keys('Tab');
  await calc.expectFocused('Выход');
  await keys('Tab'); // the tab strip
  await keys('Tab');
  await calc.typeCells([['1', '2'], ['3', '4']]);
  await keys('Tab');
  await calc.typeCells([['0.5', '0'], ['0', '0.5']]);
  await keys('Tab'); // the result grid
  await keys('Tab');
  await calc.enterOnButton('Сложить');
  await calc.expectRows('A3', calc.localCells([['1.5', '2'], ['3', '4.5']]));

  await keys('Alt+PageDown');
  await eventually(async () => assert.equal(await calc.attribute('#tab2', 'aria-selected'), 'true'));
  for (let i = 0; i < 3; ++i) await keys('Tab'); // the button, the answer box, the order box
  await calc.expectFocused('Порядок матрицы для определителя');
  await keys('ArrowUp');
  for (let i = 0; i < 3; ++i) await keys('Shift+Tab');
  await calc.typeCells([['0.1', '0.2', '0.3'], ['0.4', '0.5', '0.6'], ['0.7', '0.8', '0.9']]);
  await browser.type('5'); // the current cell: 0.9 becomes 5, its editor open
  await keys('Enter');
  await calc.expectValue('#Edit1', calc.local('-0.123'));

  await keys('Alt+PageDown');
  await calc.typeCells([['4', '7'], ['2', '6']]);
  await keys('Tab');
  await keys('Enter'); // the result grid does not use Enter: the button is clicked
  await calc.expectRows('M2', calc.localCells([['0.6', '-0.7'], ['-0.2', '0.4']]));
  await keys('Shift+Tab');
  await keys('Home');
  await keys('ArrowUp');
  await calc.typeCells([['1', '2'], ['2', '4']]);
  await keys('Enter'); // the editor opens
  await keys('Enter'); // and the button is clicked
  await eventually(async () => assert.equal(
    await browser.evaluate(() => document.activeElement?.closest('dialog')?.id ?? null), 'InfoDialog'));
  await calc.enterOnButton('OK');
  await calc.expectRows('M2', zeros(2));

  await keys('Alt+PageDown');
  await calc.expectFocused('Справка');
  await keys('Control+End');
  await browser.type('!');
  await eventually(async () => assert.match(await calc.value('#RichEdit1'), /материально\.!$/));
});

test('the designed window: no scroll bar, boxes and buttons with visible edges', async () => {
  await calc.open(1280, 800);
  const fit = await browser.evaluate(() => {
    const root = document.documentElement;
    return [root.scrollWidth, root.scrollHeight, root.clientWidth, root.clientHeight];
  });
  assert.deepEqual(fit, [1280, 800, 1280, 800], 'the page is as large as the window');
  await calc.showPage(1);
  // Each edge differs from what lies behind it and is not transparent.
  const edges = await browser.evaluate(() => ['#Edit1', '#Edit3', '#BitBtn4', '#UpDown2 .up'].map((s) => {
    const e = document.querySelector(s);
    const style = getComputedStyle(e);
    return { s, edge: style.borderTopColor, face: style.backgroundColor, width: style.borderTopWidth };
  }));
  for (const { s, edge, face, width } of edges) {
    assert.equal(width, '1px', s);
    assert.notEqual(edge, face, `${s}: its edge is its face's colour`);
    assert.doesNotMatch(edge, /^rgba\(.*, 0\)$|^transparent$|^rgb\(255, 255, 255\)$/, `${s}: edge ${edge}`);
  }
});

test('a cut result\'s tip: the whole text at the box, gone over a box that fits', async () => {
  await calc.open(592, 261);
  const wholes = [calc.local('3.33333333333333E15'), calc.local('3.33333333333333E16')];
  await calc.fill('A1', [['3.33333333333333E15', '3.33333333333333E16'], ['0', '1']]);
  await browser.click(button.add);
  await calc.expectRows('A3', [wholes, ['0', '1']]);
  const tip = () => browser.evaluate(() => {
    const e = document.getElementById('WholeText');
    return e.hidden || e.getClientRects().length === 0 ? null : e.textContent;
  });
  await browser.hover(calc.cell('A3', 1, 0));
  await eventually(async () => assert.equal(await tip(), wholes[1]));
  await browser.hover(calc.cell('A3', 0, 0));
  await eventually(async () => assert.equal(await tip(), wholes[0]));
  // A cell that fits, away from the tip: no tip.
  await browser.hover(calc.cell('A1', 1, 1));
  await eventually(async () => assert.equal(await tip(), null));
  await browser.hover(calc.cell('A3', 1, 0));
  await eventually(async () => assert.equal(await tip(), wholes[1]));
  await browser.press('Escape');
  await eventually(async () => assert.equal(await tip(), null));
});

// A phone in portrait and landscape, and the narrowest width: no
// horizontal scrolling, every control of each page inside the viewport.
// Each page is kept as a screenshot for a look by eye.
test('the phone layout: no horizontal scroll, every control inside the viewport', async () => {
  mkdirSync(shots, { recursive: true });
  const problems = [];
  for (const [width, height] of [[390, 844], [844, 390], [320, 256]]) {
    await calc.open(width, height);
    for (const p of [0, 1, 2, 3]) {
      await calc.showPage(p);
      await browser.evaluate(() => window.scrollTo(0, 0));
      await browser.screenshot(join(shots, `${engine}-${locale}-${width}x${height}-page${p + 1}.png`));
      const found = await browser.evaluate((page) => {
        const root = document.documentElement;
        const out = [];
        if (root.scrollWidth > root.clientWidth) out.push(`the page is ${root.scrollWidth} px wide in ${root.clientWidth}`);
        const controls = document.querySelectorAll(
          `#Form1 button, [role=tab], #TabSheet${page + 1} input, #TabSheet${page + 1} textarea, [role=spinbutton]`);
        for (const e of controls) {
          if (e.getClientRects().length === 0) continue;
          const r = e.getBoundingClientRect();
          if (r.left < -0.5 || r.right > root.clientWidth + 0.5) {
            out.push(`${e.getAttribute('aria-label') ?? e.textContent.trim()}: ${Math.round(r.left)} to ${Math.round(r.right)}`);
          }
        }
        return out;
      }, p);
      for (const f of found) problems.push(`${width} x ${height}, ${tabCaptions[p]}: ${f}`);
    }
  }
  assert.deepEqual(problems, []);
});
