// node web/tools/serve.mjs SITE [PORT]: serves the built site on 127.0.0.1.
import { serveSite } from "./static-server.mjs";

const [site, port = "8080"] = process.argv.slice(2);
const server = await serveSite(site, { port: Number(port) });
console.log(`Trinca en http://127.0.0.1:${server.address().port}/ (Ctrl+C para parar)`);
