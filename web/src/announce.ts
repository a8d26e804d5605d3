// What a screen reader is told after a computation or a change of order,
// through a polite live region, without moving the focus.
let pending = 0;

export function Announce(text: string): void {
  const region = document.getElementById('announcement');
  if (region === null || text === '') return;
  // Emptied first, so that the same text twice is spoken twice.
  region.textContent = '';
  window.clearTimeout(pending);
  pending = window.setTimeout(() => { region.textContent = text; }, 50);
}
