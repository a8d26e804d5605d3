// The web window's speed and size, from the loopback server in headless
// Chromium (a benchmark, never a test):
//   node bench/web/bench.mjs [RUNS]        (the site built: bash scripts/web.sh --build-only)
// - navigation to the first compute possible (the engine loaded, the
//   handlers bound: the 'tablor-ready' mark), a first visit and a visit again,
//   beside two floors served alike in the same browser: a page whose module
//   script only marks itself ready, and one that first reads the language's
//   decimal separator as the calculator does; the first visit's ratio to the
//   second floor, and the first contentful paint of each;
// - everything the first visit transfers, compressed as the server sends it,
//   by file;
// - a click of "Вычислить" on a 4 x 4 inverse to the result grid written and
//   laid out (the next frame then paints it).
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from '@playwright/test';
import { siteRoot, startServer } from '../../web/serve.mjs';

const runs = Number(process.argv[2] ?? 21);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const ms = (value) => `${value.toFixed(2)} ms`;

const server = await startServer();
const browser = await chromium.launch({ executablePath: process.env.TABLOR_CHROMIUM ?? '/usr/bin/chromium' });

// The marks of start-up: the engine's glue loaded, the engine made, the
// window bound (the first compute possible).
const steps = ['tablor-glue', 'tablor-engine', 'tablor-ready'];
const stepTimes = { 'tablor-glue': [], 'tablor-engine': [], 'tablor-ready': [] };
async function ready(page, record = false) {
  await page.locator('html[data-ready=true]').waitFor();
  const marks = await page.evaluate((names) => names.map((n) => performance.getEntriesByName(n)[0].startTime), steps);
  if (record) steps.forEach((name, i) => stepTimes[name].push(marks[i]));
  return marks[2];
}

// The first contentful paint, once the page has painted.
function firstPaint(page) {
  return page.evaluate(() => new Promise((done) => {
    new PerformanceObserver((list, observer) => {
      const paint = list.getEntriesByName('first-contentful-paint')[0];
      if (paint !== undefined) { observer.disconnect(); done(paint.startTime); }
    }).observe({ type: 'paint', buffered: true });
  }));
}
const paints = { first: [], plain: [], intl: [] };

// The floors: a page of one button and a module script.
const floorRoot = mkdtempSync(join(tmpdir(), 'tablor-floor-'));
writeFileSync(join(floorRoot, 'index.html'),
  '<!DOCTYPE html><html lang="ru"><meta charset="utf-8"><title>floor</title>' +
  '<script type="module" src="floor.js"></script><button>Вычислить</button></html>\n');
writeFileSync(join(floorRoot, 'floor.js'),
  "if (location.hash === '#intl') new Intl.NumberFormat(navigator.language).formatToParts(1.5);\n" +
  "document.documentElement.dataset.ready = 'true';\nperformance.mark('tablor-ready');\n");
const floor = await startServer({ root: floorRoot });
async function floorTime(hash) {
  const context = await browser.newContext({ locale: 'ru-RU' });
  const page = await context.newPage();
  await page.goto(floor.url + hash);
  await page.locator('html[data-ready=true]').waitFor();
  const time = await page.evaluate(() => performance.getEntriesByName('tablor-ready')[0].startTime);
  paints[hash === '' ? 'plain' : 'intl'].push(await firstPaint(page));
  await context.close();
  return time;
}

const first = [];
const again = [];
const floors = { plain: [], intl: [] };
let transfers = [];
for (let i = 0; i < runs; ++i) {
  floors.plain.push(await floorTime(''));
  floors.intl.push(await floorTime('#intl'));
  const context = await browser.newContext({ locale: 'ru-RU' });
  const page = await context.newPage();
  await page.goto(server.url);
  first.push(await ready(page, true));
  paints.first.push(await firstPaint(page));
  if (i === 0) {
    transfers = await page.evaluate(() => [
      ...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource'),
    ].map((e) => ({ name: new URL(e.name).pathname, transfer: e.transferSize, body: e.encodedBodySize })));
  }
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.reload();
  again.push(await ready(page));
  await context.close();
}

console.log(`navigation to the first compute possible, median of ${runs}:`);
console.log(`  first visit ${ms(median(first))} (fastest ${ms(Math.min(...first))}), visit again ${ms(median(again))}`);
console.log(`  floors: a module script ${ms(median(floors.plain))}, one that reads the separator ${ms(median(floors.intl))}`);
console.log(`  first visit / the floor that reads the separator: ${(median(first) / median(floors.intl)).toFixed(2)} (fastest / fastest ${(Math.min(...first) / Math.min(...floors.intl)).toFixed(2)})`);
console.log(`  first contentful paint: first visit ${ms(median(paints.first))}, floors ${ms(median(paints.plain))} and ${ms(median(paints.intl))}`);
console.log(`  first visit's marks: glue loaded ${ms(median(stepTimes['tablor-glue']))}, engine made ${ms(median(stepTimes['tablor-engine']))}, window bound ${ms(median(stepTimes['tablor-ready']))}`);
console.log('transferred on the first visit (gzip from the server; bytes with headers, body):');
let total = 0;
for (const t of transfers) {
  total += t.transfer;
  console.log(`  ${t.name.padEnd(24)} ${String(t.transfer).padStart(7)} ${String(t.body).padStart(7)}`);
}
console.log(`  ${'all'.padEnd(24)} ${String(total).padStart(7)} (${(total / 1024).toFixed(1)} KiB)`);
console.log('the site by file (bytes as built, gzip -9):');
let built = 0;
let packed = 0;
for (const name of readdirSync(siteRoot).sort()) {
  const body = readFileSync(join(siteRoot, name));
  const gz = gzipSync(body, { level: 9 }).length;
  built += body.length;
  packed += gz;
  console.log(`  ${name.padEnd(24)} ${String(body.length).padStart(7)} ${String(gz).padStart(7)}`);
}
console.log(`  ${'all'.padEnd(24)} ${String(built).padStart(7)} ${String(packed).padStart(7)}`);

// A 4 x 4 inverse, clicked again and again.
const context = await browser.newContext({ locale: 'ru-RU' });
const page = await context.newPage();
await page.goto(server.url);
await ready(page);
await page.getByRole('tab', { name: 'Вычисление обратной матрицы' }).click();
for (let i = 0; i < 2; ++i) await page.locator('#UpDown3 .up').click();
const cells = [['1', '1', '1', '1'], ['1', '2', '3', '4'], ['1', '3', '6', '10'], ['1', '4', '10', '20']];
await page.evaluate((rows) => {
  const inputs = [...document.querySelectorAll('#M1 input')];
  rows.flat().forEach((text, i) => { inputs[i].value = text; });
}, cells);
const clicks = await page.evaluate(async (count) => {
  const button = document.getElementById('BitBtn5');
  const grid = document.getElementById('M2');
  const times = [];
  for (let i = 0; i < count; ++i) {
    grid.querySelectorAll('input').forEach((input) => { input.value = ''; });
    grid.getBoundingClientRect();
    const start = performance.now();
    button.click();
    grid.getBoundingClientRect(); // the written cells laid out
    times.push(performance.now() - start);
    await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
  }
  return times;
}, 200);
const shown = await page.locator('#M2 input').first().inputValue();
console.log(`a click of "Вычислить" on a 4 x 4 inverse (M2 row 1 shows ${shown}):`);
console.log(`  to the result written and laid out: median ${ms(median(clicks))}, slowest of 200 ${ms(Math.max(...clicks))}`);
await context.close();
await browser.close();
await server.close();
await floor.close();
rmSync(floorRoot, { recursive: true });
