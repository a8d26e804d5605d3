// The whole text of a cut box, one step away: a tip at the box while the
// pointer is on the box or on the tip itself, or while the box has the focus.
// It stays until then, and Esc hides it without moving the focus (WCAG
// 1.4.13). A finger has no hover: a tap on the box focuses it, a long press
// points at it, and a tap anywhere else hides the tip. Readers hear the whole text from the box itself, so the tip is
// hidden from them.
import { isModalOpen } from './display.js';

let hovered: HTMLElement | null = null;
let focused: HTMLElement | null = null;
let dismissed: HTMLElement | null = null;
let shownFor: HTMLElement | null = null;
let focusCameLast = false; // the box pointed at or focused last has the tip
let pending = false;

function tip(): HTMLElement {
  const element = document.getElementById('WholeText');
  if (element === null) throw new Error('the page has no whole-text tip');
  return element;
}

function boxOf(target: EventTarget | null): HTMLElement | null {
  return target instanceof Element ? target.closest<HTMLElement>('.fitbox') : null;
}

// The box's whole text when it shows less, else null. A box on a hidden
// page, or one its grid no longer has, has no tip.
function wholeTextOf(box: HTMLElement): string | null {
  const input = box.querySelector('input');
  const shown = box.querySelector('.shown');
  if (input === null || shown === null || box.getClientRects().length === 0) return null;
  return shown.textContent === input.value ? null : input.value;
}

function hide(): void {
  if (shownFor === null) return;
  tip().hidden = true;
  shownFor = null;
}

// Below the box, or above it where the window ends, inside the window.
function place(element: HTMLElement, box: HTMLElement): void {
  const at = box.getBoundingClientRect();
  element.style.left = '0px';
  element.style.top = '0px';
  const { offsetWidth: width, offsetHeight: height } = element;
  const below = at.bottom + height <= window.innerHeight || at.top < height;
  element.style.left = `${Math.max(0, Math.min(at.left, window.innerWidth - width))}px`;
  element.style.top = `${below ? at.bottom : at.top - height}px`;
}

function update(): void {
  const box = focusCameLast ? focused ?? hovered : hovered ?? focused;
  const whole = box === null || box === dismissed || isModalOpen() ? null : wholeTextOf(box);
  if (box === null || whole === null) {
    hide();
    return;
  }
  const element = tip();
  if (element.textContent !== whole) element.textContent = whole;
  element.hidden = false;
  place(element, box);
  shownFor = box;
}

// After the boxes' texts or sizes changed: once, before the next frame.
export function refreshTip(): void {
  if (pending || (hovered === null && focused === null && shownFor === null)) return;
  pending = true;
  requestAnimationFrame(() => {
    pending = false;
    update();
  });
}

// Pointing at nothing keeps a dismissed tip dismissed.
function point(box: HTMLElement | null): void {
  if (box === hovered) return;
  hovered = box;
  focusCameLast = false;
  if (box !== null) dismissed = null;
  refreshTip();
}

// A press held this long without a pan is a long press.
const longPress = 500;

function watchFingers(element: HTMLElement): void {
  let pressed = 0;
  const release = (): void => { clearTimeout(pressed); };
  const pointAgain = (box: HTMLElement): void => {
    hovered = null;
    point(box);
  };
  document.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse') return;
    const target = e.target as Node | null;
    const box = boxOf(target);
    release();
    if (box !== null) pressed = setTimeout(() => pointAgain(box), longPress);
    if (shownFor === null || shownFor.contains(target) || element.contains(target)) return;
    dismissed = shownFor;
    hide();
  }, { capture: true });
  document.addEventListener('pointerup', release);
  document.addEventListener('pointercancel', release);
  document.addEventListener('contextmenu', (e) => {
    const box = boxOf(e.target);
    if (box !== null) pointAgain(box);
  });
}

export function watchTips(): void {
  const element = tip();
  document.addEventListener('mouseover', (e) => {
    if (!element.contains(e.target as Node | null)) point(boxOf(e.target));
  });
  document.addEventListener('mouseout', (e) => { if (e.relatedTarget === null) point(null); });
  document.addEventListener('focusin', (e) => {
    focused = boxOf(e.target);
    focusCameLast = true;
    dismissed = null;
    refreshTip();
  });
  document.addEventListener('focusout', (e) => {
    if (boxOf(e.relatedTarget) !== null) return; // the next box's focusin follows
    focused = null;
    refreshTip();
  });
  // Typing changes the text the tip would show: it goes until the box is
  // pointed at or focused again.
  document.addEventListener('input', (e) => {
    const box = boxOf(e.target);
    if (box !== null && box === shownFor) {
      dismissed = box;
      hide();
    }
  });
  // Esc goes on to what it does besides (an open editor closes).
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || shownFor === null || e.ctrlKey || e.altKey || e.metaKey) return;
    dismissed = shownFor;
    hide();
  }, { capture: true });
  watchFingers(element);
}
