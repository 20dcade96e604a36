#!/usr/bin/env bash
# The work record in the real program on a machine with no printer (no print scheduler to ask),
# driven by X events on a virtual display. The platform's print dialog still comes up and offers
# to print into a PDF file. Cancelling it prints nothing: no "New user?", and leaving the program
# still offers the record. Taking that offer and confirming the dialog writes the record into the
# file the dialog proposes, and the program ends.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/real_program.sh"
source "$(dirname "$0")/work_record.sh"
prepare_run
# No scheduler listens there, so the print system has no printer at all.
export CUPS_SERVER="$XDG_RUNTIME_DIR/no-scheduler/cups.sock"
# The dialog proposes a file in the working folder when it is in the home folder.
export HOME="$XDG_RUNTIME_DIR/home"
mkdir -p "$HOME"
cd "$HOME"

open_print_dialog no-printer.log "max"
shot print-dialog-no-printer
key_in "$dialog" Escape
check "Escape closes the print dialog" 'sleep 1; [ -z "$(xdotool search --onlyvisible --name "^Print\$" 2>/dev/null)" ]'
check "a cancelled record asks no New user?" '! wait_dialog $messages_size 2 >/dev/null'
check "nothing was printed" '[ -z "$(find "$HOME" -name "*.pdf")" ]'
check "the program goes on" 'kill -0 "$pid" && [ -n "$(xdotool search --onlyvisible --name "^Parlavista\$")" ]'

# Leaving offers the record, which was not printed.
sortir
messages=$(wait_dialog $messages_size 5 || true)
check "Sortir offers the record" '[ -n "$messages" ]'
shot exit-prompt
[ -n "$messages" ] && yes_in "$messages"
name_box=$(wait_dialog $name_size 5 || true)
check "Oui asks for the name" '[ -n "$name_box" ]'
[ -n "$name_box" ] && give_name "$name_box" "eva"
dialog=$(wait_print_dialog 15 || true)
check "the print dialog comes up again" '[ -n "$dialog" ]'
sleep 1
[ -n "$dialog" ] && key_in "$dialog" Return
check "the program ends once the record is printed" 'wait_exit 15 && [ "$status" = 0 ]'
pdf="$HOME/print.pdf"
check "the record went into the file the dialog proposed, print.pdf in the working folder" '[ -s "$pdf" ]'
if [ -s "$pdf" ]; then
  cp "$pdf" "$out/work-record-to-file.pdf"
  pdftotext -layout "$pdf" "$out/work-record-to-file.txt" 2>/dev/null || true
fi
check "the file holds the record of Eva" 'grep -Eq "^ *Name: Eva *\$" "$out/work-record-to-file.txt"'
check "the file lists the kitchen" 'grep -Eq "^ *Page Title: La cuisine *\$" "$out/work-record-to-file.txt"'

report
