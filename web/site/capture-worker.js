// Draws a screen of the element model on an OffscreenCanvas and encodes it as PNG, in the
// page's colours and sizes (CSS pixels times the scale).
const font = (size, bold) => `${bold ? "bold " : ""}${size}px "DejaVu Sans", sans-serif`;
const styles = {
  titulo: { size: 24, bold: true, color: "#0b4f8a", center: true },
  encabezado: { size: 20, bold: true, color: "#0b4f8a" },
  resultado: { size: 21, bold: true, color: "#7a3300", box: true },
  parrafo: { size: 17 },
  normal: { size: 17 },
};

function wrap(ctx, text, width) {
  const lines = [];
  for (const paragraph of String(text).split("\n")) {
    let line = "";
    for (const word of paragraph.split(" ")) {
      const next = line ? line + " " + word : word;
      if (line && ctx.measureText(next).width > width) {
        lines.push(line);
        line = word;
      } else line = next;
    }
    lines.push(line);
  }
  return lines;
}

// Lays the screen out once to measure it (draw = false), then again to draw it.
function layout(ctx, { screen, title, width, pictures, scale }, draw) {
  const margin = 16;
  const inner = width - 2 * margin;
  let y = 0;
  if (draw) {
    ctx.fillStyle = "#f5f7fa";
    ctx.fillRect(0, 0, width, ctx.canvas.height);
    ctx.fillStyle = "#0b4f8a";
    ctx.fillRect(0, 0, width, 56);
    ctx.fillStyle = "white";
    ctx.font = font(20, true);
    ctx.textBaseline = "middle";
    ctx.fillText(title, margin, 28, inner);
  }
  y = 56 + margin;
  const text = (lines, size, color, x, center) => {
    for (const line of lines) {
      if (draw) {
        ctx.fillStyle = color;
        ctx.textBaseline = "top";
        ctx.textAlign = center ? "center" : "left";
        ctx.fillText(line, center ? width / 2 : x, y);
        ctx.textAlign = "left";
      }
      y += Math.round(size * 1.35);
    }
  };
  const box = (h, fill, stroke) => {
    if (draw) {
      ctx.beginPath();
      ctx.roundRect(margin, y, inner, h, 8);
      ctx.fillStyle = fill;
      ctx.fill();
      if (stroke) {
        ctx.strokeStyle = stroke;
        ctx.stroke();
      }
    }
  };
  for (const e of screen.elements || []) {
    if (!e.visible) continue;
    if ((e.kind === "field" || e.kind === "dropdown") && e.caption) {
      ctx.font = font(15);
      text(wrap(ctx, e.caption, inner), 15, "#44515f", margin);
      y += 4;
    }
    switch (e.kind) {
      case "label": {
        const s = styles[e.style] || styles.normal;
        ctx.font = font(s.size, s.bold);
        const lines = wrap(ctx, e.text, inner - (s.box ? 20 : 0));
        if (s.box) {
          box(lines.length * Math.round(s.size * 1.35) + 20, "#fff1e0", "#f0b070");
          y += 10;
          ctx.font = font(s.size, s.bold);
          text(lines, s.size, s.color, margin + 10);
          y += 10;
        } else text(lines, s.size, s.color || "#1d2733", margin, s.center);
        break;
      }
      case "field":
      case "dropdown": {
        box(48, "white", "#8795a3");
        ctx.font = font(18);
        const value = e.kind === "field" ? e.text : e.options[e.selected] ?? "";
        const top = y;
        y += 14;
        text([value], 18, "#1d2733", margin + 10);
        y = top + 48;
        break;
      }
      case "checkbox": {
        if (draw) {
          ctx.strokeStyle = "#0b4f8a";
          ctx.lineWidth = 2;
          ctx.strokeRect(margin, y + 10, 28, 28);
          if (e.checked) {
            ctx.fillStyle = "#0b4f8a";
            ctx.fillRect(margin + 6, y + 16, 16, 16);
          }
          ctx.lineWidth = 1;
        }
        const top = y;
        y += 14;
        ctx.font = font(17);
        text([e.caption], 17, "#1d2733", margin + 40);
        y = Math.max(y, top + 48);
        break;
      }
      case "button": {
        const secondary = e.style === "secundario" || e.style === "enlace";
        ctx.font = font(18);
        const lines = wrap(ctx, e.text, inner - 32);
        const h = Math.max(48, lines.length * 24 + 16);
        box(h, e.enabled ? (secondary ? "white" : "#0b4f8a") : "#b9c3cc", secondary ? "#0b4f8a" : null);
        const top = y;
        y += (h - lines.length * 24) / 2;
        ctx.font = font(18);
        text(lines, 18, secondary ? "#0b4f8a" : "white", margin + 16, true);
        y = top + h;
        break;
      }
      case "rows":
        for (const row of e.rows) {
          box(48, "white", "#c9d3dd");
          const top = y;
          y += 14;
          ctx.font = font(17);
          text([row], 17, "#1d2733", margin + 12);
          y = top + 54;
        }
        break;
      case "image": {
        const bitmap = pictures[e.name];
        if (bitmap) {
          const w = Math.min(inner, bitmap.width / scale);
          const h = (bitmap.height / bitmap.width) * w;
          if (draw) ctx.drawImage(bitmap, margin + (inner - w) / 2, y, w, h);
          y += h;
        }
        break;
      }
      case "pdf":
        box(200, "#5d6670");
        y += 200;
        break;
    }
    if (!e.enabled && e.hint) {
      ctx.font = font(14);
      text(wrap(ctx, e.hint, inner), 14, "#8a4b00", margin);
    }
    y += 12;
  }
  return y + margin;
}

self.onmessage = async ({ data }) => {
  try {
    const { scale, width } = data;
    const probe = new OffscreenCanvas(1, 1).getContext("2d");
    const height = Math.ceil(layout(probe, data, false));
    const canvas = new OffscreenCanvas(Math.round(width * scale), Math.round(height * scale));
    const ctx = canvas.getContext("2d");
    ctx.scale(scale, scale);
    layout(ctx, data, true);
    const blob = await canvas.convertToBlob({ type: "image/png" });
    const png = await blob.arrayBuffer();
    self.postMessage({ id: data.id, png }, [png]);
  } catch (e) {
    self.postMessage({ id: data.id, error: String(e) });
  }
};
