#!/usr/bin/env bash
# The long random-use run: 100,000 events of seeded random use of the whole program, in virtual
# time, under AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer on), with every
# invariant checked after every event (tests/random). Builds the sanitizer build first
# (tools/sanitizers.sh builds and runs the unit tests too; this only builds the random-use test).
# A failing seed prints itself and the command that replays it.
#   bash bench/random_use.sh [events] [first seed]     (after a normal build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:-100000}
seed=${2:-1000}
normal=$(cd "${PARLAVISTA_BUILD_DIR:-$root/build}" && pwd)
build=${PARLAVISTA_SANITIZE_BUILD_DIR:-$root/build-sanitize}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLAVISTA_SANITIZE=ON \
  -DPARLAVISTA_CONTENT_PACK="$normal/program" >/dev/null
cmake --build "$build" -j"$(nproc)" --target test_random
export QT_QPA_PLATFORM=offscreen PARLAVISTA_TEST=1
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A long run takes longer than QtTest lets one test function run by default.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-86400000}
export PARLAVISTA_RANDOM_EVENTS=$events PARLAVISTA_RANDOM_SEED=$seed PARLAVISTA_RANDOM_SEED_EVENTS=${PARLAVISTA_RANDOM_SEED_EVENTS:-5000}
start=$(date +%s)
"$build/tests/test_random" RandomUseTest::randomUseKeepsEveryInvariant
echo "== random use: $events events from seed $seed under ASan + UBSan in $(( $(date +%s) - start )) s"
