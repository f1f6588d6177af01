#!/usr/bin/env bash
# Installs what the 32-bit ARM build needs, cross-builds the armhf preset (program, tests and
# tools) and runs its tests under qemu-arm, with no display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tools/deps.sh armhf
cmake --preset armhf >/dev/null
cmake --build --preset armhf
export QT_QPA_PLATFORM=offscreen
# The random play of the hardening runs takes some six minutes a game at its 3000 steps under the
# emulator; the sanitized runs on the host play the long games, this one the 32-bit arithmetic.
# Emulated, and beside the other lines of the CI, the longest tests take several times their
# native time: each is given up to fifteen minutes instead of five.
DREAMTRAIL_RANDOM_STEPS="${DREAMTRAIL_RANDOM_STEPS:-300}" ctest --preset armhf --timeout 900

# The first stage, played through by the autoplay tool on the ARM build: its own tests start it
# as a child process, which the emulator does not allow, so it runs here directly.
play_dir="$(mktemp -d)"
trap 'rm -rf "$play_dir"' EXIT
qemu-arm build/armhf/autoplay --data-dir "$play_dir" --stage 1
