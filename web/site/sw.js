// The offline cache: on install the application itself (every file but pdf.js and the
// documents) is stored under the site's version; the page adds pdf.js and the documents to the
// same store in the background (downloads.js). Requests are answered from the store first, and
// an older version is dropped once this one is active.
// The list is read only to install and to activate: the worker also starts for every cached
// page load, and a fetch there would compete with the page's first screen.
let list = null;
const precache = () => (list ??= fetch("precache.json", { cache: "no-store" }).then((r) => r.json()));

self.addEventListener("install", (event) => {
  event.waitUntil(
    precache().then(async ({ version, files }) => {
      const cache = await caches.open("trinca-" + version);
      await cache.addAll(files);
      await self.skipWaiting();
    }),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    precache().then(async ({ version }) => {
      for (const key of await caches.keys()) if (key !== "trinca-" + version) await caches.delete(key);
      await self.clients.claim();
    }),
  );
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // Only the test driver's "?prueba" needs the query ignored, and that search is the slower one.
  const ignoreSearch = event.request.url.includes("?");
  event.respondWith(
    caches.match(event.request, { ignoreSearch }).then((hit) => hit || fetch(event.request)),
  );
});
