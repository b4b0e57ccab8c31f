// Draws the current screen of the core's element model, one DOM node per element carrying
// data-element="NAME", and turns the user's touches into the core's user entry points. Changes
// from the core are applied by setting properties, which raise no DOM events, so drawing never
// comes back as user input.
import { PdfViewer } from "./pdf-viewer.js";

// A text set again, even the same, is a new text node: the whole page is laid out anew.
// Returns true when the text changed.
function setText(node, text) {
  if (node.textContent === text) return false;
  node.textContent = text;
  return true;
}
// So is an attribute set to the value it has: only changes are made.
function setHidden(node, hidden) {
  if (node.hidden !== hidden) node.hidden = hidden;
}
function setAttribute(node, name, value) {
  if (node.getAttribute(name) === value) return;
  if (value === null) node.removeAttribute(name);
  else node.setAttribute(name, value);
}

// The text cut in the middle with "…" to the room the closed list gives it, as the window's
// lists do: the beginning and the end stay.
let ruler = null;
function elideMiddle(text, select) {
  const style = getComputedStyle(select);
  const room = select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  if (room <= 0) return text;
  ruler ??= document.createElement("canvas").getContext("2d");
  ruler.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  const fits = (t) => ruler.measureText(t).width <= room;
  if (fits(text)) return text;
  const cut = (kept) => text.slice(0, Math.ceil(kept / 2)).trimEnd() + "…" + text.slice(text.length - Math.floor(kept / 2)).trimStart();
  let low = 0;
  let high = text.length - 1;
  while (low < high) {
    const mid = (low + high + 1) >> 1;
    if (fits(cut(mid))) low = mid;
    else high = mid - 1;
  }
  return cut(low);
}

// The signature pad's units (the core's Signature::kWidth and kHeight).
const kPadWidth = 250;
const kPadHeight = 100;

// The strokes of a signature's stored form, "x,y x,y;x,y".
function parseSignature(text) {
  if (!text) return [];
  return text.split(";").map((stroke) => stroke.split(" ").map((p) => p.split(",").map(Number)));
}

export class ScreenRenderer {
  constructor(root, core, { imageUrl, dataFileUrl, documentBytes, afterInput, beforeTilt, texts }) {
    this.beforeTilt = beforeTilt;
    this.dataFileUrl = dataFileUrl;
    // How many pictures the user has attached so far, once the core has taken each.
    this.photosTaken = 0;
    this.root = root;
    this.core = core;
    this.imageUrl = imageUrl;
    this.documentBytes = documentBytes;
    this.afterInput = afterInput;
    this.texts = texts;
    this.revision = -1;
    this.serial = -1;
    this.cells = [];
    this.screen = null;
    this.touched = new Set();
    this.newErrors = [];
    // The bar covers the bottom of the page: scrolling into view stops above it.
    this.barSize = new ResizeObserver(() => this.fitBar());
    // A list that changes width cuts its chosen entry again.
    this.listSize = new ResizeObserver((changes) => {
      for (const change of changes) this.cells.find((c) => c.main === change.target)?.elide?.();
    });
  }

  // What the bar leaves of the window is where a field scrolls into view; in a window wider than
  // tall the bar is a column beside the form and covers none of it.
  fitBar() {
    const bar = document.getElementById("barraResultado");
    const beside = bar && bar.getBoundingClientRect().left > 0;
    const covered = bar && !beside ? bar.getBoundingClientRect().height : 0;
    const top = document.getElementById("barraTitulo").getBoundingClientRect().height;
    const root = document.documentElement.style;
    const bottom = `${Math.ceil(covered)}px`;
    const grew = root.scrollPaddingBottom !== bottom;
    root.scrollPaddingBottom = bottom;
    root.scrollPaddingTop = `${Math.ceil(top)}px`;
    root.setProperty("--alto-titulo", `${Math.ceil(top)}px`);
    for (const c of this.cells) if (c.fold) c.fold();
    if (grew) this.keepInSight(document.activeElement);
  }

