#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/dreamtrail "$@"
