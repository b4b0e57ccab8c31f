// node web/tests/two-tabs.mjs [--site DIR] [--rounds N] [--prints N]
// Two tabs of the page on one origin printing at the same moment, each round in a fresh browser
// profile context. As with two twins (two-writers.mjs): afterwards a third tab must find every
// print of both in the history and the last mass each typed, neither tab may have told the user
// that a save failed, and each tab's report picture must still be in the page's storage. Exits
// with 1 when any round lost anything.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serveSite } from "../tools/static-server.mjs";
import { launchBrowser, touch } from "./browser.mjs";
import { checkScript, losses, writerScript, writers } from "./writers.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const site = resolve(option("--site", join(here, "../../build-web/site")));
const rounds = Number(option("--rounds", "3"));
const prints = Number(option("--prints", "6"));

// A started tab whose notes to the user are kept, to be read afterwards. Each in a window of its
// own: a tab behind another draws no frames, and a capture waits for one.
async function openTab(browser, control, context, url) {
  const { targetId } = await control.send("Target.createTarget", { url: "about:blank", newWindow: true, browserContextId: context.id });
  const page = await (await browser.waitForTarget((t) => t._targetId === targetId)).page();
  await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  page.on("pageerror", (e) => process.stderr.write(`página: ${e.message}\n`));
  await page.goto(url);
  await page.waitForFunction(() => window.trinca, { timeout: 30000 });
  await page.evaluate(() => {
    window.notasVistas = [];
    new MutationObserver((changes) => {
      for (const c of changes)
        for (const n of c.addedNodes) if (n.classList?.contains("nota")) window.notasVistas.push(n.textContent);
    }).observe(document.body, { childList: true });
    window.trinca.boot("other");
  });
  return page;
}

// Runs the script as run-script.mjs does, with real touches; answers as a twin's run would.
async function runScript(page, script) {
  let out = "";
  const lines = script.split("\n").filter(Boolean);
  for (let n = 0; n < lines.length; ++n) {
    const r = await page.evaluate((number, text) => window.trinca.line(number, text), n + 1, lines[n]);
    out += r.out;
    if (!r.ok) return { status: 2, out, err: r.err };
    if (r.action) await touch(page, r.action);
  }
  await page.evaluate(() => window.trinca.settle());
  const notes = await page.evaluate(() => window.notasVistas);
  return { status: 0, out, err: notes.join("\n") };
}

const server = await serveSite(site);
const url = `http://127.0.0.1:${server.address().port}/index.html?prueba`;
const { browser, close } = await launchBrowser();
let failed = 0;
try {
  const control = await (await browser.newPage()).createCDPSession();
  for (let round = 1; round <= rounds; ++round) {
    const context = await browser.createBrowserContext();
    const tabs = await Promise.all(writers.map(() => openTab(browser, control, context, url)));
    const runs = await Promise.all(tabs.map((tab, i) => runScript(tab, writerScript(writers[i], prints))));
    const third = await openTab(browser, control, context, url);
    const check = await runScript(third, checkScript);
    const files = Object.keys(await third.evaluate(() => window.trinca.files()));
    const lost = losses(runs, check, [], prints);
    for (const w of writers)
      if (!files.includes(`impresion${w.method}.png`)) lost.push(`falta impresion${w.method}.png (hay ${files.join(" ")})`);
    await context.close();
    if (lost.length) {
      ++failed;
      console.log(`pestañas, ronda ${round}: ${lost.join("; ")}`);
    }
  }
} finally {
  await close();
  server.close();
}
console.log(`pestañas: ${rounds - failed} de ${rounds} rondas sin pérdidas`);
process.exit(failed ? 1 : 0);
