// node web/tests/offline.mjs [--site DIR]: the first visit and the promise of working offline,
// each in a fresh browser profile, as a first visit is:
// - the page loads; no document is asked for until its first screen has been left alone 2 s,
//   and then one at a time, each once, while the line under the title counts them; once it says
//   "Lista para usar sin conexión" the server is stopped and the network taken away, and the page
//   loads again, every document opens in pdf.js, the core holds every one to share, and a sheet
//   opens in the viewer as a user reaches it;
// - with the data saver on, the page asks first and downloads nothing while it asks; a sheet
//   opened meanwhile is fetched at once, alone, and not again after the answer.
// Prints what it saw; exits with 1 when any of it does not hold.
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage, tap as tapNode } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const site = resolve(argv.includes("--site") ? argv[argv.indexOf("--site") + 1] : join(here, "../../build-web/site"));
const documents = readFileSync(join(site, "documentos.txt"), "utf8").split("\n").filter(Boolean);
const isDocument = (path) => path.startsWith("/documentos/");

let failed = false;
const check = (ok, what) => {
  console.log(`${ok ? "bien" : "MAL "}  ${what}`);
  failed ||= !ok;
};

// A fresh profile and server; `served` is every request the server answered.
async function visit(body, { saveData = false } = {}) {
  const served = [];
  const server = await serveSite(site, { onServe: (r) => served.push(r) });
  const { browser, close } = await launchBrowser();
  try {
    const page = await phonePage(browser);
    page.on("pageerror", (e) => process.stderr.write(`página: ${e.message}\n`));
    if (saveData)
      await page.evaluateOnNewDocument(() =>
        Object.defineProperty(navigator, "connection", { value: { saveData: true }, configurable: true }),
      );
    const url = `http://127.0.0.1:${server.address().port}/`;
    await page.goto(url);
    await page.waitForSelector("#pagina [data-element]", { timeout: 30000 });
    await body({ page, served, server, url });
  } finally {
    await close();
    server.close();
  }
}

const line = (page) => page.evaluate(() => (document.getElementById("sinConexion").hidden ? "" : document.getElementById("sinConexion").textContent));
const tap = async (page, selector) => tapNode(await page.waitForSelector(selector, { visible: true, timeout: 20000 }));
async function openFirstSheet(page) {
  if (await page.$('[data-element="BotonContinuar"]')) await tap(page, '[data-element="BotonContinuar"]');
  await tap(page, '[data-element="BotonFichas"]');
  await tap(page, '[data-element="opciones"] [data-row="1"]');
  return page
    .waitForSelector(".visorPdf[data-ready]", { timeout: 30000 })
    .then(() => page.evaluate(() => document.querySelector(".visorPdf").dataset.pages))
    .catch(() => null);
}

