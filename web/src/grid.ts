// The cell grid (input and result variants): cells addressed column first,
// a current cell and a selected range, typing into an input grid's cells
// (every keystroke is the cell's text at once), copy and paste of blocks.
// A cell not open for typing shows its text fitted to its width. A tap on
// an input cell opens it for typing, as a typed key would.
import { Room, type TextCutter } from './fit.js';
import { watchInputMethod } from './ime.js';

export interface BlockText {
  splitCells(text: string, maxRows: number, maxCols: number): string[][];
  isBlockText(text: string): boolean;
  joinCells(rows: string[][]): string;
}

// A cell's place as a screen reader speaks it, from the page layer.
export interface CellNames {
  cellPlace(row: number, col: number): string;
}

interface Place {
  col: number;
  row: number;
}

// A text written into a box shows from its start. Only a focused box can
// have scrolled; moving one without the focus would wait for a layout.
export function showText(box: HTMLInputElement, text: string): void {
  box.value = text;
  if (box === document.activeElement) {
    box.setSelectionRange(0, 0);
    box.scrollLeft = 0;
  }
}

function isPrintable(e: KeyboardEvent): boolean {
  return e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey;
}

export function isPlainEnter(e: KeyboardEvent): boolean {
  return e.key === 'Enter' && !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey;
}

// A table of the cells for spreadsheets (text/html), built from text nodes.
function htmlTable(rows: string[][]): string {
  const table = document.createElement('table');
  for (const cells of rows) {
    const tr = table.insertRow();
    for (const text of cells) tr.insertCell().textContent = text;
  }
  return table.outerHTML;
}

// A phone's keyboard for a cell: the full one, since a number here has a
// sign, a separator of the browser's language and an exponent `E`, and the
// digit pads ("decimal", "numeric") lack the minus or the E on some phones;
// nothing corrected, capitalised or spell-checked. Its Enter key computes
// on a page with a default button and closes the editor elsewhere.
export function keyboardFor(box: HTMLInputElement, enterComputes: boolean): void {
  box.inputMode = 'text';
  box.enterKeyHint = enterComputes ? 'go' : 'done';
  box.autocapitalize = 'off';
  box.setAttribute('autocorrect', 'off');
}

export class TStringGrid {
  readonly element: HTMLElement;
  readonly editing: boolean;
  private readonly name: string;
  private readonly blocks: BlockText;
  private readonly places: CellNames;
  private readonly room: Room;
  private inputs: HTMLInputElement[][] = []; // [row][col]
  private current: Place = { col: 0, row: 0 };
  private anchor: Place = { col: 0, row: 0 };
  private editor: HTMLInputElement | null = null;
  private dragging = false;
  private computes = false;
  private touching = false; // the pointer pressed last was a finger or a pen

  constructor(element: HTMLElement, engine: BlockText & TextCutter & CellNames) {
    this.element = element;
    this.blocks = engine;
    this.places = engine;
    this.room = new Room(engine, () => this.inputs.flat());
    this.editing = element.dataset.editing === 'true';
    this.name = element.getAttribute('aria-label') ?? '';
    element.setAttribute('role', 'grid');
    element.setAttribute('aria-multiselectable', 'true');
    if (!this.editing) element.setAttribute('aria-readonly', 'true');
    element.addEventListener('keydown', (e) => this.onKeyDown(e));
    element.addEventListener('pointerdown', (e) => { this.touching = e.pointerType !== 'mouse'; });
    element.addEventListener('mousedown', (e) => this.onMouseDown(e));
    element.addEventListener('mouseover', (e) => this.onMouseOver(e));
    element.addEventListener('dblclick', (e) => this.onDoubleClick(e));
    element.addEventListener('focusin', (e) => this.onFocusIn(e));
    element.addEventListener('focusout', (e) => this.onFocusOut(e));
    element.addEventListener('copy', (e) => this.onCopy(e));
    element.addEventListener('cut', (e) => this.onCut(e));
    element.addEventListener('paste', (e) => this.onPaste(e));
    element.addEventListener('drop', (e) => e.preventDefault());
    document.addEventListener('mouseup', () => { this.dragging = false; });
    watchInputMethod(element, {
      isEditing: () => this.editor !== null,
      openReplacing: (input) => this.openAt(input),
      closeEditor: () => this.leaveEditor(),
      pasteBlock: (text) => this.blocks.isBlockText(text) && this.pasteAtCurrent(text),
    });
    this.build(2, 2);
  }