  // Scrolls the field (its caption and error line too) out from under the bars.
  keepInSight(node) {
    if (!node || !this.root.contains(node) || !node.matches("input.campo, select.lista")) return;
    node.closest(".celda").scrollIntoView({ block: "nearest" });
  }

  // Returns true when a new page was built.
  sync(force = false) {
    const revision = this.core.revision();
    if (!force && revision === this.revision) return false;
    // The core sends again only the elements that changed since its last answer (null for the
    // others): those are drawn again, with the ones the user just changed, whose nodes may show
    // what the core did not take.
    const before = this.revision === -1 ? null : this.screen;
    let s = this.core.screen(!before);
    const changed = new Set();
    if (s.elements && before) {
      const kept = before.elements || [];
      if (s.elements.some((e, i) => !e && !kept[i])) s = this.core.screen(true);
      else
        s.elements = s.elements.map((e, i) => {
          if (!e) return kept[i];
          changed.add(i);
          return e;
        });
    }
    this.revision = s.revision;
    this.screen = s;
    let fresh = false;
    if (!this.sameStructure(s) || s.serial !== this.serial) {
      this.build(s);
      fresh = true;
    }
    this.serial = s.serial;
    const all = fresh || !before;
    (s.elements || []).forEach((e, i) => {
      const c = this.cells[i];
      if (all || changed.has(i) || this.touched.has(c)) this.update(c, e);
    });
    this.touched.clear();
    // A field that turned wrong shows its error line.
    const wrong = this.newErrors;
    this.newErrors = [];
    if (wrong.length) this.keepInSight(wrong[0].main);
    return fresh;
  }

  // A screen the core drew before, shown as it was while the core starts; the core's first
  // answer is then drawn over it whole (this.revision stays -1), building nothing new when it
  // is the same screen.
  showSaved(s) {
    this.screen = s;
    this.build(s);
    (s.elements || []).forEach((e, i) => this.update(this.cells[i], e));
    this.serial = s.serial;
    this.newErrors = [];
  }

  sameStructure(s) {
    if (!this.screen || s.closed || !s.elements || s.elements.length !== this.cells.length) return false;
    return s.elements.every((e, i) => this.cells[i].name === e.name && this.cells[i].kind === e.kind);
  }

  // `cell` is the element the user changed, if any: it is drawn again after the action.
  forward(action, cell = null) {
    if (cell) this.touched.add(cell);
    action();
    this.afterInput();
  }

  build(s) {
    for (const c of this.cells) c.viewer?.close();
    this.cells = [];
    this.headed = false;
    const page = document.createDocumentFragment();
    if (s.closed) {
      const p = document.createElement("p");
      p.className = "cerrada";
      p.textContent = this.texts.Cerrada;
      page.append(p);
    }
    // The bar at the bottom never scrolls away: its buttons share one line, what they give
    // comes under them.
    let bar = null;
    let barButtons = null;
    const folds = new Map();
    for (const e of s.elements || []) {
      const c = this.makeCell(e);
      this.cells.push(c);
      const field = e.helpFor && this.cells.find((f) => f.name === e.helpFor && f.line);
      if (e.kind === "button" && field) {
        // A help beside its field: a small "?" that names the help it opens.
        c.main.classList.add("ayuda");
        c.main.classList.remove("boton");
        field.line.append(c.cell);
        c.cell.classList.add("junto");
        continue;
      }
      if (e.docked) {
        if (!bar) {
          bar = document.createElement("aside");
          bar.id = "barraResultado";
          bar.setAttribute("aria-label", this.texts.Resultado);
          barButtons = document.createElement("div");
          barButtons.className = "botonesBarra";
          bar.append(barButtons);
        }
        if (e.kind === "button") barButtons.append(c.cell);
        else if (e.style === "respuesta") bar.prepend(c.cell); // the answer heads the bar
        else bar.append(c.cell);
        continue;
      }
      if (e.fold) {
        if (!folds.has(e.fold)) {
          const details = document.createElement("details");
          details.className = "plegado";
          details.dataset.fold = e.fold;
          const summary = document.createElement("summary");
          summary.className = "desplegar";
          const title = document.createElement("span");
          title.textContent = (s.folds || {})[e.fold] || e.fold;
          const detail = document.createElement("small");
          detail.textContent = this.texts.ToqueParaVerlos;
          summary.append(title, detail);
          details.append(summary);
          details.addEventListener("toggle", () => (detail.hidden = details.open));
          folds.set(e.fold, details);
          page.append(details);
        }
        folds.get(e.fold).append(c.cell);
        continue;
      }
      page.append(c.cell);
    }
    this.root.replaceChildren(page);
    const old = document.getElementById("barraResultado");
    if (old) {
      this.barSize.unobserve(old);
      old.remove();
    }
    if (bar) {
      this.root.after(bar);
      this.barSize.observe(bar);
    }
    document.body.classList.toggle("conBarra", !!bar);
    this.fitBar();
    window.scrollTo(0, 0);
  }

