#!/usr/bin/env bash
# Set-up for a fresh Debian 12 machine, then run the program or the whole test suite.
#   bash tools/setup.sh run    install what is missing, build, start the program
#   bash tools/setup.sh test   install what is missing, build, run every test with CTest
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

bash tools/install-deps.sh
# Icon sets, flags and map data for the content-pack builder, pinned by the lock file.
if [ ! -f tools/contentgen/node_modules/.package-lock.json ] || ! cmp -s tools/contentgen/package-lock.json tools/contentgen/node_modules/.lock-installed; then
  npm ci --prefix tools/contentgen --no-audit --no-fund
  cp tools/contentgen/package-lock.json tools/contentgen/node_modules/.lock-installed
fi

build=${PARLAVISTA_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLAVISTA_WERROR="${PARLAVISTA_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"

case "$mode" in
  run)
    exec "$build/program/parlavista"
    ;;
  test)
    # Tests make their own audio server and virtual display where they need one.
    cd "$build"
    ctest --output-on-failure -j"$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
