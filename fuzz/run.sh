#!/usr/bin/env bash
# Runs one harness: replays its seeds (fuzz/corpus/NAME) and kept crash inputs
# (fuzz/regressions/NAME), then fuzzes for SECONDS. New inputs go to WORK/corpus/NAME and
# crashing ones to WORK/crashes/NAME; the last line says how far it got.
#   fuzz/run.sh BINARY NAME SECONDS WORK [libFuzzer options...]
set -euo pipefail
binary=$1 name=$2 seconds=$3 work=$4
shift 4
here="$(cd "$(dirname "$0")" && pwd)"
corpus="$work/corpus/$name" crashes="$work/crashes/$name" log="$work/$name.log"
rm -rf "$corpus"
mkdir -p "$corpus" "$crashes"
dirs=("$corpus" "$here/corpus/$name")
[ -d "$here/regressions/$name" ] && dirs+=("$here/regressions/$name")
options=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$crashes/")
[ -f "$here/dicts/$name.dict" ] && options+=(-dict="$here/dicts/$name.dict")
status=0
"$binary" "${options[@]}" "$@" "${dirs[@]}" >"$log" 2>&1 || status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
features=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
echo "$name: ${runs:-0} runs in ${seconds} s, coverage ${cov:-?} edges, ${features:-?} features"
if [ "$status" -ne 0 ]; then
  echo "$name: failed (exit $status); the input is in $crashes, the run's output in $log:"
  tail -n 60 "$log"
fi
exit "$status"
