#!/usr/bin/env bash
# The content builder's progress: on a terminal it shows "[count/total] topic" on one line,
# rewritten in place and cleared before its summary; in a pipe, or on a terminal with CI set, it
# prints its summary alone. The builder runs on a copy of the built pack, so the pictures are all
# up to date and only the recordings of one topic, deleted here, are made again.
#   progress_on_terminal.sh CONTENTGEN SOURCE_DIR PACK_DIR OUT_DIR
set -euo pipefail
contentgen=$1
source_dir=$2
pack=$3
out=$4
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
check() {
  if eval "$2"; then echo "ok: $1"; passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi
}

# The builder's only lines are then its own (Qt warns when it has no runtime folder).
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$work/program"
cp -a "$pack/Pictures" "$pack/Sounds" "$pack/.contentgen-sounds.tsv" "$work/program/"
build() { echo "$contentgen --out $work/program --source $source_dir --only $1"; }
# Runs the builder on a terminal of its own (script's pseudo-terminal); its raw output in $2.
on_terminal() { env -u CI script -qefc "$(build "$1")" /dev/null < /dev/null > "$out/$2"; }
# Each rewrite of the line on its own line, with the erase sequences taken out.
rewrites() { tr '\r' '\n' < "$out/$1" | sed 's/\x1b\[K//g' | grep -v '^$' || true; }

on_terminal pictures pictures-terminal.raw
rewrites pictures-terminal.raw > "$out/pictures-terminal.txt"
progress=$(grep -E '^contentgen: pictures \[[0-9]+/[0-9]+\] ' "$out/pictures-terminal.txt" || true)
steps=$(sed -n 's/^contentgen: pictures: [0-9]* of \([0-9]*\) steps rebuilt.*/\1/p' "$out/pictures-terminal.txt")
check "the summary gives the number of steps" '[ -n "$steps" ] && [ "$steps" -ge 38 ]'
check "the first step shown is the first topic" '[ "$(head -n 1 <<< "$progress")" = "contentgen: pictures [1/$steps] Bathroom" ]'
check "every step is counted once, in order, up to the last" \
  '[ "$(sed -E "s/.*\[([0-9]+)\/.*/\1/" <<< "$progress" | tr "\n" " ")" = "$(seq -s " " 1 "$steps") " ]'
check "the last step is the Polish hints" '[ "$(tail -n 1 <<< "$progress")" = "contentgen: pictures [$steps/$steps] Polish" ]'
check "the progress stays on one line, ended by the summary" '[ "$(wc -l < "$out/pictures-terminal.raw")" = 1 ]'
check "the progress is cleared before the summary" \
  'grep -qP "Polish\r\x1b\[Kcontentgen: pictures: 0 of $steps steps rebuilt" "$out/pictures-terminal.raw"'
# Only the summary: one line, and nothing before it on the line.
summary_alone() { [ "$(wc -l < "$out/$1")" = 1 ] && grep -q "^contentgen: pictures: 0 of $steps steps rebuilt" "$out/$1"; }
CI=true script -qefc "$(build pictures)" /dev/null < /dev/null > "$out/pictures-ci.raw"
check "with CI set the terminal gets the summary alone" 'summary_alone pictures-ci.raw'
env -u CI $(build pictures) > "$out/pictures-pipe.txt" 2>&1
check "in a pipe the builder prints its summary alone" 'summary_alone pictures-pipe.txt'

# The recordings: one topic's speech made again shows that topic's count and name, then the
# shared effects, music and song.
rm -f "$work/program/Sounds/School/"*.wav
on_terminal sounds sounds-terminal.raw
rewrites sounds-terminal.raw > "$out/sounds-terminal.txt"
cat "$out/sounds-terminal.txt"
check "the speech of the classroom shows as its topic, counted among all" 'grep -qx "contentgen: sounds \[12/37\] School" "$out/sounds-terminal.txt"'
check "no other topic's speech is shown" '[ "$(grep -c "^contentgen: sounds \[[0-9]*/37\] " "$out/sounds-terminal.txt")" = 2 ]'
check "then the effects, music and song" 'grep -qx "contentgen: sounds \[37/37\] effects, music and song" "$out/sounds-terminal.txt"'
check "the classroom's recordings are made again" '[ -n "$(ls "$work/program/Sounds/School/"*.wav 2>/dev/null)" ] && grep -Eq "sounds: [0-9]+ recordings: [1-9][0-9]* synthesised" "$out/sounds-terminal.txt"'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
