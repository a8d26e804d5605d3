// Runs the cross-engine suite (suite.test.mjs) in each engine and language
// against one served site, TABLOR_ENGINE_JOBS runs side by side (default:
// two, or one on a single processor); exits non-zero when any run fails.
//   node tests/engines/run.mjs [firefox|webkit ...]   (default: both)
// TABLOR_LOCALES=ru-RU,en-US picks the languages.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { siteRoot, startServer } from '../../web/serve.mjs';

const engines = process.argv.length > 2 ? process.argv.slice(2) : ['firefox', 'webkit'];
const locales = (process.env.TABLOR_LOCALES ?? 'ru-RU,en-US').split(',');
const jobs = Number(process.env.TABLOR_ENGINE_JOBS ?? Math.min(2, availableParallelism()));
const suite = fileURLToPath(new URL('suite.test.mjs', import.meta.url));
const root = process.env.TABLOR_SITE ?? siteRoot;
if (!existsSync(join(root, 'index.html'))) {
  console.error(`no built site in ${root}: run bash scripts/web.sh --build-only`);
  process.exit(2);
}

const started = Date.now();
const server = await startServer({ root });
const runs = engines.flatMap((engine) => locales.map((locale) => ({ engine, locale })));
const failed = [];

function run({ engine, locale }) {
  return new Promise((done) => {
    const child = spawn(process.execPath, ['--test', '--test-reporter=tap', suite], {
      env: { ...process.env, TABLOR_ENGINE: engine, TABLOR_LOCALE: locale, TABLOR_SITE_URL: server.url },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let output = '';
    child.stdout.on('data', (d) => { output += d; });
    child.stderr.on('data', (d) => { output += d; });
    child.on('close', (code) => {
      // Each run's report in one piece, named by its engine and language.
      const name = `${engine} ${locale}`;
      process.stdout.write(output.split('\n').map((line) => (line === '' ? '' : `[${name}] ${line}`)).join('\n'));
      if (code !== 0) failed.push(name);
      done();
    });
  });
}

const queue = [...runs];
await Promise.all(Array.from({ length: Math.max(1, jobs) }, async () => {
  while (queue.length > 0) await run(queue.shift());
}));
await server.close();
const seconds = ((Date.now() - started) / 1000).toFixed(0);
if (failed.length > 0) {
  console.error(`\nthe cross-engine suite failed in: ${failed.join(', ')} (${seconds} s)`);
  process.exit(1);
}
console.log(`\nthe cross-engine suite passed in ${runs.map((r) => `${r.engine} ${r.locale}`).join(', ')} (${seconds} s)`);
