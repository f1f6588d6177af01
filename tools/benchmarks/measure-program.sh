#!/usr/bin/env bash
# Measures the real program, off screen, on a copy of the largest save that the benchmarks
# wrote: the share of a core it takes over ten seconds on the still start screen, and its peak
# memory there. Run the benchmarks once first. Usage: measure-program.sh [build folder]
set -euo pipefail
build=$(realpath "${1:-build/release}")
saves="$build/bench-saves"
[ -d "$saves/largest/Player" ] || { echo "no largest save in $saves: run $build/benchmarks first" >&2; exit 1; }
folder="$saves/program"
rm -rf "$folder" && cp -r "$saves/largest" "$folder"
export QT_QPA_PLATFORM=offscreen
ticks=$(getconf CLK_TCK)

# The program's own CPU time (user and system) in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

/usr/bin/time -f "%M" -o "$folder.rss" "$build/dreamtrail" --data-dir "$folder" 2>/dev/null &
timer=$!
sleep 1
pid=$(pgrep -P "$timer" dreamtrail)
# Past the splash, on the start screen with nothing moving.
sleep 4
before=$(cpu_ticks "$pid")
sleep 10
after=$(cpu_ticks "$pid")
kill -TERM "$pid"
wait "$timer" || true
echo "start screen: $(awk -v t="$((after - before))" -v hz="$ticks" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }') % of a core"
echo "peak memory at the start screen: $(tail -n 1 "$folder.rss" | awk '{ printf "%.1f", $1 / 1024 }') MiB"
rm -rf "$folder" "$folder.rss"
