// node web/tests/drawn-changes.mjs [--site DIR]: after each action the page draws only the
// elements the core says changed. Through scripts with fields, lists, check boxes and rows, after
// every line the screen the page put together equals the core's whole screen, and each node shows
// its element: a field's text, a label's text, a button's words, a list's choice, what is hidden.
// Exits with 1 at the first line where they differ.
import { readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, phonePage, touch } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const site = resolve(argv.includes("--site") ? argv[argv.indexOf("--site") + 1] : join(here, "../../build-web/site"));
const scripts = ["calc_add", "calc_completa", "docs_catalogue", "blocking_ased", "editing_select", "settings_contrast"];

// What differs between the page's nodes and the core's whole screen, as lines.
function differences() {
  const whole = window.trinca.wholeScreen();
  const drawn = window.trinca.screenModel();
  const out = [];
  const { revision: _a, ...w } = whole;
  const { revision: _b, ...d } = drawn;
  if (JSON.stringify(w) !== JSON.stringify(d)) out.push("el modelo de la página no es el del núcleo");
  for (const e of whole.elements || []) {
    const node = [...document.querySelectorAll("[data-element]")].find((n) => n.dataset.element === e.name);
    if (!node) {
      out.push(`${e.name}: sin nodo`);
      continue;
    }
    const hidden = !!node.closest(".celda")?.hidden;
    if (hidden !== !e.visible) out.push(`${e.name}: ${hidden ? "oculto" : "visible"}`);
    let shown = null;
    let wanted = null;
    if (e.kind === "field") [shown, wanted] = [node.value, e.text];
    else if (e.kind === "label") [shown, wanted] = [node.textContent, e.text];
    else if (e.kind === "button" && !node.classList.contains("ayuda")) [shown, wanted] = [node.querySelector(".texto").textContent, e.text];
    else if (e.kind === "dropdown") [shown, wanted] = [node.selectedIndex, e.selected < e.options.length ? e.selected : -1];
    else if (e.kind === "checkbox") [shown, wanted] = [node.querySelector("input").checked, e.checked];
    else if (e.kind === "rows") [shown, wanted] = [node.children.length, e.rows.length];
    if (shown !== wanted) out.push(`${e.name}: muestra ${JSON.stringify(shown)}, el núcleo ${JSON.stringify(wanted)}`);
  }
  return out;
}

const server = await serveSite(site);
const { browser, close } = await launchBrowser();
let failed = false;
try {
  for (const name of scripts) {
    const page = await phonePage(browser);
    page.on("pageerror", (e) => process.stderr.write(`página: ${e.message}\n`));
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html?prueba`);
    await page.waitForFunction(() => window.trinca, { timeout: 30000 });
    await page.evaluate(() => {
      window.trinca.seed({}, {});
      window.trinca.boot();
    });
    const lines = readFileSync(join(here, "../../tests/scripts", name + ".script"), "utf8").split("\n");
    let checked = 0;
    let wrong = [];
    for (const [i, line] of lines.entries()) {
      if (!line || line.startsWith("#")) continue;
      const r = await page.evaluate((n, l) => window.trinca.line(n, l), i + 1, line);
      if (!r.ok) break;
      if (r.action) await touch(page, r.action);
      wrong = await page.evaluate(differences);
      ++checked;
      if (wrong.length) {
        console.log(`${name}, línea ${i + 1} (${line}):\n  ${wrong.join("\n  ")}`);
        failed = true;
        break;
      }
    }
    if (!wrong.length) console.log(`${name}: ${checked} líneas, la página muestra lo que el núcleo tiene`);
    await page.close();
  }
} finally {
  await close();
  server.close();
}
process.exit(failed ? 1 : 0);
