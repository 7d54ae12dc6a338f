// The web build's server: `make serve-web` runs it for phones on the same network, and the
// web test imports it. A file asked for with gzip or brotli is sent precompressed (NAME.br,
// NAME.gz beside it) with its encoding. Every answer carries an ETag and a Last-Modified
// date, and a matching revalidation gets a 304.
//
//   node serve.mjs DIR [PORT] [HOST]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.json': 'application/json', '.png': 'image/png',
};

// Encodings this server may send, best first, as Accept-Encoding names them.
function encodings(accept) {
  const names = String(accept || '').split(',').map((p) => p.trim().split(';')[0]);
  return [['br', '.br'], ['gzip', '.gz']].filter(([name]) => names.includes(name));
}

async function found(file) {
  try {
    const s = await stat(file);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

// Resolves to {url, close()}; serves `root` on `host` (the loopback address unless told) at
// `port` (a free one unless told). `cacheControl` is sent with every file; null sends none,
// as many static hosts do, leaving the browser to guess how long a copy stays fresh.
export function serve(root, { port = 0, host = '127.0.0.1', cacheControl = 'no-cache' } = {}) {
  root = resolve(root);
  const server = createServer(async (req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(root + '/')) { res.writeHead(403).end(); return; }
    const plain = await found(file);
    if (!plain) { res.writeHead(404).end(); return; }
    let send = file, info = plain, encoding = null;
    for (const [name, suffix] of encodings(req.headers['accept-encoding'])) {
      const s = await found(file + suffix);
      // A stale precompressed copy (older than its file) is never sent.
      if (s && s.mtimeMs >= plain.mtimeMs) { send = file + suffix; info = s; encoding = name; break; }
    }
    const etag = `"${plain.size.toString(36)}-${Math.round(plain.mtimeMs).toString(36)}${encoding ? '-' + encoding : ''}"`;
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'ETag': etag, 'Last-Modified': new Date(plain.mtimeMs).toUTCString(), 'Vary': 'Accept-Encoding' };
    if (cacheControl) headers['Cache-Control'] = cacheControl;
    if (encoding) headers['Content-Encoding'] = encoding;
    const since = Date.parse(req.headers['if-modified-since'] || '');
    if (req.headers['if-none-match'] ? req.headers['if-none-match'] === etag
      : since >= Math.floor(plain.mtimeMs / 1000) * 1000) {
      res.writeHead(304, headers).end();
      return;
    }
    try {
      const body = await readFile(send);
      res.writeHead(200, { ...headers, 'Content-Length': info.size });
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(500).end();
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok({
      url: `http://${host.includes(':') ? `[${host}]` : host}:${server.address().port}/`,
      close: () => new Promise((r) => { server.closeAllConnections(); server.close(r); }),
    }));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] || '').href) {
  const [dir, port = '8080', host = '0.0.0.0'] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs DIR [PORT] [HOST]');
    process.exit(2);
  }
  const s = await serve(dir, { port: Number(port), host }).catch((e) => {
    console.error(`serve: ${e.message}`);
    process.exit(1);
  });
  console.log(`serving ${dir} at ${s.url}`);
}
