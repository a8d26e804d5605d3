// Enter, wherever it is pressed: a page with a default button (the
// matrices page's and the determinants page's compute buttons) has it
// clicked by Enter from any of its controls, an open cell's editor
// included; a button takes Enter itself and the help text makes a new line
// with it; elsewhere an input grid's Enter opens or closes the current
// cell's editor.

export function isPlainEnter(e: KeyboardEvent): boolean {
  return e.key === 'Enter' && !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey;
}

// Enter or Shift+Enter, as a grid takes them.
export function isGridEnter(e: KeyboardEvent): boolean {
  return e.key === 'Enter' && !e.ctrlKey && !e.altKey && !e.metaKey;
}

// Whether Enter in an open cell's editor belongs to the page's default
// button (so the editor leaves the key to the window) or closes the editor.
export function enterGoesToPage(e: KeyboardEvent, pageHasDefault: boolean): boolean {
  return pageHasDefault && !e.shiftKey;
}

// The window's Enter: the shown page's default button clicked, where the
// key reached the window from the pages untaken.
export class EnterKey {
  private readonly defaultButton: () => HTMLButtonElement | null;

  constructor(defaultButton: () => HTMLButtonElement | null) {
    this.defaultButton = defaultButton;
  }

  route(e: KeyboardEvent, inPages: boolean): void {
    if (!isPlainEnter(e) || e.defaultPrevented || !inPages) return;
    const focus = document.activeElement;
    if (focus instanceof HTMLButtonElement || focus instanceof HTMLTextAreaElement) return;
    const button = this.defaultButton();
    if (button === null) return;
    e.preventDefault();
    button.click();
  }
}
