// A small static file server for the site on 127.0.0.1: the right types for modules and
// WebAssembly, compressed transfers, and optionally another documents folder in place of the
// site's own (the tests' fixtures).
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, sep } from "node:path";
import { createGzip } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".jpg": "image/jpeg",
  ".pdf": "application/pdf",
  ".txt": "text/plain; charset=utf-8",
};
const compressible = new Set([".html", ".js", ".mjs", ".css", ".json", ".webmanifest", ".wasm", ".svg", ".txt"]);

export function serveSite(site, { port = 0, documents = null } = {}) {
  const server = createServer((request, response) => {
    let path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (path.endsWith("/")) path += "index.html";
    const safe = normalize(path).replace(/^([/\\])+/, "");
    if (safe.startsWith("..")) {
      response.writeHead(403).end();
      return;
    }
    let file = join(site, safe);
    if (documents && (safe === "documentos" || safe.startsWith("documentos" + sep)))
      file = join(documents, safe.slice("documentos".length));
    if (!existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404, { "content-type": "text/plain" }).end("no existe");
      return;
    }
    const ext = extname(file);
    const headers = { "content-type": types[ext] || "application/octet-stream", "cache-control": "no-cache" };
    if (compressible.has(ext) && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      headers["content-encoding"] = "gzip";
      response.writeHead(200, headers);
      createReadStream(file).pipe(createGzip()).pipe(response);
    } else {
      headers["content-length"] = statSync(file).size;
      response.writeHead(200, headers);
      createReadStream(file).pipe(response);
    }
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}
