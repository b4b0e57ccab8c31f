// node web/tests/parity.mjs --cli build/src/trinca-cli --twin build-web/trinca-cli.mjs [--cases N]
// The calculators through the WebAssembly core against the native one: for every method, N
// cases of inputs (ordinary, zero, negative, very large and very small values, decimal commas)
// through `calcular METHOD --json`, whose unrounded results must be the same text, bit for bit.
import { execFile } from "node:child_process";
import { promisify } from "node:util";

const run = promisify(execFile);
const argv = process.argv.slice(2);
const option = (name, fallback) => (argv.includes(name) ? argv[argv.indexOf(name) + 1] : fallback);
const cli = option("--cli");
const twin = option("--twin");
const cases = Number(option("--cases", "40"));
if (!cli || !twin) {
  console.error("uso: parity.mjs --cli TRINCA-CLI --twin TRINCA-CLI.MJS [--cases N]");
  process.exit(2);
}

let seed = 0x2545f491;
const random = () => {
  seed ^= seed << 13;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  return (seed >>> 0) / 4294967296;
};
const pick = (xs) => xs[Math.floor(random() * xs.length)];
function value(name) {
  const kind = random();
  if (kind < 0.08) return pick(["0", "-0", "0,0"]);
  if (kind < 0.14) return "-" + (random() * 100).toFixed(2);
  if (kind < 0.18) return pick(["1e30", "3.4e38", "1e-40", "99999999"]);
  const ranges = { masa: 50000, angulo: 90, angulob: 90, rozamiento: 1.2, stf: 2000, lc: 10000, ancho: 5, alto: 4, largo: 14 };
  const text = (random() * (ranges[name] ?? 100)).toFixed(pick([0, 1, 2, 3, 5]));
  return random() < 0.3 ? text.replace(".", ",") : text;
}

const result = async (command, args) => {
  try {
    const { stdout } = await run(command[0], [...command.slice(1), ...args]);
    return "0 " + stdout;
  } catch (e) {
    return `${e.code} ${e.stdout}`;
  }
};

const methods = (await result([cli], ["--help"])).match(/Métodos: (.*)/)[1].trim().split(/\s+/);
let same = 0;
const differ = [];
for (const method of methods) {
  const inputs = Object.keys(JSON.parse((await result([cli], ["calcular", method, "--json"])).slice(2)).inputs);
  const jobs = [];
  for (let i = 0; i < cases; ++i) {
    const args = ["calcular", method, "--json"];
    if (random() < 0.3) args.push("--superficie", String(Math.floor(random() * 16)));
    for (const name of inputs) if (random() < 0.8) args.push("--" + name, value(name));
    jobs.push(args);
  }
  for (let i = 0; i < jobs.length; i += 4) {
    await Promise.all(
      jobs.slice(i, i + 4).map(async (args) => {
        const [a, b] = await Promise.all([result([cli], args), result([process.execPath, twin], args)]);
        if (a === b) ++same;
        else differ.push(`${args.join(" ")}\n  nativo: ${a.trim()}\n  wasm:   ${b.trim()}`);
      }),
    );
  }
}
console.log(`calcular --json: ${same} de ${same + differ.length} casos iguales en ${methods.length} métodos (${methods.join(" ")})`);
for (const d of differ.slice(0, 20)) console.log(d);
process.exit(differ.length ? 1 : 0);