  makeCell(e) {
    const c = { name: e.name, kind: e.kind, cell: document.createElement("div") };
    c.cell.className = "celda";
    const id = "el-" + e.name.replace(/[^A-Za-z0-9_-]/g, "_");
    if (e.kind === "field" || e.kind === "dropdown" || e.kind === "signature") {
      c.caption = document.createElement("label");
      c.caption.className = "leyenda";
      c.caption.htmlFor = id;
      c.cell.append(c.caption);
    }
    const name = e.name;
    switch (e.kind) {
      case "field": {
        const input = document.createElement("input");
        input.className = "campo";
        input.type = "text";
        input.autocomplete = "off";
        input.spellcheck = false;
        if (e.numeric) input.inputMode = "decimal";
        else input.enterKeyHint = "search";
        // A tap on a number field selects its text, so the first key replaces the value shown;
        // the release of that tap would otherwise place the caret.
        let selecting = false;
        input.addEventListener("focus", () => {
          if (e.numeric) {
            input.select();
            selecting = true;
          }
          this.keepInSight(input);
        });
        input.addEventListener("mouseup", (ev) => {
          if (selecting) ev.preventDefault();
          selecting = false;
        });
        // Editing ends on Enter, or when the field loses focus after the user changed it.
        let dirty = false;
        input.addEventListener("input", () => {
          dirty = true;
          this.forward(() => this.core.edit(name, input.value), c);
        });
        input.addEventListener("keydown", (ev) => {
          if (ev.key !== "Enter") return;
          ev.preventDefault();
          dirty = false;
          this.forward(() => this.core.endEdit(name), c);
        });
        input.addEventListener("blur", () => {
          if (!dirty) return;
          dirty = false;
          this.forward(() => this.core.leave(name), c);
        });
        c.main = input;
        break;
      }
      case "dropdown": {
        const select = document.createElement("select");
        select.className = "lista";
        select.addEventListener("change", () => {
          this.forward(() => this.core.select(name, select.selectedIndex), c);
        });
        // Closed, the list shows its chosen entry cut in the middle, so that both ends stay in
        // sight ("Madera … (µ 0,45)"); the entries themselves keep their whole text.
        c.shown = document.createElement("span");
        c.shown.className = "eleccion";
        c.shown.setAttribute("aria-hidden", "true");
        c.elide = () => {
          const option = select.options[select.selectedIndex];
          setText(c.shown, option ? elideMiddle(option.text, select) : "");
        };
        this.listSize.observe(select);
        c.main = select;
        break;
      }
      case "checkbox": {
        const label = document.createElement("label");
        label.className = "casilla";
        const box = document.createElement("input");
        box.type = "checkbox";
        box.addEventListener("change", () => {
          this.forward(() => this.core.check(name, box.checked), c);
        });
        const text = document.createElement("span");
        label.append(box, text);
        c.box = box;
        c.boxText = text;
        c.main = label;
        break;
      }
      case "label": {
        // Headings in order under the title bar's h1: a screen's first heading is an h2.
        let tag = "p";
        if (e.style === "titulo" || (e.style === "encabezado" && !this.headed)) tag = "h2";
        else if (e.style === "encabezado") tag = "h3";
        if (tag !== "p") this.headed = true;
        const p = document.createElement(tag);
        p.className = "etiqueta " + e.style;
        c.main = p;
        if (e.docked && e.style === "parrafo") {
          // The bar's advice: its first line, and the rest when the user asks for it.
          p.classList.add("plegada");
          const more = document.createElement("button");
          more.type = "button";
          more.className = "boton enlace mas";
          more.textContent = this.texts.VerMas;
          more.setAttribute("aria-controls", id);
          more.setAttribute("aria-expanded", "false");
          more.hidden = true;
          more.addEventListener("click", () => {
            const folded = p.classList.toggle("plegada");
            more.textContent = folded ? this.texts.VerMas : this.texts.VerMenos;
            more.setAttribute("aria-expanded", String(!folded));
            c.fold();
          });
          c.more = more;
          c.fold = () => {
            const folded = p.classList.contains("plegada");
            more.hidden = p.textContent === "" || (folded && p.scrollHeight <= p.clientHeight + 1);
          };
        }
        break;
      }
      case "image": {
        const img = document.createElement("img");
        img.className = "imagen";
        img.decoding = "async";
        c.main = img;
        break;
      }
      case "button": {
        const b = document.createElement("button");
        b.type = "button";
        b.className = "boton " + e.style;
        if (e.photo) {
          // The phone offers its camera first; a desktop browser, its file chooser.
          const input = document.createElement("input");
          input.type = "file";
          input.accept = "image/*";
          input.setAttribute("capture", "environment");
          input.hidden = true;
          input.className = "elegirFoto";
          input.addEventListener("change", async () => {
            const file = input.files[0];
            input.value = "";
            if (!file) return;
            const bytes = new Uint8Array(await file.arrayBuffer());
            this.forward(() => this.core.photo(bytes));
            this.photosTaken += 1;
          });
          b.addEventListener("click", () => input.click());
          c.cell.append(input);
        } else b.addEventListener("click", () => {
          const now = this.screen?.elements?.find((x) => x.name === name);
          const ready = now?.tilt && this.beforeTilt ? this.beforeTilt() : null;
          if (ready) ready.then(() => this.forward(() => this.core.click(name)));
          else this.forward(() => this.core.click(name));
        });
        c.icon = document.createElement("img");
        c.icon.className = "icono";
        c.icon.alt = "";
        c.label = document.createElement("span");
        c.label.className = "texto";
        c.detail = document.createElement("small");
        c.detail.className = "detalle";
        const words = document.createElement("span");
        words.className = "palabras";
        words.append(c.label, c.detail);
        b.append(c.icon, words);
        c.main = b;
        break;
      }
      case "rows": {
        const list = document.createElement("ul");
        list.className = "filas";
        c.rows = null;
        c.main = list;
        break;
      }
      case "signature": {
        c.main = this.makeSignaturePad(c, name);
        break;
      }
      case "pdf": {
        c.cell.classList.add("crece");
        c.viewer = new PdfViewer(this.documentBytes, this.texts);
        c.main = c.viewer.element;
        break;
      }
    }
    c.main.id = id;
    c.main.dataset.element = e.name;
    if (e.kind === "field" || e.kind === "dropdown") {
      // The line of the control, where a help button can join it.
      c.line = document.createElement("div");
      c.line.className = "linea";
      if (c.shown) {
        const box = document.createElement("div");
        box.className = "cajaLista";
        box.append(c.main, c.shown);
        c.line.append(box);
      } else c.line.append(c.main);
      c.cell.append(c.line);
    } else if (c.more) {
      const line = document.createElement("div");
      line.className = "linea";
      line.append(c.main, c.more);
      c.cell.append(line);
    } else c.cell.append(c.main);
    c.hint = document.createElement("p");
    c.hint.className = "pista";
    c.hint.id = id + "-pista";
    c.hint.hidden = true;
    c.cell.append(c.hint);
    if (e.kind === "field") {
      // What is wrong with the entry, right under it.
      c.error = document.createElement("p");
      c.error.className = "error";
      c.error.id = id + "-error";
      c.error.hidden = true;
      c.cell.append(c.error);
    }
    return c;
  }

