// Builds the web window's site: node web/build.mjs [--engine DIR] [--out DIR]
// The page (its window's controls made from the desktop's form, web/form.mjs),
// its styles and the head's first script inline, its bundled
// script, the engine's module (from the wasm build), the icons (the phone's
// drawn by rsvg-convert), the manifest and the service worker that caches
// every file. The help text and the status bar's sentence come from the
// desktop's form, with the window's caption (from the project's name and
// version) and the maker's details of the build settings TABLOR_WEB_ADDRESS
// and TABLOR_CONTACT_EMAIL (their defaults in cmake/Options.cmake; the
// environment may set others).
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import * as esbuild from 'esbuild';
import { formMarkup, formPlaces, property, readForm, widgetNamed } from './form.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const { values: args } = parseArgs({
  options: {
    engine: { type: 'string', default: join(root, 'build/wasm/web') },
    out: { type: 'string', default: join(root, 'build/wasm/site') },
  },
});
const out = resolve(args.out);

function read(path) { return readFileSync(join(root, path), 'utf8'); }

// The default of a build setting, as cmake/Options.cmake sets it.
function setting(name) {
  if (process.env[name]) return process.env[name];
  const match = read('cmake/Options.cmake').match(new RegExp(`set\\(${name} "([^"]*)" CACHE`));
  if (!match) throw new Error(`cmake/Options.cmake sets no ${name}`);
  return match[1];
}

// The window's caption, as window/CMakeLists.txt makes it from the
// project's name and major version ("Tablor v.2").
function windowCaption() {
  const match = read('CMakeLists.txt').match(/project\((\w+) VERSION (\d+)/);
  if (!match) throw new Error('CMakeLists.txt has no project name and version');
  return `${match[1]} v.${match[2]}`;
}

const form = readForm(read('window/Unit1.ui'));

// A string property of a widget of the desktop's form, its details filled in.
function formText(name, key) {
  const text = property(widgetNamed(form.window, name) ?? { children: [] }, key);
  if (text === undefined) throw new Error(`the form has no ${key} of ${name}`);
  return text
    .replaceAll('@TABLOR_WINDOW_CAPTION@', windowCaption())
    .replaceAll('@TABLOR_WEB_ADDRESS@', setting('TABLOR_WEB_ADDRESS'))
    .replaceAll('@TABLOR_CONTACT_EMAIL@', setting('TABLOR_CONTACT_EMAIL'));
}

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });

await esbuild.build({
  entryPoints: [join(root, 'web/src/main.ts')],
  outfile: join(out, 'app.js'),
  bundle: true,
  format: 'esm',
  target: 'es2022',
  minify: process.env.TABLOR_SITE_DEBUG === undefined,
  legalComments: 'none',
  // The engine's glue stays its own module, fetched beside this one.
  plugins: [{
    name: 'engine-glue',
    setup(build) {
      build.onResolve({ filter: /\/wasm\/tablor-engine\.js$/ }, () => ({ path: './tablor-engine.js', external: true }));
    },
  }],
  define: {
    TABLOR_HELP_TEXT: JSON.stringify(formText('RichEdit1', 'plainText')),
    TABLOR_STATUS_TEXT: JSON.stringify(formText('StatusBar1', 'panelText')),
  },
  logLevel: 'warning',
});
// The styles go into the page itself, allowed by their hash: the page's
// script runs without waiting for a style sheet's request.
const placesTag = '/* @TABLOR_FORM_PLACES@ */';
const styleSheet = read('web/styles.css');
if (!styleSheet.includes(placesTag)) throw new Error(`web/styles.css lacks ${placesTag}`);
const styles = await esbuild.build({
  stdin: { contents: styleSheet.replace(placesTag, formPlaces(form)), loader: 'css', resolveDir: join(root, 'web'), sourcefile: 'styles.css' },
  write: false,
  minify: true,
  logLevel: 'warning',
});
const css = styles.outputFiles[0].text.trimEnd();
// So does the head's first script, which starts the engine's module on its
// way before the window is parsed.
const boot = await esbuild.build({
  entryPoints: [join(root, 'web/src/head.ts')],
  write: false,
  bundle: true,
  format: 'iife',
  target: 'es2022',
  minify: true,
  legalComments: 'none',
  logLevel: 'warning',
});
const bootScript = boot.outputFiles[0].text.trimEnd();
const sha256 = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
const page = read('web/index.html');
const link = '<link rel="stylesheet" href="app.css">';
const bootTag = '<script src="boot.js"></script>';
const formTag = '@TABLOR_FORM@';
for (const needed of [link, bootTag, formTag, "style-src 'self'", "script-src 'self'"]) {
  if (!page.includes(needed)) throw new Error(`web/index.html lacks ${needed}`);
}
// The colour of the browser's bar and of an installed window's title bar.
const themeColor = '#3333cc';
writeFileSync(join(out, 'index.html'), page
  .replace(formTag, formMarkup(form))
  .replaceAll('@TABLOR_WINDOW_CAPTION@', windowCaption())
  .replaceAll('@TABLOR_THEME_COLOR@', themeColor)
  .replace(link, `<style>${css}</style>`)
  .replace(bootTag, `<script>${bootScript}</script>`)
  .replace("style-src 'self'", `style-src 'self' ${sha256(css)}`)
  .replace("script-src 'self'", `script-src 'self' ${sha256(bootScript)}`));
