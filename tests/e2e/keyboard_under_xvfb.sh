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

source "$here/real_program.sh"
on_private_session_bus "$@"
prepare_run
start_accessibility_bus

start_program keyboard.log
check "the program starts" '[ -n "$splash" ]'
# Debian's own Python, which has the GObject bindings of AT-SPI.
check "the program is used by keyboard alone" '/usr/bin/python3 "$here/keyboard_use.py" "$pid" "$out"'
report
