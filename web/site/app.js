// Starts Trinca in the page: the WebAssembly core, its storage and platform, the renderer, the
// clock of timed screens, the accelerometer, the offline cache. A test driver opens the page
// with ?prueba: nothing then runs by itself and window.trinca takes the script's lines.
import createTrincaCore from "./trinca-core.mjs";
import { ScreenRenderer } from "./renderer.js";
import { Downloads, StatusLine } from "./downloads.js";

const query = new URLSearchParams(location.search);
const testing = query.has("prueba");
// The developer log is kept in the data folder's trinca.log; ?registro also copies it to the
// console.
const echoLog = query.has("registro");
const dataFolder = "/datos";
const $ = (id) => document.getElementById(id);

async function text(url) {
  const response = await fetch(url);
  return response.ok ? response.text() : "";
}

function mimeType(name) {
  if (name.endsWith(".pdf")) return "application/pdf";
  if (name.endsWith(".png")) return "image/png";
  if (name.endsWith(".jpg")) return "image/jpeg";
  if (name.endsWith(".txt")) return "text/plain";
  return "application/octet-stream";
}

// Files the core wrote into the data folder are kept in IndexedDB; writes are gathered and
// flushed after each action. Other tabs of the page keep their files in the same database: a
// flush, one tab at a time (a Web Lock), sends only what this tab changed since it last agreed
// with the database and removes only what this tab removed, so that no tab wipes out the files
// another wrote meanwhile.
let syncing = null;
let syncAgain = false;
// What the data folder held when it was last stored: an action that changed no file costs no
// IndexedDB transaction.
let storedState = null;
let dataMount = null;
// Path → modification time (ms) of this tab's files as the database last had them.
let agreed = {};
const kDataLock = "trinca-datos";
function localSet(Module) {
  let entries = {};
  dataMount ??= Module.FS.lookupPath(dataFolder).node.mount;
  Module.IDBFS.getLocalSet(dataMount, (error, set) => {
    if (!error) entries = set.entries;
  });
  return entries;
}
function folderState(Module) {
  let state = "";
  for (const [path, e] of Object.entries(localSet(Module))) state += path + "\0" + e.timestamp.getTime() + "\n";
  return state;
}
function agreeOnLocalFiles(Module) {
  for (const [path, e] of Object.entries(localSet(Module))) agreed[path] = e.timestamp.getTime();
}
function mergeIntoDatabase(Module, done) {
  const ms = (e) => e.timestamp.getTime();
  const local = localSet(Module);
  Module.IDBFS.getRemoteSet(dataMount, (error, remote) => {
    if (error) return done(error);
    const changedHere = (p) => local[p] && agreed[p] !== ms(local[p]);
    const wanted = { type: "local", entries: {} };
    for (const [p, e] of Object.entries(remote.entries)) {
      if (changedHere(p)) wanted.entries[p] = local[p];
      // Unchanged here, another tab's, or rewritten there since: as it is there. What this tab
      // removed is left out, and so removed there.
      else if (local[p] || agreed[p] === undefined || agreed[p] !== ms(e)) wanted.entries[p] = e;
    }
    // New here, or changed here after another tab removed it.
    for (const p of Object.keys(local)) if (!remote.entries[p] && changedHere(p)) wanted.entries[p] = local[p];
    Module.IDBFS.reconcile(wanted, remote, (error) => {
      if (!error) {
        agreed = {};
        for (const [p, e] of Object.entries(local)) agreed[p] = ms(e);
      }
      done(error);
    });
  });
}
function persist(Module) {
  if (!syncing && folderState(Module) === storedState) return Promise.resolve();
  if (syncing) {
    syncAgain = true;
    return syncing;
  }
  const state = folderState(Module);
  const merge = () => new Promise((resolve) => mergeIntoDatabase(Module, (error) => resolve(error)));
  syncing = (navigator.locks ? navigator.locks.request(kDataLock, merge) : merge()).then((error) => {
    if (error) console.warn("No se pudieron guardar los ficheros:", error);
    else storedState = state;
    syncing = null;
    if (syncAgain) {
      syncAgain = false;
      return persist(Module);
    }
  });
  return syncing;
}

