#!/usr/bin/env bash
# Measures a new game played to its end by the release autoplay, alone, on a memory-backed
# folder: its wall and CPU time, its fights a second and its peak memory, against the aim of ten
# minutes of wall time. Build the release autoplay first. The figure is a measurement, not a test:
# it always exits 0 once the run has claimed its stage.
# Usage: whole-game.sh [build folder] [seed...]    (build/release and seed 1 by default)
set -euo pipefail
build=$(realpath "${1:-build/release}")
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1)
[ -x "$build/autoplay" ] || { echo "no autoplay in $build: build its target first" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
aim=600
root=/dev/shm
[ -w "$root" ] || root=${TMPDIR:-/tmp}

for seed in "${seeds[@]}"; do
    dir=$(mktemp -d "$root/dreamtrail-whole-game.XXXXXX")
    out="$dir.txt"
    start=$(date +%s.%N)
    /usr/bin/time -f "%U %S %M" -o "$dir.time" "$build/autoplay" --data-dir "$dir" --stage 170 \
        --seed "$seed" >"$out"
    end=$(date +%s.%N)
    line=$(grep '^reached stage 170:' "$out") || { echo "seed $seed did not reach stage 170" >&2; exit 1; }
    fights=$(sed -n 's/^reached stage 170: \([0-9]*\) fights.*/\1/p' "$out")
    read -r user system rss <"$dir.time"
    awk -v s="$seed" -v w0="$start" -v w1="$end" -v u="$user" -v y="$system" -v f="$fights" \
        -v m="$rss" -v aim="$aim" 'BEGIN {
            w = w1 - w0
            printf "seed %s: %.0f s wall (aim %d s: %s), %.0f s CPU, %d fights, %.1f fights a second, %.0f MiB peak\n",
                s, w, aim, (w <= aim ? "met" : "MISSED"), u + y, f, f / w, m / 1024 }'
    echo "  $line"
    rm -rf "$dir" "$dir.time" "$out"
done
