// Debian's Chromium through puppeteer-core, headless, with a fresh profile; never a download.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch (e) {
      // not this one
    }
  }
  throw new Error("no se encuentra Chromium: instálelo (apt-get install chromium) o indique CHROMIUM=RUTA");
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "trinca-chromium-"));
  const args = [
    "--headless=new",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--hide-scrollbars",
    "--font-render-hinting=none",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    userDataDir: profile,
    args,
    ignoreDefaultArgs: ["--enable-automation"],
  });
  const close = async () => {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// A phone: 412 × 915 CSS pixels, touch.
export async function phonePage(browser, { width = 412, height = 915 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  return page;
}

// A tap in the middle of a node, once it is scrolled into sight and has stopped moving (a
// picture above it may still be arriving).
export async function tap(node) {
  for (let attempt = 0; ; ++attempt) {
    const hit = await node.evaluate(async (n) => {
      const frame = () => new Promise((done) => requestAnimationFrame(() => done()));
      await Promise.all(
        [...document.images].filter((i) => !i.complete).map((i) => new Promise((done) => {
          i.addEventListener("load", done, { once: true });
          i.addEventListener("error", done, { once: true });
        })),
      );
      n.scrollIntoView({ block: "center" });
      await frame();
      await frame();
      const r = n.getBoundingClientRect();
      const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return !!top && (top === n || n.contains(top));
    });
    if (hit || attempt >= 5) {
      await node.click();
      return;
    }
  }
}

// The touch a user makes for one script action, on the element's node.
export async function touch(page, action) {
  if (action.do === "back") {
    await tap(await page.$("#atras"));
    return;
  }
  const selector = `[data-element="${action.element.replace(/["\\]/g, "\\$&")}"]`;
  const node = await page.$(selector);
  if (!node) throw new Error(`la página no muestra ${action.element}`);
  // A folded group opens first, as a user would open it to reach the field.
  const fold = await node.evaluateHandle((n) => n.closest("details:not([open])")?.querySelector("summary") ?? null);
  if (fold.asElement()) await tap(fold.asElement());
  switch (action.do) {
    case "click":
    case "check":
      await tap(node);
      break;
    case "row": {
      const row = await node.$(`[data-row="${action.row}"]`);
      if (!row) throw new Error(`la página no muestra la fila ${action.row} de ${action.element}`);
      await tap(row);
      break;
    }
    case "select":
      // A native list opens outside the page; choosing an entry is what reaches the page.
      await node.focus();
      await node.select(String(action.index));
      break;
    case "type":
    case "edit": {
      await node.focus();
      const current = await node.evaluate((n) => n.value);
      await page.keyboard.down("Control");
      await page.keyboard.press("KeyA");
      await page.keyboard.up("Control");
      if (action.text !== "") await page.keyboard.sendCharacter(action.text);
      else if (current !== "") await page.keyboard.press("Backspace");
      else await page.evaluate((name) => window.trinca.callDirect("edit", name, ""), action.element);
      if (action.do === "type") await page.keyboard.press("Enter");
      break;
    }
    case "photo": {
      // What the camera or the file chooser hands the page's file input; the core has taken
      // the picture once the page counts one more.
      const input = await node.evaluateHandle((n) => n.closest(".celda").querySelector("input[type=file]"));
      const before = await page.evaluate(() => window.trinca.photosTaken());
      await input.asElement().uploadFile(action.path);
      await page.waitForFunction((n) => window.trinca.photosTaken() > n, { timeout: 10000 }, before);
      break;
    }
    case "sign": {
      // The mouse from corner to corner of the stroke, in the pad's units, as a hand draws it.
      await node.evaluate((n) => n.scrollIntoView({ block: "center" }));
      const box = await node.boundingBox();
      const points = action.stroke.split(" ").map((p) => p.split(",").map(Number));
      const at = ([x, y]) => [box.x + (x * box.width) / 250, box.y + (y * box.height) / 100];
      await page.mouse.move(...at(points[0]));
      await page.mouse.down();
      for (const p of points) await page.mouse.move(...at(p));
      await page.mouse.up();
      break;
    }
    default:
      throw new Error(`acción desconocida: ${action.do}`);
  }
}
