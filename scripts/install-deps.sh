#!/usr/bin/env bash
# Installs the Debian packages that building Trinca needs. Asks apt only for what is missing,
# through sudo when not root.
set -euo pipefail

packages=(build-essential cmake pkg-config libsqlite3-dev libgtest-dev libgmock-dev libutf8proc-dev libfmt-dev libfast-float-dev locales)
# Each part of the build lists what else it needs, one package a line.
for list in "$(dirname "$0")"/packages-*.txt; do
  [ -f "$list" ] || continue
  while read -r p; do
    case "$p" in ''|'#'*) ;; *) packages+=("$p") ;; esac
  done < "$list"
done
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests run once more with decimal commas; that needs the Spanish locale.
if ! locale -a 2>/dev/null | grep -qi '^es_ES.utf8$'; then
  $sudo localedef -i es_ES -f UTF-8 es_ES.UTF-8 || echo "aviso: no se pudo crear es_ES.UTF-8" >&2
fi
