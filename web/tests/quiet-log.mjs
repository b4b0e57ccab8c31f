// node web/tests/quiet-log.mjs [--site DIR]: the developer log stays off the browser's console
// unless the page is opened with ?registro, and is kept in the data folder's trinca.log either
// way, where the `file` query reads it. Exits with 1 when either does not hold.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage, tap } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const site = resolve(argv.includes("--site") ? argv[argv.indexOf("--site") + 1] : join(here, "../../build-web/site"));
const lines = ["call AbrirMenuPrincipal", "call OpcionCalculo", "call AbrirPantallaADD", "call CalcularAmarresADD", "file trinca.log"];

const server = await serveSite(site);
const { browser, close } = await launchBrowser();
let failed = false;
try {
  for (const [query, echoed] of [["?prueba", false], ["?prueba&registro", true]]) {
    const page = await phonePage(browser);
    const consoleLines = [];
    page.on("console", (m) => consoleLines.push(m.text()));
    page.on("pageerror", (e) => process.stderr.write(`página: ${e.message}\n`));
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html${query}`);
    await page.waitForFunction(() => window.trinca, { timeout: 30000 });
    await page.evaluate(() => {
      window.trinca.seed({}, {});
      window.trinca.boot();
    });
    // Each call comes back as the tap to make, made here as a user makes it.
    let file = "";
    for (const [i, line] of lines.entries()) {
      const r = await page.evaluate((n, l) => window.trinca.line(n, l), i + 1, line);
      if (r.action?.do === "click") await tap(await page.$(`[data-element="${r.action.element}"]`));
      file = (r.out || "").trim();
    }
    await page.close();
    const logged = consoleLines.filter((l) => l.startsWith("trinca:")).length;
    const kept = /^[1-9]\d* [0-9a-f]{64}$/.test(file);
    const ok = kept && (echoed ? logged > 0 : logged === 0);
    failed ||= !ok;
    console.log(`${query}: ${logged} líneas del registro en la consola, trinca.log: ${file}${ok ? "" : "  ← mal"}`);
  }
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