// The developer log changes with every action: kept in IndexedDB, each action would copy the
// whole file (up to a megabyte) there. It lives in the data folder for this page's life only.
function keepLogOutOfStorage(idbfs) {
  const logs = new Set([dataFolder + "/trinca.log", dataFolder + "/trinca.log.1"]);
  const getLocalSet = idbfs.getLocalSet;
  idbfs.getLocalSet = (mount, callback) =>
    getLocalSet(mount, (error, set) => {
      if (set) for (const path of logs) delete set.entries[path];
      callback(error, set);
    });
}

const pendingCaptures = new Map();

function makeHost(Module, renderer, refresh) {
  // The core says on the report what could not be kept; the screen is drawn again.
  const written = (path, error) => {
    Module.ccall("trinca_file_written", null, ["string", "string"], [path, error]);
    refresh();
  };
  const busy = (on) => ($("ocupado").hidden = !on);
  // The position, only when the user taps for it and the browser has the user's permission.
  const locate = navigator.geolocation
    ? () =>
        navigator.geolocation.getCurrentPosition(
          (p) => {
            Module.ccall("trinca_position_found", null, ["number", "number"], [p.coords.latitude, p.coords.longitude]);
            refresh();
          },
          (e) => {
            const why = e.code === e.PERMISSION_DENIED ? "no se dio permiso para conocer la posición" : "el teléfono no sabe dónde está";
            Module.ccall("trinca_position_failed", null, ["string"], [why]);
            refresh();
          },
          { enableHighAccuracy: true, timeout: 20000, maximumAge: 60000 },
        )
    : undefined;
  return {
    locate,
    openUrl(url) {
      if (!testing) window.open(url, "_blank", "noopener");
    },
    share(paths) {
      if (testing) return true;
      const send = async () => {
        await Promise.all(paths.map((p) => pendingCaptures.get(p)));
        const files = paths.map((p) => {
          const name = p.split("/").pop();
          return new File([Module.FS.readFile(p)], name, { type: mimeType(name) });
        });
        if (navigator.canShare?.({ files })) {
          try {
            await navigator.share({ files });
            return;
          } catch (e) {
            if (e.name === "AbortError") return;
          }
        }
        // Without a share sheet the files are downloaded.
        for (const f of files) {
          const a = document.createElement("a");
          a.href = URL.createObjectURL(f);
          a.download = f.name;
          document.body.append(a);
          a.click();
          a.remove();
          setTimeout(() => URL.revokeObjectURL(a.href), 60000);
        }
      };
      send().catch((e) => console.warn("No se pudo compartir:", e));
      return true;
    },
    capture(path, scale) {
      busy(true);
      // The screen as the user sees it once this action has been drawn.
      const job = new Promise((resolve) => requestAnimationFrame(() => resolve()))
        .then(() => import("./capture.js"))
        .then(({ drawCapture }) => drawCapture(renderer.screen, $("titulo").textContent, document.body.clientWidth, scale))
        .then((bytes) => {
          Module.FS.writeFile(path + ".tmp", bytes);
          Module.FS.rename(path + ".tmp", path);
          return persist(Module);
        })
        .then(
          () => written(path, ""),
          (e) => {
            console.warn("No se pudo capturar la pantalla:", e);
            try {
              Module.FS.unlink(path + ".tmp");
            } catch (_) {}
            const full = e && e.name === "QuotaExceededError";
            written(path, full ? "el navegador no deja guardar más datos" : "no se pudo escribir la imagen");
          },
        )
        .finally(() => {
          pendingCaptures.delete(path);
          if (!pendingCaptures.size) busy(false);
        });
      pendingCaptures.set(path, job);
    },
    quit() {},
    tellUser(message) {
      const note = document.createElement("p");
      note.className = "nota";
      note.setAttribute("role", "alert");
      note.textContent = message;
      document.body.append(note);
      setTimeout(() => note.remove(), 6000);
    },
  };
}