  update(c, e) {
    setHidden(c.cell, !e.visible);
    const control = c.box || c.main;
    if ("disabled" in control && control.disabled !== !e.enabled) control.disabled = !e.enabled;
    const showHint = !e.enabled && e.hint !== "";
    setText(c.hint, e.hint);
    setHidden(c.hint, !showHint);
    const wrong = c.error && e.error !== "";
    if (c.error) {
      if (wrong && c.error.hidden) this.newErrors.push(c);
      setText(c.error, e.error);
      setHidden(c.error, !wrong);
      setAttribute(control, "aria-invalid", wrong ? "true" : null);
    }
    const described = [showHint ? c.hint.id : "", wrong ? c.error.id : ""].filter(Boolean).join(" ");
    setAttribute(control, "aria-describedby", described || null);
    if (c.caption) {
      setText(c.caption, e.caption);
      setHidden(c.caption, e.caption === "");
    }
    switch (e.kind) {
      case "field":
        if (c.main.value !== e.text) c.main.value = e.text;
        break;
      case "dropdown": {
        const options = JSON.stringify(e.options);
        if (c.options !== options) {
          c.main.replaceChildren(...e.options.map((o, i) => new Option(o, String(i))));
          c.options = options;
        }
        const index = e.selected >= 0 && e.selected < e.options.length ? e.selected : -1;
        if (c.main.selectedIndex !== index) c.main.selectedIndex = index;
        // Cutting the entry measures the list, which lays the page out: only when the entry
        // changed (the list's size observer cuts it again when its width changes).
        const chosen = index >= 0 ? e.options[index] : null;
        if (c.chosen !== chosen) {
          c.chosen = chosen;
          c.elide();
        }
        break;
      }
      case "checkbox":
        setText(c.boxText, e.caption);
        c.box.checked = e.checked;
        break;
      case "label":
        // Whether the advice needs its "Ver más" is a layout question: asked only when the text
        // changed (the bar's size observer asks when the window changes).
        if (setText(c.main, e.text)) c.fold?.();
        break;
      case "image": {
        if (e.dataFile) {
          // A photo of the data folder: its bytes as the core keeps them.
          if (c.image !== e.image) {
            c.image = e.image;
            if (c.blobUrl) URL.revokeObjectURL(c.blobUrl);
            c.blobUrl = e.image ? this.dataFileUrl(e.image) : "";
            if (c.blobUrl) c.main.src = c.blobUrl;
            else c.main.removeAttribute("src");
            c.main.alt = e.caption;
          }
          c.main.classList.add("foto");
          setHidden(c.main, !c.blobUrl);
          break;
        }
        const url = this.imageUrl(e.image);
        if (c.image !== e.image) {
          c.image = e.image;
          if (url) c.main.src = url;
          else c.main.removeAttribute("src");
          c.main.alt = e.image.split("/").pop().replace(/_/g, " ");
        }
        setHidden(c.main, !url);
        break;
      }
      case "signature":
        setAttribute(c.main, "aria-disabled", e.enabled ? null : "true");
        if (c.signature !== e.signature) {
          c.signature = e.signature;
          c.strokes = parseSignature(e.signature);
          c.draw();
        }
        break;
      case "button": {
        const help = c.main.classList.contains("ayuda");
        const text = help ? "?" : e.text;
        setText(c.label, text);
        if (help) setAttribute(c.main, "aria-label", e.text);
        setText(c.detail, e.detail);
        setHidden(c.detail, help || e.detail === "");
        const icon = e.icon ? this.imageUrl(e.icon) : "";
        if (c.iconPath !== icon) {
          c.iconPath = icon;
          if (icon) c.icon.src = icon;
          else c.icon.removeAttribute("src");
        }
        setHidden(c.icon, !icon || help);
        break;
      }
      case "rows":
        this.updateRows(c, e);
        break;
      case "pdf":
        c.viewer.show(e.document);
        break;
    }
  }

