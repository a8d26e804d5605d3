// A small static server for the built site, bound to loopback:
//   node web/serve.mjs [--root DIR] [--port N]   (port 0: any free port)
// Prints "serving http://127.0.0.1:PORT/" once it listens; the tests start
// it in-process with startServer. Files are sent gzip-compressed when the
// browser accepts it, with an ETag; nothing outside the root is served.
import { createHash } from 'node:crypto';
import { readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';

export const siteRoot = fileURLToPath(new URL('../build/wasm/site', import.meta.url));
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

function fileFor(root, url) {
  const path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
  if (file !== root && !file.startsWith(root + sep)) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// Each file read, hashed and compressed once while it stays unchanged.
const loaded = new Map();
function load(file) {
  const { mtimeMs, size } = statSync(file);
  const known = loaded.get(file);
  if (known && known.mtimeMs === mtimeMs && known.size === size) return known;
  const body = readFileSync(file);
  const entry = {
    mtimeMs, size, body, gzipped: gzipSync(body, { level: 9 }),
    etag: `"${createHash('sha1').update(body).digest('hex').slice(0, 20)}"`,
  };
  loaded.set(file, entry);
  return entry;
}

function respond(root, request, response) {
  const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(root, request.url ?? '/') : null;
  if (file === null) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
    return;
  }
  const { body, gzipped, etag } = load(file);
  const headers = {
    'Content-Type': types[extname(file)] ?? 'application/octet-stream',
    'Cache-Control': 'no-cache',
    ETag: etag,
    'X-Content-Type-Options': 'nosniff',
    Vary: 'Accept-Encoding',
  };
  if (request.headers['if-none-match'] === etag) {
    response.writeHead(304, headers).end();
    return;
  }
  const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
  const sent = gzip ? gzipped : body;
  if (gzip) headers['Content-Encoding'] = 'gzip';
  headers['Content-Length'] = sent.length;
  response.writeHead(200, headers).end(request.method === 'HEAD' ? undefined : sent);
}

// Resolves to the server's address and a function that stops it.
export function startServer({ root = siteRoot, port = 0 } = {}) {
  const folder = resolve(root);
  const server = createServer((request, response) => respond(folder, request, response));
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((closed) => { server.closeAllConnections(); server.close(closed); }),
    }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values: args } = parseArgs({
    options: { root: { type: 'string', default: siteRoot }, port: { type: 'string', default: '8000' } },
  });
  const { url } = await startServer({ root: args.root, port: Number(args.port) });
  console.log(`serving ${url}`);
}
