// What a screen reader is told after a computation or a change of order,
// through a polite live region, without moving the focus.
import type { TStringGrid } from './grid.js';

let pending = 0;

export function Announce(text: string): void {
  const region = document.getElementById('announcement');
  if (region === null || text === '') return;
  // Emptied first, so that the same text twice is spoken twice.
  region.textContent = '';
  window.clearTimeout(pending);
  pending = window.setTimeout(() => { region.textContent = text; }, 50);
}

function nameOf(element: HTMLElement): string {
  return element.getAttribute('aria-label') ?? '';
}

export function AnnounceAnswer(box: HTMLInputElement): void {
  Announce(`${nameOf(box)}: ${box.value}`);
}

export function AnnounceResultGrid(grid: TStringGrid): void {
  Announce(`${nameOf(grid.element)}, строка 1, столбец 1: ${grid.cell(0, 0)}`);
}

export function AnnounceReset(grid: TStringGrid): void {
  Announce(`${nameOf(grid.element)}: ${grid.rowCount} на ${grid.colCount}, нули`);
}
