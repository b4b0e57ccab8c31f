// node web/tools/compress.mjs SITE: beside each text file of the site (and the WebAssembly),
// its brotli (.br) and gzip (.gz) copies at the highest levels, for static hosts that serve a
// stored copy to a browser that accepts it (nginx's gzip_static and brotli_static, for one).
// A copy that would not be smaller is not written.
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { extname, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

export const compressible = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".svg", ".txt"]);

function walk(dir) {
  return readdirSync(dir).flatMap((n) => (statSync(join(dir, n)).isDirectory() ? walk(join(dir, n)) : [join(dir, n)]));
}

const site = process.argv[2];
if (site)
  for (const file of walk(site).filter((f) => compressible.has(extname(f)))) {
    const bytes = readFileSync(file);
    const copies = {
      ".br": brotliCompressSync(bytes, {
        params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
      }),
      ".gz": gzipSync(bytes, { level: 9 }),
    };
    for (const [suffix, copy] of Object.entries(copies)) if (copy.length < bytes.length) writeFileSync(file + suffix, copy);
  }
