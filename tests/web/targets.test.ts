// What a pointer hits at the designed size and in a larger window: every
// target at least 24 x 24, or spaced so that a 24 px circle at its centre
// meets no other target nor another such circle (WCAG 2.5.8).
import { expect, test } from './calculator.js';

test.skip(({ locale }) => locale !== 'ru-RU', 'the markup does not depend on the language');

interface Box { name: string; x: number; y: number; width: number; height: number }

const radius = 12;

function centre(b: Box): [number, number] { return [b.x + b.width / 2, b.y + b.height / 2]; }

function circleMeetsBox(b: Box, other: Box): boolean {
  const [cx, cy] = centre(b);
  const dx = Math.max(other.x - cx, 0, cx - (other.x + other.width));
  const dy = Math.max(other.y - cy, 0, cy - (other.y + other.height));
  return Math.hypot(dx, dy) < radius - 0.01;
}

function circlesMeet(a: Box, b: Box): boolean {
  const [ax, ay] = centre(a);
  const [bx, by] = centre(b);
  return Math.hypot(ax - bx, ay - by) < 2 * radius - 0.01;
}

// The targets too small and too near another.
function crowded(targets: Box[]): string[] {
  const small = targets.filter((t) => t.width < 2 * radius - 0.01 || t.height < 2 * radius - 0.01);
  return small.filter((s) => targets.some((t) => t !== s && circleMeetsBox(s, t)) ||
    small.some((t) => t !== s && circlesMeet(s, t))).map((s) => `${s.name} ${s.width} x ${s.height}`);
}

for (const [width, height] of [[592, 261], [1280, 800]]) {
  test(`targets at ${width} x ${height}: 24 x 24 or spaced, the step arrows included`, async ({ calc, page }) => {
    await page.setViewportSize({ width, height });
    for (let p = 0; p < 4; ++p) {
      await calc.showPage(p);
      const targets = await page.evaluate(() => [...document.querySelectorAll<HTMLElement>(
        '#Form1 :is(button, [role=tab], input, textarea, [role=spinbutton])')].flatMap((e) => {
        const b = e.getBoundingClientRect();
        const name = e.getAttribute('aria-label') ?? e.id;
        return b.width > 0 ? [{ name, x: b.x, y: b.y, width: b.width, height: b.height }] : [];
      }));
      expect(crowded(targets), `page ${p + 1}`).toEqual([]);
      if (p < 3) {
        const arrow = await calc.spinner(p).up.boundingBox();
        expect(Math.min(arrow?.width ?? 0, arrow?.height ?? 0)).toBeGreaterThanOrEqual(24);
      }
    }
  });
}
