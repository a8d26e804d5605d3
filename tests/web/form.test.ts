// The page's form against the desktop's (window/Unit1.ui), which the site
// build makes it from: every control under its name with its caption, the
// designed tab order, each control on its page at its designed top edge.
import { readFileSync } from 'node:fs';
import type { Page } from '@playwright/test';
import { expect, test } from './calculator.js';

const ui = readFileSync(new URL('../../window/Unit1.ui', import.meta.url), 'utf8');

interface Widget { kind: string; name: string; page: string | null; props: Record<string, string> }

// The form's widgets in the file's order, each with its own properties
// (those before its first child) and the tab sheet it is on.
function widgets(): Widget[] {
  const found: Widget[] = [];
  const open: Widget[] = [];
  for (const m of ui.matchAll(/<widget class="([^"]+)" name="([^"]+)">|<\/widget>/g)) {
    if (m[1] === undefined) {
      open.pop();
      continue;
    }
    const rest = ui.slice((m.index ?? 0) + m[0].length);
    const body = rest.slice(0, rest.search(/<widget|<\/widget>|<layout/));
    const props: Record<string, string> = {};
    for (const [, key, value] of body.matchAll(/<property name="(\w+)"><\w+[^>]*>([\s\S]*?)<\/\w+><\/property>/g)) props[key] = value;
    for (const [, x, y] of body.matchAll(/<property name="geometry"><rect><x>(\d+)<\/x><y>(\d+)<\/y>/g)) props.geometry = `${x},${y}`;
    const sheet = [...open].reverse().find((w) => w.kind === 'tablor::TTabSheet');
    const widget = { kind: m[1], name: m[2], page: sheet?.name ?? null, props };
    found.push(widget);
    open.push(widget);
  }
  return found;
}

const form = widgets();
const sheets = form.filter((w) => w.kind === 'tablor::TTabSheet');
const actions = [...ui.matchAll(/<action name="(\w+)">\s*<property name="text"><string[^>]*>([^<]*)</g)];
const tabstops = [...ui.matchAll(/<tabstop>(\w+)<\/tabstop>/g)].map((m) => m[1]);

interface Shown { ids: string[]; text: Record<string, string>; attrs: Record<string, Record<string, string>>; pageOf: Record<string, string> }

// The page as the site serves it, before any script ran.
async function servedForm(page: Page): Promise<Shown> {
  const html = await (await page.request.get(process.env.TABLOR_SITE_URL ?? '')).text();
  return page.evaluate((source) => {
    const doc = new DOMParser().parseFromString(source, 'text/html');
    const shown: Shown = { ids: [], text: {}, attrs: {}, pageOf: {} };
    for (const e of doc.querySelectorAll<HTMLElement>('#Form1, #Form1 [id]')) {
      shown.ids.push(e.id);
      shown.text[e.id] = e instanceof HTMLInputElement ? e.value : (e.textContent ?? '').trim();
      shown.attrs[e.id] = Object.fromEntries([...e.attributes].map((a) => [a.name, a.value]));
      shown.pageOf[e.id] = e.closest('[role=tabpanel]')?.id ?? '';
    }
    return shown;
  }, html);
}

test('the served form holds every control of the desktop\'s form, under its name, with its caption', async ({ page }) => {
  const shown = await servedForm(page);
  // The menu bar is the menu's landmark, named by its actions.
  const names = [...form.map((w) => w.name).filter((n) => n !== 'MainMenu1'), ...actions.map((a) => a[1])];
  expect(names.filter((n) => !shown.ids.includes(n))).toEqual([]);
  for (const [, name, text] of actions) expect(shown.text[name], name).toBe(text);
  sheets.forEach((sheet, i) => {
    expect(shown.text[`tab${i + 1}`], sheet.name).toBe(sheet.props.caption);
    expect(shown.attrs[`tab${i + 1}`]['aria-controls']).toBe(sheet.name);
  });
  for (const w of form) {
    if (w.props.text !== undefined) expect(shown.text[w.name], w.name).toBe(w.props.text);
    if (w.props.editing !== undefined) expect(shown.attrs[w.name]['data-editing'], w.name).toBe(w.props.editing);
    if (w.page !== null) expect(shown.pageOf[w.name], w.name).toBe(w.page);
  }
  for (const spinner of form.filter((w) => w.kind === 'tablor::TUpDown')) {
    const box = form[form.indexOf(spinner) - 1];
    expect(shown.attrs[box.name], box.name).toMatchObject({
      'aria-valuemin': spinner.props.min, 'aria-valuemax': spinner.props.max, 'aria-valuenow': spinner.props.position,
    });
  }
});

test('the served form keeps the desktop\'s tab order, and its tabs the order of their sheets', async ({ page }) => {
  const shown = await servedForm(page);
  expect(tabstops.length).toBeGreaterThan(0);
  expect(shown.ids.filter((id) => tabstops.includes(id))).toEqual(tabstops);
  const tabs = shown.ids.filter((id) => shown.attrs[id].role === 'tab').map((id) => shown.attrs[id]['aria-controls']);
  expect(tabs).toEqual(sheets.map((s) => s.name));
});

test('each control at its designed top edge on its page, a page\'s first control at its designed left edge', async ({ calc, page }) => {
  for (const [p, sheet] of sheets.entries()) {
    await calc.showPage(p);
    const placed = form.filter((w) => w.page === sheet.name && w.props.geometry !== undefined && w.kind !== 'tablor::TUpDown');
    for (const [i, w] of placed.entries()) {
      const [x, y] = w.props.geometry.split(',').map(Number);
      const border = Number(sheet.props.borderWidth);
      // An order box stands in its frame with its spinner; the answer box in its frame.
      const at = await page.locator(`#${w.name}`).evaluate((e) => {
        const box = (e.closest('.order, .fitbox') ?? e) as HTMLElement;
        return { left: box.offsetLeft, top: box.offsetTop };
      });
      expect(at.top, w.name).toBe(y + border);
      if (i === 0) expect(at.left, w.name).toBe(x + border);
    }
  }
});