function coreApi(Module) {
  const call = (name, types) => Module.cwrap(name, null, types);
  const api = {
    // The whole screen, or only what changed since the last answer (see ScreenRenderer.sync).
    screen: (whole) => JSON.parse(Module.UTF8ToString(Module._trinca_screen(whole ? 1 : 0))),
    revision: () => Module._trinca_revision(),
    click: call("trinca_click", ["string"]),
    edit: call("trinca_edit", ["string", "string"]),
    endEdit: call("trinca_end_edit", ["string"]),
    leave: call("trinca_leave", ["string"]),
    select: call("trinca_select", ["string", "number"]),
    check: (name, on) => Module.ccall("trinca_check", null, ["string", "number"], [name, on ? 1 : 0]),
    row: call("trinca_row", ["string", "number"]),
    photo: (bytes) => {
      const at = Module._malloc(Math.max(1, bytes.length));
      Module.HEAPU8.set(bytes, at);
      try {
        Module._trinca_photo(at, bytes.length);
      } finally {
        Module._free(at);
      }
    },
    sign: call("trinca_sign", ["string", "string"]),
    back: () => Module._trinca_back(),
    advance: (micros) => Module._trinca_advance(micros),
    acceleration: (x, y, z) => Module._trinca_acceleration(x, y, z),
  };
  return api;
}

// The accelerometer as the desktop reads it: m/s² with gravity included, in g, opposite sign.
const kStandardGravity = 9.80665;
function watchMotion(core) {
  let firstReading = null;
  const arrived = new Promise((resolve) => (firstReading = resolve));
  window.addEventListener("devicemotion", (e) => {
    const a = e.accelerationIncludingGravity;
    if (!a || a.x === null) return;
    core.acceleration(-a.x / kStandardGravity, -a.y / kStandardGravity, -a.z / kStandardGravity);
    firstReading();
  });
  // iOS lets a page read the sensor only after asking, and only from a touch: the first press of
  // a button that takes an angle asks, and its capture waits for the first reading.
  let asked = null;
  return () => {
    if (asked || typeof DeviceMotionEvent?.requestPermission !== "function") return asked;
    asked = DeviceMotionEvent.requestPermission()
      .then((answer) => answer === "granted" && Promise.race([arrived, new Promise((r) => setTimeout(r, 1000))]))
      .catch(() => {});
    return asked;
  };
}

// The first screen as the core drew it at the last start, with what it was drawn from: the
// site's version and each stored entry the core read until then. Another open whose entries
// are the same starts the core on the same screen, so the page draws that one at once, before
// the core is there, and takes no touch until the core has taken over. index.html checks it
// (window.trincaSaved) and, when the screen has no control whose state the page's HTML does
// not hold, draws its HTML before the scripts have loaded.
const kSavedScreen = "pagina:primeraPantalla";
const siteVersion = document.querySelector('meta[name="trinca-version"]')?.content ?? "";

// The browser's storage as the core sees it, noting what it reads while it starts.
function startStorage() {
  const store = window.localStorage;
  const recorder = {
    reads: null, // key → value, while noting
    listed: false, // the core asked for the keys: its screen may depend on any of them
    getItem(key) {
      const value = store.getItem(key);
      if (this.reads && !this.reads.has(key)) this.reads.set(key, value);
      return value;
    },
    setItem: (key, value) => store.setItem(key, value),
    removeItem: (key) => store.removeItem(key),
    key(i) {
      if (this.reads) this.listed = true;
      return store.key(i);
    },
    get length() {
      if (this.reads) this.listed = true;
      return store.length;
    },
  };
  return recorder;
}

function saveFirstScreen(reads, screen, texts, imageUrl) {
  if (!siteVersion || !screen || screen.closed) return;
  const images = {};
  for (const e of screen.elements || [])
    for (const r of [e.image, e.icon]) if (r && !e.dataFile) images[r] = imageUrl(r);
  // A control's state is a property of its node, not in its HTML: only a screen whose controls
  // are as new is saved as HTML too.
  const asNew = (e) =>
    !e.docked && !e.dataFile && e.kind !== "dropdown" && e.kind !== "signature" && e.kind !== "pdf" && !(e.kind === "checkbox" && e.checked) && !(e.kind === "field" && e.text);
  const html = (screen.elements || []).every(asNew) ? $("pagina").innerHTML : undefined;
  const saved = JSON.stringify({ version: siteVersion, reads: [...reads], screen, texts, images, html });
  try {
    if (localStorage.getItem(kSavedScreen) !== saved) localStorage.setItem(kSavedScreen, saved);
  } catch (e) {
    // Without room for it the next open waits for the core, as it would anyway.
  }
}

