#!/usr/bin/env bash
# Installs what the 32-bit ARM build needs, cross-builds the armhf preset (program, tests and
# tools) and runs every test under qemu-arm, with no display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/deps.sh armhf
cmake --preset armhf >/dev/null
cmake --build --preset armhf
export QT_QPA_PLATFORM=offscreen
ctest --preset armhf

# The first stage, played through by the autoplay tool on the ARM build.
# AUTOPLAY: this runs once tools/autoplay is part of the project; from then on its program must
# have been built, or the step fails.
if [ -d tools/autoplay ]; then
    play_dir="$(mktemp -d)"
    trap 'rm -rf "$play_dir"' EXIT
    qemu-arm build/armhf/autoplay --data-dir "$play_dir" --stage 1
fi
