#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it as a user would get it: packed
# twice it is the same bytes, its programs hold no path of the trees they were built from, the
# metadata passes its validators, and the programs unpacked from it (not the build folder's)
# calculate and run a script with the images, documents and PDF viewer the package ships, and
# with nothing of the build folder's when the package's own viewer is missing.
#   check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
for tool in cpack dpkg-deb dpkg-shlibdeps appstreamcli desktop-file-validate groff strings readelf; do
  command -v "$tool" >/dev/null || { echo "falta $tool (scripts/install-deps.sh lo instala)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/trinca-paquete-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FALLO: $*" >&2; exit 1; }

echo "== cpack -G DEB"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack no dejó ningún .deb"
expected_name="trinca_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected_name" ] || fail "$(basename "$deb") en vez de $expected_name"
echo "$(basename "$deb")"
dpkg-deb -I "$deb"

# A second pack of the same build, at another time and into another folder, is the same bytes.
echo "== cpack -G DEB, otra vez"
sleep 1
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out2" >"$work/cpack2.log" 2>&1 \
  || { cat "$work/cpack2.log" >&2; fail "cpack (la segunda vez)"; }
cmp "$deb" "$work/out2/$(basename "$deb")" || fail "dos paquetes de la misma compilación difieren"
echo "dos veces los mismos bytes: $(sha256sum <"$deb" | cut -d' ' -f1)"
rm -rf "$work/out2"

echo "== dpkg-deb -x"
mkdir "$work/raiz"
root=$(cd "$work/raiz" && pwd -P)
dpkg-deb -x "$deb" "$root"
(cd "$root" && find . -type f -not -path './usr/share/trinca/*' | sort)
echo "$(find "$root/usr/share/trinca" -type f | wc -l) ficheros en usr/share/trinca"

# Every program and library finds what it needs relative to itself: no path of the source or
# build tree in its bytes, and no search path other than one from its own folder.
echo "== rutas de compilación"
elves=0
while IFS= read -r -d '' file; do
  [ "$(head -c4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  elves=$((elves + 1))
  for tree in "$source_dir" "$build" "$(cd "$source_dir" && pwd -P)" "$(cd "$build" && pwd -P)"; do
    if strings -a "$file" | grep -qF "$tree"; then
      fail "${file#"$root"} contiene $tree: $(strings -a "$file" | grep -F "$tree" | head -n 3)"
    fi
  done
  while read -r path; do
    [[ "$path" == '$ORIGIN'* ]] || fail "${file#"$root"} busca bibliotecas en $path"
  done < <(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p' | tr ':' '\n')
done < <(find "$root" -type f -print0)
[ "$elves" -ge 2 ] || fail "solo $elves ficheros ELF en el paquete"
echo "$elves ficheros ELF sin rutas del árbol de fuentes ni de compilación"

version=$("$root/usr/bin/trinca-cli" --version)
[ "$version" = "Trinca $(dpkg-deb -f "$deb" Version)" ] || fail "trinca-cli --version: $version"

# The desktop's metadata comes with the application that has a window.
if [ -x "$root/usr/bin/trinca" ]; then
  echo "== appstreamcli validate --no-net"
  metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
  appstreamcli validate --no-net "${metainfo[@]}"
  # The whole tree too: the metainfo's desktop entry must be where it says.
  appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 \
    || { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree"; }
  echo "== desktop-file-validate"
  desktop=("$root"/usr/share/applications/*.desktop)
  desktop-file-validate "${desktop[@]}" && echo "${desktop[*]##*/}: sin avisos"
  for key in Name Comment Keywords; do
    grep -q "^$key=" "${desktop[@]}" || fail "la entrada de escritorio no tiene $key"
  done
  icon=$(sed -n 's/^Icon=//p' "${desktop[@]}")
  [ -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "falta el icono SVG"
  for size in 48 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -s "$png" ] || fail "falta el icono de $size"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$w $h" = "$size $size" ] || fail "el icono de $size mide $w × $h"
  done
fi
# Each program's page reads without groff warnings and names every option its help names.
for program in trinca-cli trinca; do
  [ -x "$root/usr/bin/$program" ] || continue
  echo "== man $program"
  page="$root/usr/share/man/man1/$program.1.gz"
  [ -s "$page" ] || fail "falta la página de manual de $program"
  warnings=$(zcat "$page" | groff -K utf8 -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff, $program.1: $warnings"
  text=$(zcat "$page")
  for option in $("$root/usr/bin/$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qF -- "${option//-/\\-}" <<<"$text" || fail "la página de $program no trae $option"
  done
  echo "$program.1.gz: sin avisos de groff, con todas las opciones de --help"
done

echo "== trinca-cli calcular ASED (desempaquetado)"
out=$("$root/usr/bin/trinca-cli" calcular ASED)
echo "$out"
[ "$out" = "Resultado: 2 amarres" ] || fail "trinca-cli calcular ASED"

# One script through both unpacked programs, with no documents folder given: they must print
# the expected output and say they read the folders under the unpacked prefix.
run() {
  local name=$1
  shift
  mkdir -p "$work/datos-$name"
  local rc=0
  "$@" --data "$work/datos-$name" --verbose >"$work/$name.out" 2>"$work/$name.err" || rc=$?
  [ "$rc" -eq 0 ] || { cat "$work/$name.err" >&2; fail "$name: estado $rc"; }
  diff -u "$here/tests/shipped.expected" "$work/$name.out" || fail "$name: salida distinta"
  grep -qxF "Carpeta de documentos: $root/usr/share/trinca/documentos" "$work/$name.err" \
    || fail "$name no lee los documentos del paquete: $(grep '^Carpeta' "$work/$name.err")"
}
echo "== trinca-cli script (desempaquetado)"
run cli "$root/usr/bin/trinca-cli" script "$here/tests/shipped.script"
grep '^Carpeta' "$work/cli.err"
if [ -x "$root/usr/bin/trinca" ]; then
  echo "== trinca --script (desempaquetado, offscreen)"
  QT_QPA_PLATFORM=offscreen run gui "$root/usr/bin/trinca" --script "$here/tests/shipped.script"
  grep -qxF "Carpeta de imágenes: $root/usr/share/trinca/imagenes" "$work/gui.err" \
    || fail "trinca no lee las imágenes del paquete: $(grep '^Carpeta' "$work/gui.err")"
  grep '^Carpeta' "$work/gui.err"
  ! grep -F "visor de PDF" "$work/gui.err" || fail "trinca no carga el visor de PDF del paquete"
  ! grep -F "imágenes SVG" "$work/gui.err" || fail "trinca no carga la biblioteca de imágenes SVG del paquete"
  # Without the package's viewer, the program says so and shows the screen without it; it never
  # loads another copy (the build folder's one is still there).
  echo "== trinca --script sin el visor de PDF del paquete"
  module=$(find "$root/usr/lib" -name 'libtrinca_pdf.so')
  [ -n "$module" ] || fail "el paquete no trae libtrinca_pdf.so"
  rm "$module"
  QT_QPA_PLATFORM=offscreen run gui-sin-visor "$root/usr/bin/trinca" --script "$here/tests/shipped.script"
  grep -F "no se puede cargar el visor de PDF (no está instalado en $module)" "$work/gui-sin-visor.err" \
    || fail "sin su visor, trinca no lo dice: $(grep -i pdf "$work/gui-sin-visor.err")"
fi
cat "$work/cli.out"
echo "paquete correcto: $(basename "$deb")"
