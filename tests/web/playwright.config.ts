// The web window's suite: Debian's chromium, headless, against the built
// site (build/wasm/site) served on a free loopback port, once in a comma
// language (ru-RU) and once in a point language (en-US).
import { defineConfig } from '@playwright/test';
import { availableParallelism } from 'node:os';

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
  projects: [
    { name: 'ru-RU', use: { locale: 'ru-RU' } },
    { name: 'en-US', use: { locale: 'en-US' } },
  ],
});