  // A canvas to sign on with a finger or the mouse, in the proportions of the core's units; each
  // finished stroke goes to the core.
  makeSignaturePad(c, name) {
    const canvas = document.createElement("canvas");
    canvas.className = "firma";
    canvas.setAttribute("role", "img");
    canvas.setAttribute("aria-label", this.texts.PanelFirma);
    canvas.title = this.texts.PanelFirma;
    c.strokes = [];
    let drawing = null;
    const units = (ev) => {
      const r = canvas.getBoundingClientRect();
      return [Math.round(((ev.clientX - r.left) * kPadWidth) / r.width), Math.round(((ev.clientY - r.top) * kPadHeight) / r.height)];
    };
    c.draw = () => {
      const r = canvas.getBoundingClientRect();
      const scale = window.devicePixelRatio || 1;
      const w = Math.max(1, Math.round(r.width * scale));
      const h = Math.max(1, Math.round(r.height * scale));
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
      }
      const g = canvas.getContext("2d");
      g.clearRect(0, 0, w, h);
      const style = getComputedStyle(canvas);
      g.strokeStyle = style.borderColor;
      g.setLineDash([4 * scale, 4 * scale]);
      g.lineWidth = scale;
      g.beginPath();
      g.moveTo(w * 0.08, h * 0.8);
      g.lineTo(w * 0.92, h * 0.8);
      g.stroke();
      g.setLineDash([]);
      g.strokeStyle = style.color;
      g.lineWidth = 2.5 * scale;
      g.lineCap = "round";
      g.lineJoin = "round";
      for (const stroke of drawing ? [...c.strokes, drawing] : c.strokes) {
        g.beginPath();
        stroke.forEach(([x, y], i) => {
          const px = (x * w) / kPadWidth;
          const py = (y * h) / kPadHeight;
          if (i === 0) g.moveTo(px, py);
          else g.lineTo(px, py);
        });
        if (stroke.length === 1) g.lineTo((stroke[0][0] * w) / kPadWidth + 0.1, (stroke[0][1] * h) / kPadHeight);
        g.stroke();
      }
    };
    const add = (ev) => {
      const p = units(ev);
      const last = drawing[drawing.length - 1];
      if (!last || last[0] !== p[0] || last[1] !== p[1]) drawing.push(p);
    };
    canvas.addEventListener("pointerdown", (ev) => {
      if (canvas.getAttribute("aria-disabled") === "true" || ev.button !== 0) return;
      ev.preventDefault();
      canvas.setPointerCapture(ev.pointerId);
      drawing = [];
      add(ev);
      c.draw();
    });
    canvas.addEventListener("pointermove", (ev) => {
      if (!drawing) return;
      add(ev);
      c.draw();
    });
    const finish = (ev) => {
      if (!drawing) return;
      add(ev);
      const stroke = drawing;
      drawing = null;
      c.strokes = [...c.strokes, stroke];
      c.draw();
      this.forward(() => this.core.sign(name, stroke.map(([x, y]) => `${x},${y}`).join(" ")), c);
    };
    canvas.addEventListener("pointerup", finish);
    canvas.addEventListener("pointercancel", finish);
    new ResizeObserver(() => c.draw()).observe(canvas);
    return canvas;
  }

  updateRows(c, e) {
    const rows = JSON.stringify(e.rows);
    if (c.rows === rows) return;
    c.rows = rows;
    const name = e.name;
    c.main.replaceChildren(
      ...e.rows.map((row, i) => {
        const item = document.createElement("li");
        const b = document.createElement("button");
        b.type = "button";
        b.className = "fila";
        b.dataset.row = String(i + 1);
        item.append(b);
        if (row.title) {
          const title = document.createElement("span");
          title.className = "tituloFila";
          title.textContent = row.title;
          const detail = document.createElement("small");
          detail.className = "detalle";
          detail.textContent = row.detail;
          b.append(title, detail);
          b.setAttribute("aria-label", row.text);
        } else b.textContent = row.text;
        b.addEventListener("click", () => this.forward(() => this.core.row(name, i + 1)));
        return item;
      }),
    );
  }
}
