// Lists what the site serves, once it is assembled: documentos.txt and imagenes.txt (one
// relative path a line, for the core and the renderer) and precache.json (every file with a
// version made from their bytes, for the offline cache).
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join, relative, sep } from "node:path";

const site = process.argv[2];
function walk(dir) {
  return readdirSync(dir)
    .sort()
    .flatMap((name) => {
      const path = join(dir, name);
      return statSync(path).isDirectory() ? walk(path) : [path];
    });
}
const rel = (root, path) => relative(root, path).split(sep).join("/");

const documents = walk(join(site, "documentos")).map((p) => rel(join(site, "documentos"), p));
writeFileSync(join(site, "documentos.txt"), documents.join("\n") + "\n");
const images = walk(join(site, "imagenes")).map((p) => rel(join(site, "imagenes"), p));
writeFileSync(join(site, "imagenes.txt"), images.join("\n") + "\n");

// The service worker stores the application at its install ("files", this list included) and
// the page fetches the rest in the background ("later": pdf.js and the documents, about
// "laterBytes" in all).
const skip = new Set(["sw.js", "precache.json"]);
const all = walk(site)
  .map((p) => rel(site, p))
  .filter((p) => !skip.has(p) && !/\.(br|gz)$/.test(p));
const isLater = (p) => p.startsWith("documentos/") || p.startsWith("pdfjs/");
// The page's version, written into index.html: what the rest of the site is made of. The page
// draws the first screen it saved at an earlier open only if that open had this same version.
const pageHash = createHash("sha256");
for (const f of all.filter((p) => p !== "index.html")) pageHash.update(f + "\0").update(readFileSync(join(site, f)));
const index = join(site, "index.html");
writeFileSync(
  index,
  readFileSync(index, "utf8").replace('<meta name="trinca-version" content="">', `<meta name="trinca-version" content="${pageHash.digest("hex").slice(0, 16)}">`),
);
const hash = createHash("sha256");
for (const f of all) hash.update(f + "\0").update(readFileSync(join(site, f)));
const later = all.filter(isLater);
writeFileSync(
  join(site, "precache.json"),
  JSON.stringify({
    version: hash.digest("hex").slice(0, 16),
    files: ["./", "precache.json", ...all.filter((p) => !isLater(p))],
    later,
    laterBytes: later.reduce((sum, f) => sum + statSync(join(site, f)).size, 0),
  }),
);
