#!/usr/bin/env bash
# The real program as a screen reader reads it: on a virtual display, with a private session bus
# and the accessibility bus, the program is started with its accessibility bridge on and
# accessibility_tree.py reads the names of the index, the kitchen page in each mode and every
# dialog on the way, driving the program by AT-SPI actions, X clicks and X keys. The names found
# are kept in accessible-names.tsv.
set -euo pipefail
program=$1
out=$2
here=$(dirname "$0")

source "$here/real_program.sh"
on_private_session_bus "$@"
prepare_run
start_accessibility_bus

start_program program.log
check "the program starts" '[ -n "$splash" ]'
# Debian's own Python, which has the GObject bindings of AT-SPI.
check "the accessibility tree reads as a screen reader reads it" \
  '/usr/bin/python3 "$here/accessibility_tree.py" "$pid" "$out"'
# The yes/no prompt's "Non" ended the program.
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
check "Non at the exit prompt ends the program" '! kill -0 "$pid" 2>/dev/null'
report
