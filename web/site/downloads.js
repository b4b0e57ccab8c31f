// The documents for use without a connection. The offline cache holds the application itself
// from its install; the documents (and pdf.js, which shows them) follow here, in the
// background, one request at a time, once the first screen has been left alone for 2 s and the
// offline cache is in place, so that they never compete with the first screen or a touch. A
// quiet line under the title bar tells how far it is; with the browser's data saver on, it asks
// first. A document the user opens before its turn is fetched at once. Each document also goes
// into the core's file system, where a handler reads it (to share it) without waiting.
import { withValues } from "./pdf-viewer.js";

const kIdleMs = 2000;
const kViewer = ["pdfjs/pdf.min.mjs", "pdfjs/pdf.worker.min.mjs"];

export class Downloads {
  // `store(file, bytes)` puts a document where the core reads it, `local(file)` gives the copy
  // there (or null); `line` is the indicator; `texts` the core's window texts.
  constructor({ documents, store, local, line, texts }) {
    this.documents = documents;
    this.texts = texts;
    this.store = store;
    this.local = local;
    this.line = line;
    this.kept = new Map(); // document -> Promise of its bytes, once asked for or downloaded
    this.cache = null; // Promise of the offline cache, or of null without one
    this.ready = null; // the offline cache, once it is known
    this.started = false;
  }

  // The bytes of a document, from this page's copy, the offline cache or the network, in that
  // order; the network's answer is kept for later.
  bytes(file) {
    if (!this.kept.has(file)) {
      // The core may have fetched it itself, to share it.
      const copy = this.local(file);
      const got = copy
        ? Promise.resolve(copy)
        : this.fetch("documentos/" + file).then((bytes) => {
            this.store(file, bytes);
            return bytes;
          });
      got.catch(() => this.kept.delete(file));
      this.kept.set(file, got);
    }
    return this.kept.get(file);
  }

  // The offline cache is used once it is there; a document asked for before that is fetched at
  // once all the same, and put in the cache when the background download reaches it.
  async fetch(url) {
    const cache = this.ready;
    const hit = (await cache?.match(url)) ?? (await window.caches?.match(url).catch(() => undefined));
    if (hit) return new Uint8Array(await hit.arrayBuffer());
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    if (cache) await cache.put(url, response.clone()).catch(() => {});
    return new Uint8Array(await response.arrayBuffer());
  }

  // Starts the background download once the page has been left alone for 2 s from now.
  startWhenIdle() {
    if (this.started) return;
    this.started = true;
    // The offline cache the documents go into: the service worker's, once it is active.
    const worker = "serviceWorker" in navigator && location.protocol !== "file:" && window.caches;
    this.cache = worker
      ? navigator.serviceWorker.ready
          .then(() => caches.keys())
          .then((keys) => {
            const name = keys.find((k) => k.startsWith("trinca-"));
            return name ? caches.open(name) : null;
          })
          .catch(() => null)
      : Promise.resolve(null);
    this.cache.then((cache) => (this.ready = cache));
    let timer = null;
    const idle = new Promise((resolve) => {
      const wait = () => {
        clearTimeout(timer);
        timer = setTimeout(resolve, kIdleMs);
      };
      for (const type of ["pointerdown", "keydown", "input"]) window.addEventListener(type, wait, { capture: true, passive: true });
      wait();
    });
    Promise.all([idle, this.cache])
      .then(() => this.run())
      .catch(() => {});
  }

  async run() {
    const cache = await this.cache;
    const cached = async (url) => !!cache && !!(await cache.match(url));
    const missing = [];
    for (const file of this.documents) if (!(await cached("documentos/" + file))) missing.push(file);
    const viewerMissing = [];
    for (const url of kViewer) if (cache && !(await cached(url))) viewerMissing.push(url);
    const total = this.documents.length;
    const downloading = cache && (missing.length > 0 || viewerMissing.length > 0);
    const fromNetwork = missing.filter((f) => !this.kept.has(f)).length;
    if (downloading && fromNetwork && navigator.connection?.saveData && !(await this.ask())) return;

    let done = total - missing.length;
    const show = () => downloading && this.line.say(withValues(this.texts.DescargandoFichas, done, total));
    show();
    let viewer = true;
    for (const url of viewerMissing) viewer = (await this.fetch(url).then(() => true, () => false)) && viewer;
    let local = 0;
    for (const file of this.documents) {
      const url = "documentos/" + file;
      try {
        const bytes = await this.bytes(file);
        // Opened before the cache was there, or fetched by the core: it goes in now.
        if (cache && !(await cached(url)))
          await cache.put(url, new Response(bytes, { headers: { "content-type": "application/pdf" } }));
        if (missing.includes(file)) ++done;
        ++local;
      } catch (e) {
        // Counted as missing below.
      }
      show();
      document.documentElement.dataset.documentosLocales = String(local);
    }
    if (!downloading) return;
    if (done < total || !viewer) {
      this.line.say(withValues(this.texts.FaltanFichas, total - done));
      window.addEventListener("online", () => this.run(), { once: true });
      return;
    }
    this.line.say(this.texts.ListaSinConexion, 5000);
  }

  // With the data saver on: whether the user wants the documents now.
  async ask() {
    // The size of all there is to fetch, as the site says it.
    const bytes = await fetch("precache.json")
      .then((r) => r.json())
      .then((index) => index.laterBytes)
      .catch(() => 0);
    const size = bytes ? `${(bytes / 1e6).toFixed(1).replace(".", ",")} MB` : "?";
    return this.line.ask(withValues(this.texts.PreguntaDescargar, size), this.texts.Descargar, this.texts.AhoraNo);
  }
}

// The quiet line under the title bar.
export class StatusLine {
  constructor(node) {
    this.node = node;
    this.timer = null;
  }

  say(text, hideAfterMs = 0) {
    clearTimeout(this.timer);
    this.node.replaceChildren(text);
    this.node.hidden = false;
    if (hideAfterMs) this.timer = setTimeout(() => (this.node.hidden = true), hideAfterMs);
  }

  ask(question, yes, no) {
    return new Promise((resolve) => {
      const button = (text, answer) => {
        const b = document.createElement("button");
        b.type = "button";
        b.className = "respuesta";
        b.textContent = text;
        b.addEventListener("click", () => {
          this.node.hidden = answer === false;
          resolve(answer);
        });
        return b;
      };
      this.node.replaceChildren(question, " ", button(yes, true), button(no, false));
      this.node.hidden = false;
    });
  }
}
