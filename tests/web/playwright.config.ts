// The web window's suite: Debian's chromium, headless, against the built
// site (build/wasm/site) served on a free loopback port, once in a comma
// language (ru-RU) and once in a point language (en-US); the phone's suite
// at three screen sizes.
import { defineConfig } from '@playwright/test';
import { availableParallelism } from 'node:os';

const phone = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
// At a phone's sizes: its own suite, the accessibility scan and the tab order.
const narrow = {
  testMatch: ['phone.test.ts', 'a11y.test.ts', 'window.test.ts'],
  grep: /a phone and the reflow width|no violations|Tab order/,
};

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.ts',
  globalSetup: './global-setup.ts',
  fullyParallel: true,
  forbidOnly: true,
  workers: Number(process.env.TABLOR_WEB_WORKERS ?? Math.min(4, availableParallelism())),
  reporter: [['list']],
  timeout: 60_000,
  expect: { timeout: 5_000 },
  outputDir: '../../build/wasm/test-results',
  use: {
    browserName: 'chromium',
    headless: true,
    launchOptions: { executablePath: process.env.TABLOR_CHROMIUM ?? '/usr/bin/chromium' },
    viewport: { width: 800, height: 400 },
    serviceWorkers: 'allow',
    trace: 'off',
  },
  // The phone's suite runs on a phone held upright and sideways (a finger,
  // a phone's keyboard) and at the reflow width of 320 CSS px (a pointer).
  projects: [
    { name: 'ru-RU', testIgnore: 'phone.test.ts', use: { locale: 'ru-RU' } },
    { name: 'en-US', testIgnore: 'phone.test.ts', use: { locale: 'en-US' } },
    { name: 'phone', ...narrow, use: { locale: 'ru-RU', viewport: { width: 390, height: 844 }, ...phone } },
    { name: 'phone-landscape', ...narrow, use: { locale: 'en-US', viewport: { width: 844, height: 390 }, ...phone } },
    { name: 'reflow-320', ...narrow, use: { locale: 'ru-RU', viewport: { width: 320, height: 256 } } },
  ],
});
