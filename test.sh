#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test, with no display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/deps.sh
preset="${DREAMTRAIL_TEST_PRESET:-debug}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset"
