#!/usr/bin/env bash
# Installs the Debian packages listed in packages.txt that are not yet installed;
# `deps.sh armhf` also those of packages-armhf.txt, for the 32-bit ARM build, after
# adding that architecture to dpkg. As root it runs apt-get itself, otherwise through
# sudo; on a system without apt it names what is missing and stops.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lists=("$root/packages.txt")
case "${1:-}" in
    "") ;;
    armhf) lists+=("$root/packages-armhf.txt") ;;
    *)
        echo "usage: $0 [armhf]" >&2
        exit 2
        ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | grep -v '^\s*#' | sed '/^\s*$/d')

missing=()
if command -v dpkg-query >/dev/null 2>&1; then
    for p in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
else
    echo "This is not a Debian system. Install these packages by hand: ${wanted[*]}" >&2
    exit 1
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "Missing packages: ${missing[*]}" >&2
    exit 1
fi
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "Missing packages (run as root to install): ${missing[*]}" >&2
        exit 1
    fi
fi
if [ "${1:-}" = armhf ] && ! dpkg --print-foreign-architectures | grep -qx armhf; then
    "${as_root[@]}" dpkg --add-architecture armhf
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
