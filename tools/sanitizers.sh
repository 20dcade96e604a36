#!/usr/bin/env bash
# The sanitizer build: the program and its unit tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer (LeakSanitizer on) in their own folder, reading the content pack of
# the normal build instead of making a second one; then the unit tests (CTest label "unit": every
# module's tests, the short random-use run and a short soak included) run under them. Any report
# fails its test; then the long random-use run (bench/random_use.sh), two hundred seeds. Needs the normal build (bash tools/setup.sh test does it); CI runs both.
#   bash tools/sanitizers.sh [normal build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
normal=$(cd "${1:-${PARLAVISTA_BUILD_DIR:-build}}" && pwd)
build=${PARLAVISTA_SANITIZE_BUILD_DIR:-build-sanitize}
if [ ! -d "$normal/program/Pictures" ] || [ ! -d "$normal/program/Sounds" ]; then
  echo "no content pack in $normal/program: build the program first" >&2
  exit 2
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLAVISTA_SANITIZE=ON \
  -DPARLAVISTA_WERROR="${PARLAVISTA_WERROR:-OFF}" -DPARLAVISTA_CONTENT_PACK="$normal/program" >/dev/null
cmake --build "$build" -j"$(nproc)" --target unit_tests
cd "$build"
# A short soak: the open-and-close cycle of every page under LeakSanitizer.
PARLAVISTA_SOAK_ROUNDS=${PARLAVISTA_SOAK_ROUNDS:-3} ctest --output-on-failure -j"$(nproc)" -L unit
cd ..
# The long random-use run under the same sanitizers: two hundred seeds of 500 events each.
PARLAVISTA_BUILD_DIR="$normal" PARLAVISTA_SANITIZE_BUILD_DIR="$build" PARLAVISTA_RANDOM_SEED_EVENTS=500 bash bench/random_use.sh 100000 1000
