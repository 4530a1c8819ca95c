#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine:
#   scripts/toytrails.sh play   install what is missing, build, start the game
#   scripts/toytrails.sh test   install what is missing, build, run every test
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
    build asan
    ctest --preset asan
    build ci
    ctest --preset ci
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