copyFileSync(join(root, 'data/tablor.svg'), join(out, 'icon.svg'));
copyFileSync(join(root, 'data/tablor-32.png'), join(out, 'icon-32.png'));
for (const name of ['tablor-engine.js', 'tablor-engine.wasm']) copyFileSync(join(args.engine, name), join(out, name));

// The icons a phone installs the page with, drawn from data/tablor.svg: 192
// and 512 px, and a maskable one whose drawing keeps inside the circle of
// 80 % of its width that any mask leaves, on the icon's own background.
function png(svg, size) {
  try {
    return execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), '--format', 'png'],
      { input: svg, maxBuffer: 1 << 24 });
  } catch (error) {
    if (error.code === 'ENOENT') throw new Error('rsvg-convert is missing: bash scripts/setup-web.sh installs librsvg2-bin');
    throw error;
  }
}
function maskable(svg) {
  const match = svg.match(/<svg[^>]*viewBox="0 0 32 32"[^>]*>([\s\S]*)<\/svg>/);
  const fill = svg.match(/<rect[^>]*fill="(#[0-9a-f]{6})"/i);
  if (!match || !fill) throw new Error('data/tablor.svg is not a 32 x 32 drawing on a filled frame');
  // Scaled by 0.6 about the centre, the frame's corners lie 12.3 units from
  // it, inside the 12.8 of the safe circle.
  return '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">' +
    `<rect width="32" height="32" fill="${fill[1]}"/>` +
    `<g transform="translate(6.4 6.4) scale(0.6)">${match[1]}</g></svg>\n`;
}
const icon = read('data/tablor.svg');
const pngIcons = [
  { src: 'icon-192.png', size: 192, svg: icon },
  { src: 'icon-512.png', size: 512, svg: icon },
  { src: 'icon-maskable-512.png', size: 512, svg: maskable(icon), purpose: 'maskable' },
];
for (const { src, size, svg } of pngIcons) writeFileSync(join(out, src), png(svg, size));

writeFileSync(join(out, 'manifest.webmanifest'), `${JSON.stringify({
  name: windowCaption(),
  short_name: 'Tablor',
  description: 'Сложение, вычитание, умножение матриц, определитель и обратная матрица',
  lang: 'ru',
  start_url: './',
  scope: './',
  display: 'standalone',
  background_color: '#ffffff',
  theme_color: themeColor,
  icons: [
    { src: 'icon.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' },
    { src: 'icon-32.png', sizes: '32x32', type: 'image/png' },
    ...pngIcons.map(({ src, size, purpose }) => ({ src, sizes: `${size}x${size}`, type: 'image/png', purpose: purpose ?? 'any' })),
  ],
}, null, 2)}\n`);

// Every file but the worker itself, the page under both of its addresses;
// the cache's name changes with any file's content.
const files = readdirSync(out).sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update(readFileSync(join(out, name)));
const worker = readFileSync(join(root, 'web/sw.js'), 'utf8')
  .replace('@CACHE@', `tablor-${hash.digest('hex').slice(0, 16)}`)
  .replace('@FILES@', JSON.stringify(['./', ...files]));
writeFileSync(join(out, 'sw.js'), worker);
console.log(`site: ${out} (${files.length + 1} files)`);
