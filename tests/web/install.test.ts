// Installable on a phone: Chromium finds nothing against installing the
// page, and the manifest gives what a phone's home screen takes (192 and
// 512 px icons, a maskable one, a theme colour, a start address). The
// manifest is the same in every language: checked in one.
import { expect, test } from './calculator.js';

test.skip(({ locale }) => locale !== 'ru-RU', 'the manifest does not depend on the language');

interface Icon {
  src: string;
  sizes: string;
  type: string;
  purpose?: string;
}
interface Manifest {
  start_url: string;
  scope: string;
  display: string;
  theme_color: string;
  icons: Icon[];
}

// A browser context of the tests keeps no profile, which Chromium counts as
// incognito, where nothing installs: this one has its own profile.
test('Chromium reports no installability error', async ({ playwright, launchOptions, locale }, testInfo) => {
  const context = await playwright.chromium.launchPersistentContext(testInfo.outputPath('profile'), {
    ...launchOptions, headless: true, locale: locale as string,
  });
  try {
    const page = context.pages()[0] ?? await context.newPage();
    await page.goto(process.env.TABLOR_SITE_URL as string);
    await page.locator('html[data-ready=true]').waitFor();
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    expect(installabilityErrors.map((e) => `${e.errorId} ${JSON.stringify(e.errorArguments)}`)).toEqual([]);
  } finally {
    await context.close();
  }
});

test('the manifest: start address, theme colour, and icons of the sizes they declare', async ({ calc }) => {
  const { page } = calc;
  const { manifest, manifestUrl, themeMeta } = await page.evaluate(async () => {
    const link = document.querySelector<HTMLLinkElement>('link[rel=manifest]');
    const response = await fetch(link?.href ?? '');
    return {
      manifest: (await response.json()) as Manifest,
      manifestUrl: response.url,
      themeMeta: document.querySelector<HTMLMetaElement>('meta[name=theme-color]')?.content ?? null,
    };
  });
  expect(new URL(manifest.start_url, manifestUrl).href).toBe(process.env.TABLOR_SITE_URL);
  expect(new URL(manifest.scope, manifestUrl).href).toBe(process.env.TABLOR_SITE_URL);
  expect(manifest.display).toBe('standalone');
  expect(manifest.theme_color).toMatch(/^#[0-9a-f]{6}$/);
  expect(themeMeta).toBe(manifest.theme_color);

  const pngs = manifest.icons.filter((icon) => icon.type === 'image/png');
  const declared = (purpose: string): string[] => pngs
    .filter((icon) => (icon.purpose ?? 'any').split(' ').includes(purpose)).map((icon) => icon.sizes);
  expect(declared('any')).toEqual(expect.arrayContaining(['192x192', '512x512']));
  expect(declared('maskable').length).toBeGreaterThan(0);

  // Each icon as the browser decodes it: served as its type, as large as declared.
  for (const icon of manifest.icons) {
    const found = await page.evaluate(async (src) => {
      const response = await fetch(src);
      const image = new Image();
      image.src = src;
      await image.decode();
      return { status: response.status, type: response.headers.get('content-type'), size: `${image.naturalWidth}x${image.naturalHeight}` };
    }, new URL(icon.src, manifestUrl).href);
    expect(found, icon.src).toEqual({ status: 200, type: icon.type, size: icon.sizes === 'any' ? found.size : icon.sizes });
  }
});

// A launcher cuts a maskable icon to any shape that holds the centred
// circle of 80 % of its width: outside it there is only background.
test('the maskable icon draws only inside the safe circle, on a background that fills it', async ({ calc }) => {
  const { page } = calc;
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector<HTMLLinkElement>('link[rel=manifest]');
    return (await fetch(link?.href ?? '')).json() as Promise<Manifest>;
  });
  const maskable = manifest.icons.filter((icon) => (icon.purpose ?? '').split(' ').includes('maskable'));
  expect(maskable.length).toBeGreaterThan(0);
  for (const icon of maskable) {
    const { outside, inside, opaque } = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const size = image.naturalWidth;
      const canvas = document.createElement('canvas');
      canvas.width = size;
      canvas.height = size;
      const context = canvas.getContext('2d', { willReadFrequently: true }) as CanvasRenderingContext2D;
      context.drawImage(image, 0, 0);
      const { data } = context.getImageData(0, 0, size, size);
      const background = data.slice(0, 4).join();
      let outside = 0;
      let inside = 0;
      let opaque = true;
      for (let y = 0; y < size; ++y) {
        for (let x = 0; x < size; ++x) {
          const at = (y * size + x) * 4;
          if (data[at + 3] !== 255) opaque = false;
          const differs = data.slice(at, at + 4).join() !== background;
          const r = Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2);
          if (r > 0.4 * size && differs) ++outside;
          if (r <= 0.4 * size && differs) ++inside;
        }
      }
      return { outside, inside, opaque };
    }, new URL(icon.src, page.url()).href);
    expect({ outside, opaque }, icon.src).toEqual({ outside: 0, opaque: true });
    expect(inside, `${icon.src}: the drawing`).toBeGreaterThan(0);
  }
});
