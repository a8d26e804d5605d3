// Copy and paste of blocks of cells: the selected range as the page
// layer's block text (and as a table for spreadsheets), a block pasted
// from the current cell, as much as fits.
import type { GridEditor } from './editor.js';
import type { GridModel } from './model.js';
import type { GridView } from './view.js';

export interface BlockText {
  splitCells(text: string, maxRows: number, maxCols: number): string[][];
  isBlockText(text: string): boolean;
  joinCells(rows: string[][]): string;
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

export class GridClipboard {
  private readonly blocks: BlockText;
  private readonly model: GridModel;
  private readonly view: GridView;
  private readonly editor: GridEditor;

  constructor(blocks: BlockText, model: GridModel, view: GridView, editor: GridEditor) {
    this.blocks = blocks;
    this.model = model;
    this.view = view;
    this.editor = editor;
    const element = view.element;
    element.addEventListener('copy', (e) => this.onCopy(e));
    element.addEventListener('cut', (e) => { if (!editor.isOpen) e.preventDefault(); });
    element.addEventListener('paste', (e) => this.onPaste(e));
    element.addEventListener('drop', (e) => e.preventDefault());
  }

  isBlockText(text: string): boolean { return this.blocks.isBlockText(text); }

  // The selected range, or the editor's selected text while it is open.
  private onCopy(e: ClipboardEvent): void {
    if (this.editor.hasSelection()) return;
    e.preventDefault();
    const s = this.model.selection();
    const rows: string[][] = [];
    for (let r = s.top; r <= s.bottom; ++r) rows.push(this.view.rows()[r].slice(s.left, s.right + 1));
    e.clipboardData?.setData('text/plain', this.blocks.joinCells(rows));
    e.clipboardData?.setData('text/html', htmlTable(rows));
  }

  // A single value pasted in an open editor goes in at the caret.
  private onPaste(e: ClipboardEvent): void {
    const text = e.clipboardData?.getData('text/plain') ?? '';
    if (!this.view.editing) {
      e.preventDefault();
      return;
    }
    if (this.editor.isOpen && !this.blocks.isBlockText(text)) return;
    e.preventDefault();
    this.paste(text);
  }

  paste(text: string): boolean {
    if (!this.view.editing) return false;
    this.editor.close();
    const { col, row } = this.model.current;
    const rows = this.blocks.splitCells(text, this.view.rowCount - row, this.view.colCount - col);
    rows.forEach((cells, r) => cells.forEach((cell, c) => this.view.setCell(col + c, row + r, cell)));
    return true;
  }
}
