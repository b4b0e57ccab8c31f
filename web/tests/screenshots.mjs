// node web/tests/screenshots.mjs [OUT]: pictures of the web page from screenshots.script at two
// phone sizes upright and one on its side, in the light, dark and high-contrast themes, into OUT
// (default build-web/capturas), named THEME-SIZE-NAME.png.
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.argv[2] || join(here, "../../build-web/capturas"));
mkdirSync(out, { recursive: true });
const script = readFileSync(join(here, "screenshots.script"), "utf8");
// High contrast is the user's setting: the script turns it on first, as a user would.
const contrast = "call AbrirMenuPrincipal\ncall AbrirAjustes\ncheck CheckAltoContraste on\nsnapshot ajustes.png\nrestart\n";
const themes = [
  { name: "claro", scheme: "light", script },
  { name: "oscuro", scheme: "dark", script },
  { name: "contraste", scheme: "light", script: contrast + script },
];
for (const theme of themes) {
  for (const size of ["412x915", "360x640", "915x412"]) {
    const data = join(out, `datos-${theme.name}-${size}`);
    rmSync(data, { recursive: true, force: true });
    mkdirSync(data, { recursive: true });
    const file = join(data, "guion.script");
    writeFileSync(file, theme.script);
    execFileSync(process.execPath, [join(here, "run-script.mjs"), "--script", file, "--data", data, "--size", size,
      "--color-scheme", theme.scheme], { stdio: ["ignore", "ignore", "inherit"] });
    for (const f of readdirSync(data).filter((f) => f.endsWith(".png")))
      renameSync(join(data, f), join(out, `${theme.name}-${size}-${f}`));
    rmSync(data, { recursive: true, force: true });
  }
}
console.log("Capturas en " + out);
