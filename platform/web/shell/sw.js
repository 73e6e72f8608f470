// Offline: the app's files are cached when the worker installs, and each
// song the first time it is played. Everything is served from the caches
// first.
//
// The worker's version is a hash of every file of the site, so any change
// reaches installed pages. The app's files live in a cache of that version;
// songs live in one cache of their own, each under its URL, which is named
// by its content (sounds/NAME.ogg?v=HASH): an update keeps the songs it did
// not change, and drops only the ones it did.
const VERSION = '__VERSION__';
const APP_CACHE = 'valquen-app-' + VERSION;
const SONG_CACHE = 'valquen-songs';
const APP_FILES = __APP_FILES__;
const SONG_URLS = new Set(__SONG_URLS__.map((url) => new URL(url, self.location).href));

self.addEventListener('install', (event) => {
  // Past the HTTP cache: the files of this version, not what a host kept.
  const requests = APP_FILES.map((file) => new Request(file, {cache: 'reload'}));
  event.waitUntil(caches.open(APP_CACHE).then((cache) => cache.addAll(requests))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key !== APP_CACHE && key !== SONG_CACHE) await caches.delete(key);
    }
    const songs = await caches.open(SONG_CACHE);
    for (const request of await songs.keys()) {
      if (!SONG_URLS.has(request.url)) await songs.delete(request);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (url.pathname.endsWith('.ogg')) {
    event.respondWith(song(event));
  } else {
    event.respondWith(caches.open(APP_CACHE).then(async (cache) => {
      return (await cache.match(request, {ignoreSearch: true})) || fetch(request);
    }));
  }
});

// A song by its content's URL: kept once fetched whole, while this version
// lists it. The page reads it as it arrives, while the cache takes its copy.
async function song(event) {
  const request = event.request;
  const cache = await caches.open(SONG_CACHE);
  const kept = await cache.match(request);
  if (kept) return kept;
  const response = await fetch(request);
  if (response.status === 200 && SONG_URLS.has(request.url)) {
    event.waitUntil(cache.put(request, response.clone()).catch(() => {}));
  }
  return response;
}
