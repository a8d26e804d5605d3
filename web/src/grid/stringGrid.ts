// The cell grid (input and result variants): its place model, its cells on
// the page, the current cell's editor and the clipboard, bound to the keys
// and the pointer. A tap on an input cell opens it for typing, as a typed
// key would.
import type { TextCutter } from '../fit.js';
import { watchInputMethod } from '../ime.js';
import { isGridEnter } from '../enterKey.js';
import { type BlockText, GridClipboard } from './clipboard.js';
import { GridEditor } from './editor.js';
import { GridModel, type Place } from './model.js';
import { type CellNames, GridView } from './view.js';

export type { BlockText } from './clipboard.js';
export type { CellNames } from './view.js';

function isPrintable(e: KeyboardEvent): boolean {
  return e.key.length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey;
}

export class TStringGrid {
  readonly element: HTMLElement;
  readonly editing: boolean;
  private readonly model = new GridModel();
  private readonly view: GridView;
  private readonly editor: GridEditor;
  private readonly clipboard: GridClipboard;
  private dragging = false;
  private computes = false;
  private touching = false; // the pointer pressed last was a finger or a pen

  constructor(element: HTMLElement, engine: BlockText & TextCutter & CellNames) {
    this.element = element;
    this.view = new GridView(element, engine);
    this.editing = this.view.editing;
    this.editor = new GridEditor(this.model, this.view);
    this.listen(element);
    this.clipboard = new GridClipboard(engine, this.model, this.view, this.editor);
    document.addEventListener('mouseup', () => { this.dragging = false; });
    watchInputMethod(element, {
      isEditing: () => this.editor.isOpen,
      openReplacing: (input) => this.openAt(input),
      closeEditor: () => this.editor.close(),
      pasteBlock: (text) => this.clipboard.isBlockText(text) && this.clipboard.paste(text),
    });
    this.build(2, 2);
  }

  private listen(element: HTMLElement): void {
    element.addEventListener('keydown', (e) => this.onKeyDown(e));
    element.addEventListener('pointerdown', (e) => { this.touching = e.pointerType !== 'mouse'; });
    element.addEventListener('mousedown', (e) => this.onMouseDown(e));
    element.addEventListener('mouseover', (e) => this.onMouseOver(e));
    element.addEventListener('dblclick', (e) => this.onDoubleClick(e));
    element.addEventListener('focusin', (e) => this.onFocusIn(e));
    element.addEventListener('focusout', (e) => this.onFocusOut(e));
  }

  // Whether Enter in a cell's editor belongs to the page's default button.
  get enterComputes(): boolean { return this.computes; }
  set enterComputes(computes: boolean) {
    this.computes = computes;
    this.view.enterComputes = computes;
  }

  get colCount(): number { return this.view.colCount; }
  get rowCount(): number { return this.view.rowCount; }
  get isEditing(): boolean { return this.editor.isOpen; }

  cell(col: number, row: number): string { return this.view.cell(col, row); }
  setCell(col: number, row: number, text: string): void { this.view.setCell(col, row, text); }
  rows(): string[][] { return this.view.rows(); }

  // Cells that come into existence are empty; the current cell stays inside.
  setColCount(count: number): void { this.build(count, this.rowCount || count); }
  setRowCount(count: number): void { this.build(this.colCount || count, count); }

  private build(cols: number, rows: number): void {
    const hadFocus = this.element.contains(document.activeElement);
    this.editor.close();
    this.view.build(cols, rows);
    this.model.resize(cols, rows);
    this.view.show(this.model);
    if (hadFocus) this.focus();
  }

  focus(): void {
    this.view.input(this.model.current)?.focus();
  }

  private moveTo(place: Place, extend: boolean): void {
    this.editor.close();
    this.model.moveTo(place, extend);
    this.view.show(this.model);
    this.focus();
  }

  selectAll(): void {
    this.editor.close();
    this.model.selectAll();
    this.view.show(this.model);
    this.focus();
  }

  private onKeyDown(e: KeyboardEvent): void {
    // Ctrl+Insert copies as Ctrl+C does, in browsers that lack the binding
    // too (WebKitGTK): the same copy event, through the browser's command.
    if (e.key === 'Insert' && e.ctrlKey && !e.shiftKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      document.execCommand('copy');
      return;
    }
    if (this.editor.isOpen) {
      const { col, row } = this.model.current;
      this.editor.onKey(e, this.enterComputes, (delta) => this.moveTo({ col, row: row + delta }, false));
    } else {
      this.onGridKey(e);
    }
  }

  private onGridKey(e: KeyboardEvent): void {
    const move = this.model.moveFor(e.key, e.ctrlKey);
    if (move !== undefined && !e.altKey && !e.metaKey) {
      e.preventDefault();
      this.moveTo(move, e.shiftKey);
    } else if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === 'a') {
      e.preventDefault();
      this.selectAll();
    } else if (!this.editing) {
      // A result grid takes no typing; Enter is the page's.
      if (isPrintable(e) || e.key === 'Backspace' || e.key === 'Delete') e.preventDefault();
    } else {
      this.onTypingKey(e);
    }
  }

  private onTypingKey(e: KeyboardEvent): void {
    if (isGridEnter(e) || e.key === 'F2') {
      e.preventDefault();
      this.editor.open(false);
    } else if (isPrintable(e) || e.key === 'Backspace') {
      this.editor.open(true); // the key goes on into the editor
    } else if (e.key === 'Delete') {
      e.preventDefault();
    }
  }

  // The editor of the cell of `input`, its text selected to be replaced.
  private openAt(input: HTMLInputElement): boolean {
    const place = this.view.placeOf(input);
    if (place === null || !this.editing) return false;
    if (!this.model.isCurrent(place)) this.moveTo(place, false);
    this.editor.open(true);
    return true;
  }

  // A tap opens the cell for typing (a finger selects no range).
  private onMouseDown(e: MouseEvent): void {
    const place = this.view.placeOf(e.target);
    if (place === null || e.button !== 0) return;
    if (this.editor.is(e.target)) return; // the caret moves in the editor
    e.preventDefault();
    if (this.touching) {
      this.moveTo(place, false);
      this.editor.open(true);
      return;
    }
    this.moveTo(place, e.shiftKey);
    this.dragging = true;
  }

  private onMouseOver(e: MouseEvent): void {
    if (!this.dragging || (e.buttons & 1) === 0) return;
    const place = this.view.placeOf(e.target);
    if (place === null) return;
    this.model.current = place;
    this.view.show(this.model);
    this.focus();
  }

  private onDoubleClick(e: MouseEvent): void {
    const place = this.view.placeOf(e.target);
    if (place === null || !this.editing) return;
    this.moveTo(place, false);
    this.editor.open(false);
  }

  // The focus put on another cell some other way (a reader, a script)
  // closes the editor it leaves.
  private onFocusIn(e: FocusEvent): void {
    const place = this.view.placeOf(e.target);
    if (place === null || this.model.isCurrent(place)) return;
    if (this.editor.isOpen && !this.editor.is(e.target)) this.editor.close();
    this.model.current = place;
    this.model.collapse();
    this.view.show(this.model);
  }

  private onFocusOut(e: FocusEvent): void {
    if (!this.element.contains(e.relatedTarget as Node | null)) this.editor.close();
  }
}
