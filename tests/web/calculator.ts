// The web window as the tests drive it: real clicks and typing into its
// controls, and what it shows read back from the page.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { test as base, expect, type Locator, type Page } from '@playwright/test';

export type Cells = string[][];

// The shared tables (tests/shared), exported by the native build.
export interface Cases {
  determinant: { why: string; rows: Cells; shown: string }[];
  inverse: { why: string; rows: Cells; shown: Cells | null }[];
  arithmetic: { why: string; op: Op; left: Cells; right: Cells; result: Cells }[];
  // Where Enter goes: the grids hold `enterInputs` before each row; `shown`
  // is the shown page's result afterwards (A3's rows, the answer, M2's rows).
  enterInputs: { grid: string; rows: Cells }[];
  enter: {
    why: string; page: number; focus: string; key: 'Enter' | 'Shift+Enter' | 'Ctrl+Enter';
    shown: string; editorOpen: boolean;
  }[];
  // The mark of a cell a handler did not write.
  unwritten: string;
  // The page layer's table: the order box's text, what the handler writes
  // (`unwritten` where it did not write), its error box.
  page: {
    action: 'add' | 'subtract' | 'multiply' | 'determinant' | 'inverse'; order: string;
    a: Cells; b: Cells | null; result: Cells | null; answer: string | null; error: string;
  }[];
}
export type Op = '+' | '-' | 'x';

const casesFile = process.env.TABLOR_CASES ??
  fileURLToPath(new URL('../../build/release/tests/web/cases.json', import.meta.url));
export const cases = JSON.parse(readFileSync(casesFile, 'utf8')) as Cases;

export const gridNames: Record<string, string> = {
  A1: 'Первая матрица', A2: 'Вторая матрица', A3: 'Результат',
  O: 'Матрица для определителя', M1: 'Матрица для обращения', M2: 'Обратная матрица',
};
export const pageOfGrid: Record<string, number> = { A1: 0, A2: 0, A3: 0, O: 1, M1: 2, M2: 2 };
export const tabCaptions = [
  'Арифметические операции', 'Вычисление определителя', 'Вычисление обратной матрицы', 'Справка',
];
export const noInverse = 'Для данной матрицы обратной не существует';

export class Calculator {
  constructor(readonly page: Page, readonly separator: string) {}

  // Point notation of the tables in the language's notation.
  local(text: string): string { return text.replaceAll('.', this.separator); }
  localCells(rows: Cells): Cells { return rows.map((r) => r.map((t) => this.local(t))); }

  tab(index: number): Locator { return this.page.getByRole('tab', { name: tabCaptions[index] }); }
  grid(id: string): Locator { return this.page.locator(`#${id}`); }
  cell(id: string, col: number, row: number): Locator {
    return this.grid(id).locator(`[role=row]:nth-child(${row + 1}) input`).nth(col);
  }
  spinner(page: number): { box: Locator; up: Locator; down: Locator } {
    const order = this.page.locator('.order').nth(page);
    return { box: order.locator('[role=spinbutton]'), up: order.locator('.up'), down: order.locator('.down') };
  }
  get errorBox(): Locator { return this.page.locator('#ErrorBox'); }
  get infoDialog(): Locator { return this.page.locator('#InfoDialog'); }
  get answer(): Locator { return this.page.locator('#Edit1'); }
  // The tip with a cut box's whole text.
  get tip(): Locator { return this.page.locator('#WholeText'); }

  // What a box (a cell's input, the answer box) shows of its text.
  async shown(box: Locator): Promise<string> {
    return box.evaluate((e) => e.parentElement?.querySelector('.shown')?.textContent ?? '');
  }

  async showPage(index: number): Promise<void> {
    await this.tab(index).click();
    await expect(this.tab(index)).toHaveAttribute('aria-selected', 'true');
  }

  // Clicks on the spinner's arrows until the page's order is `n`.
  async setOrder(page: number, n: number): Promise<void> {
    const { box, up, down } = this.spinner(page);
    for (let shown = Number(await box.textContent()); shown !== n; shown += shown < n ? 1 : -1) {
      await (shown < n ? up : down).click();
    }
    await expect(box).toHaveText(String(n));
  }

  // Clicks the grid's first cell, then types each cell's text and moves on
  // with the arrow keys, in the language's notation unless `asWritten`; an
  // empty text is typed as Backspace, Esc closes each cell's editor.
  async fill(id: string, rows: Cells, asWritten = false): Promise<void> {
    const keyboard = this.page.keyboard;
    await this.cell(id, 0, 0).click();
    for (let r = 0; r < rows.length; ++r) {
      for (let c = 0; c < rows[r].length; ++c) {
        const text = asWritten ? rows[r][c] : this.local(rows[r][c]);
        if (text === '') await keyboard.press('Backspace');
        else await keyboard.type(text);
        await keyboard.press('Escape');
        if (c + 1 < rows[r].length) await keyboard.press('ArrowRight');
      }
      if (r + 1 < rows.length) {
        await keyboard.press('Home');
        await keyboard.press('ArrowDown');
      }
    }
  }

  // The grid's cells as rows, as shown.
  async rows(id: string): Promise<Cells> {
    return this.grid(id).evaluate((grid) => [...grid.querySelectorAll('[role=row]')].map(
      (row) => [...row.querySelectorAll('input')].map((input) => input.value)));
  }

  async expectRows(id: string, rows: Cells): Promise<void> {
    await expect.poll(() => this.rows(id)).toEqual(rows);
  }

  async expectErrorBox(message: string): Promise<void> {
    const box = this.errorBox;
    await expect(box).toBeVisible();
    await expect(box).toHaveAttribute('role', 'alertdialog');
    await expect(box.locator('.caption')).toHaveText('tablor');
    await expect(box.locator('.message')).toHaveText(message, { useInnerText: true });
    await expect(box.locator('svg.stop')).toBeVisible();
    await expect(box.getByRole('button')).toHaveText(['OK']);
  }

  async closeErrorBox(): Promise<void> {
    await this.errorBox.getByRole('button', { name: 'OK' }).click();
    await expect(this.errorBox).toBeHidden();
  }
}

// A fresh page of the calculator, ready to compute.
export const test = base.extend<{ calc: Calculator }>({
  calc: async ({ page, locale }, use) => {
    const url = process.env.TABLOR_SITE_URL;
    if (url === undefined) throw new Error('TABLOR_SITE_URL is not set: the global set-up serves the site');
    await page.goto(url);
    await page.locator('html[data-ready=true]').waitFor();
    await use(new Calculator(page, locale === 'ru-RU' ? ',' : '.'));
  },
});
export { expect };
