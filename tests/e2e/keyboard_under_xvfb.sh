#!/usr/bin/env bash
# The real program by keyboard alone, as a pupil who cannot use a mouse: on a virtual display, with
# a private session bus and the accessibility bus, keyboard_use.py presses X keys only (no pointer)
# and after each step reads from AT-SPI which object has the focus and what it is called: the
# index, the kitchen page in Words, Quiz, Test and Ecrire, the family and the restaurant, and back.
# Screenshots of the focus frame on the index and on a page are kept.
set -euo pipefail
program=$1
out=$2
here=$(dirname "$0")

# A session bus of this test's own, gone when the test ends.
if [ -z "${PARLAVISTA_PRIVATE_BUS:-}" ]; then
  export PARLAVISTA_PRIVATE_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
fi

source "$here/real_program.sh"
prepare_run
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_launcher=$!
trap 'kill "${pid:-0}" "$bus_launcher" 2>/dev/null || true; stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program keyboard.log
check "the program starts" '[ -n "$splash" ]'
# Debian's own Python, which has the GObject bindings of AT-SPI.
check "the program is used by keyboard alone" '/usr/bin/python3 "$here/keyboard_use.py" "$pid" "$out"'
report
