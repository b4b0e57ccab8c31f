// node web/tests/two-writers.mjs --twin TRINCA-CLI.MJS [--rounds N] [--prints N]
// Two twins printing at the same moment on one data folder, each round in a fresh folder. Each
// prints its own method with its own masses; afterwards every print of both must be in the
// history, the last mass each typed must be its method's stored mass, neither may have been told
// that a save failed, and no temporary or lock file may be left. Exits with 1 when any round lost
// anything.
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const twin = resolve(option("--twin", join(here, "../../build-web/trinca-cli.mjs")));
const rounds = Number(option("--rounds", "20"));
const prints = Number(option("--prints", "8"));

// The two writers: each its method, the pref key of its mass and the masses it types.
const writers = [
  { method: "ADD", key: "masaADD", first: 1001 },
  { method: "ASED", key: "masaASED", first: 2001 },
];

// Each print from the main menu after a restart: the screen a report closes to follows what the
// store says was printed last, which the other writer may have changed meanwhile.
function writerScript(w, count) {
  const lines = [];
  for (let i = 0; i < count; ++i)
    lines.push("restart", "call AbrirMenuPrincipal", "call OpcionCalculo", `call AbrirPantalla${w.method}`,
      `type InputMasa ${w.first + i}`, `call Impresion${w.method}`);
  return lines.join("\n") + "\n";
}

const checkScript = ["pref masaADD", "pref masaASED", "call AbrirMenuPrincipal", "call AbrirHistorial", "rows listaHistorial"].join("\n") + "\n";

function run(args) {
  return new Promise((done) => {
    const child = spawn(process.execPath, args, { stdio: ["ignore", "pipe", "pipe"] });
    let out = "";
    let err = "";
    child.stdout.on("data", (d) => (out += d));
    child.stderr.on("data", (d) => (err += d));
    child.on("close", (status) => done({ status, out, err }));
  });
}

// What one round lost, as lines; none when nothing was.
function losses(runs, check, folderNames) {
  const lost = [];
  runs.forEach((r, i) => {
    if (r.status !== 0) lost.push(`escritor ${i + 1}: salida ${r.status}: ${r.err.trim()}`);
    else if (r.err.trim() !== "") lost.push(`escritor ${i + 1} avisó: ${r.err.trim()}`);
  });
  const out = check.out.split("\n");
  writers.forEach((w, i) => {
    const last = `float:${w.first + prints - 1}`;
    if (out[i] !== last) lost.push(`${w.key}: ${out[i]}, no ${last}`);
  });
  // Each row of the list begins with the moment of its print.
  const rows = (out.slice(2).join("\n").match(/\d\d\/\d\d\/\d{4} \d\d:\d\d/g) || []).length;
  if (rows !== 2 * prints) lost.push(`${rows} de ${2 * prints} informes en el historial`);
  const left = folderNames.filter((n) => n.includes(".tmp") || n.includes(".lock"));
  if (left.length) lost.push(`quedan ${left.join(" ")}`);
  return lost;
}

async function twins() {
  const scripts = writers.map((w, i) => {
    const file = join(tmpdir(), `trinca-escritor-${process.pid}-${i}.script`);
    writeFileSync(file, writerScript(w, prints));
    return file;
  });
  const check = join(tmpdir(), `trinca-comprobar-${process.pid}.script`);
  writeFileSync(check, checkScript);
  let failed = 0;
  try {
    for (let round = 1; round <= rounds; ++round) {
      const data = mkdtempSync(join(tmpdir(), "trinca-dos-"));
      const runs = await Promise.all(scripts.map((s) => run([twin, "script", s, "--data", data])));
      const names = readdirSync(data);
      const after = await run([twin, "script", check, "--data", data]);
      const lost = losses(runs, after, names);
      rmSync(data, { recursive: true, force: true });
      if (lost.length) {
        ++failed;
        console.log(`gemelos, ronda ${round}: ${lost.join("; ")}`);
      }
    }
  } finally {
    for (const f of [...scripts, check]) rmSync(f, { force: true });
  }
  console.log(`gemelos: ${rounds - failed} de ${rounds} rondas sin pérdidas`);
  return failed === 0;
}

process.exit((await twins()) ? 0 : 1);
