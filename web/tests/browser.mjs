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