// What the page shows around the screen: its title, the theme, the back button.
function drawFrame(s) {
  const title = s.closed ? "Trinca" : s.title;
  if ($("titulo").textContent !== title) $("titulo").textContent = title;
  // The user's choice of theme, drawn at once; the light or dark one follows the system.
  const root = document.documentElement;
  if (root.classList.contains("alto-contraste") !== !!s.highContrast) {
    root.classList.toggle("alto-contraste", !!s.highContrast);
    const bar = getComputedStyle(root).getPropertyValue("--barra").trim();
    for (const meta of document.querySelectorAll('meta[name="theme-color"]')) meta.content = bar;
  }
  $("atras").hidden = !s.back;
}

async function start() {
  performance.mark("trinca-modulos");
  // A saved screen index.html drew is left alone until its frame is out: what follows is the
  // longest task of the start.
  if (!testing && window.trincaDrawn) await window.trincaDrawn;
  const page = $("pagina");
  // What the renderer uses from the core, filled in once the core is there.
  const core = {};
  let Module = null;
  let downloads = null;
  let refresh = () => {};
  const imageFiles = new Map();
  const saved = testing ? null : (window.trincaSaved ?? null);
  const renderer = new ScreenRenderer(page, core, {
    imageUrl: (resource) => (imageFiles.has(resource) ? "imagenes/" + imageFiles.get(resource) : (saved?.images[resource] ?? "")),
    dataFileUrl: (name) => {
      try {
        return URL.createObjectURL(new Blob([Module.FS.readFile(dataFolder + "/" + name)], { type: mimeType(name) }));
      } catch (e) {
        return "";
      }
    },
    documentBytes: (doc) => downloads.bytes((doc.subfolder ? doc.subfolder + "/" : "") + doc.file),
    afterInput: () => refresh(),
    beforeTilt: () => beforeTilt(),
    texts: saved?.texts ?? {},
  });
  if (saved) {
    document.body.inert = true;
    renderer.showSaved(saved.screen);
    drawFrame(saved.screen);
    if (saved.html === undefined) {
      // Drawn before the core's start takes the main thread (it compiles meanwhile elsewhere).
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      performance.mark("trinca-primera-pantalla");
    }
  }
  const storage = startStorage();
  const host = {};
  const settings = {
    trincaStorage: storage,
    trincaHost: host,
    print: (line) => console.log(line),
    printErr: (line) => console.info("trinca:", line),
    instantiateWasm(imports, done) {
      window.trincaWasm
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch((e) => console.error("No se pudo cargar el núcleo:", e));
      return {};
    },
  };
  const ready = createTrincaCore(settings);
  // Opening IndexedDB is slow in a fresh tab: it is opened while the core compiles, and the
  // stored files are read once the core exists (writing them needs the core's memory).
  settings.IDBFS.getDB(dataFolder, () => {});
  let documents = "";
  let images = "";
  [documents, images, Module] = await Promise.all([text("documentos.txt"), text("imagenes.txt"), ready]);
  for (const f of images.split("\n").filter(Boolean)) {
    const resource = f.replace(/\.(svg|png|jpg)$/, "");
    if (!imageFiles.has(resource)) imageFiles.set(resource, f);
  }
  performance.mark("trinca-nucleo");
  Module.FS.mkdir(dataFolder);
  keepLogOutOfStorage(Module.IDBFS);
  Module.FS.mount(Module.IDBFS, {}, dataFolder);
  await new Promise((resolve) => Module.FS.syncfs(true, () => resolve()));
  storedState = folderState(Module);
  agreeOnLocalFiles(Module);

  performance.mark("trinca-datos");
  Object.assign(core, coreApi(Module));
  // The page's own words come from the core, as the window's do.
  const texts = JSON.parse(Module.UTF8ToString(Module._trinca_window_texts()));
  renderer.texts = texts;
  $("atras").setAttribute("aria-label", texts.Volver);
  $("ocupado").textContent = texts.PreparandoImagen;
  let frameClock = null;
  refresh = () => {
    renderer.sync();
    const s = renderer.screen;
    drawFrame(s);
    if (!testing && s.timed && frameClock === null) {
      let last = performance.now();
      const tick = (now) => {
        core.advance(Math.max(1, (now - last) * 1000));
        last = now;
        refresh();
        if (renderer.screen.timed) frameClock = requestAnimationFrame(tick);
        else frameClock = null;
      };
      frameClock = requestAnimationFrame(tick);
    }
    persist(Module);
  };
  downloads = new Downloads({
    documents: documents.split("\n").filter(Boolean),
    store: (file, bytes) => {
      const path = "/documentos/" + file;
      Module.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      Module.FS.writeFile(path, bytes);
    },
    local: (file) => {
      try {
        return Module.FS.readFile("/documentos/" + file);
      } catch (e) {
        return null;
      }
    },
    line: new StatusLine($("sinConexion")),
    texts,
  });
  Object.assign(host, makeHost(Module, renderer, () => refresh()));

  const accelerometer = testing || ("DeviceMotionEvent" in window && matchMedia("(pointer: coarse)").matches);
  const boot = (buildKind = "other") => {
    storage.reads = new Map();
    Module.ccall(
      "trinca_start",
      null,
      ["string", "string", "string", "number", "string", "number"],
      [dataFolder, "documentos", documents, accelerometer ? 1 : 0, buildKind, echoLog ? 1 : 0],
    );
    performance.mark("trinca-arrancada");
    renderer.revision = -1;
    refresh();
    const reads = storage.listed ? null : storage.reads;
    storage.reads = null;
    document.body.inert = false;
    // Kept once the screen is up, while it is still the first one.
    const first = renderer.screen;
    const revision = renderer.revision;
    if (!testing && reads)
      setTimeout(() => {
        if (renderer.revision === revision) saveFirstScreen(reads, first, texts, renderer.imageUrl);
      }, 500);
  };
  $("atras").addEventListener("click", () => {
    core.back();
    refresh();
  });
  window.addEventListener("keydown", (e) => {
    if (e.key === "Escape" && !$("atras").hidden) {
      core.back();
      refresh();
    }
  });
  // A script sets the tilt itself, as on the desktop.
  const beforeTilt = testing ? () => null : watchMotion(core);

  if (testing) {
    window.trinca = makeTestApi(Module, core, renderer, refresh, boot);
    return;
  }
  boot();
  requestAnimationFrame(() =>
    requestAnimationFrame(() => {
      if (!saved) performance.mark("trinca-primera-pantalla");
      performance.mark("trinca-lista");
    }),
  );
  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("Sin caché fuera de línea:", e));
  downloads.startWhenIdle();
}

