// The engine's WebAssembly module (build/wasm/web/tablor-engine.js and .wasm):
// the page layer of the desktop window, one call per handler of the form, and
// the cut form of a text wider than its box, as the desktop window shows it.

export interface CellWrite {
  grid: string; // the grid's control name: 'A3', 'M2', ...
  col: number;
  row: number;
  text: string;
}

export interface GridSize {
  grid: string;
  order: number; // columns and rows
}

export interface PageReply {
  // Cells in the order the handler wrote them. Cells written before an
  // error stay.
  writes: CellWrite[];
  // A reset: the grids made order x order, before the writes.
  resized: GridSize[];
  // The answer box's text; '' when none was written.
  answer: string;
  // The information message, shown before the writes; '' if none.
  info: string;
  // The error box text with its closing point; '' if no error.
  error: string;
  // What a screen reader is told when there was no error; '' otherwise.
  announce: string;
}

// A control's text for the page layer: an order box's ('Edit2', col and row
// 0) or a grid's cell ('A1', column col, row row). It must not throw; a
// value that is not a string reads as ''.
export type ReadControl = (control: string, col: number, row: number) => string;

export interface TablorEngine {
  // One character, from the browser's language; anything else is ignored.
  setSeparator(separator: string): void;
  // The form's handler named `handler` ('BitBtn1Click' ... 'UpDown3Click'):
  // it reads the controls its page uses through `read`, and its reply says
  // what to write. An unknown name gets an error box text. Never throws.
  run(handler: string, read: ReadControl): PageReply;
  // The form's start-up writes.
  startUp(): PageReply;
  // Every grid's and box's accessible name by its control name:
  // { A1: 'Первая матрица', ..., Edit1: 'Определитель', ... }.
  accessibleNames(): Record<string, string>;
  // A cell's place as a screen reader speaks it, counted from 0 here:
  // cellPlace(1, 0) is 'строка 2, столбец 1'.
  cellPlace(row: number, col: number): string;
  // Paste: the block `text` holds, at most maxRows rows of maxCols cells.
  splitCells(text: string, maxRows: number, maxCols: number): string[][];
  // Paste: whether `text` fills a block (a tab or a line break) or one cell.
  isBlockText(text: string): boolean;
  // Copy as text/plain: tabs between cells, line feeds between rows.
  joinCells(rows: string[][]): string;
  // The text a box of `room` pixels shows for `text`: the text itself when it
  // fits, else its cut form marked by "…" (a number keeps its sign, its
  // leading significant digit and its power of ten, in the cut scientific
  // form; where not even that fits, "…" alone). `measure` gives a text's
  // width as drawn; it is called for O(log n) candidates. A `measure` that
  // is not a function gives "…".
  fitText(text: string, room: number, measure: (text: string) => number): string;
}

// In a browser the .wasm beside the .js is fetched. Under node pass
// { wasmBinary: readFileSync(<the .wasm>) }: node's fetch reads no files.
export default function createTablorEngine(options?: object): Promise<TablorEngine>;
