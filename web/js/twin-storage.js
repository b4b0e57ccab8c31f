// The node twin's preference storage: one JSON file in the data folder, written whole to a
// temporary name, flushed and renamed over the old one, so that a kill never leaves half a file.
Module.trincaStorage = (() => {
  const fs = require("fs");
  const path = require("path");
  let file = null;
  let entries = {};
  return {
    // A null folder keeps the entries in memory only.
    open(folder) {
      file = folder === null ? null : path.join(folder, "preferencias.json");
      entries = {};
      if (file === null) return;
      let text = null;
      try {
        text = fs.readFileSync(file, "utf8");
      } catch (e) {
        return;
      }
      try {
        const read = JSON.parse(text);
        if (read && typeof read === "object" && !Array.isArray(read)) entries = read;
        else throw new Error("no es un objeto");
      } catch (e) {
        const aside = file + ".damaged-" + new Date().toISOString().replace(/[:.]/g, "");
        fs.renameSync(file, aside);
        console.error("Almacén de preferencias dañado, apartado como " + path.basename(aside));
      }
    },
    getItem(key) {
      const v = entries[key];
      return typeof v === "string" ? v : null;
    },
    removeItem(key) {
      if (!(key in entries)) return;
      delete entries[key];
      this.write();
    },
    setItem(key, value) {
      entries[key] = value;
      this.write();
    },
    write() {
      if (file === null) return;
      const temporary = file + ".tmp";
      const fd = fs.openSync(temporary, "w");
      try {
        fs.writeSync(fd, JSON.stringify(entries));
        fs.fsyncSync(fd);
      } finally {
        fs.closeSync(fd);
      }
      fs.renameSync(temporary, file);
    },
  };
})();
