// The web window on a phone (portrait and landscape, a finger) and at the
// reflow width of 320 CSS px: nothing to pan sideways, targets a finger or
// a pointer can hit, the tasks done by taps and a phone's keyboard (input-
// method text through CDP: committed text and compositions), the tip by tap.
import type { CDPSession, Locator, Page } from '@playwright/test';
import { cases, expect, gridNames, test, type Calculator, type Cells } from './calculator.js';

// A phone's keyboard: text committed at once, or composed a character at a
// time (each key a keydown with key code 229, as on a phone, unless
// `quietly`) and then committed, or a composition cancelled.
class PhoneKeyboard {
  constructor(private readonly cdp: CDPSession) {}

  static async of(page: Page): Promise<PhoneKeyboard> {
    return new PhoneKeyboard(await page.context().newCDPSession(page));
  }

  async commit(text: string): Promise<void> { await this.cdp.send('Input.insertText', { text }); }

  async compose(text: string, quietly = false): Promise<void> {
    for (let i = 1; i <= text.length; ++i) {
      if (!quietly) await this.key229();
      await this.cdp.send('Input.imeSetComposition', { text: text.slice(0, i), selectionStart: i, selectionEnd: i });
    }
    await this.commit(text);
  }

  private async key229(): Promise<void> {
    const key = { windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229, key: 'Unidentified', code: '' };
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
    await this.cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  }

  async cancel(partial: string): Promise<void> {
    await this.cdp.send('Input.imeSetComposition', { text: partial, selectionStart: partial.length, selectionEnd: partial.length });
    await this.cdp.send('Input.imeSetComposition', { text: '', selectionStart: 0, selectionEnd: 0 });
  }
}

// A tap with a finger, a click where there is none.
async function press(target: Locator, touch: boolean): Promise<void> {
  if (touch) await target.tap();
  else await target.click();
}

// The page's order by taps on its step arrows.
async function setOrder(calc: Calculator, page: number, n: number, touch: boolean): Promise<void> {
  const { box, up, down } = calc.spinner(page);
  for (let shown = Number(await box.textContent()); shown !== n; shown += shown < n ? 1 : -1) {
    await press(shown < n ? up : down, touch);
  }
  await expect(box).toHaveText(String(n));
}

// Each cell tapped, then its text from the phone's keyboard, committed and
// composed in turn; an empty text by the keyboard's delete key.
async function fillByTaps(calc: Calculator, keys: PhoneKeyboard, touch: boolean, id: string, rows: Cells): Promise<void> {
  for (const [r, cells] of rows.entries()) {
    for (const [c, text] of cells.entries()) {
      await press(calc.cell(id, c, r), touch);
      if (text === '') await calc.page.keyboard.press('Backspace');
      else if ((r + c) % 2 === 0) await keys.commit(calc.local(text));
      else await keys.compose(calc.local(text));
    }
  }
}

// A long-press menu's Paste: the browser's paste command on the focused
// cell, from the real clipboard, as Ctrl+V gives it.
async function pasteByMenu(calc: Calculator, text: string): Promise<void> {
  await calc.page.evaluate((t) => navigator.clipboard.writeText(t), text);
  await calc.page.keyboard.press('Control+V');
}

const block = (rows: Cells): string => rows.map((cells) => cells.join('\t')).join('\n');

// Every shown control: its box, whether it takes the pointer, and whether
// it or its text reaches beyond the window's width.
interface Shown { name: string; left: number; top: number; width: number; height: number; target: boolean; beyond: boolean }

async function shownControls(page: Page): Promise<{ scrolled: number; width: number; controls: Shown[] }> {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const targets = 'button, [role=tab], input, textarea, [role=spinbutton]';
    const controls: Shown[] = [];
    for (const e of document.querySelectorAll<HTMLElement>('#Form1 *')) {
      const box = e.getBoundingClientRect();
      if (box.width === 0 || box.height === 0 || e.closest('.visually-hidden') !== null) continue;
      const name = e.getAttribute('aria-label') ?? e.id ?? e.className;
      const beyond = box.left < -0.5 || box.right > width + 0.5 || e.scrollWidth > e.clientWidth + 1 &&
        getComputedStyle(e).overflowX === 'visible';
      controls.push({ name, left: box.left, top: box.top, width: box.width, height: box.height, target: e.matches(targets), beyond });
    }
    return { scrolled: document.documentElement.scrollWidth, width, controls };
  });
}