await visit(async ({ page, served, server }) => {
  const seen = new Set();
  for (let waited = 0; waited < 180000; waited += 100) {
    const text = await line(page);
    if (text) seen.add(text);
    if (text === "Lista para usar sin conexión") break;
    await new Promise((r) => setTimeout(r, 100));
  }
  const counted = [...seen].filter((t) => /^Descargando fichas para usar sin conexión: \d+ de \d+$/.test(t));
  check(counted.length > 0 && counted.every((t) => t.endsWith(` de ${documents.length}`)), `la línea cuenta las fichas: ${counted.at(0)} … ${counted.at(-1)}`);
  check(seen.has("Lista para usar sin conexión"), "la línea dice «Lista para usar sin conexión»");

  // The page's own clock orders its first screen and its first document request.
  const order = await page.evaluate(() => {
    const screen = performance.getEntriesByName("trinca-primera-pantalla")[0]?.startTime ?? Infinity;
    const first = performance.getEntriesByType("resource").filter((e) => e.name.includes("/documentos/")).map((e) => e.startTime);
    return { screen, first: first.length ? Math.min(...first) : null };
  });
  check(order.first !== null && order.first - order.screen >= 2000, `primera ficha pedida ${order.first === null ? "nunca" : Math.round(order.first - order.screen) + " ms"} después de la primera pantalla (al menos 2000)`);
  const asked = served.filter((r) => isDocument(r.path));
  const once = new Set(asked.map((r) => r.path)).size === asked.length && asked.length === documents.length;
  check(once, `cada ficha pedida una vez: ${asked.length} peticiones, ${documents.length} fichas`);
  // In the page's clock, where a request ends when its last byte has arrived (the server's end
  // is when it handed the last byte over, which may come after the next request arrives).
  const overlapping = await page.evaluate(() => {
    const later = performance
      .getEntriesByType("resource")
      .filter((e) => /\/(documentos|pdfjs)\//.test(e.name))
      .sort((a, b) => a.startTime - b.startTime);
    return later.filter((e, i) => i > 0 && e.startTime < later[i - 1].responseEnd).length;
  });
  check(overlapping === 0, `una petición a la vez: ${overlapping} solapadas`);

  server.closeAllConnections();
  await new Promise((r) => server.close(r));
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector("#pagina [data-element]", { timeout: 30000 });
  check((await page.evaluate(() => document.getElementById("titulo").textContent)) !== "", "sin red, la página carga");
  const opened = await page.evaluate(async (list) => {
    const lib = await import("./pdfjs/pdf.min.mjs");
    lib.GlobalWorkerOptions.workerSrc = new URL("./pdfjs/pdf.worker.min.mjs", location.href).href;
    let n = 0;
    for (const file of list) {
      try {
        const data = new Uint8Array(await (await fetch("documentos/" + file)).arrayBuffer());
        const pdf = await lib.getDocument({ data, isEvalSupported: false }).promise;
        if (pdf.numPages > 0) ++n;
        await pdf.destroy();
      } catch (e) {
        // not opened
      }
    }
    return n;
  }, documents);
  check(opened === documents.length, `sin red se abren ${opened} de ${documents.length} fichas`);
  const shared = await page
    .waitForFunction((count) => Number(document.documentElement.dataset.documentosLocales) >= count, { timeout: 30000 }, documents.length)
    .then(() => true)
    .catch(() => false);
  check(shared, "sin red, el núcleo tiene cada ficha para compartirla");
  const pages = await openFirstSheet(page);
  check(!!pages, `sin red, una ficha en el visor: ${pages ? pages + " páginas" : "no"}`);
});

// With the data saver on the background download waits for the answer, so a sheet opened
// meanwhile is surely before its turn.
await visit(
  async ({ page, served }) => {
    const question = await page
      .waitForFunction(() => document.querySelector("#sinConexion:not([hidden]) button")?.parentNode.textContent ?? "", { timeout: 30000 })
      .then((h) => h.jsonValue())
      .catch(() => "");
    check(question.startsWith("¿Descargar"), `con ahorro de datos, pregunta: ${question}`);
    check(served.filter((r) => isDocument(r.path)).length === 0, "y no pide ninguna ficha mientras pregunta");
    const pages = await openFirstSheet(page);
    const shown = await page.evaluate(() => document.querySelector(".visorPdf")?.dataset.document ?? "");
    const file = shown.split("/").filter(Boolean).join("/");
    const asked = served.filter((r) => isDocument(r.path)).map((r) => r.path);
    check(!!pages && asked.length === 1 && asked[0] === "/documentos/" + file, `una ficha abierta antes de su turno se pide en el acto, y sola: ${asked.join(", ") || "ninguna"}`);
    await page.evaluate(() => document.querySelector("#sinConexion button").click());
    const ready = await page
      .waitForFunction(() => document.getElementById("sinConexion").textContent === "Lista para usar sin conexión", { timeout: 180000 })
      .then(() => true)
      .catch(() => false);
    const all = served.filter((r) => isDocument(r.path));
    check(ready && all.length === documents.length && new Set(all.map((r) => r.path)).size === documents.length, `tras «Descargar», las demás, cada una una vez: ${all.length} peticiones`);
  },
  { saveData: true },
);

process.exit(failed ? 1 : 0);
