// The page control: four tabs over four tab sheets, one shown. A click or
// the arrow keys, Home and End on the tabs show a page; Ctrl+Tab and
// Alt+PageDown / Alt+PageUp step through them from anywhere in the pages.
// The focus that was on the tabs stays there; the focus that was on the
// page left goes to the shown page's first control.

export class TPageControl {
  readonly element: HTMLElement;
  readonly tabs: HTMLElement[];
  readonly pages: HTMLElement[];
  private readonly firstControl: (index: number) => void;
  private index = 0;

  constructor(element: HTMLElement, tabs: HTMLElement[], pages: HTMLElement[], firstControl: (index: number) => void) {
    this.element = element;
    this.tabs = tabs;
    this.pages = pages;
    this.firstControl = firstControl;
    tabs.forEach((tab, i) => {
      // The click focuses the tab itself, as a pointer does: no focus ring.
      tab.addEventListener('mousedown', (e) => { if (e.button === 0) this.showPage(i, false); });
      tab.addEventListener('keydown', (e) => this.onTabKey(e, i));
    });
  }

  get pageIndex(): number { return this.index; }

  showPage(index: number, focusTab: boolean): void {
    const leaving = this.pages[this.index];
    const focusOnTab = this.tabs.includes(document.activeElement as HTMLElement);
    const focusOnPage = leaving.contains(document.activeElement);
    this.index = index;
    this.tabs.forEach((tab, i) => {
      tab.setAttribute('aria-selected', String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
    });
    this.pages.forEach((page, i) => { page.hidden = i !== index; });
    if (focusTab || focusOnTab) this.tabs[index].focus();
    else if (focusOnPage) this.firstControl(index);
  }

  // Whether the focus is in the pages (or nowhere), where the window's
  // keys for the pages apply.
  hasFocus(): boolean {
    const focus = document.activeElement;
    return focus === document.body || focus === null || this.element.contains(focus);
  }

  // Ctrl+Tab where the browser leaves it to the page (an installed app
  // window), and Alt+PageDown / Alt+PageUp everywhere; true when the key
  // stepped the pages.
  onWindowKey(e: KeyboardEvent): boolean {
    const ctrlTab = e.key === 'Tab' && e.ctrlKey && !e.altKey && !e.metaKey;
    const altPage = (e.key === 'PageDown' || e.key === 'PageUp') && e.altKey && !e.ctrlKey && !e.metaKey;
    if (!(ctrlTab || altPage) || !this.hasFocus()) return false;
    e.preventDefault();
    this.stepPage(ctrlTab ? !e.shiftKey : e.key === 'PageDown');
    return true;
  }

  private stepPage(forward: boolean): void {
    this.showPage((this.index + (forward ? 1 : this.pages.length - 1)) % this.pages.length, false);
  }

  private onTabKey(e: KeyboardEvent, i: number): void {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    const count = this.tabs.length;
    const next: Record<string, number> = { ArrowLeft: (i + count - 1) % count, ArrowRight: (i + 1) % count, Home: 0, End: count - 1 };
    if (next[e.key] === undefined) return;
    e.preventDefault();
    this.showPage(next[e.key], true);
  }
}
