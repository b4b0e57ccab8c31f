#!/usr/bin/env bash
# Opens and leaves every PDF screen many times through the Qt application and fails on any
# crash or on a screen that is not where it should be. Leaving a PDF screen tears its viewer
# down while pages may still be rendering in another thread.
# Usage: pdf-screens.sh TRINCA [ROUNDS] [DOCUMENTS]
set -euo pipefail
trinca=$1
rounds=${2:-50}
documents=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, how to reach it from the main menu, how to open it there, how to leave it, where that leads
screens=(
  "PDF_Ficha|call OpcionFichas|row opciones 16|call Cerrar|BusquedaFichas"
  "PDF_AvisoLegal||call OpcionAvisoLegalQuesno|call Cerrar|MenuPrincipal"
  "PDF_GuiaQuesna||call OpcionGuia|call Cerrar|MenuPrincipal"
  "PDF_Bloqueo|call OpcionCalculo|call AbrirPantallaBloqueo|call CerrarAmarres|SeleccionAmarres"
)
status=0
for entry in "${screens[@]}"; do
  IFS='|' read -r name reach open leave back <<<"$entry"
  script=$work/$name.script
  expected=$work/$name.expected
  {
    echo "call AbrirMenuPrincipal"
    [ -n "$reach" ] && echo "$reach"
    for ((i = 0; i < rounds; i++)); do
      echo "$open"
      echo "screen"
      echo "$leave"
      echo "screen"
    done
  } >"$script"
  for ((i = 0; i < rounds; i++)); do printf '%s\n%s\n' "$name" "$back"; done >"$expected"
  args=(--script "$script" --data "$work/data-$name")
  [ -n "$documents" ] && args+=(--documents "$documents")
  set +e
  "$trinca" "${args[@]}" >"$work/$name.out" 2>"$work/$name.err"
  rc=$?
  set -e
  if [ $rc -ne 0 ]; then
    echo "$name: exit status $rc after $(wc -l <"$work/$name.out") lines" >&2
    tail -n 20 "$work/$name.err" >&2
    status=1
  elif ! cmp -s "$expected" "$work/$name.out"; then
    echo "$name: unexpected screens" >&2
    diff "$expected" "$work/$name.out" | head -n 10 >&2
    status=1
  else
    echo "$name: left $rounds times"
  fi
done
exit $status
