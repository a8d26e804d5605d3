// The answer box: a read-only line that shows its text fitted until it has
// the focus; then it is an edit box of the whole text, selected from its
// end to its start so that the start is in sight (a click then puts the
// caret where it points).
import { Room, showText, type TextCutter } from './fit.js';
import { keyboardFor } from './ime.js';

export class AnswerBox {
  readonly box: HTMLInputElement;
  private readonly room: Room;
  private pointed = false;

  constructor(box: HTMLInputElement, engine: TextCutter) {
    this.box = box;
    this.room = new Room(engine, () => [box]);
    const frame = box.parentElement as HTMLElement;
    keyboardFor(box, true);
    box.addEventListener('mousedown', () => { this.pointed = document.activeElement !== box; });
    box.addEventListener('focus', () => {
      frame.classList.add('editing');
      if (!this.pointed) {
        box.setSelectionRange(0, box.value.length, 'backward');
        box.scrollLeft = 0;
      }
      this.pointed = false;
    });
    box.addEventListener('blur', () => {
      frame.classList.remove('editing');
      this.room.show(box);
    });
    this.room.observe(box);
    this.room.show(box);
  }

  set text(text: string) {
    showText(this.box, text);
    this.room.show(this.box);
  }
}
