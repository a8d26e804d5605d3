// The editor of an input grid's current cell: the cell's own input opened
// for typing (every keystroke is the cell's text at once), its text
// selected all when a typed key is to replace it, the caret at its end
// otherwise; closed by Enter (where the page has no default button),
// Escape, Tab or a move to another cell.
import { enterGoesToPage, isGridEnter } from '../enterKey.js';
import type { GridModel } from './model.js';
import type { GridView } from './view.js';

export class GridEditor {
  private readonly model: GridModel;
  private readonly view: GridView;
  private input: HTMLInputElement | null = null;

  constructor(model: GridModel, view: GridView) {
    this.model = model;
    this.view = view;
  }

  get isOpen(): boolean { return this.input !== null; }

  // Whether `target` is the open editor.
  is(target: EventTarget | null): boolean {
    return this.input !== null && this.input === target;
  }

  // Whether the open editor has text selected.
  hasSelection(): boolean {
    return this.input !== null && this.input.selectionStart !== this.input.selectionEnd;
  }

  open(replace: boolean): void {
    const input = this.view.input(this.model.current);
    if (!this.view.editing || input === undefined) return;
    this.model.collapse();
    this.view.show(this.model);
    this.input = input;
    input.parentElement?.classList.add('editing');
    this.view.element.classList.add('is-editing');
    if (replace) input.select();
    else input.setSelectionRange(input.value.length, input.value.length);
  }

  close(): void {
    if (this.input === null) return;
    this.input.parentElement?.classList.remove('editing');
    this.view.element.classList.remove('is-editing');
    this.input.setSelectionRange(0, 0);
    this.input.scrollLeft = 0;
    this.view.refitCell(this.input);
    this.input = null;
  }

  // A key in the open editor; Up and Down move to the cell above or below.
  onKey(e: KeyboardEvent, pageHasDefault: boolean, moveRow: (delta: number) => void): void {
    if (isGridEnter(e)) {
      if (enterGoesToPage(e, pageHasDefault)) return;
      e.preventDefault();
      this.close();
    } else if (e.key === 'Escape') {
      e.preventDefault();
      this.close();
    } else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
      e.preventDefault();
      moveRow(e.key === 'ArrowUp' ? -1 : 1);
    } else if (e.key === 'Tab') {
      this.close();
    }
  }
}
