// Installable and offline: every request stays on the page's origin, and
// after one load the calculator works with the network off.
import { expect, test } from './calculator.js';

test('no request leaves the origin; offline after one load, a reload still computes', async ({ calc, page, context }) => {
  const origin = new URL(process.env.TABLOR_SITE_URL as string).origin;
  const requests: string[] = [];
  context.on('request', (request) => requests.push(request.url()));
  // The worker has cached every file and controls the page once reloaded.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.reload();
  await page.locator('html[data-ready=true]').waitFor();
  expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);

  await context.setOffline(true);
  await page.reload();
  await page.locator('html[data-ready=true]').waitFor();
  await calc.showPage(1);
  await calc.fill('O', [['1', '2'], ['3', '4']]);
  await page.getByRole('button', { name: 'Вычислить определитель' }).click();
  await expect(calc.answer).toHaveValue('-2');

  const manifest = await page.evaluate(async () => {
    const link = document.querySelector<HTMLLinkElement>('link[rel=manifest]');
    return (await fetch(link?.href ?? '')).json() as Promise<{ display: string; icons: { src: string }[] }>;
  });
  expect(manifest.display).toBe('standalone');
  expect(manifest.icons.map((icon) => icon.src)).toContain('icon.svg');
  expect(requests.length).toBeGreaterThan(0);
  expect(requests.filter((url) => new URL(url).origin !== origin)).toEqual([]);
});
