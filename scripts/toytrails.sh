#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/toytrails.sh play   install what is missing, build, start the game
#   scripts/toytrails.sh test   install what is missing, build, run every test (each fuzz
#                               harness briefly)
#   scripts/toytrails.sh fuzz [SECONDS]
#                               fuzz every harness for its share of SECONDS (600), three
#                               at a time, past any crash; new inputs and crashes go to
#                               build/fuzz/long
#   scripts/toytrails.sh package
#                               install what is missing, build the release preset and
#                               write its Debian package build/release/toytrails_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

install_missing() {
  local wanted=() missing=()
  mapfile -t wanted < <(grep -v -E '^\s*(#|$)' scripts/packages.txt)
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# Every program the scripts and tests run, once the packages are in: a missing one is named
# here rather than failing deep inside a test.
check_programs() {
  local program missing=()
  while read -r program; do
    command -v "$program" >/dev/null || missing+=("$program")
  done < <(grep -v -E '^\s*(#|$)' scripts/programs.txt)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "missing programs: ${missing[*]} (list their packages in scripts/packages.txt)" >&2
    exit 1
  fi
}

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
}

case "${1:-}" in
  play)
    install_missing
    build release
    shift
    exec ./build/release/toytrails "$@"
    ;;
  test)
    install_missing
    check_programs
    build asan
    ctest --preset asan
    build ci
    ctest --preset ci
    build fuzz
    ctest --preset fuzz
    ;;
  fuzz)
    install_missing
    build fuzz
    total="${2:-600}"
    [[ "$total" =~ ^[0-9]+$ ]] || { echo "usage: $0 fuzz [SECONDS]" >&2; exit 2; }
    harnesses=(build/fuzz/fuzz/fuzz_*)
    share=$((total / ${#harnesses[@]}))
    [ "$share" -gt 0 ] || share=1
    echo "${#harnesses[@]} harnesses, ${share} s each, three at a time"
    failed=0 running=0
    for binary in "${harnesses[@]}"; do
      name="${binary##*/fuzz_}"
      # Each harness keeps going past a crash, so one run shows every input that fails.
      fuzz/run.sh "$binary" "$name" "$share" build/fuzz/long \
        -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 &
      running=$((running + 1))
      if [ "$running" -ge 3 ]; then
        wait -n || failed=1
        running=$((running - 1))
      fi
    done
    while [ "$running" -gt 0 ]; do
      wait -n || failed=1
      running=$((running - 1))
    done
    exit "$failed"
    ;;
  package)
    install_missing
    build release
    cpack --config build/release/CPackConfig.cmake -B build/release
    ;;
  *)
    echo "usage: $0 play|test|fuzz [SECONDS]|package" >&2
    exit 2
    ;;
esac
