// node web/tests/first-screen.mjs [--site DIR]: the first screen the page saved at an open is
// drawn at the next, before the core is there, only when the core will start on that same
// screen; it takes no touch until the core has taken it over, which then builds nothing anew.
// Three opens in one profile: the first (nothing saved), the same again, and one after the user
// asked not to see the welcome again (another first screen). Exits with 1 when one does not hold.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage, tap } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const site = resolve(argv.includes("--site") ? argv[argv.indexOf("--site") + 1] : join(here, "../../build-web/site"));

// In the page before its scripts: the first element drawn, whether the page then took touches
// and had the core, and whether the screen was built again once the core was there.
function watchFirstDraw() {
  const core = () => !!performance.getEntriesByName("trinca-nucleo")[0];
  window.rebuiltByCore = false;
  new MutationObserver((changes) => {
    const node = document.querySelector("#pagina [data-element]");
    if (node && !window.firstDrawn) window.firstDrawn = { name: node.dataset.element, inert: document.body.inert, core: core() };
    if (window.firstDrawn && core() && changes.some((c) => c.target.id === "pagina" && c.addedNodes.length)) window.rebuiltByCore = true;
  }).observe(document, { childList: true, subtree: true });
}

const server = await serveSite(site);
const { browser, close } = await launchBrowser();
let failed = false;
const check = (what, ok) => {
  console.log(`${ok ? "bien" : "MAL "}: ${what}`);
  failed ||= !ok;
};
try {
  const url = `http://127.0.0.1:${server.address().port}/`;
  const open = async () => {
    const page = await phonePage(browser);
    await page.evaluateOnNewDocument(watchFirstDraw);
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName("trinca-lista")[0], { timeout: 30000 });
    // The page keeps its first screen once it has been up a moment.
    await new Promise((r) => setTimeout(r, 1500));
    const seen = await page.evaluate(() => ({ ...window.firstDrawn, kept: !window.rebuiltByCore, inertAfter: document.body.inert }));
    return { page, seen };
  };
  let { page, seen } = await open();
  check(`sin pantalla guardada, la primera es la del núcleo (${seen.name})`, seen.core && seen.name === "TextoBienvenida");
  await page.close();

  ({ page, seen } = await open());
  check("la misma pantalla, dibujada antes que el núcleo", !seen.core && seen.name === "TextoBienvenida");
  check("sin tomar toques hasta que el núcleo la toma", seen.inert && !seen.inertAfter);
  check("el núcleo la toma sin construirla de nuevo", seen.kept);
  // The user asks not to see the welcome again: the next open starts on the main menu.
  await tap(await page.$('[data-element="toggle"]'));
  await tap(await page.$('[data-element="BotonContinuar"]'));
  await page.waitForSelector('[data-element="BotonCalculo"]');
  await page.close();

  ({ page, seen } = await open());
  check(`otra primera pantalla: no se dibuja la guardada (${seen.name})`, seen.core && seen.name !== "TextoBienvenida");
  await page.close();

  ({ page, seen } = await open());
  check(`el menú, guardado a su vez, antes que el núcleo (${seen.name})`, !seen.core && seen.name !== "TextoBienvenida");
  await page.close();
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
