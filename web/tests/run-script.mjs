// node web/tests/run-script.mjs --script FILE|- --data DIR [--documents DIR] [--site DIR]
//   [--build-kind windows|macos|other] [--size WxH] [--color-scheme light|dark] [--axe]
// Runs a session script through the real web page in headless Chromium and prints what
// `trinca-cli script` prints. The core checks each line; a user action comes back as the touch
// to make, and this driver makes it with real clicks and key presses on the data-element nodes.
// --data is a folder whose files go into the page's storage before the run (preferencias.json
// holding the stored preferences) and come back into it afterwards; `snapshot FILE` writes a
// screenshot there; with --axe, each `snapshot` checks the page with axe-core instead (every rule,
// the 7:1 text contrast too) and the run fails on any violation.
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage, touch } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const options = { site: resolve(here, "../../build-web/site"), buildKind: "other", documents: null };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  const value = () => {
    if (i + 1 >= argv.length) fail(`${argv[i]} necesita un valor`);
    return argv[++i];
  };
  switch (argv[i]) {
    case "--script": options.script = value(); break;
    case "--data": options.data = value(); break;
    case "--documents": options.documents = resolve(value()); break;
    case "--site": options.site = resolve(value()); break;
    case "--build-kind": options.buildKind = value(); break;
    case "--verbose": options.verbose = true; break;
    case "--size": options.size = value(); break;
    case "--color-scheme": options.colorScheme = value(); break;
    case "--axe": options.axe = true; break;
    default: fail(`opción desconocida: ${argv[i]}`);
  }
}
function fail(message) {
  process.stderr.write(`run-script: ${message}\n`);
  process.exit(2);
}
if (!options.script) fail("falta --script");
if (!options.data) fail("falta --data");
if (!existsSync(join(options.site, "index.html"))) fail(`no hay sitio en ${options.site}: bash scripts/web.sh build`);

const script = readFileSync(options.script === "-" ? 0 : options.script, "utf8");
const data = resolve(options.data);
mkdirSync(data, { recursive: true });
const prefsFile = join(data, "preferencias.json");

function readData() {
  const files = {};
  let prefs = {};
  for (const name of readdirSync(data)) {
    const path = join(data, name);
    if (!statSync(path).isFile()) continue;
    if (name === "preferencias.json") {
      try {
        prefs = JSON.parse(readFileSync(path, "utf8"));
      } catch (e) {
        prefs = {};
      }
    } else files[name] = readFileSync(path).toString("base64");
  }
  return { files, prefs };
}

const server = await serveSite(options.site, { documents: options.documents });
const { browser, close } = await launchBrowser();
let status = 0;
try {
  const [width, height] = (options.size || "412x915").split("x").map(Number);
  const page = await phonePage(browser, { width, height });
  // The system's light or dark scheme, as a phone would tell the page.
  if (options.colorScheme) await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: options.colorScheme }]);
  if (options.verbose) page.on("console", (m) => process.stderr.write(m.text() + "\n"));
  page.on("pageerror", (e) => process.stderr.write(`página: ${e.message}\n`));
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?prueba${options.verbose ? "&registro" : ""}`);
  await page.waitForFunction(() => window.trinca, { timeout: 30000 });
  const { files, prefs } = readData();
  await page.evaluate((f, p) => window.trinca.seed(f, p), files, prefs);
  await page.evaluate((kind) => window.trinca.boot(kind), options.buildKind);

  const lines = script.split("\n");
  if (lines.length && lines[lines.length - 1] === "") lines.pop();
  for (let n = 0; n < lines.length; ++n) {
    const r = await page.evaluate((number, text) => window.trinca.line(number, text), n + 1, lines[n]);
    if (r.out) process.stdout.write(r.out);
    if (!r.ok) {
      process.stderr.write(r.err);
      status = 2;
      break;
    }
    // A picture is handed over from the data folder on disk, where the run seeded it.
    if (r.action?.do === "photo") r.action.path = join(data, r.action.file);
    if (r.action)
      await touch(page, r.action).catch(async (e) => {
        const nodes = await page.evaluate(
          (name) => [...document.querySelectorAll("[data-element]")].filter((n) => n.dataset.element === name).map((n) => n.outerHTML.slice(0, 300) + " rect=" + JSON.stringify(n.getBoundingClientRect())),
          r.action.element,
        );
        throw new Error(`línea ${n + 1}: ${JSON.stringify(r.action)}: ${e.message}\n${nodes.join("\n")}`);
      });
    if (r.snapshot) {
      // The picture once every image and PDF page on it has arrived.
      await page.evaluate(() => window.trinca.settle());
      await page.waitForFunction(() => [...document.images].every((i) => i.complete) &&
        [...document.querySelectorAll(".visorPdf")].every((v) => v.dataset.ready || v.closest("[hidden]")), { timeout: 10000 }).catch(() => {});
      if (options.axe) {
        const found = await axeViolations(page);
        for (const v of found)
          process.stderr.write(`axe, línea ${n + 1} (${r.snapshot}): ${v.id} (${v.impact}): ${v.help}\n` +
            v.nodes.map((node) => `  ${node.target.join(" ")}: ${node.failureSummary?.split("\n").join(" ")}\n`).join(""));
        if (found.length) status = 4;
      } else await page.screenshot({ path: join(data, r.snapshot), fullPage: false });
    }
  }
  await page.evaluate(() => window.trinca.settle());
  const back = await page.evaluate(() => ({ files: window.trinca.files(), prefs: { ...localStorage } }));
  for (const [name, base64] of Object.entries(back.files)) writeFileSync(join(data, name), Buffer.from(base64, "base64"));
  const stored = Object.fromEntries(Object.entries(back.prefs).filter(([k]) => k.startsWith("trinca/") || k.startsWith("trinca-")));
  writeFileSync(prefsFile, JSON.stringify(stored));
} catch (e) {
  process.stderr.write(`run-script: ${e.stack || e}\n`);
  status = 3;
} finally {
  await close();
  server.close();
}
process.exit(status);

// What axe-core finds wrong on the page as it is now: every rule it has, with the enhanced
// (7:1) text contrast turned on.
async function axeViolations(page) {
  const { AxePuppeteer } = await import("@axe-core/puppeteer");
  const results = await new AxePuppeteer(page).options({ rules: { "color-contrast-enhanced": { enabled: true } } }).analyze();
  return results.violations;
}
