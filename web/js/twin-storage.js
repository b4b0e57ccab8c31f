// The node twin's preference storage: one JSON file in the data folder, preferencias.json, whose
// entries are all texts. Several twins may share the folder: each change is made under a lock file
// on the file as it is now on disk (never on a copy read earlier), written whole to a temporary
// name, flushed and renamed over the old one, so that a kill never leaves half a file and no
// writer's entries are lost. Reads see what the other writers have written.
//
// As the native store: a file that is not a regular file (a folder, a FIFO) is left as it is and
// every write is refused for the run; a file that is not a JSON object of texts is set aside as
// "preferencias.json.damaged-<UTC time>" and the store starts afresh.
// Written for the optimiser of the Emscripten that builds the twin: no destructuring, spread or
// optional chaining.
Module.trincaStorage = (() => {
  const fs = require("fs");
  const path = require("path");
  const os = require("os");
  const crypto = require("crypto");

  // A lock is held for one read and one write of the file: one older than this was left by a
  // writer that died or hung. Waiting gives up a while after that.
  const kStaleLockMs = 10000;
  const kWaitForLockMs = 15000;

  let file = null;
  let lockFile = null;
  let entries = {};
  let seen = null; // what identified the file when it was last read
  let refused = null; // why every write is refused this run
  const notes = []; // lines for the developer log

  const sleeper = new Int32Array(new SharedArrayBuffer(4));
  const sleep = (ms) => Atomics.wait(sleeper, 0, 0, ms);

  // An error the core shows the user, in Spanish, as the reason an entry was not kept.
  function refusal(reason, detail) {
    const e = new Error(reason + (detail ? " (" + detail + ")" : ""));
    e.trincaReason = reason;
    return e;
  }
  function reasonFor(e) {
    switch (e.code) {
      case "ENOSPC":
      case "EDQUOT":
        return "el disco está lleno";
      case "EACCES":
      case "EPERM":
      case "EROFS":
        return "no se puede escribir en el fichero de preferencias";
      default:
        return "error al escribir en el disco";
    }
  }

  function identity(st) {
    return st === null ? "ninguno" : [st.ino, st.size, st.mtimeNs, st.ctimeNs].join(" ");
  }

  // The file as it is now: { state: "absent" | "sound" | "damaged" | "unusable", ... }.
  function readFile() {
    let fd;
    try {
      // Non-blocking, so that a FIFO put there does not hold the open for ever.
      fd = fs.openSync(file, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
    } catch (e) {
      if (e.code === "ENOENT") return { state: "absent", id: identity(null) };
      return { state: "unusable", why: e.code || String(e) };
    }
    try {
      const st = fs.fstatSync(fd, { bigint: true });
      if (!st.isFile()) return { state: "unusable", why: "no es un fichero normal" };
      const id = identity(st);
      if (id === seen) return { state: "unchanged", id };
      let read;
      try {
        read = JSON.parse(fs.readFileSync(fd, "utf8"));
      } catch (e) {
        return { state: "damaged", why: "no es JSON", id };
      }
      if (!read || typeof read !== "object" || Array.isArray(read))
        return { state: "damaged", why: "no es un objeto", id };
      for (const key of Object.keys(read))
        if (typeof read[key] !== "string") return { state: "damaged", why: `la entrada ${key} no es un texto`, id };
      return { state: "sound", entries: read, id };
    } catch (e) {
      return { state: "unusable", why: e.code || String(e) };
    } finally {
      fs.closeSync(fd);
    }
  }

  function stamp() {
    return new Date().toISOString().replace(/[-:]/g, "").replace(/\.\d+/, "");
  }

  // Never over anything already there, not even a file set aside in the same second.
  function setAside(why) {
    for (let n = 0; n < 1000; ++n) {
      const aside = file + ".damaged-" + stamp() + (n ? "-" + n : "");
      try {
        fs.linkSync(file, aside);
      } catch (e) {
        if (e.code === "EEXIST") continue;
        if (e.code === "ENOENT") return;
        // A file system without hard links.
        if (fs.existsSync(aside)) continue;
        fs.renameSync(file, aside);
        notes.push(`preferences: ${file} is damaged (${why}); moved it to ${aside} and starting afresh`);
        return;
      }
      fs.unlinkSync(file);
      notes.push(`preferences: ${file} is damaged (${why}); moved it to ${aside} and starting afresh`);
      return;
    }
    throw refusal("el fichero de preferencias está dañado", "sin nombre libre para apartarlo");
  }

  // Takes in what is on disk now. Under the lock a damaged file is set aside (and what this run
  // last read stays); outside it, it is only passed over. A file that cannot be used refuses the
  // writes.
  function refresh(locked) {
    // Most reads find the file as it was: a look at it, without opening it, tells.
    if (!locked && seen !== null) {
      let st;
      try {
        st = fs.statSync(file, { bigint: true });
      } catch (e) {
        st = null;
      }
      if (st !== null && st.isFile() && identity(st) === seen) return;
    }
    const now = readFile();
    if (now.state === "sound") {
      entries = now.entries;
      seen = now.id;
    } else if (now.state === "absent") {
      if (seen !== now.id && seen !== null) entries = {};
      seen = now.id;
    } else if (now.state === "damaged" && locked) {
      setAside(now.why);
      seen = identity(null);
    } else if (now.state === "unusable") {
      if (refused === null)
        notes.push(`No se puede abrir el almacén de preferencias ${file}: ${now.why}; se usa uno en memoria`);
      refused = "no se puede abrir el fichero de preferencias";
    }
  }

  function readLock() {
    try {
      return { text: fs.readFileSync(lockFile, "utf8"), age: Date.now() - fs.statSync(lockFile).mtimeMs };
    } catch (e) {
      return null;
    }
  }

  function alive(pid) {
    try {
      process.kill(pid, 0);
      return true;
    } catch (e) {
      return e.code === "EPERM";
    }
  }

  // A lock whose writer died on this machine, or that has been held too long, is removed. A
  // second lock, held for a moment only, keeps two waiters from both removing it and one of
  // them the fresh lock the other has just taken.
  function breakIfStale() {
    const held = readLock();
    if (held === null) return true;
    const words = held.text.split(" ");
    const pid = Number(words[0]);
    const dead = words[1] === os.hostname() && pid > 0 && !alive(pid);
    if (!dead && held.age < kStaleLockMs) return false;
    const breaker = lockFile + ".break";
    try {
      fs.closeSync(fs.openSync(breaker, "wx"));
    } catch (e) {
      try {
        if (Date.now() - fs.statSync(breaker).mtimeMs > kStaleLockMs) fs.unlinkSync(breaker);
      } catch (ignored) {}
      return false;
    }
    try {
      const again = readLock();
      if (again !== null && again.text === held.text) {
        fs.unlinkSync(lockFile);
        notes.push(`preferences: removed the lock ${lockFile} left by ${held.text || "a writer"}`);
      }
    } catch (ignored) {
    } finally {
      try {
        fs.unlinkSync(breaker);
      } catch (ignored) {}
    }
    return true;
  }

  function locked(work) {
    const token = `${process.pid} ${os.hostname()} ${crypto.randomBytes(8).toString("hex")}`;
    const deadline = Date.now() + kWaitForLockMs;
    for (let attempt = 0; ; ++attempt) {
      try {
        const fd = fs.openSync(lockFile, "wx");
        try {
          fs.writeSync(fd, token);
        } finally {
          fs.closeSync(fd);
        }
        break;
      } catch (e) {
        if (e.code !== "EEXIST") throw refusal(reasonFor(e), e.code);
        if (breakIfStale()) continue;
        if (Date.now() > deadline) throw refusal("otro programa está usando el fichero de preferencias");
        sleep(Math.min(1 + attempt, 20));
      }
    }
    try {
      return work();
    } finally {
      const held = readLock();
      if (held !== null && held.text === token) fs.unlinkSync(lockFile);
    }
  }

  // The whole file under a temporary name beside it (removed again should anything fail),
  // flushed, renamed over the old one, and the folder flushed.
  function writeWhole(next) {
    const temporary = file + ".tmp-" + crypto.randomBytes(6).toString("base64url").replace(/[-_]/g, "x").slice(0, 6);
    try {
      const fd = fs.openSync(temporary, "wx");
      try {
        fs.writeSync(fd, JSON.stringify(next));
        fs.fsyncSync(fd);
      } finally {
        fs.closeSync(fd);
      }
      fs.renameSync(temporary, file);
    } catch (e) {
      try {
        fs.unlinkSync(temporary);
      } catch (ignored) {}
      throw refusal(reasonFor(e), e.code);
    }
    try {
      const folder = fs.openSync(path.dirname(file), "r");
      try {
        fs.fsyncSync(folder);
      } finally {
        fs.closeSync(folder);
      }
    } catch (e) {
      // The new file is in place but may not survive a power cut.
      throw refusal(reasonFor(e), e.code);
    }
  }

  function change(key, value) {
    if (file === null) {
      if (value === null) delete entries[key];
      else entries[key] = value;
      return;
    }
    if (refused !== null) throw refusal(refused);
    locked(() => {
      refresh(true);
      if (refused !== null) throw refusal(refused);
      if (value === null ? !(key in entries) : entries[key] === value) return;
      const next = Object.assign({}, entries);
      if (value === null) delete next[key];
      else next[key] = value;
      try {
        writeWhole(next);
      } finally {
        // Read again next time should the file have changed in any way.
        seen = null;
      }
      entries = next;
      seen = identity(fs.statSync(file, { bigint: true }));
    });
  }

  return {
    // A null folder keeps the entries in memory only.
    open(folder) {
      file = folder === null ? null : path.join(folder, "preferencias.json");
      lockFile = file === null ? null : file + ".lock";
      entries = {};
      seen = null;
      refused = null;
      if (file === null) return;
      try {
        locked(() => refresh(true));
      } catch (e) {
        // A folder that cannot take the lock (read-only) is still read.
        notes.push(`preferences: ${e.message}`);
        refresh(false);
      }
    },
    getItem(key) {
      if (file !== null) refresh(false);
      const v = entries[key];
      return typeof v === "string" ? v : null;
    },
    keys() {
      if (file !== null) refresh(false);
      return Object.keys(entries);
    },
    removeItem(key) {
      change(key, null);
    },
    setItem(key, value) {
      change(key, String(value));
    },
    // What the storage has to say to the developer log since the last call.
    takeNotes() {
      return notes.splice(0, notes.length);
    },
  };
})();
