#!/usr/bin/env bash
# Fails when clang-tidy finds anything, under the checks in .clang-tidy, in our own C++ files. It
# reads the debug build's compile_commands.json, building first if there is none (the files that moc
# and rcc generate must exist to be included), and prints how long it took. DREAMTRAIL_TIDY_JOBS
# sets how many files are checked at once.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root="$PWD"
build=build/debug
if [ ! -f "$build/compile_commands.json" ]; then
    cmake --preset debug >/dev/null
    cmake --build --preset debug
fi
jobs="${DREAMTRAIL_TIDY_JOBS:-$(nproc)}"
log="$build/tidy.log"
start=$SECONDS
# Only our own sources and headers: the files that moc and rcc generate under build/ are not ours.
if run-clang-tidy -p "$build" -j "$jobs" -quiet -header-filter="^$root/(src|tools|tests)/" \
    "^$root/(src|tools|tests)/.*\.cpp\$" >"$log" 2>&1; then
    echo "tidy: clean ($((SECONDS - start)) s)"
    exit 0
fi
# Each finding once (a header's findings repeat in every file that includes it), without colours.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E ': (warning|error):' | sort -u || cat "$log"
echo "tidy: findings above, the whole output in $log ($((SECONDS - start)) s)"
exit 1
