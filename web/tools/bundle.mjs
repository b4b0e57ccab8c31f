// node web/tools/bundle.mjs SITE: joins the page's own modules (pdf-viewer.js, renderer.js,
// downloads.js, app.js) into app.js, so that the first screen waits for one script instead of a
// chain of four. They are plain modules of this folder: their imports of each other and their exports
// are the only lines that change.
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const site = process.argv[2];
const local = /^import \{[^}]*\} from "\.\/(pdf-viewer|renderer|downloads)\.js";\n/gm;
const parts = ["pdf-viewer.js", "renderer.js", "downloads.js", "app.js"].map((f) =>
  readFileSync(join(site, f), "utf8").replace(local, "").replace(/^export /gm, ""),
);
const app = parts.pop();
const head = app.match(/^import .*\n/gm).join("");
writeFileSync(join(site, "app.js"), head + parts.join("\n") + "\n" + app.replace(/^import .*\n/gm, ""));
for (const f of ["pdf-viewer.js", "renderer.js", "downloads.js"]) rmSync(join(site, f));
const index = join(site, "index.html");
writeFileSync(index, readFileSync(index, "utf8").replace(/<link rel="modulepreload" href="(renderer|pdf-viewer|downloads)\.js">\n/g, ""));
