#!/bin/bash
# `verificar` with the exit status it promises: 0 for a recorded PDF and an intact chain, 1 for a
# PDF with one byte changed, 3 for a recorded PDF once an entry is gone from the history, 2 for a
# file that is not there. Arguments: the command that runs trinca-cli (or its twin), and whether
# the history may be edited as an SQLite file ("sqlite") or not.
set -u
cli=("${@:1:$#-1}")
store="${!#}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

print() {
    printf '%s\n' "call AbrirMenuPrincipal" "call OpcionCalculo" "call AbrirPantallaADD" \
        "type InputMasa $1" "call ImpresionADD" | "${cli[@]}" script - --data "$dir/datos" >/dev/null ||
        fail "the print of $1 kg"
    cp "$dir/datos/impresionADD.pdf" "$dir/$1.pdf"
}
print 3000
print 4000
print 5000

out=$("${cli[@]}" verificar "$dir/3000.pdf" --data "$dir/datos"); status=$?
[ $status -eq 0 ] || fail "recorded: status $status"
[ "$out" = "El PDF es el de la entrada 1 del historial (Amarre directo diagonal), sin cambios.
La cadena del historial está intacta (entradas 1 a 3)." ] || fail "recorded: $out"

cp "$dir/3000.pdf" "$dir/changed.pdf"
printf 'x' | dd of="$dir/changed.pdf" bs=1 seek=300 conv=notrunc 2>/dev/null
out=$("${cli[@]}" verificar "$dir/changed.pdf" --data "$dir/datos"); status=$?
[ $status -eq 1 ] || fail "changed byte: status $status"
case "$out" in "El PDF no es ninguno de los que guarda el historial"*) ;; *) fail "changed: $out" ;; esac

"${cli[@]}" verificar "$dir/missing.pdf" --data "$dir/datos" >/dev/null 2>&1; status=$?
[ $status -eq 2 ] || fail "missing file: status $status"
"${cli[@]}" verificar --data "$dir/datos" >/dev/null 2>&1; status=$?
[ $status -eq 2 ] || fail "no file named: status $status"

if [ "$store" = sqlite ]; then
    sqlite3 "$dir/datos/historial.sqlite" \
        "DELETE FROM history_values WHERE entry = 2; DELETE FROM history WHERE id = 2" || fail sqlite3
    out=$("${cli[@]}" verificar "$dir/3000.pdf" --data "$dir/datos"); status=$?
    [ $status -eq 3 ] || fail "removed entry: status $status"
    [ "$(echo "$out" | tail -1)" = "La cadena del historial está rota: falta la entrada 2." ] ||
        fail "removed entry: $out"
fi
echo ok
