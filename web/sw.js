// Keeps the game's files so the page starts offline after its first load. The network comes
// first, asked to check every file with the server (no-cache): a copy in the browser's HTTP
// cache would otherwise hand out an old pogward.js beside a new page after a deploy. The
// stored copy answers when the network fails.
const CACHE = 'pogward-@POGWARD_VERSION@';
const FILES = ['./', 'index.html', 'page.js', 'page_texts.js', 'build.json', 'pogward.js',
  'pogward.wasm', 'pogward.data', 'manifest.webmanifest', 'icon.svg', 'icon-192.png',
  'icon-512.png', 'apple-touch-icon.png'];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE)
    .then((c) => c.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET' || new URL(e.request.url).origin !== self.location.origin) return;
  // A page's own request (a navigation) cannot be given new options: it is asked afresh.
  const asked = e.request.mode === 'navigate' ? new Request(e.request.url, { cache: 'no-cache' })
    : new Request(e.request, { cache: 'no-cache' });
  e.respondWith(fetch(asked).then((r) => {
    if (r.ok) {
      const copy = r.clone();
      caches.open(CACHE).then((c) => c.put(e.request, copy));
    }
    return r;
  }).catch(() => caches.match(e.request, { ignoreSearch: true })));
});
