// The web window as the cross-engine suite drives it, through the driver
// layer: real clicks and keys into its controls, what it shows read back.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

// The shared tables (tests/shared), exported by the native build.
const casesFile = process.env.TABLOR_CASES ??
  fileURLToPath(new URL('../../build/release/tests/web/cases.json', import.meta.url));
export const cases = JSON.parse(readFileSync(casesFile, 'utf8'));

export const tabCaptions = [
  'Арифметические операции', 'Вычисление определителя', 'Вычисление обратной матрицы', 'Справка',
];
export const gridIds = ['A1', 'A2', 'A3', 'O', 'M1', 'M2'];
export const button = {
  add: '#BitBtn1', subtract: '#BitBtn2', multiply: '#BitBtn3', determinant: '#BitBtn4', inverse: '#BitBtn5',
};
export const operation = { '+': button.add, '-': button.subtract, x: button.multiply };

// Retries the check until it passes or five seconds went by: the page
// answers events on its own time.
export async function eventually(check, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    try {
      return await check();
    } catch (error) {
      if (Date.now() > end) throw error;
      await new Promise((done) => setTimeout(done, 25));
    }
  }
}

export class Calculator {
  constructor(browser, url, locale) {
    this.browser = browser;
    this.url = url;
    this.locale = locale;
    this.separator = locale === 'ru-RU' ? ',' : '.';
  }

  // The page loaded afresh at a size, ready to compute.
  async open(width = 800, height = 400) {
    await this.browser.open(this.url, { width, height });
    await eventually(async () => assert.equal(
      await this.browser.evaluate(() => document.documentElement.dataset.ready ?? ''), 'true'), 15000);
  }

  local(text) { return text.replaceAll('.', this.separator); }
  localCells(rows) { return rows.map((r) => r.map((t) => this.local(t))); }

  cell(id, col, row) { return `#${id} [role=row]:nth-child(${row + 1}) .cell:nth-child(${col + 1}) input`; }
  orderBox(page) { return `#Edit${page + 2}`; }
  arrow(page, way) { return `#UpDown${page + 1} .${way}`; }

  async showPage(index) {
    await this.browser.click(`#tab${index + 1}`);
    await eventually(async () => assert.equal(await this.attribute(`#tab${index + 1}`, 'aria-selected'), 'true'));
  }

  attribute(selector, name) {
    return this.browser.evaluate((s, n) => document.querySelector(s)?.getAttribute(n) ?? null, selector, name);
  }
  text(selector) { return this.browser.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector); }
  value(selector) { return this.browser.evaluate((s) => document.querySelector(s)?.value ?? null, selector); }
  // The focused control as a reader names it.
  focusedName() {
    return this.browser.evaluate(() => {
      const e = document.activeElement;
      return e?.getAttribute('aria-label') ?? e?.textContent?.trim() ?? '';
    });
  }

  async expectValue(selector, want) { await eventually(async () => assert.equal(await this.value(selector), want)); }
  async expectFocused(name) { await eventually(async () => assert.equal(await this.focusedName(), name)); }

  // Clicks on the spinner's arrows until the page's order is n.
  async setOrder(page, n) {
    for (let shown = Number(await this.text(this.orderBox(page))); shown !== n; shown += shown < n ? 1 : -1) {
      await this.browser.click(this.arrow(page, shown < n ? 'up' : 'down'));
      const want = String(shown < n ? shown + 1 : shown - 1);
      await eventually(async () => assert.equal(await this.text(this.orderBox(page)), want));
    }
  }

  // Types each cell's text from the grid's first cell and moves on with the
  // arrow keys, in the language's notation unless asWritten; an empty text
  // is typed as Backspace, Esc closes each cell's editor.
  async fill(id, rows, asWritten = false) {
    await this.browser.click(this.cell(id, 0, 0));
    await this.typeCells(rows, asWritten);
  }

  async typeCells(rows, asWritten = false) {
    const b = this.browser;
    for (let r = 0; r < rows.length; ++r) {
      for (let c = 0; c < rows[r].length; ++c) {
        const text = asWritten ? rows[r][c] : this.local(rows[r][c]);
        if (text === '') await b.press('Backspace');
        else await b.type(text);
        await b.press('Escape');
        if (c + 1 < rows[r].length) await b.press('ArrowRight');
      }
      if (r + 1 < rows.length) {
        await b.press('Home');
        await b.press('ArrowDown');
      }
    }
  }

  rows(id) {
    return this.browser.evaluate((g) => [...document.getElementById(g).querySelectorAll('[role=row]')].map(
      (row) => [...row.querySelectorAll('input')].map((input) => input.value)), id);
  }

  async expectRows(id, rows) { await eventually(async () => assert.deepEqual(await this.rows(id), rows)); }

  // What a dialog shows: open or not, its caption, message, icon and buttons.
  dialog(id) {
    return this.browser.evaluate((d) => {
      const box = document.getElementById(d);
      return {
        open: box.open && box.getClientRects().length > 0, role: box.getAttribute('role'),
        caption: box.querySelector('.caption').textContent, message: box.querySelector('.message').innerText,
        stop: box.querySelector('svg.stop')?.getClientRects().length > 0,
        buttons: [...box.querySelectorAll('button')].map((b) => b.textContent.trim()),
        markup: box.querySelectorAll('.message *').length,
      };
    }, id);
  }

  async expectErrorBox(message) {
    await eventually(async () => assert.deepEqual(await this.dialog('ErrorBox'), {
      open: true, role: 'alertdialog', caption: 'tablor', message, stop: true, buttons: ['OK'], markup: 0,
    }));
  }

  async expectNoDialog() {
    assert.equal((await this.dialog('ErrorBox')).open, false, 'an error box is open');
    assert.equal((await this.dialog('InfoDialog')).open, false, 'the information dialog is open');
  }

  // Enter on the focused button, which must be the one named: where the
  // driver's keys do not click buttons, the pointer clicks the focused one.
  async enterOnButton(name) {
    await this.expectFocused(name);
    if (this.browser.keysClickButtons) await this.browser.press('Enter');
    else await this.browser.evaluate(() => document.activeElement.setAttribute('data-focused', ''))
      .then(() => this.browser.click('[data-focused]'))
      .then(() => this.browser.evaluate(() => document.querySelector('[data-focused]')?.removeAttribute('data-focused')));
  }

  async closeErrorBox() {
    await this.browser.click('#ErrorBox button');
    await eventually(async () => assert.equal((await this.dialog('ErrorBox')).open, false));
  }
}
