// The engine's WebAssembly module (build/wasm/web/tablor-engine.js and .wasm):
// the page logic of the desktop window, one call per button or spinner, and
// the cut form of a text wider than its box, as the desktop window shows it.

export type Action = 'add' | 'subtract' | 'multiply' | 'determinant' | 'inverse' | 'reset';

export interface CellWrite {
  col: number;
  row: number;
  text: string;
}

export interface PageReply {
  // Result cells in the order the handler wrote them (add/subtract/multiply:
  // A3; inverse: M2; reset: every cell "0" of an n x n grid, which the page
  // applies to each of its grids). Cells written before an error stay.
  writes: CellWrite[];
  // determinant: the answer box text; '' when none was written.
  answer: string;
  // inverse: the information message, shown before the writes; '' if none.
  info: string;
  // The error box text with its closing point; '' if no error.
  error: string;
  // The order read (2..4), 0 when reading it failed.
  order: number;
}

export interface TablorEngine {
  // One character, from the browser's language; anything else is ignored.
  setSeparator(separator: string): void;
  // The handler of one button or spinner. `order` is the order box's text,
  // `a`/`b` the input grids' cells as rows (row r, column c = a[r][c]); b is []
  // where unused. A cell not passed reads as ''. Never throws.
  run(action: Action, order: string, a: string[][], b: string[][]): PageReply;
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