  // Whether Enter in a cell's editor belongs to the page's default button.
  get enterComputes(): boolean { return this.computes; }
  set enterComputes(computes: boolean) {
    this.computes = computes;
    for (const input of this.inputs.flat()) keyboardFor(input, computes);
  }

  get colCount(): number { return this.inputs[0]?.length ?? 0; }
  get rowCount(): number { return this.inputs.length; }

  cell(col: number, row: number): string {
    return this.inputs[row]?.[col]?.value ?? '';
  }

  setCell(col: number, row: number, text: string): void {
    const input = this.inputs[row]?.[col];
    if (input === undefined) return;
    showText(input, text);
    this.room.show(input);
  }

  // The cells as rows: rows()[r][c] is the cell at column c, row r.
  rows(): string[][] {
    return this.inputs.map((cells) => cells.map((input) => input.value));
  }

  // Cells that come into existence are empty; the current cell stays inside.
  setColCount(count: number): void { this.build(count, this.rowCount || count); }
  setRowCount(count: number): void { this.build(this.colCount || count, count); }

  private build(cols: number, rows: number): void {
    const texts = this.rows();
    const hadFocus = this.element.contains(document.activeElement);
    this.leaveEditor();
    this.element.replaceChildren();
    this.inputs = [];
    for (let r = 0; r < rows; ++r) {
      const row = document.createElement('div');
      row.className = 'row';
      row.setAttribute('role', 'row');
      row.setAttribute('aria-rowindex', String(r + 1));
      const inputs: HTMLInputElement[] = [];
      for (let c = 0; c < cols; ++c) {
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
        input.value = texts[r]?.[c] ?? '';
        const shown = document.createElement('span');
        shown.className = 'shown';
        shown.setAttribute('aria-hidden', 'true');
        cell.append(input, shown);
        row.append(cell);
        inputs.push(input);
      }
      this.element.append(row);
      this.inputs.push(inputs);
    }
    this.room.observe(this.inputs[0][0]);
    this.room.refit();
    this.element.setAttribute('aria-rowcount', String(rows));
    this.element.setAttribute('aria-colcount', String(cols));
    const keep = (p: Place): Place => ({ col: Math.min(p.col, cols - 1), row: Math.min(p.row, rows - 1) });
    this.current = keep(this.current);
    this.anchor = keep(this.anchor);
    this.showCurrent();
    if (hadFocus) this.focus();
  }

  focus(): void {
    this.currentInput()?.focus();
  }

  private currentInput(): HTMLInputElement | undefined {
    return this.inputs[this.current.row]?.[this.current.col];
  }

  private placeOf(target: EventTarget | null): Place | null {
    for (let r = 0; r < this.inputs.length; ++r) {
      const c = this.inputs[r].indexOf(target as HTMLInputElement);
      if (c >= 0) return { col: c, row: r };
    }
    return null;
  }

  private selection(): { left: number; top: number; right: number; bottom: number } {
    return {
      left: Math.min(this.anchor.col, this.current.col),
      right: Math.max(this.anchor.col, this.current.col),
      top: Math.min(this.anchor.row, this.current.row),
      bottom: Math.max(this.anchor.row, this.current.row),
    };
  }

