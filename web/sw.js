// The offline cache: every file of this version is stored at install, served cache-first,
// and older versions' caches are dropped once this one takes over. make-dist.mjs fills in
// the version and the file list.
const VERSION = '__PELUNIX_VERSION__';
const FILES = __PELUNIX_FILES__;
const CACHE = `pelunix-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith('pelunix-') && key !== CACHE) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page itself whatever its query (?speed=..., a start_url with parameters).
    const key = url.pathname.endsWith('/') || url.pathname.endsWith('/index.html')
      ? new URL('./', self.location).href : req;
    const hit = await cache.match(key, { ignoreSearch: key !== req });
    if (hit) return hit;
    // A language's content pack is kept once fetched, so that an installed game plays on
    // offline in every language it has met.
    if (url.pathname.includes('/content/')) {
      const res = await fetch(req);
      if (res.ok) await cache.put(req, res.clone());
      return res;
    }
    try {
      return await fetch(req);
    } catch (e) {
      if (req.mode === 'navigate') {
        const page = await cache.match(new URL('./', self.location).href);
        if (page) return page;
      }
      throw e;
    }
  })());
});
