// What a box shows of its text: the text itself when it fits, else the
// engine's cut form, which keeps a number's sign, a significant digit and
// its power of ten and is marked by "…". A box is a `.fitbox` holding the input,
// whose value stays the whole text (what readers hear, what copy takes),
// and a `.shown` span over it that draws the fitted text while the input is
// not open for typing.
//
// Boxes of one width share a Room. Its width and font are read once a layout
// has given them (a ResizeObserver), and widths of texts come from a canvas,
// so that writing a text never waits for a layout.
import { refreshTip } from './tip.js';

export interface TextCutter {
  fitText(text: string, room: number, measure: (text: string) => number): string;
}

let canvas: CanvasRenderingContext2D | null = null;
let canvasFont = '';

function measurer(element: Element): (text: string) => number {
  const style = getComputedStyle(element);
  const font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  canvas ??= document.createElement('canvas').getContext('2d');
  const context = canvas;
  if (context === null) return () => 0; // no canvas: every text is shown whole
  return (text) => {
    if (canvasFont !== font) {
      context.font = font;
      canvasFont = font;
    }
    return context.measureText(text).width;
  };
}

export function shownOf(box: HTMLInputElement): HTMLElement {
  const shown = box.nextElementSibling;
  if (!(shown instanceof HTMLElement) || !shown.classList.contains('shown')) {
    throw new Error(`${box.getAttribute('aria-label') ?? 'a box'} has no shown text`);
  }
  return shown;
}

const rooms = new Map<Element, Room>();
let observer: ResizeObserver | null = null;

function watch(probe: Element, room: Room): void {
  observer ??= new ResizeObserver((entries) => {
    for (const entry of entries) rooms.get(entry.target)?.resized(entry.contentRect.width);
  });
  rooms.set(probe, room);
  observer.observe(probe);
}

function unwatch(probe: Element): void {
  observer?.unobserve(probe);
  rooms.delete(probe);
}

// Fonts that finish loading change every width.
document.fonts.addEventListener('loadingdone', () => {
  for (const room of rooms.values()) room.refit();
});

export class Room {
  private readonly cutter: TextCutter;
  private readonly boxes: () => Iterable<HTMLInputElement>;
  private probe: HTMLElement | null = null;
  private width = 0; // 0 until a layout gave it: texts show whole
  private measure: (text: string) => number = () => 0;

  // `boxes` are the boxes that have this room now.
  constructor(cutter: TextCutter, boxes: () => Iterable<HTMLInputElement>) {
    this.cutter = cutter;
    this.boxes = boxes;
  }

  // The box whose input's content width is the room (the others are as
  // wide); its shown span has the same padding unless .tight.
  observe(box: HTMLInputElement): void {
    if (this.probe !== null) unwatch(this.probe);
    this.probe = box;
    watch(box, this);
  }

  // The box's text, fitted to the room, into its shown span. A text wider
  // than the padded room is drawn nearer the box's edges (.tight), as the
  // desktop draws it: 2 px more on each side. That nearer room is the one
  // the cut measures, so a text is shown whole there or cut and marked.
  show(box: HTMLInputElement): void {
    const shown = shownOf(box);
    const whole = box.value;
    const tight = this.width > 0 && this.measure(whole) > this.width;
    const text = tight ? this.cutter.fitText(whole, this.width + 4, this.measure) : whole;
    if (shown.textContent !== text) shown.textContent = text;
    shown.classList.toggle('tight', tight);
    refreshTip();
  }

  refit(): void {
    for (const box of this.boxes()) this.show(box);
  }

  // A hidden page's boxes have no width: they keep the last one.
  resized(width: number): void {
    if (width <= 0 || this.probe === null) return;
    this.width = width;
    this.measure = measurer(this.probe);
    this.refit();
  }
}

// Whether the box shows less than its whole text.
export function isCut(box: HTMLInputElement): boolean {
  return shownOf(box).textContent !== box.value;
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
