// node web/tests/kept-files.mjs [--site DIR]: files the core keeps in its data folder (captures,
// reports, copied sheets) come back whole on the next loads of the page: one text file and one
// with every byte value are written and saved, then the page is loaded twice more and reads them
// back. Exits with 1 when a file is missing or differs.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const site = resolve(argv.includes("--site") ? argv[argv.indexOf("--site") + 1] : join(here, "../../build-web/site"));
const base64 = (bytes) => Buffer.from(bytes).toString("base64");
const written = {
  "informe.txt": base64(Buffer.from("Resultado: 2 amarres\n")),
  "bytes.bin": base64(Uint8Array.from({ length: 256 }, (_, i) => i)),
};

const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/index.html?prueba`;
const { browser, close } = await launchBrowser();
let failed = false;
try {
  const page = await phonePage(browser);
  page.on("pageerror", (e) => process.stderr.write(`página: ${e.message}\n`));
  await page.goto(url);
  await page.waitForFunction(() => window.trinca, { timeout: 30000 });
  await page.evaluate(async (files) => {
    window.trinca.seed(files, {});
    window.trinca.boot();
    await window.trinca.settle();
  }, written);
  for (const load of [2, 3]) {
    await page.goto(url);
    await page.waitForFunction(() => window.trinca, { timeout: 30000 });
    const read = await page.evaluate(() => window.trinca.files());
    for (const [name, bytes] of Object.entries(written)) {
      const same = read[name] === bytes;
      failed ||= !same;
      console.log(`carga ${load}, ${name}: ${same ? "igual" : read[name] === undefined ? "no está" : "distinto"}`);
    }
  }
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
