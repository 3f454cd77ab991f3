// Serves the built page (build/web/page) on 127.0.0.1: the files of one folder with their types,
// nothing outside it, gzipped for a browser that takes it (as a web host would serve them), with
// a validator so that asking again for an unchanged file costs no download. scripts/web runs it;
// the browser tests start it in their own process.
//
//   node app/web/serve.mjs <folder> [--port N]   (N = 0 picks a free port)
import { createServer } from 'node:http';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Each file's bytes and their gzip, made once per version of the file (its size and time).
const kept = new Map();
function contentOf(file, info) {
  const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
  let entry = kept.get(file);
  if (!entry || entry.tag !== tag) {
    const raw = readFileSync(file);
    entry = { tag, raw, gzip: gzipSync(raw, { level: 9 }) };
    kept.set(file, entry);
  }
  return entry;
}

// Starts serving `folder`; resolves to the server and its address once it listens. The folder's
// files are compressed first, so no request waits for that.
export function startServer(folder, port = 0) {
  const root = resolve(folder);
  for (const name of readdirSync(root)) {
    const info = statSync(join(root, name));
    if (info.isFile()) contentOf(join(root, name), info);
  }
  const server = createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end('bad address');
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = resolve(join(root, path));
    let info = null;
    if (file === root || file.startsWith(root + sep)) {
      try {
        info = statSync(file);
      } catch {
        info = null;
      }
    }
    if (!info || !info.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const { tag, raw, gzip } = contentOf(file, info);
    const headers = {
      'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',  // a rebuilt page is always the one loaded
      ETag: tag,
      Vary: 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    const zipped = /\bgzip\b/.test(request.headers['accept-encoding'] || '') && gzip.length < raw.length;
    const body = zipped ? gzip : raw;
    if (zipped) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolveStart, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: bound } = server.address();
      resolveStart({ server, url: `http://127.0.0.1:${bound}/` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  const folder = args[0];
  const at = args.indexOf('--port');
  const port = at >= 0 ? Number(args[at + 1]) : 8080;
  if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node serve.mjs <folder> [--port N]');
    process.exit(2);
  }
  try {
    statSync(join(folder, 'index.html'));
  } catch {
    console.error(`serve.mjs: ${folder} has no index.html (build it with scripts/web)`);
    process.exit(1);
  }
  const { url } = await startServer(folder, port).catch((e) => {
    console.error(`serve.mjs: cannot listen on 127.0.0.1:${port}: ${e.message}`);
    process.exit(1);
  });
  console.log(`Pairhop is served at ${url} (Ctrl+C stops it)`);
}
