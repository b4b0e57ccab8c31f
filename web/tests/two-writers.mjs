// node web/tests/two-writers.mjs --twin TRINCA-CLI.MJS [--rounds N] [--prints N]
// Two twins printing at the same moment on one data folder, each round in a fresh folder, judged
// as writers.mjs says. Exits with 1 when any round lost anything.
import { spawn } from "node:child_process";
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { checkScript, losses, writerScript, writers } from "./writers.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const twin = resolve(option("--twin", join(here, "../../build-web/trinca-cli.mjs")));
const rounds = Number(option("--rounds", "20"));
const prints = Number(option("--prints", "8"));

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
      const lost = losses(runs, after, names, prints);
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
