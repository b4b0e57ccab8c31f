// node web/tests/offline.mjs [--site DIR]: loads the site once, lets the service worker store
// it, stops the server and takes the network away, then loads it again and opens a technical
// sheet. Prints what worked; exits with 1 when the second load does not come up.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage, tap as tapNode } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const site = resolve(argv.includes("--site") ? argv[argv.indexOf("--site") + 1] : join(here, "../../build-web/site"));

const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const { browser, close } = await launchBrowser();
let ok = false;
try {
  const page = await phonePage(browser);
  page.on("pageerror", (e) => process.stderr.write(`página: ${e.message}\n`));
  await page.goto(url);
  await page.waitForSelector("#pagina [data-element]", { timeout: 30000 });
  const files = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    while (registration.active.state !== "activated") await new Promise((r) => setTimeout(r, 50));
    const { version, files } = await (await fetch("precache.json")).json();
    const cache = await caches.open("trinca-" + version);
    const documents = (await (await fetch("documentos.txt")).text()).split("\n").filter(Boolean).length;
    return { stored: (await cache.keys()).length, listed: files.length, documents };
  });
  console.log(`en caché: ${files.stored} de ${files.listed} ficheros`);

  server.closeAllConnections();
  await new Promise((r) => server.close(r));
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector("#pagina [data-element]", { timeout: 30000 });
  const first = await page.evaluate(() => document.getElementById("titulo").textContent);
  console.log(`segunda carga sin red: ${first}`);

  // A document the core copies out inside a handler (to share it) was fetched from the cache.
  const bytes = await page
    .waitForFunction(
      (count) => Number(document.documentElement.dataset.documentosLocales) >= count && count,
      { timeout: 20000 },
      files.documents,
    )
    .then((h) => h.jsonValue())
    .catch(() => 0);
  console.log(`documentos para compartir sin red: ${bytes > 0 ? bytes : "no"}`);

  // A sheet in the PDF viewer, reached as a user reaches it.
  const tap = async (selector) => tapNode(await page.waitForSelector(selector, { visible: true, timeout: 20000 }));
  if (await page.$('[data-element="BotonContinuar"]')) await tap('[data-element="BotonContinuar"]');
  await tap('[data-element="BotonFichas"]');
  await tap('[data-element="opciones"] [data-row="1"]');
  const sheet = await page
    .waitForSelector(".visorPdf[data-ready]", { timeout: 20000 })
    .then(() => page.evaluate(() => document.querySelector(".visorPdf").dataset.pages))
    .catch(() => null);
  console.log(`ficha en el visor sin red: ${sheet ? sheet + " páginas" : "no"}`);
  ok = files.stored === files.listed && first !== "" && bytes > 0 && !!sheet;
} finally {
  await close();
}
process.exit(ok ? 0 : 1);
