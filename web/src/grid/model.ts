// The grid's place model: its size, the current cell and the anchor of the
// selected range. Cells are addressed column first; nothing here touches
// the page.

export interface Place {
  col: number;
  row: number;
}

export interface Range {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

export class GridModel {
  cols = 0;
  rows = 0;
  current: Place = { col: 0, row: 0 };
  anchor: Place = { col: 0, row: 0 };

  // A new size keeps the current cell and the anchor inside.
  resize(cols: number, rows: number): void {
    this.cols = cols;
    this.rows = rows;
    const keep = (p: Place): Place => ({ col: Math.min(p.col, cols - 1), row: Math.min(p.row, rows - 1) });
    this.current = keep(this.current);
    this.anchor = keep(this.anchor);
  }

  // The current cell moved to `place`, held inside the grid; the anchor
  // follows unless the range is extended.
  moveTo(place: Place, extend: boolean): void {
    this.current = {
      col: Math.max(0, Math.min(this.cols - 1, place.col)),
      row: Math.max(0, Math.min(this.rows - 1, place.row)),
    };
    if (!extend) this.collapse();
  }

  // The range reduced to the current cell.
  collapse(): void {
    this.anchor = { ...this.current };
  }

  selectAll(): void {
    this.anchor = { col: 0, row: 0 };
    this.current = { col: this.cols - 1, row: this.rows - 1 };
  }

  isCurrent(place: Place): boolean {
    return place.col === this.current.col && place.row === this.current.row;
  }

  selection(): Range {
    return {
      left: Math.min(this.anchor.col, this.current.col),
      right: Math.max(this.anchor.col, this.current.col),
      top: Math.min(this.anchor.row, this.current.row),
      bottom: Math.max(this.anchor.row, this.current.row),
    };
  }

  isSelected(place: Place): boolean {
    const s = this.selection();
    return place.row >= s.top && place.row <= s.bottom && place.col >= s.left && place.col <= s.right;
  }

  // Where a navigation key takes the current cell, or undefined for
  // another key.
  moveFor(key: string, ctrl: boolean): Place | undefined {
    const { col, row } = this.current;
    const moves: Record<string, Place> = {
      ArrowLeft: { col: col - 1, row },
      ArrowRight: { col: col + 1, row },
      ArrowUp: { col, row: row - 1 },
      ArrowDown: { col, row: row + 1 },
      Home: ctrl ? { col: 0, row: 0 } : { col: 0, row },
      End: ctrl ? { col: this.cols - 1, row: this.rows - 1 } : { col: this.cols - 1, row },
      PageUp: { col, row: 0 },
      PageDown: { col, row: this.rows - 1 },
    };
    return moves[key];
  }
}
