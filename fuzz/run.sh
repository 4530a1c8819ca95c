#!/usr/bin/env bash
# Runs one harness: replays its seeds (fuzz/corpus/NAME) and kept crash inputs
# (fuzz/regressions/NAME), then fuzzes for SECONDS. New inputs go to WORK/corpus/NAME and
# crashing ones to WORK/crashes/NAME; the last lines say how far it got and what crashed.
# Further options go to libFuzzer (-fork=1 -ignore_crashes=1 keeps going past a crash).
#   fuzz/run.sh BINARY NAME SECONDS WORK [libFuzzer options...]
set -euo pipefail
binary=$1 name=$2 seconds=$3 work=$4
shift 4
here="$(cd "$(dirname "$0")" && pwd)"
corpus="$work/corpus/$name" crashes="$work/crashes/$name" log="$work/$name.log"
rm -rf "$corpus" "$crashes"
mkdir -p "$corpus" "$crashes"
dirs=("$corpus" "$here/corpus/$name")
[ -d "$here/regressions/$name" ] && dirs+=("$here/regressions/$name")
options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$crashes/")
[ -f "$here/dicts/$name.dict" ] && options+=(-dict="$here/dicts/$name.dict")
status=0 started=$SECONDS
"$binary" "${options[@]}" "$@" "${dirs[@]}" >"$log" 2>&1 || status=$?
# A single process ends with its statistics; a forking run reports "#RUNS: cov: ..." lines.
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
[ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\): .*/\1/p' "$log" | tail -1)
cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
found=$(find "$crashes" -type f | wc -l)
# Printed in one piece, so harnesses running side by side do not interleave their lines.
report="$name: ${runs:-0} runs in $((SECONDS - started)) s, coverage ${cov:-?} edges, ${features:-?} features, $found crashing inputs"
for input in "$crashes"/*; do
  [ -f "$input" ] || continue
  # What the sanitizer or libFuzzer said about it, replayed alone.
  cause=$("$binary" -timeout=20 -rss_limit_mb=2048 "$input" 2>&1 |
          grep -m1 -E 'runtime error|ERROR: (AddressSanitizer|libFuzzer)|terminate called|what\(\)' || true)
  report+=$'\n'"  $input: ${cause:-no longer crashes}"
done
[ "$found" -eq 0 ] || [ "$status" -ne 0 ] || status=1
[ "$status" -eq 0 ] || report+=$'\n'"$name: failed (exit $status), the run's output is in $log"
echo "$report"
exit "$status"