  // One tab stop per grid, at its current cell; the selected range marked.
  private showCurrent(): void {
    const s = this.selection();
    this.inputs.forEach((cells, r) => cells.forEach((input, c) => {
      const cell = input.parentElement as HTMLElement;
      input.tabIndex = r === this.current.row && c === this.current.col ? 0 : -1;
      cell.classList.toggle('current', input.tabIndex === 0);
      const selected = r >= s.top && r <= s.bottom && c >= s.left && c <= s.right;
      cell.setAttribute('aria-selected', String(selected));
    }));
  }

  private moveTo(place: Place, extend: boolean): void {
    this.leaveEditor();
    this.current = {
      col: Math.max(0, Math.min(this.colCount - 1, place.col)),
      row: Math.max(0, Math.min(this.rowCount - 1, place.row)),
    };
    if (!extend) this.anchor = { ...this.current };
    this.showCurrent();
    this.focus();
  }

  selectAll(): void {
    this.leaveEditor();
    this.anchor = { col: 0, row: 0 };
    this.current = { col: this.colCount - 1, row: this.rowCount - 1 };
    this.showCurrent();
    this.focus();
  }

  // The editor of the current cell: its text selected all when a typed key
  // is to replace it, the caret at its end otherwise.
  private openEditor(replace: boolean): void {
    const input = this.currentInput();
    if (!this.editing || input === undefined) return;
    this.anchor = { ...this.current };
    this.showCurrent();
    this.editor = input;
    input.parentElement?.classList.add('editing');
    this.element.classList.add('is-editing');
    if (replace) input.select();
    else input.setSelectionRange(input.value.length, input.value.length);
  }

  private leaveEditor(): void {
    if (this.editor === null) return;
    this.editor.parentElement?.classList.remove('editing');
    this.element.classList.remove('is-editing');
    this.editor.setSelectionRange(0, 0);
    this.editor.scrollLeft = 0;
    this.room.show(this.editor);
    this.editor = null;
  }

  get isEditing(): boolean { return this.editor !== null; }

  private onKeyDown(e: KeyboardEvent): void {
    // Ctrl+Insert copies as Ctrl+C does, in browsers that lack the binding
    // too (WebKitGTK): the same copy event, through the browser's command.
    if (e.key === 'Insert' && e.ctrlKey && !e.shiftKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      document.execCommand('copy');
      return;
    }
    if (this.editor !== null) this.onEditorKey(e);
    else this.onGridKey(e);
  }

