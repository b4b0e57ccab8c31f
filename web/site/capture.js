// A picture of the current screen as a PNG, drawn from the core's element model at `scale`
// times its size and encoded off the main thread (OffscreenCanvas in a worker). Pictures on the
// screen are decoded here first, since a worker cannot decode SVG.
let worker = null;
let nextJob = 0;
const jobs = new Map();

function startWorker() {
  worker = new Worker(new URL("./capture-worker.js", import.meta.url), { type: "module" });
  worker.onmessage = ({ data }) => {
    const job = jobs.get(data.id);
    jobs.delete(data.id);
    if (data.error) job.reject(new Error(data.error));
    else job.resolve(new Uint8Array(data.png));
  };
}

export async function drawCapture(screen, title, width, scale) {
  if (!worker) startWorker();
  const pictures = {};
  const transfer = [];
  for (const img of document.querySelectorAll("#pagina img.imagen")) {
    if (!img.src || !img.complete || !img.naturalWidth || img.closest("[hidden]")) continue;
    try {
      const w = Math.min(img.clientWidth || img.naturalWidth, width) * scale;
      const h = w * (img.naturalHeight / img.naturalWidth);
      const bitmap = await createImageBitmap(img, { resizeWidth: Math.round(w), resizeHeight: Math.round(h) });
      pictures[img.dataset.element] = bitmap;
      transfer.push(bitmap);
    } catch (e) {
      // A picture that cannot be decoded is left out of the capture.
    }
  }
  const id = ++nextJob;
  const done = new Promise((resolve, reject) => jobs.set(id, { resolve, reject }));
  worker.postMessage({ id, screen, title, width, scale, pictures }, transfer);
  return done;
}
