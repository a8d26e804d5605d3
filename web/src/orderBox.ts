// The order box and its spinner: the box shows the position 2..4, the up
// and down arrows (or the Up and Down keys in the box) step it by one, no
// wrap-around; the click event comes only after the box shows the new
// order, and never at a limit.

export class TUpDown {
  readonly box: HTMLElement;
  readonly min = 2;
  readonly max = 4;
  private position = 2;
  private readonly onClick: () => void;

  constructor(box: HTMLElement, spinner: HTMLElement, onClick: () => void) {
    this.box = box;
    this.onClick = onClick;
    const arrow = (selector: string, delta: number): void => {
      const button = spinner.querySelector<HTMLButtonElement>(selector);
      if (button === null) throw new Error(`the spinner has no ${selector} arrow`);
      // The arrows take no focus: the focus stays where it was.
      button.addEventListener('mousedown', (e) => e.preventDefault());
      button.addEventListener('click', () => this.step(delta));
    };
    arrow('.up', +1);
    arrow('.down', -1);
    box.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
        e.preventDefault();
        this.step(e.key === 'ArrowUp' ? +1 : -1);
      }
    });
    this.show();
  }

  get text(): string { return this.box.textContent ?? ''; }

  step(delta: number): void {
    const next = this.position + delta;
    if (next < this.min || next > this.max) return;
    this.position = next;
    this.show();
    this.onClick();
  }

  private show(): void {
    this.box.textContent = String(this.position);
    this.box.setAttribute('aria-valuenow', String(this.position));
  }
}