// What the test driver uses: seed the storage, start, run script lines, wait for captures.
function makeTestApi(Module, core, renderer, refresh, boot) {
  return {
    seed(files, prefs) {
      for (const [name, base64] of Object.entries(files))
        Module.FS.writeFile(dataFolder + "/" + name, Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
      for (const [key, value] of Object.entries(prefs)) localStorage.setItem(key, value);
    },
    // A folder where the page would write a file, so that writing it fails.
    makeFolder(name) {
      Module.FS.mkdir(dataFolder + "/" + name);
    },
    boot(buildKind) {
      boot(buildKind);
      Module._trinca_script_begin();
    },
    line(number, text) {
      const reply = Module.ccall("trinca_script_line", "number", ["number", "string"], [number, text]);
      const result = JSON.parse(Module.UTF8ToString(reply));
      refresh();
      return result;
    },
    field: (name) => document.querySelector(`[data-element="${CSS.escape(name)}"]`)?.value ?? null,
    callDirect(what, name, value) {
      if (what === "edit") core.edit(name, value);
      refresh();
    },
    async settle() {
      await Promise.all(pendingCaptures.values());
      await persist(Module);
    },
    files() {
      const out = {};
      for (const name of Module.FS.readdir(dataFolder)) {
        const path = dataFolder + "/" + name;
        if (Module.FS.isFile(Module.FS.stat(path).mode)) {
          let binary = "";
          for (const b of Module.FS.readFile(path)) binary += String.fromCharCode(b);
          out[name] = btoa(binary);
        }
      }
      return out;
    },
    // The screen as the core has it now, whole, beside the one the page put together from the
    // changes it was sent.
    wholeScreen: () => core.screen(true),
    photosTaken: () => renderer.photosTaken,
    screenName: () => renderer.screen?.name ?? null,
    screenModel: () => renderer.screen,
  };
}

start().catch((e) => {
  console.error(e);
  document.body.inert = false;
  // The core did not start, so its texts are not there: this one was filled into the page.
  $("pagina").textContent = $("pagina").dataset.noArranca;
});
