// Text that reaches a grid's cell by other ways than a typed key: a phone's
// keyboard or an input method (keydown 229, then composition events or a
// plain `insertText`), a keyboard's clipboard. It behaves as typed keys do:
// the first text into a cell that is not being edited replaces the cell's
// text, a block of cells goes in as a paste, and a composition cancelled
// halfway leaves the cell as it was. The editor opens at the keydown, as for
// a key, so that the composition replaces the selected text; where no
// keydown came first, the text a composition opened the editor with is
// made the cell's whole text when it ends.

export interface TextEntry {
  // Whether the cell's editor is open now.
  isEditing(): boolean;
  // Opens the editor of the cell of `input` with its text selected, as a
  // typed key does; false where the grid takes no typing.
  openReplacing(input: HTMLInputElement): boolean;
  closeEditor(): void;
  // Pastes `text` when it is a block of cells; false when it is one value.
  pasteBlock(text: string): boolean;
}

// A cell's text and selection as a composition found them, and whether the
// input method opened the cell's editor for it.
interface Composing {
  input: HTMLInputElement;
  text: string;
  start: number;
  end: number;
  opened: boolean;
}

function cellInput(target: EventTarget | null): HTMLInputElement | null {
  return target instanceof HTMLInputElement ? target : null;
}

// Before the browser changes the text: a block is a paste; the first text
// into a closed cell opens its editor with the text selected, so that it
// replaces it. A deletion forward in a closed cell does nothing, as Delete.
function onBeforeInput(e: InputEvent, entry: TextEntry): void {
  const input = cellInput(e.target);
  if (input === null || e.isComposing) return;
  if (e.inputType === 'insertText' || e.inputType === 'insertReplacementText') {
    if (entry.pasteBlock(e.data ?? e.dataTransfer?.getData('text/plain') ?? '')) {
      e.preventDefault();
      return;
    }
  }
  if (entry.isEditing()) return;
  if (e.inputType === 'deleteContentForward') {
    e.preventDefault();
  } else if (e.inputType.startsWith('insert') || e.inputType === 'deleteContentBackward') {
    if (!entry.openReplacing(input)) e.preventDefault();
  }
}

function startComposing(input: HTMLInputElement, opened: boolean, entry: TextEntry): Composing | null {
  const text = input.value;
  const start = input.selectionStart ?? text.length;
  const end = input.selectionEnd ?? start;
  if (!entry.isEditing() && !entry.openReplacing(input)) return null;
  return { input, text, start, end, opened };
}

// A composition that ends with no text was cancelled: the text it replaced
// comes back, and an editor opened for it closes, as if nothing had been
// typed. One that opened the editor itself replaces the cell's text.
function endComposing(was: Composing, data: string, entry: TextEntry): void {
  const { input } = was;
  if (data === '' && input.value !== was.text) {
    input.value = was.text;
    if (was.opened) entry.closeEditor();
    else input.setSelectionRange(was.start, was.end);
  } else if (data !== '' && was.opened && input.value !== data) {
    input.value = data;
    input.setSelectionRange(data.length, data.length);
  }
}

// An input method's keydown (key code 229) opens a closed cell's editor,
// its text selected, as a typed key does.
function isInputMethodKey(e: KeyboardEvent): boolean {
  return e.isComposing || e.keyCode === 229 || e.key === 'Process';
}

export function watchInputMethod(element: HTMLElement, entry: TextEntry): void {
  let composing: Composing | null = null;
  let opened: HTMLInputElement | null = null; // by an input method's keydown, no text in yet
  element.addEventListener('keydown', (e) => {
    const input = cellInput(e.target);
    if (input === null || !isInputMethodKey(e) || entry.isEditing()) return;
    if (entry.openReplacing(input)) opened = input;
  });
  element.addEventListener('beforeinput', (e) => onBeforeInput(e, entry));
  element.addEventListener('input', (e) => { if (!e.isComposing) opened = null; });
  element.addEventListener('compositionstart', (e) => {
    const input = cellInput(e.target);
    const fresh = input !== null && (opened === input || !entry.isEditing());
    composing = input === null ? null : startComposing(input, fresh, entry);
  });
  element.addEventListener('compositionend', (e) => {
    if (composing !== null) endComposing(composing, e.data, entry);
    composing = null;
    opened = null;
  });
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
