// node build-web/trinca-cli.mjs script FILE|- --data DIR [--documents DIR]: the WebAssembly
// core of the web page, run as trinca-cli runs. The core itself is the single-file build beside.
import { createRequire } from "node:module";

createRequire(import.meta.url)("./trinca-twin.js");
