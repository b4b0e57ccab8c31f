// node web/tests/screenshots.mjs [OUT]: pictures of the web page from screenshots.script at the
// two phone sizes, into OUT (default build-web/capturas), named SIZE-NAME.png.
import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync, renameSync, rmSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.argv[2] || join(here, "../../build-web/capturas"));
mkdirSync(out, { recursive: true });
for (const size of ["412x915", "360x640"]) {
  const data = join(out, "datos-" + size);
  rmSync(data, { recursive: true, force: true });
  execFileSync(process.execPath, [join(here, "run-script.mjs"), "--script", join(here, "screenshots.script"),
    "--data", data, "--size", size], { stdio: "inherit" });
  for (const f of readdirSync(data).filter((f) => f.endsWith(".png")))
    renameSync(join(data, f), join(out, `${size}-${f}`));
  rmSync(data, { recursive: true, force: true });
}
console.log("Capturas en " + out);
