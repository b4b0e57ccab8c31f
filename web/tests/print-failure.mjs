// node web/tests/print-failure.mjs [--site DIR]: a report's image that the page cannot write is
// said on the report at once, through the core, and its share button shares nothing. Exits with
// 1 when the page says nothing or still offers to share it.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const site = resolve(argv.includes("--site") ? argv[argv.indexOf("--site") + 1] : join(here, "../../build-web/site"));

const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/index.html?prueba`;
const { browser, close } = await launchBrowser();
let failed = false;
try {
  const page = await phonePage(browser);
  page.on("pageerror", (e) => process.stderr.write(`página: ${e.message}\n`));
  await page.goto(url);
  await page.waitForFunction(() => window.trinca, { timeout: 30000 });
  await page.evaluate(() => {
    window.trinca.boot();
    // The temporary file the image is written to first is taken by a folder.
    window.trinca.makeFolder("impresionADD.png.tmp");
  });
  let n = 0;
  const line = async (text) => {
    const r = await page.evaluate((number, t) => window.trinca.line(number, t), ++n, text);
    if (!r.ok) throw new Error(`${text}: ${r.err}`);
    if (r.action) await page.click(`[data-element="${r.action.element}"]`);
    return r.out;
  };
  for (const h of ["AbrirMenuPrincipal", "OpcionCalculo", "AbrirPantallaADD", "ImpresionADD"]) await line(`call ${h}`);
  await page.evaluate(() => window.trinca.settle());
  await line("wait 2.1");
  const seen = {
    notice: (await line("text avisoGuardado")).trim(),
    shareDisabled: await page.evaluate(() => document.querySelector('[data-element="compartir"]')?.disabled ?? null),
  };
  const text = seen.notice;
  const said = text.includes("No se pudo guardar el informe: no se pudo escribir la imagen");
  console.log(`aviso: ${text}`);
  console.log(`Compartir desactivado: ${seen.shareDisabled}`);
  failed = !said || seen.shareDisabled !== true;
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
