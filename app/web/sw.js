// The page's service worker: keeps every file of one build of the page in a cache of its own, so
// the game starts and plays without a network. A new build installs beside the one in use and
// waits until no page of the old one is open (the game's next start); then the older builds'
// caches go.
//
// The build writes this file into the page folder with the two values below filled in
// (app/web/ServiceWorker.cmake): the build's version, a hash of all its files, and each file
// with its SHA-256, so what is cached is exactly this build's files.
'use strict';

const kVersion = '@PAIRHOP_VERSION@';
const kFiles = { @PAIRHOP_FILES@ };
const kPrefix = 'pairhop-';
const kCache = kPrefix + kVersion;

const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');

// Fetches one file of the build and checks it is the one this worker was made with: a server
// half way through an update could otherwise mix two builds in one cache. 'no-cache' asks the
// server again, which answers cheaply when the browser already holds the same file.
async function fetchChecked(name) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  const bytes = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== kFiles[name])
    throw new Error(`${name} is not the file of build ${kVersion}`);
  // The body as stored is the file itself, whatever encoding it travelled in: its length is the
  // file's, so the page's loading bar counts it right.
  return new Response(bytes, { headers: { 'Content-Type': response.headers.get('Content-Type') || '',
                                          'Content-Length': String(bytes.byteLength) } });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    const responses = await Promise.all(Object.keys(kFiles).map(fetchChecked));
    await Promise.all(Object.keys(kFiles).map((name, i) => cache.put(name, responses[i])));
  })());
});

// The first build serves the page at once; a later one once no page of the old one is open. The
// caches of other builds are dropped then, when no page uses them any more.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(kPrefix) && name !== kCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

// Files of the build come from its cache (the page's own address is its index.html); anything
// else, and a file the browser dropped from the cache, goes to the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '' && request.mode === 'navigate') name = 'index.html';
  if (!(name in kFiles)) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    return (await cache.match(name)) || fetch(request);
  })());
});
