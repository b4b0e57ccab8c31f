// node web/tests/benchmark.mjs [--site DIR] [--runs N]: the web page's speed in headless
// Chromium with the processor slowed down 4× (DevTools' CPU throttling), each figure beside the
// reference it is measured against in the same run:
// - first screen drawn, from navigation, with the site cached, against a static page with one
//   button, the two loaded in turns; also from about:blank, where the page starts cold; beside
//   it when the core has taken over and the page takes touches. Each page marks its first
//   screen two animation frames after it put the screen in the document, when the frame that
//   draws it has gone out; the count of loads whose screen was there at the mark is printed;
// - a calculate press until its result is laid out, against half a frame (8 ms);
// - the report's PNG at 4×, drawn and encoded in a worker, against the browser's own
//   canvas.toBlob of the same picture;
// - a first visit in fresh profiles (--visitas N, 11 by default): bytes before the first screen,
//   document bytes in the 2 s after it (against none), when the first document is asked for,
//   the most requests at once, and calculate presses while the documents arrive (against 8 ms);
// - the site's transfer size without the PDFs, compressed, against 1.5 MB.
import { mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const site = resolve(option("--site", join(here, "../../build-web/site")));
const runs = Number(option("--runs", "15"));
// --solo carga|pulsar|informe|visita|tamaño: only that part.
const only = option("--solo", "");
const want = (part) => !only || only === part;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => x.toFixed(1) + " ms";
const stats = (xs) => `${ms(median(xs))} [${Math.min(...xs).toFixed(1)} – ${Math.max(...xs).toFixed(1)}]`;

const staticSite = mkdtempSync(join(tmpdir(), "trinca-estatica-"));
writeFileSync(
  join(staticSite, "index.html"),
  `<!doctype html><html lang="es"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Un botón</title><button type="button">Pulsar</button>
<script>requestAnimationFrame(() => requestAnimationFrame(() => performance.mark("trinca-primera-pantalla")));</script></html>`,
);

const server = await serveSite(site);
const staticServer = await serveSite(staticSite);
const { browser, close } = await launchBrowser();
try {
  const page = await phonePage(browser);
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  // The first screen counts only when it is there as the mark is made: a screen's elements (or
  // the static page's button), not the empty page or "Cargando Trinca…".
  await page.evaluateOnNewDocument(() => {
    const mark = performance.mark.bind(performance);
    performance.mark = (name, options) => {
      if (name === "trinca-primera-pantalla") window.trincaDrawnAtMark = !!document.querySelector("#pagina [data-element], body > button");
      return mark(name, options);
    };
  });

  // Time from navigation to the first screen drawn, with the site cached, the two pages taking
  // turns so that a slower moment of the machine falls on both. Twice: navigating from the other
  // page (the browser's process and compiled code are warm), and from about:blank, which here
  // gives the page a fresh renderer, as opening it from the home screen does.
  const appUrl = `http://127.0.0.1:${server.address().port}/`;
  const plainUrl = `http://127.0.0.1:${staticServer.address().port}/`;
  let ready = [];
  let drawn = 0;
  const load = async (url, fromBlank) => {
    if (fromBlank) await page.goto("about:blank");
    await page.goto(url);
    const at = await page
      .waitForFunction(() => performance.getEntriesByName("trinca-primera-pantalla")[0]?.startTime, { timeout: 60000 })
      .then((h) => h.jsonValue());
    if (await page.evaluate(() => window.trincaDrawnAtMark)) drawn += 1;
    // When the core has taken over the screen and takes touches (the first screen may be the
    // one saved at an earlier open, drawn before the core is there).
    if (url === appUrl)
      ready.push(
        await page
          .waitForFunction(() => performance.getEntriesByName("trinca-lista")[0]?.startTime, { timeout: 60000 })
          .then((h) => h.jsonValue()),
      );
    if (process.env.TRINCA_BENCH_DETAIL)
      console.log(
        url,
        await page.evaluate(() =>
          performance
            .getEntries()
            .filter((e) => e.entryType === "mark" || e.name.endsWith(".wasm") || e.name.endsWith(".mjs") || e.name.endsWith(".js"))
            .map((e) => `${e.name.split("/").pop()}@${Math.round(e.startTime)}`)
            .join(" "),
        ),
      );
    return at;
  };
  for (const url of want("carga") ? [appUrl, plainUrl] : []) {
    await load(url, false);
    await new Promise((r) => setTimeout(r, 1500)); // the offline cache fills
    await load(url, false);
  }
  for (const [label, fromBlank] of want("carga") ? [["desde la otra página", false], ["desde about:blank", true]] : []) {
    const app = [];
    const plain = [];
    ready = [];
    drawn = 0;
    for (let i = 0; i < runs; ++i) {
      app.push(await load(appUrl, fromBlank));
      plain.push(await load(plainUrl, fromBlank));
    }
    console.log(
      `primera pantalla, ${label}, ${runs} cargas alternadas, mediana [mín – máx]: Trinca ${stats(app)}; página estática con un botón ${stats(plain)}; cociente ${(median(app) / median(plain)).toFixed(2)}${fromBlank ? " (objetivo ≤ 2,5)" : " (objetivo ≤ 3)"}; Trinca lista para tocar ${stats(ready)}; primera pantalla dibujada al marcarla en ${drawn} de ${2 * runs} cargas`,
    );
  }

  // A calculate press on the diagonal lashing screen, to its result drawn.
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?prueba`);
  await page.waitForFunction(() => window.trinca);
  await page.evaluate(() => {
    window.trinca.seed({}, {});
    window.trinca.boot();
  });
  // The way to the screen, with taps as the test driver makes them.
  const lines = ["call AbrirMenuPrincipal", "call OpcionCalculo", "call AbrirPantallaADD", "type InputMasa 10000"];
  for (const [i, line] of lines.entries()) {
    const r = await page.evaluate((n, l) => window.trinca.line(n, l), i + 1, line);
    const node = r.action && `[data-element="${r.action.element}"]`;
    if (r.action?.do === "click") await page.click(node);
    if (r.action?.do === "type") {
      await page.click(node, { clickCount: 3 });
      await page.keyboard.sendCharacter(r.action.text);
      await page.keyboard.press("Enter");
    }
  }
  const press = await pressCalculate(page, 30);
  console.log(`pulsar Calcular hasta el resultado dibujado, 30 pulsaciones, mediana [mín – máx]: ${stats(press)} (objetivo ≤ 8 ms)`);

  // The report at 4×: our worker against canvas.toBlob of the same picture.
  if (want("informe")) {
  await page.click('[data-element="BotonImprimir"]');
  await page.waitForFunction(() => window.trinca.screenName() !== "ScreenADD_QN");
  const capture = await page.evaluate(async (n) => {
    const { drawCapture } = await import("./capture.js");
    const screen = window.trinca.screenModel();
    const title = document.getElementById("titulo").textContent;
    const width = document.body.clientWidth;
    const ours = [];
    const theirs = [];
    let png = null;
    for (let i = 0; i < n; ++i) {
      const t0 = performance.now();
      png = await drawCapture(screen, title, width, 4);
      ours.push(performance.now() - t0);
    }
    const bitmap = await createImageBitmap(new Blob([png], { type: "image/png" }));
    const canvas = document.createElement("canvas");
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    canvas.getContext("2d").drawImage(bitmap, 0, 0);
    for (let i = 0; i < n; ++i) {
      const t0 = performance.now();
      await new Promise((r) => canvas.toBlob(r, "image/png"));
      theirs.push(performance.now() - t0);
    }
    const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
    return { ours: median(ours), theirs: median(theirs), width: bitmap.width, height: bitmap.height };
  }, 5);
  console.log(
    `informe en PNG a 4× (${capture.width} × ${capture.height}): ${ms(capture.ours)}; canvas.toBlob del mismo lienzo: ${ms(capture.theirs)}; cociente ${(capture.ours / capture.theirs).toFixed(2)} (objetivo ≤ 1,5)`,
  );
  }
} finally {
  await close();
  server.close();
  staticServer.close();
}

if (want("visita")) {
  const visits = [];
  for (let i = 0; i < Number(option("--visitas", "11")); ++i) visits.push(await firstVisit());
  const col = (key) => visits.map((v) => v[key]).filter((x) => x !== null);
  const mb = (xs) => `${(median(xs) / 1e6).toFixed(2)} MB [${(Math.min(...xs) / 1e6).toFixed(2)} – ${(Math.max(...xs) / 1e6).toFixed(2)}]`;
  const presses = visits.flatMap((v) => v.presses);
  console.log(`primera visita, ${visits.length} perfiles nuevos, mediana [mín – máx]:`);
  console.log(`  transferido hasta la primera pantalla: ${mb(col("beforeScreen"))}`);
  console.log(`  bytes de documentos en los 2 s tras la primera pantalla: ${mb(col("documentsEarly"))} (objetivo 0)`);
  const first = col("firstDocument");
  console.log(`  primera petición de documento tras la primera pantalla: ${first.length ? stats(first) : "ninguna"}`);
  console.log(`  transferido en total: ${mb(col("total"))}; último byte a ${stats(col("lastByte"))} de la primera pantalla`);
  console.log(`  peticiones de pdf.js y documentos a la vez, como mucho: ${Math.max(...col("parallel"))}`);
  console.log(
    `  pulsar Calcular mientras llegan los documentos: ${presses.length ? stats(presses) : "sin pulsaciones"} en ${presses.length} pulsaciones (objetivo ≤ 8 ms)`,
  );
}

// A first visit in a fresh profile at 4× slower processor: what the server sent and when, in
// the clock of the page's first screen; once the first document is asked for, the way to the
// diagonal lashing screen and calculate presses until the server has been quiet for a second.
async function firstVisit() {
  const served = [];
  const epoch = (t) => performance.timeOrigin + t;
  const server = await serveSite(site, { onServe: (r) => served.push({ ...r, start: epoch(r.start), end: epoch(r.end) }) });
  const { browser, close } = await launchBrowser();
  try {
    const page = await phonePage(browser);
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const screen = await page
      .waitForFunction(() => {
        const mark = performance.getEntriesByName("trinca-primera-pantalla")[0];
        return mark && performance.timeOrigin + mark.startTime;
      }, { timeout: 60000 })
      .then((h) => h.jsonValue());
    const isDocument = (r) => r.path.startsWith("/documentos/");
    const quiet = async (ms, limit) => {
      for (const until = Date.now() + limit; Date.now() < until; await new Promise((r) => setTimeout(r, 100))) {
        const last = Math.max(0, ...served.map((r) => r.end));
        if (served.some(isDocument) && Date.now() - last > ms) return;
      }
    };
    for (let t = 0; t < 30000 && !served.some(isDocument); t += 50) await new Promise((r) => setTimeout(r, 50));
    const presses = [];
    if (served.some(isDocument)) {
      for (const name of ["BotonContinuar", "BotonCalculo", "BotonAbrirPantallaADD"]) {
        const node = await page.waitForSelector(`[data-element="${name}"]`, { timeout: 10000 }).catch(() => null);
        if (node) await node.click();
      }
      await page.waitForSelector('[data-element="BotonCalcular"]', { timeout: 10000 });
      const downloading = () => served.filter(isDocument).length > 0 && Date.now() - Math.max(...served.map((r) => r.end)) < 500;
      while (downloading() && presses.length < 60) presses.push(...(await pressCalculate(page, 5)));
    }
    await quiet(1000, 90000);
    const documents = served.filter(isDocument).sort((a, b) => a.start - b.start);
    const sum = (rs) => rs.reduce((n, r) => n + r.bytes, 0);
    // pdf.js and the documents, which come after the first screen.
    const sorted = served.filter((r) => isDocument(r) || r.path.startsWith("/pdfjs/")).sort((a, b) => a.start - b.start);
    let parallel = 0;
    for (const r of sorted) parallel = Math.max(parallel, sorted.filter((o) => o.start <= r.start && o.end > r.start).length);
    return {
      beforeScreen: sum(served.filter((r) => r.end <= screen)),
      documentsEarly: sum(documents.filter((r) => r.start < screen + 2000)),
      firstDocument: documents.length ? documents[0].start - screen : null,
      total: sum(served),
      lastByte: Math.max(...served.map((r) => r.end)) - screen,
      parallel,
      presses,
    };
  } finally {
    await close();
    server.close();
  }
}

// Presses the calculate button of the screen shown `n` times, each at the start of a frame, and
// times each from the click to its result laid out (the style and layout the next frame paints).
async function pressCalculate(page, n) {
  return page.evaluate(async (n) => {
    const button = document.querySelector('[data-element="BotonCalcular"]');
    const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
    const times = [];
    for (let i = 0; i < n; ++i) {
      await frame();
      const t0 = performance.now();
      button.click();
      document.getElementById("pagina").getBoundingClientRect();
      times.push(performance.now() - t0);
    }
    return times;
  }, n);
}

// What a phone downloads, compressed as the server sends it, without the PDFs.
function walk(dir) {
  return readdirSync(dir).flatMap((n) => (statSync(join(dir, n)).isDirectory() ? walk(join(dir, n)) : [join(dir, n)]));
}
if (want("tamaño")) {
  const files = walk(site).filter((f) => !/\.(pdf|br|gz)$/.test(f));
  const size = (pack) => files.reduce((sum, f) => sum + (/\.(png|jpg)$/.test(f) ? statSync(f).size : pack(readFileSync(f)).length), 0) / 1e6;
  const mb = (x) => x.toFixed(2) + " MB";
  const shell = files.filter((f) => !f.includes(`${sep}pdfjs${sep}`));
  const shellSize = shell.reduce((sum, f) => sum + (/\.(png|jpg)$/.test(f) ? statSync(f).size : gzipSync(readFileSync(f)).length), 0) / 1e6;
  console.log(
    `tamaño del sitio sin los PDF: ${mb(size(gzipSync))} con gzip, ${mb(size(brotliCompressSync))} con brotli, en ${files.length} ficheros (objetivo ≤ 1,5 MB); sin pdf.js, lo que se guarda al instalar: ${mb(shellSize)} con gzip`,
  );
}
