#!/usr/bin/env bash
# Fails when a C++ file is not formatted by .clang-format or a layout has qmllint warnings.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t sources < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
if [ ${#sources[@]} -gt 0 ]; then
    clang-format --dry-run --Werror "${sources[@]}"
fi
mapfile -t layouts < <(git ls-files -co --exclude-standard -- '*.qml')
if [ ${#layouts[@]} -gt 0 ]; then
    qmllint=/usr/lib/qt6/bin/qmllint
    "$qmllint" -I src/engine/ui "${layouts[@]}"
fi
echo "style: clean"
