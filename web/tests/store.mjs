// node web/tests/store.mjs --twin TRINCA-CLI.MJS [--site DIR]: the web preference store over a
// data folder whose stored entries are partly damaged (store/preferencias.json), through the
// twin and through the page; both must print store/damaged.expected.
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const twin = option("--twin", join(here, "../../build-web/trinca-cli.mjs"));
const site = option("--site", join(here, "../../build-web/site"));
const script = join(here, "store/damaged.script");
const expected = readFileSync(join(here, "store/damaged.expected"), "utf8");

let failed = false;
for (const [name, args] of [
  ["gemelo", (data) => [twin, "script", script, "--data", data]],
  ["página", (data) => [join(here, "run-script.mjs"), "--site", site, "--script", script, "--data", data]],
]) {
  const data = mkdtempSync(join(tmpdir(), "trinca-almacen-"));
  cpSync(join(here, "store/preferencias.json"), join(data, "preferencias.json"));
  const out = execFileSync(process.execPath, args(data), { encoding: "utf8" });
  rmSync(data, { recursive: true, force: true });
  const same = out === expected;
  failed ||= !same;
  console.log(`${name}: ${same ? "igual" : "distinto:\n" + out}`);
}
process.exit(failed ? 1 : 0);
