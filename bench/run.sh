#!/usr/bin/env bash
# Runs every benchmark and prints its figures. Needs a built tree (bash tools/setup.sh test, or
# cmake --build build). Usage: bash bench/run.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
source "$root/tests/e2e/pulse.sh"
source "$root/tests/e2e/xvfb.sh"
trap 'stop_pulse; stop_xvfb' EXIT
start_pulse
start_xvfb
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] || continue
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
