#!/usr/bin/env bash
# The work record printed by the real program through CUPS: a private scheduler whose default
# printer is a cups-pdf queue, a topic visited, "Bulletin", the pupil's name typed and the
# platform's print dialog confirmed with Enter, all by X events on a virtual display; the PDF
# that cups-pdf writes is read back with pdftotext. Needs root (the cups-pdf backend runs only
# as root): skipped otherwise.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/real_program.sh"
needs_root "printing through CUPS"
source "$(dirname "$0")/cups.sh"
source "$(dirname "$0")/work_record.sh"
prepare_run
cups_dir=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; stop_cups; stop_xvfb; rm -rf "$XDG_RUNTIME_DIR" "$cups_dir"' EXIT
start_cups "$cups_dir"
add_pdf_queue PDF
check "the cups-pdf queue is the default printer" 'lpstat -d | grep -q "destination: PDF$"'
pdfs=$(cups_pdf_folder "$(id -un)")
pdfs_existed=0
[ -d "$pdfs" ] && pdfs_existed=1
touch "$cups_dir/before-printing"

open_print_dialog printing.log "ana lopez"
shot print-dialog
key_in "$dialog" Return  # "Print", the dialog's default button
messages=$(wait_dialog $messages_size 15 || true)
check "after printing the program asks whether a new user starts" '[ -n "$messages" ]'
shot new-user
[ -n "$messages" ] && no_in "$messages"

# The job goes through the queue's filters to cups-pdf, which writes the file.
pdf=""
for _ in $(seq 300); do
  pdf=$(find "$pdfs" -maxdepth 1 -name '*.pdf' -newer "$cups_dir/before-printing" 2>/dev/null | head -n 1)
  [ -n "$pdf" ] && [ -z "$(lpstat -o PDF 2>/dev/null)" ] && break
  sleep 0.1
done
check "the job was printed by the PDF queue" 'lpstat -W completed -o PDF | grep -q "^PDF-"'
check "cups-pdf wrote the record" '[ -n "$pdf" ] && [ -s "$pdf" ]'
if [ -n "$pdf" ]; then
  cp "$pdf" "$out/work-record.pdf"
  rm -f "$pdf"
fi
[ "$pdfs_existed" = 1 ] || rmdir "$pdfs" 2>/dev/null || true
pdftotext -layout "$out/work-record.pdf" "$out/work-record.txt" 2>/dev/null || true
cat "$out/work-record.txt" 2>/dev/null || true
has_line() { grep -Eq "^ *$1 *\$" "$out/work-record.txt"; }
check "the record has its title" 'has_line "\"Parlavista\" Work Record"'
check "the record has the date" 'has_line "Date: .+"'
check "the record names the pupil, each word with a capital" 'has_line "Name: Ana Lopez"'
check "the record lists the kitchen" 'has_line "Page Title: La cuisine"'
check "the record lists no other topic" '[ "$(grep -c "Page Title:" "$out/work-record.txt")" = 1 ]'

# The record is printed, so leaving asks nothing.
sleep 0.5
sortir
check "Sortir ends the program without a prompt" 'wait_exit 10 && [ "$status" = 0 ]'
cp "$cups_dir/log/error_log" "$out/cups-error_log" 2>/dev/null || true

report
