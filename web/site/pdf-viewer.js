// A PDF viewer over pdf.js: every page fitted to the width, drag to move, pinch or the buttons
// to zoom. pdf.js is loaded only when a document is first shown.
let pdfjs = null;
async function loadPdfJs() {
  if (!pdfjs) {
    pdfjs = await import("./pdfjs/pdf.min.mjs");
    pdfjs.GlobalWorkerOptions.workerSrc = new URL("./pdfjs/pdf.worker.min.mjs", import.meta.url).href;
  }
  return pdfjs;
}

// A text of the core's with its {1}, {2}, … replaced, as the core's own fill() does.
export const withValues = (text, ...values) => text.replace(/\{([1-9])\}/g, (m, n) => (n <= values.length ? String(values[n - 1]) : m));

export class PdfViewer {
  // `documentBytes(doc)` gives a Promise of the document's bytes.
  constructor(documentBytes, texts) {
    this.documentBytes = documentBytes;
    this.texts = texts;
    this.element = document.createElement("div");
    this.element.className = "visorPdf";
    this.tools = document.createElement("div");
    this.tools.className = "herramientasPdf";
    const button = (text, name, action) => {
      const b = document.createElement("button");
      b.type = "button";
      b.textContent = text;
      b.setAttribute("aria-label", name);
      b.title = name;
      b.addEventListener("click", action);
      return b;
    };
    this.pageLabel = document.createElement("span");
    this.tools.append(
      button("‹", texts.PaginaAnterior, () => this.goTo(this.currentPage() - 1)),
      this.pageLabel,
      button("›", texts.PaginaSiguiente, () => this.goTo(this.currentPage() + 1)),
      button("−", texts.Alejar, () => this.zoomBy(0.8)),
      button("↔", texts.AjustarAlAncho, () => this.setZoom(1)),
      button("+", texts.Acercar, () => this.zoomBy(1.25)),
    );
    this.view = document.createElement("div");
    this.view.className = "visor";
    this.sheets = document.createElement("div");
    this.sheets.className = "hojas";
    this.view.append(this.sheets);
    this.element.append(this.tools, this.view);
    this.shown = undefined;
    this.zoom = 1;
    this.canvases = [];
    this.pinch();
    this.view.addEventListener("scroll", () => this.updateLabel(), { passive: true });
    this.show(null);
  }

  key(doc) {
    return doc ? doc.subfolder + "/" + doc.file : "";
  }

  show(doc) {
    const key = this.key(doc);
    if (key === this.shown) return;
    this.shown = key;
    this.element.dataset.document = key;
    this.close();
    this.sheets.replaceChildren();
    this.canvases = [];
    if (!doc) {
      this.message(this.texts.SinDocumento);
      return;
    }
    this.message(this.texts.AbriendoDocumento);
    this.element.setAttribute("aria-busy", "true");
    this.open(doc, key).catch(() => {
      if (this.shown === key) this.message(this.texts.NoSePuedeAbrir);
    });
  }

  async open(doc, key) {
    const [lib, bytes] = await Promise.all([loadPdfJs(), this.documentBytes(doc)]);
    if (this.shown !== key) return;
    // pdf.js hands its data to its worker, which takes the buffer away: it gets a copy.
    const task = lib.getDocument({ data: bytes.slice(), isEvalSupported: false });
    this.task = task;
    const pdf = await task.promise;
    if (this.shown !== key) return;
    this.pdf = pdf;
    this.sheets.replaceChildren();
    const width = Math.max(200, this.view.clientWidth - 16);
    for (let n = 1; n <= pdf.numPages; ++n) {
      const page = await pdf.getPage(n);
      if (this.shown !== key) return;
      const base = page.getViewport({ scale: 1 });
      const scale = width / base.width;
      const viewport = page.getViewport({ scale: scale * Math.min(window.devicePixelRatio || 1, 3) });
      const canvas = document.createElement("canvas");
      canvas.width = Math.floor(viewport.width);
      canvas.height = Math.floor(viewport.height);
      canvas.style.width = Math.floor(base.width * scale) + "px";
      canvas.style.height = Math.floor(base.height * scale) + "px";
      canvas.setAttribute("role", "img");
      canvas.setAttribute("aria-label", withValues(this.texts.PaginaNumero, n));
      this.sheets.append(canvas);
      this.canvases.push(canvas);
      await page.render({ canvasContext: canvas.getContext("2d"), viewport }).promise;
      if (n === 1) {
        this.element.removeAttribute("aria-busy");
        this.goTo(doc.page);
      }
    }
    this.element.dataset.pages = String(pdf.numPages);
    this.element.dataset.ready = "true";
    this.updateLabel();
  }

  message(text) {
    const p = document.createElement("p");
    p.className = "aviso";
    p.textContent = text;
    this.sheets.replaceChildren(p);
    delete this.element.dataset.ready;
    this.pageLabel.textContent = "";
  }

  currentPage() {
    const top = this.view.scrollTop;
    let current = 0;
    this.canvases.forEach((c, i) => {
      if (c.offsetTop * this.zoom <= top + 20) current = i;
    });
    return current;
  }

  goTo(index) {
    if (!this.canvases.length) return;
    const i = Math.max(0, Math.min(this.canvases.length - 1, index | 0));
    this.view.scrollTop = this.canvases[i].offsetTop * this.zoom;
    this.updateLabel();
  }

  updateLabel() {
    if (!this.canvases.length) return;
    const page = this.currentPage() + 1;
    this.pageLabel.textContent = withValues(this.texts.PaginaDe, page, this.canvases.length);
    this.pageLabel.setAttribute("aria-label", withValues(this.texts.PaginaNumeroDe, page, this.canvases.length));
  }

  setZoom(z) {
    this.zoom = Math.max(1, Math.min(6, z));
    this.sheets.style.transform = this.zoom === 1 ? "" : `scale(${this.zoom})`;
    this.sheets.style.marginBottom = `${(this.zoom - 1) * this.sheets.offsetHeight}px`;
    this.sheets.style.marginRight = `${(this.zoom - 1) * this.sheets.offsetWidth}px`;
  }

  zoomBy(factor) {
    this.setZoom(this.zoom * factor);
  }

  // Two fingers zoom around their middle; one finger drags as the browser scrolls.
  pinch() {
    const touches = new Map();
    let start = null;
    this.view.addEventListener("pointerdown", (e) => {
      touches.set(e.pointerId, e);
      if (touches.size === 2) {
        const [a, b] = [...touches.values()];
        start = { distance: Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY), zoom: this.zoom };
      }
    });
    this.view.addEventListener("pointermove", (e) => {
      if (!touches.has(e.pointerId)) return;
      touches.set(e.pointerId, e);
      if (touches.size === 2 && start) {
        const [a, b] = [...touches.values()];
        const distance = Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY);
        if (start.distance > 0) this.setZoom(start.zoom * (distance / start.distance));
      }
    });
    const end = (e) => {
      touches.delete(e.pointerId);
      if (touches.size < 2) start = null;
    };
    this.view.addEventListener("pointerup", end);
    this.view.addEventListener("pointercancel", end);
  }

  close() {
    this.task?.destroy();
    this.task = null;
    this.pdf = null;
  }
}