  private onEditorKey(e: KeyboardEvent): void {
    if (e.key === 'Enter' && !e.ctrlKey && !e.altKey && !e.metaKey) {
      // On a page with a default button Enter clicks it, the editor open.
      if (this.enterComputes && !e.shiftKey) return;
      e.preventDefault();
      this.leaveEditor();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      this.leaveEditor();
    } else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
      e.preventDefault();
      this.moveTo({ col: this.current.col, row: this.current.row + (e.key === 'ArrowUp' ? -1 : 1) }, false);
    } else if (e.key === 'Tab') {
      this.leaveEditor();
    }
  }

  private onGridKey(e: KeyboardEvent): void {
    const { col, row } = this.current;
    const moves: Record<string, Place> = {
      ArrowLeft: { col: col - 1, row },
      ArrowRight: { col: col + 1, row },
      ArrowUp: { col, row: row - 1 },
      ArrowDown: { col, row: row + 1 },
      Home: e.ctrlKey ? { col: 0, row: 0 } : { col: 0, row },
      End: e.ctrlKey ? { col: this.colCount - 1, row: this.rowCount - 1 } : { col: this.colCount - 1, row },
      PageUp: { col, row: 0 },
      PageDown: { col, row: this.rowCount - 1 },
    };
    const move = moves[e.key];
    if (move !== undefined && !e.altKey && !e.metaKey) {
      e.preventDefault();
      this.moveTo(move, e.shiftKey);
      return;
    }
    if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === 'a') {
      e.preventDefault();
      this.selectAll();
      return;
    }
    if (!this.editing) {
      // A result grid takes no typing; Enter is the page's.
      if (isPrintable(e) || e.key === 'Backspace' || e.key === 'Delete') e.preventDefault();
      return;
    }
    if (e.key === 'Enter' && !e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      this.openEditor(false);
    } else if (e.key === 'F2') {
      e.preventDefault();
      this.openEditor(false);
    } else if (isPrintable(e) || e.key === 'Backspace') {
      this.openEditor(true); // the key goes on into the editor
    } else if (e.key === 'Delete') {
      e.preventDefault();
    }
  }

  // The editor of the cell of `input`, its text selected to be replaced.
  private openAt(input: HTMLInputElement): boolean {
    const place = this.placeOf(input);
    if (place === null || !this.editing) return false;
    if (place.col !== this.current.col || place.row !== this.current.row) this.moveTo(place, false);
    this.openEditor(true);
    return true;
  }

  // A tap opens the cell for typing (a finger selects no range).
  private onMouseDown(e: MouseEvent): void {
    const place = this.placeOf(e.target);
    if (place === null || e.button !== 0) return;
    if (this.editor !== null && this.editor === e.target) return; // the caret moves in the editor
    e.preventDefault();
    if (this.touching) {
      this.moveTo(place, false);
      this.openEditor(true);
      return;
    }
    this.moveTo(place, e.shiftKey);
    this.dragging = true;
  }

  private onMouseOver(e: MouseEvent): void {
    if (!this.dragging || (e.buttons & 1) === 0) return;
    const place = this.placeOf(e.target);
    if (place === null) return;
    this.current = place;
    this.showCurrent();
    this.focus();
  }

  private onDoubleClick(e: MouseEvent): void {
    const place = this.placeOf(e.target);
    if (place === null || !this.editing) return;
    this.moveTo(place, false);
    this.openEditor(false);
  }

  // The focus put on another cell some other way (a reader, a script)
  // closes the editor it leaves.
  private onFocusIn(e: FocusEvent): void {
    const place = this.placeOf(e.target);
    if (place === null || (place.col === this.current.col && place.row === this.current.row)) return;
    if (this.editor !== null && this.editor !== e.target) this.leaveEditor();
    this.current = place;
    this.anchor = { ...place };
    this.showCurrent();
  }

  private onFocusOut(e: FocusEvent): void {
    if (!this.element.contains(e.relatedTarget as Node | null)) this.leaveEditor();
  }

  // The selected range, or the editor's selected text while it is open.
  private onCopy(e: ClipboardEvent): void {
    if (this.editor !== null && this.editor.selectionStart !== this.editor.selectionEnd) return;
    e.preventDefault();
    const s = this.selection();
    const rows: string[][] = [];
    for (let r = s.top; r <= s.bottom; ++r) rows.push(this.rows()[r].slice(s.left, s.right + 1));
    e.clipboardData?.setData('text/plain', this.blocks.joinCells(rows));
    e.clipboardData?.setData('text/html', htmlTable(rows));
  }

  private onCut(e: ClipboardEvent): void {
    if (this.editor === null) e.preventDefault();
  }

  // A block goes into the grid from the current cell, as much as fits; a
  // single value pasted in an open editor goes in at the caret.
  private onPaste(e: ClipboardEvent): void {
    const text = e.clipboardData?.getData('text/plain') ?? '';
    if (!this.editing) {
      e.preventDefault();
      return;
    }
    if (this.editor !== null && !this.blocks.isBlockText(text)) return;
    e.preventDefault();
    this.pasteAtCurrent(text);
  }

  private pasteAtCurrent(text: string): boolean {
    if (!this.editing) return false;
    this.leaveEditor();
    const { col, row } = this.current;
    const rows = this.blocks.splitCells(text, this.rowCount - row, this.colCount - col);
    rows.forEach((cells, r) => cells.forEach((cell, c) => this.setCell(col + c, row + r, cell)));
    return true;
  }
}
