// Two writers printing at the same moment on one store (two twins on one data folder, two tabs
// on one origin): what each does, and what a round lost. Each prints its own method with its own
// masses; afterwards every print of both must be in the history, the last mass each typed must be
// its method's stored mass, neither may have been told that a save failed, and no temporary or
// lock file may be left.

// The two writers: each its method, the pref key of its mass and the masses it types.
export const writers = [
  { method: "ADD", key: "masaADD", first: 1001 },
  { method: "ASED", key: "masaASED", first: 2001 },
];

// Each print from the main menu after a restart: the screen a report closes to follows what the
// store says was printed last, which the other writer may have changed meanwhile.
export function writerScript(w, count) {
  const lines = [];
  for (let i = 0; i < count; ++i)
    lines.push("restart", "call AbrirMenuPrincipal", "call OpcionCalculo", `call AbrirPantalla${w.method}`,
      `type InputMasa ${w.first + i}`, `call Impresion${w.method}`);
  return lines.join("\n") + "\n";
}

export const checkScript = ["pref masaADD", "pref masaASED", "call AbrirMenuPrincipal", "call AbrirHistorial", "rows listaHistorial"].join("\n") + "\n";

// What one round lost, as lines; none when nothing was.
export function losses(runs, check, folderNames, prints) {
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
