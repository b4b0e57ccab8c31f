// node web/tests/twin-store.mjs --twin TRINCA-CLI.MJS --cli TRINCA-CLI: the twin's preference
// file in the states a data folder can hold, against the native store in the same state. A FIFO
// or a folder where the file should be is left as it is, the run neither hangs nor leaves a
// temporary file, and it prints and tells the user what trinca-cli does; a file of valid JSON
// whose entries are not all texts is set aside whole as preferencias.json.damaged-TIME; a lock
// left by a writer that died is taken over at once; a history kept in the earlier layout is read.
// Exits with 1 when any case differs.
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const argv = process.argv.slice(2);
const option = (name) => (argv.includes(name) ? resolve(argv[argv.indexOf(name) + 1]) : null);
const twin = option("--twin");
const cli = option("--cli");
if (!twin || !cli) {
  process.stderr.write("uso: twin-store.mjs --twin TRINCA-CLI.MJS --cli TRINCA-CLI\n");
  process.exit(2);
}

const script = join(mkdtempSync(join(tmpdir(), "trinca-guion-")), "escribe.script");
writeFileSync(script, ["call AbrirMenuPrincipal", "call OpcionCalculo", "call AbrirPantallaADD",
  "type InputRozamiento 0,6", "call ImpresionADD", "pref rozamientoADD", "restart", "pref rozamientoADD"].join("\n") + "\n");

// A run that hangs is a failure, not a test that never ends.
function run(command, args, data) {
  const r = spawnSync(command, [...args, "script", script, "--data", data], { encoding: "utf8", timeout: 20000 });
  return { out: r.stdout, err: r.stderr, status: r.error ? `no acabó (${r.error.code})` : r.status };
}
const mkfifo = (path) => spawnSync("mkfifo", [path]).status === 0 || fail(`mkfifo ${path}`);
const kind = (path) => {
  const st = statSync(path);
  return st.isFIFO() ? "fifo" : st.isDirectory() ? "carpeta" : "fichero";
};
const temporaries = (data) => readdirSync(data).filter((n) => /\.tmp|\.lock/.test(n));

let failed = false;
function fail(message) {
  failed = true;
  console.log("  " + message);
  return false;
}
function expect(what, got, wanted) {
  if (got !== wanted) fail(`${what}: ${JSON.stringify(got)}, no ${JSON.stringify(wanted)}`);
}

// The same thing where each store keeps its file: the twin's run must match trinca-cli's.
for (const [name, make] of [
  ["un FIFO", mkfifo],
  ["una carpeta", (path) => mkdirSync(path)],
]) {
  console.log(`${name} en lugar del fichero de preferencias`);
  const folders = [mkdtempSync(join(tmpdir(), "trinca-gemelo-")), mkdtempSync(join(tmpdir(), "trinca-nativo-"))];
  make(join(folders[0], "preferencias.json"));
  make(join(folders[1], "preferencias.sqlite"));
  const web = run(process.execPath, [twin], folders[0]);
  const native = run(cli, [], folders[1]);
  expect("salida", web.status, native.status);
  expect("lo escrito", web.out, native.out);
  expect("lo dicho", web.err, native.err);
  expect("lo que queda", kind(join(folders[0], "preferencias.json")), kind(join(folders[1], "preferencias.sqlite")));
  expect("ficheros temporales", temporaries(folders[0]).join(" "), "");
  for (const f of folders) rmSync(f, { recursive: true, force: true });
}

console.log("entradas que no son textos");
{
  const data = mkdtempSync(join(tmpdir(), "trinca-tipos-"));
  const stored = JSON.stringify({ "trinca/rozamientoADD": 0.3, "trinca/masaADD": "float:1500" });
  writeFileSync(join(data, "preferencias.json"), stored);
  const r = run(process.execPath, [twin], data);
  expect("salida", r.status, 0);
  expect("lo escrito", r.out, "float:0.6\nfloat:0.6\n");
  expect("lo dicho", r.err, "");
  const aside = readdirSync(data).filter((n) => /^preferencias\.json\.damaged-\d{8}T\d{6}Z$/.test(n));
  expect("apartados", aside.length, 1);
  if (aside.length) expect("lo apartado", readFileSync(join(data, aside[0]), "utf8"), stored);
  expect("ficheros temporales", temporaries(data).join(" "), "");
  rmSync(data, { recursive: true, force: true });
}

console.log("un cerrojo que dejó un gemelo muerto");
{
  const data = mkdtempSync(join(tmpdir(), "trinca-cerrojo-"));
  // A process that has ended: its number is free.
  const dead = spawnSync(process.execPath, ["-e", "process.stdout.write(String(process.pid))"], { encoding: "utf8" }).stdout;
  writeFileSync(join(data, "preferencias.json.lock"), `${dead} ${(await import("node:os")).hostname()} 0123456789abcdef`);
  const started = Date.now();
  const r = run(process.execPath, [twin], data);
  expect("salida", r.status, 0);
  expect("lo escrito", r.out, "float:0.6\nfloat:0.6\n");
  expect("lo dicho", r.err, "");
  if (Date.now() - started > 8000) fail(`esperó ${Date.now() - started} ms al cerrojo`);
  expect("ficheros temporales", temporaries(data).join(" "), "");
  rmSync(data, { recursive: true, force: true });
}

console.log("el historial guardado con una lista de números");
{
  // As the twin kept it before: a list of ids and one entry under each.
  const data = mkdtempSync(join(tmpdir(), "trinca-antiguo-"));
  const entry = (id, time, summary) => `${id}\t${time}\tADD\tAmarre directo diagonal\t${summary}\n\nimpresionADD.png\timpresionADD.pdf\nimpresion\tstring:ADD`;
  writeFileSync(join(data, "preferencias.json"), JSON.stringify({
    "trinca-historial": "2 3",
    "trinca-historial/2": entry(2, 1700000000, "primero"),
    "trinca-historial/3": entry(3, 1700000060, "segundo"),
    "trinca-historial/7": entry(8, 1700000120, "bajo otro número"),
  }));
  const list = join(data, "..", `lista-${process.pid}.script`);
  writeFileSync(list, "call AbrirMenuPrincipal\ncall AbrirHistorial\nrows listaHistorial\n");
  const env = { ...process.env, TZ: "UTC" };
  const r = spawnSync(process.execPath, [twin, "script", list, "--data", data], { encoding: "utf8", timeout: 20000, env });
  // The newest first; the entry under another number than its own is left out.
  const rows = r.stdout.match(/\d\d\/\d\d\/\d{4} \d\d:\d\d/g) || [];
  expect("informes", rows.join(", "), "14/11/2023 22:14, 14/11/2023 22:13");
  rmSync(list, { force: true });
  rmSync(data, { recursive: true, force: true });
}

rmSync(join(script, ".."), { recursive: true, force: true });
console.log(failed ? "DISTINTO" : "igual");
process.exit(failed ? 1 : 0);
