// node web/tools/icons.mjs: draws the application icon (assets/icono/trinca.svg) as the PNG
// icons of the web app manifest (web/site/iconos/trinca-192.png and -512.png) in Chromium.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser } from "../tests/browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const svg = readFileSync(join(root, "assets/icono/trinca.svg"), "utf8");
const { browser, close } = await launchBrowser();
try {
  for (const size of [192, 512]) {
    const page = await browser.newPage();
    await page.setViewport({ width: size, height: size });
    await page.setContent(`<style>html,body{margin:0;background:transparent}img{width:${size}px;height:${size}px;display:block}</style>
      <img src="data:image/svg+xml;base64,${Buffer.from(svg).toString("base64")}">`);
    await page.waitForFunction(() => document.images[0].complete);
    await page.screenshot({ path: join(root, `web/site/iconos/trinca-${size}.png`), omitBackground: true });
    await page.close();
  }
} finally {
  await close();
}
