// node web/tests/lighthouse.mjs [--site DIR] [--runs N]: Lighthouse on a phone (its mobile
// defaults: a slow 4G network and a processor slowed 4×, simulated) over the built site, served
// compressed by the project's own server, with Debian's Chromium (CHROME_PATH, else the one
// found on PATH). Writes the performance, accessibility and best-practices scores of each run
// and their median, and the first run's report in build-web/lighthouse.html. A measure, not a test.
import { writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import * as chromeLauncher from "chrome-launcher";
import lighthouse from "lighthouse";
import { serveSite } from "../tools/static-server.mjs";
import { findChromium } from "./browser.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const options = { site: resolve(here, "../../build-web/site"), runs: 3 };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === "--site") options.site = resolve(argv[++i]);
  else if (argv[i] === "--runs") options.runs = Number(argv[++i]);
}

const server = await serveSite(options.site);
const url = `http://127.0.0.1:${server.address().port}/`;
const categories = ["performance", "accessibility", "best-practices"];
const scores = Object.fromEntries(categories.map((c) => [c, []]));
try {
  for (let run = 0; run < options.runs; ++run) {
    // A fresh browser each run: nothing cached, no service worker yet.
    const chrome = await chromeLauncher.launch({
      chromePath: process.env.CHROME_PATH || findChromium(),
      chromeFlags: ["--headless=new", "--disable-gpu", ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])],
    });
    try {
      const result = await lighthouse(url, { port: chrome.port, onlyCategories: categories, output: "html", logLevel: "error" });
      if (run === 0) writeFileSync(join(here, "../../build-web/lighthouse.html"), result.report);
      const line = categories.map((c) => {
        const score = Math.round(result.lhr.categories[c].score * 100);
        scores[c].push(score);
        return `${c} ${score}`;
      });
      const failed = Object.values(result.lhr.audits).filter((a) => a.score !== null && a.score < 1 &&
        ["accessibility", "best-practices"].some((c) => result.lhr.categories[c].auditRefs.some((r) => r.id === a.id && r.weight > 0)));
      const a = result.lhr.audits;
      const metrics = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"]
        .map((id) => `${id.split("-").map((w) => w[0]).join("").toUpperCase()} ${a[id].displayValue}`);
      console.log(`ejecución ${run + 1}: ${line.join(", ")} [${metrics.join(", ")}]` + (failed.length ? ` (fallan: ${failed.map((a) => a.id).join(" ")})` : ""));
    } finally {
      await chrome.kill();
    }
  }
} finally {
  server.close();
}
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
console.log("mediana: " + categories.map((c) => `${c} ${median(scores[c])}`).join(", "));
