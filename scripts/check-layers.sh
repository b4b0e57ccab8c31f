#!/usr/bin/env bash
# The layers of the core are the build's own business: one library a folder of src/, each seeing
# only its own headers and those of the layers below it (src/CMakeLists.txt), so an include that
# points up does not build. This script checks what the native build cannot see:
#   - an include that climbs out of its folder ("../"), which would pass by the layers' include
#     folders;
#   - web/core, built only by the WebAssembly build: it may include the core, never gui or cli;
#   - tools/, above all of the core: never gui, cli or web;
#   - the page (web/site): its modules import only each other, since the site is served alone.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

status=0
fail() {
    echo "$1"
    status=1
}

while IFS= read -r file; do
    while IFS= read -r line; do
        fail "$file:${line%%:*}: an include may not climb out of its folder (${line#*#include })"
    done < <(grep -n '^#include *"\.\./' "$file" || true)
    case $file in
    web/*) banned='gui|cli|tools' ;;
    tools/*) banned='gui|cli|web' ;;
    *) continue ;;
    esac
    while IFS= read -r line; do
        fail "$file:${line%%:*}: ${file%%/*} may not include ${line#*#include }"
    done < <(grep -nE "^#include *\"($banned)/" "$file" || true)
done < <(find src tools web \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) 2>/dev/null |
    grep -v /node_modules/ | sort)

while IFS= read -r file; do
    while IFS= read -r line; do
        fail "$file:${line%%:*}: the page imports only its own modules (${line#*:})"
    done < <(grep -nE "(^import .* from |import\()\"[^\"]*\"" "$file" |
        grep -vE "from \"\./[^/\"]+\"|import\(\"\./[^\"]+\"\)" || true)
done < <(find web/site -name '*.js' 2>/dev/null | sort)
exit $status
