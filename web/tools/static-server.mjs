// A small static file server for the site on 127.0.0.1: the right types for modules and
// WebAssembly, compressed transfers (the site's stored .br or .gz copy when there is one), and
// optionally another documents folder in place of the site's own (the tests' fixtures).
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

// `onServe({ path, start, end, bytes })`, when given, hears of every request once its answer
// has been sent: its times (performance.now()) and the bytes of its body as sent.
export function serveSite(site, { port = 0, documents = null, onServe = null } = {}) {
  const server = createServer((request, response) => {
    if (onServe) {
      const start = performance.now();
      let bytes = 0;
      const count = (write) =>
        function (chunk, ...rest) {
          if (chunk && typeof chunk !== "function") bytes += Buffer.byteLength(chunk);
          return write.call(this, chunk, ...rest);
        };
      response.write = count(response.write);
      response.end = count(response.end);
      response.on("finish", () => onServe({ path: new URL(request.url, "http://x").pathname, start, end: performance.now(), bytes }));
    }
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
    // The browser asks again each time (no-cache) and gets "not modified" for what it has.
    const modified = new Date(Math.floor(statSync(file).mtimeMs / 1000) * 1000);
    const headers = { "content-type": types[ext] || "application/octet-stream", "cache-control": "no-cache", "last-modified": modified.toUTCString() };
    const since = Date.parse(request.headers["if-modified-since"] || "");
    if (since >= modified.getTime()) {
      response.writeHead(304, headers).end();
      return;
    }
    // A stored compressed copy first, as a static host serves it.
    const accepts = request.headers["accept-encoding"] || "";
    const stored = [["br", ".br"], ["gzip", ".gz"]].find(([name, suffix]) => new RegExp(`\\b${name}\\b`).test(accepts) && existsSync(file + suffix));
    if (stored) {
      headers["content-encoding"] = stored[0];
      headers["content-length"] = statSync(file + stored[1]).size;
      headers.vary = "accept-encoding";
      response.writeHead(200, headers);
      createReadStream(file + stored[1]).pipe(response);
    } else if (compressible.has(ext) && /\bgzip\b/.test(accepts)) {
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
