#!/usr/bin/env bash
# Fails when a source file includes a header of a folder above its own layer, or of another
# folder on the same layer. The layers, lowest first; a folder may include its own headers and
# those of any lower layer:
#   platform  <  base  <  ui  <  calculators  <  report documents help  <  app  <  cli gui web
# tools/* sit above all of them; web/ is the browser front end.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

layer() {
    case $1 in
    platform) echo 0 ;;
    base) echo 1 ;;
    ui) echo 2 ;;
    calculators) echo 3 ;;
    report | documents | help) echo 4 ;;
    app) echo 5 ;;
    cli | gui | web) echo 6 ;;
    tools) echo 7 ;;
    *) echo -1 ;;
    esac
}

status=0
while IFS= read -r file; do
    case $file in
    src/*/*) from=${file#src/}; from=${from%%/*} ;;
    tools/*) from=tools ;;
    web/*) from=web ;;
    *) continue ;;
    esac
    from_layer=$(layer "$from")
    if [[ $from_layer -lt 0 ]]; then
        echo "$file: the folder $from has no layer in scripts/check-layers.sh"
        status=1
        continue
    fi
    while IFS= read -r line; do
        number=${line%%:*}
        target=${line#*\"}
        target=${target%%/*}
        [[ $target == "$from" ]] && continue
        target_layer=$(layer "$target")
        [[ $target_layer -lt 0 ]] && continue # a header beside the file, or a library's
        if [[ $target_layer -ge $from_layer ]]; then
            echo "$file:$number: $from may not include $target (${line#*#include })"
            status=1
        fi
    done < <(grep -n '^#include "[A-Za-z_]*/' "$file" || true)
done < <(find src tools web -name '*.h' -o -name '*.cpp' 2>/dev/null | grep -v /node_modules/ | sort)
exit $status
