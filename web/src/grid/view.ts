// The grid's cells on the page: a row of `gridcell`s per row, each an input
// (its value the cell's whole text) under a span that shows the text fitted
// to the cell's width; one tab stop, at the current cell; the selected
// range marked.
import { Room, showText, type TextCutter } from '../fit.js';
import { keyboardFor } from '../ime.js';
import type { GridModel, Place } from './model.js';

// A cell's place as a screen reader speaks it, from the page layer.
export interface CellNames {
  cellPlace(row: number, col: number): string;
}

export class GridView {
  readonly element: HTMLElement;
  readonly editing: boolean;
  private readonly name: string;
  private readonly places: CellNames;
  private readonly room: Room;
  private inputs: HTMLInputElement[][] = []; // [row][col]
  private computes = false;

  constructor(element: HTMLElement, engine: TextCutter & CellNames) {
    this.element = element;
    this.places = engine;
    this.room = new Room(engine, () => this.inputs.flat());
    this.editing = element.dataset.editing === 'true';
    this.name = element.getAttribute('aria-label') ?? '';
    element.setAttribute('role', 'grid');
    element.setAttribute('aria-multiselectable', 'true');
    if (!this.editing) element.setAttribute('aria-readonly', 'true');
  }

  // Whether a phone's Enter key in a cell computes.
  set enterComputes(computes: boolean) {
    this.computes = computes;
    for (const input of this.inputs.flat()) keyboardFor(input, computes);
  }

  get colCount(): number { return this.inputs[0]?.length ?? 0; }
  get rowCount(): number { return this.inputs.length; }

  input(place: Place): HTMLInputElement | undefined {
    return this.inputs[place.row]?.[place.col];
  }

  cell(col: number, row: number): string {
    return this.inputs[row]?.[col]?.value ?? '';
  }

  setCell(col: number, row: number, text: string): void {
    const input = this.inputs[row]?.[col];
    if (input === undefined) return;
    showText(input, text);
    this.room.show(input);
  }

  // The fitted text shown again over a cell whose editor closed.
  refitCell(input: HTMLInputElement): void {
    this.room.show(input);
  }

  // The cells as rows: rows()[r][c] is the cell at column c, row r.
  rows(): string[][] {
    return this.inputs.map((cells) => cells.map((input) => input.value));
  }

  placeOf(target: EventTarget | null): Place | null {
    for (let r = 0; r < this.inputs.length; ++r) {
      const c = this.inputs[r].indexOf(target as HTMLInputElement);
      if (c >= 0) return { col: c, row: r };
    }
    return null;
  }

  // The cells made anew at the given size, their texts kept where they
  // still are.
  build(cols: number, rows: number): void {
    const texts = this.rows();
    this.element.replaceChildren();
    this.inputs = [];
    for (let r = 0; r < rows; ++r) this.element.append(this.buildRow(r, cols, texts[r] ?? []));
    this.room.observe(this.inputs[0][0]);
    this.room.refit();
    this.element.setAttribute('aria-rowcount', String(rows));
    this.element.setAttribute('aria-colcount', String(cols));
  }

  private buildRow(r: number, cols: number, texts: string[]): HTMLElement {
    const row = document.createElement('div');
    row.className = 'row';
    row.setAttribute('role', 'row');
    row.setAttribute('aria-rowindex', String(r + 1));
    const inputs: HTMLInputElement[] = [];
    for (let c = 0; c < cols; ++c) {
      const cell = this.buildCell(r, c, texts[c] ?? '');
      row.append(cell);
      inputs.push(cell.firstElementChild as HTMLInputElement);
    }
    this.inputs.push(inputs);
    return row;
  }

  private buildCell(r: number, c: number, text: string): HTMLElement {
    const cell = document.createElement('div');
    cell.className = 'cell fitbox';
    cell.setAttribute('role', 'gridcell');
    cell.setAttribute('aria-colindex', String(c + 1));
    const input = document.createElement('input');
    input.type = 'text';
    input.autocomplete = 'off';
    input.spellcheck = false;
    keyboardFor(input, this.computes);
    input.readOnly = !this.editing;
    input.tabIndex = -1;
    input.setAttribute('aria-label', `${this.name}, ${this.places.cellPlace(r, c)}`);
    input.value = text;
    const shown = document.createElement('span');
    shown.className = 'shown';
    shown.setAttribute('aria-hidden', 'true');
    cell.append(input, shown);
    return cell;
  }

  // One tab stop per grid, at its current cell; the selected range marked.
  show(model: GridModel): void {
    this.inputs.forEach((cells, row) => cells.forEach((input, col) => {
      const cell = input.parentElement as HTMLElement;
      input.tabIndex = model.isCurrent({ col, row }) ? 0 : -1;
      cell.classList.toggle('current', input.tabIndex === 0);
      cell.setAttribute('aria-selected', String(model.isSelected({ col, row })));
    }));
  }
}