test.describe('a phone and the reflow width', () => {
  test.use({ permissions: ['clipboard-read', 'clipboard-write'] });

  test('every page at order 4: no sideways scroll, every control inside, targets of a finger\'s or a pointer\'s size', async ({ calc, page, hasTouch }) => {
    const least = hasTouch ? 44 : 24;
    const oneColumn = (page.viewportSize()?.width ?? 0) < 592;
    for (let p = 0; p < 4; ++p) {
      await test.step(`page ${p + 1}`, async () => {
        await press(calc.tab(p), hasTouch);
        await expect(calc.tab(p)).toHaveAttribute('aria-selected', 'true');
        if (p < 3) await setOrder(calc, p, 4, hasTouch);
        const { scrolled, width, controls } = await shownControls(page);
        expect(scrolled).toBeLessThanOrEqual(width);
        expect(controls.filter((c) => c.beyond).map((c) => c.name)).toEqual([]);
        const small = controls.filter((c) => c.target && (c.width < least - 0.01 || c.height < least - 0.01));
        expect(small.map((c) => `${c.name} ${c.width} x ${c.height}`)).toEqual([]);
        if (!oneColumn) return;
        // One column in the document's order: each control below the one
        // before it, or beside it on the same line.
        const grids = Object.values(gridNames);
        const tabbed = controls.filter((c) => (c.target && !c.name.includes(', строка ')) || grids.includes(c.name));
        for (let i = 1; i < tabbed.length; ++i) {
          const [a, b] = [tabbed[i - 1], tabbed[i]];
          expect(b.top >= a.top + a.height - 1 || (b.top >= a.top - 1 && b.left >= a.left + a.width - 1),
            `${b.name} after ${a.name}`).toBe(true);
        }
        // The grids take the page's width, their cells sharing it.
        for (const grid of controls.filter((c) => grids.includes(c.name))) {
          expect(grid.width).toBeGreaterThan(width - 40);
        }
      });
    }
  });

  test('determinant, inverse and product by taps and a phone\'s keyboard: every shared row', async ({ calc, page, hasTouch }) => {
    const keys = await PhoneKeyboard.of(page);
    await press(calc.tab(1), hasTouch);
    for (const row of cases.determinant) {
      await test.step(`determinant: ${row.why}`, async () => {
        await setOrder(calc, 1, row.rows.length, hasTouch);
        await fillByTaps(calc, keys, hasTouch, 'O', row.rows);
        await press(page.getByRole('button', { name: 'Вычислить определитель' }), hasTouch);
        await expect(calc.answer).toHaveValue(calc.local(row.shown));
      });
    }
    await press(calc.tab(2), hasTouch);
    for (const row of cases.inverse) {
      await test.step(`inverse: ${row.why}`, async () => {
        await setOrder(calc, 2, row.rows.length, hasTouch);
        await fillByTaps(calc, keys, hasTouch, 'M1', row.rows);
        await press(page.getByRole('button', { name: 'Вычислить обратную матрицу' }), hasTouch);
        if (row.shown === null) {
          await press(calc.infoDialog.getByRole('button', { name: 'OK' }), hasTouch);
        } else {
          await calc.expectRows('M2', calc.localCells(row.shown));
        }
      });
    }
    await press(calc.tab(0), hasTouch);
    for (const row of cases.arithmetic.filter((r) => r.op === 'x')) {
      await test.step(`product: ${row.why}`, async () => {
        await setOrder(calc, 0, row.left.length, hasTouch);
        await fillByTaps(calc, keys, hasTouch, 'A1', row.left);
        await fillByTaps(calc, keys, hasTouch, 'A2', row.right);
        await press(page.getByRole('button', { name: 'Умножить', exact: true }), hasTouch);
        await calc.expectRows('A3', calc.localCells(row.result));
      });
    }
    await expect(calc.errorBox).toBeHidden();
  });

  test('what the desktop rejects, every route rejects with its words: the keyboard, a long-press paste, a keyboard\'s clipboard', async ({ calc, page, hasTouch }) => {
    const keys = await PhoneKeyboard.of(page);
    await press(calc.tab(1), hasTouch);
    const routes: [string, (rows: Cells) => Promise<void>][] = [
      ['typed on the phone\'s keyboard', (rows) => fillByTaps(calc, keys, hasTouch, 'O', rows)],
      ['a long-press paste', async (rows) => {
        await press(calc.cell('O', 0, 0), hasTouch);
        await pasteByMenu(calc, block(rows));
      }],
      ['the keyboard\'s clipboard', async (rows) => {
        await press(calc.cell('O', 0, 0), hasTouch);
        await keys.commit(block(rows));
      }],
    ];
    for (const [route, enter] of routes) {
      for (const row of cases.determinantErrors) {
        await test.step(`${route}: ${row.why}`, async () => {
          await enter(row.rows);
          await calc.expectRows('O', calc.localCells(row.rows));
          await press(page.getByRole('button', { name: 'Вычислить определитель' }), hasTouch);
          await calc.expectErrorBox(row.message);
          const ok = await calc.errorBox.getByRole('button', { name: 'OK' }).boundingBox();
          expect(Math.min(ok?.width ?? 0, ok?.height ?? 0)).toBeGreaterThanOrEqual(hasTouch ? 44 : 24);
          const shown = await calc.errorBox.boundingBox();
          expect((shown?.x ?? -1) >= 0 && (shown?.x ?? 0) + (shown?.width ?? 0) <= (page.viewportSize()?.width ?? 0)).toBe(true);
          await press(calc.errorBox.getByRole('button', { name: 'OK' }), hasTouch);
          await expect(calc.errorBox).toBeHidden();
          await expect(calc.answer).toHaveValue('Ответ');
        });
      }
    }
  });

  test('a phone\'s keyboard in a cell: the first text replaces, a cancelled composition changes nothing, markup stays text, a long composition ends', async ({ calc, page, hasTouch }) => {
    const keys = await PhoneKeyboard.of(page);
    const cell = calc.cell('A1', 0, 0);
    // The keyboard offered: the full one, nothing corrected.
    for (const [attribute, value] of [['inputmode', 'text'], ['enterkeyhint', 'done'], ['autocapitalize', 'off'],
      ['autocorrect', 'off'], ['spellcheck', 'false'], ['autocomplete', 'off']]) {
      await expect(cell).toHaveAttribute(attribute, value);
    }
    await expect(calc.cell('O', 0, 0)).toHaveAttribute('enterkeyhint', 'go');
    await expect(calc.answer).toHaveAttribute('enterkeyhint', 'go');

    // A tap opens the cell for typing, its text selected.
    await press(cell, hasTouch);
    if (hasTouch) {
      await expect(cell.locator('..')).toHaveClass(/\bediting\b/);
      expect(await cell.evaluate((e: HTMLInputElement) => [e.selectionStart, e.selectionEnd])).toEqual([0, 1]);
    }
    await keys.commit(calc.local('-2.5'));
    await expect(cell).toHaveValue(calc.local('-2.5'));
    await keys.compose('E1');
    await expect(cell).toHaveValue(calc.local('-2.5E1'));
    // Not opened by a tap (the focus put there), with and without keydowns:
    // as a typed key.
    await calc.cell('A1', 1, 0).focus();
    await keys.compose('7');
    await expect(calc.cell('A1', 1, 0)).toHaveValue('7');
    await page.keyboard.press('Escape');
    await keys.compose('65', true);
    await expect(calc.cell('A1', 1, 0)).toHaveValue('65');
    await page.keyboard.press('Escape');

    // Cancelled halfway, in a cell just tapped and in one being edited.
    await press(calc.cell('A1', 0, 1), hasTouch);
    await keys.cancel('12');
    await calc.expectRows('A1', [[calc.local('-2.5E1'), '65'], ['0', '0']]);
    await keys.commit('3');
    await keys.cancel('45');
    await calc.expectRows('A1', [[calc.local('-2.5E1'), '65'], ['3', '0']]);

    // Markup stays text, in the cell and in the error box.
    const markup = '<img src=x onerror="document.title=1"><b>';
    await press(calc.cell('A2', 0, 0), hasTouch);
    await keys.compose(markup);
    await expect(calc.cell('A2', 0, 0)).toHaveValue(markup);
    await press(page.getByRole('button', { name: 'Сложить', exact: true }), hasTouch);
    await calc.expectErrorBox(`'${markup}' is not a valid floating point value.`);
    await expect(calc.errorBox.locator('.message *')).toHaveCount(0);
    await press(calc.errorBox.getByRole('button', { name: 'OK' }), hasTouch);

    // A long composition, cancelled, then 100,000 characters committed: the
    // page goes on. (Chromium's own work for a composition grows with the
    // square of its length: 2,000 characters take it a fraction of a second.)
    const long = '9'.repeat(100_000);
    await press(calc.cell('A2', 1, 1), hasTouch);
    await keys.cancel(long.slice(0, 2_000));
    await expect(calc.cell('A2', 1, 1)).toHaveValue('0');
    await keys.commit(long);
    await expect(calc.cell('A2', 1, 1)).toHaveValue(long);
    await press(calc.cell('A2', 1, 0), hasTouch);
    await keys.commit('1');
    await calc.expectRows('A2', [[markup, '1'], ['0', long]]);
  });

  test('a long-press paste of a block fills the cells as Ctrl+V; one value goes into the cell', async ({ calc, page, hasTouch }) => {
    await press(calc.cell('A1', 0, 0), hasTouch);
    await pasteByMenu(calc, calc.local('1.5\t2\n3\t4\n5\t6'));
    await calc.expectRows('A1', calc.localCells([['1.5', '2'], ['3', '4']]));
    await press(calc.cell('A1', 1, 1), hasTouch);
    await pasteByMenu(calc, '8');
    await expect(calc.cell('A1', 1, 1)).toHaveValue('8');
    await press(page.getByRole('button', { name: 'Сложить', exact: true }), hasTouch);
    await calc.expectRows('A3', calc.localCells([['1.5', '2'], ['3', '8']]));
  });

  test('the whole text of a cut result by a tap, gone at a tap elsewhere; by a long press', async ({ calc, page, hasTouch }) => {
    const keys = await PhoneKeyboard.of(page);
    await press(calc.tab(2), hasTouch);
    await setOrder(calc, 2, 3, hasTouch);
    await fillByTaps(calc, keys, hasTouch, 'M1', [['0.1', '0.2', '0.3'], ['0.4', '0.5', '0.6'], ['0.7', '0.8', '0.9']]);
    await press(page.getByRole('button', { name: 'Вычислить обратную матрицу' }), hasTouch);
    const result = calc.cell('M2', 1, 0);
    await expect.poll(async () => (await calc.shown(result)).includes('…')).toBe(true);
    const whole = await result.inputValue();
    await press(result, hasTouch);
    await expect(calc.tip).toBeVisible();
    await expect(calc.tip).toHaveText(whole);
    // Inside the window, whatever its width.
    const box = await calc.tip.boundingBox();
    expect((box?.x ?? -1) >= 0 && (box?.x ?? 0) + (box?.width ?? 0) <= (page.viewportSize()?.width ?? 0)).toBe(true);
    if (!hasTouch) return; // a pointer's click elsewhere leaves the focus, and the tip, on the cell
    await press(page.locator('#StatusBar1'), hasTouch);
    await expect(calc.tip).toBeHidden();
    // A long press: the finger held on the cell, no tap.
    const at = await calc.cell('M2', 0, 1).boundingBox();
    if (at === null) throw new Error('the result cell has no box');
    await page.context().newCDPSession(page).then((cdp) => cdp.send('Input.synthesizeTapGesture', {
      x: at.x + at.width / 2, y: at.y + at.height / 2, duration: 1000, gestureSourceType: 'touch',
    }));
    await expect(calc.tip).toHaveText(await calc.cell('M2', 0, 1).inputValue());
    await press(page.locator('#StatusBar1'), hasTouch);
    await expect(calc.tip).toBeHidden();
  });
});
