#!/usr/bin/env bash
# Real recordings of the default content pack come out of the program's own sound output: a
# sample of words, letters, sentences, questions, prompts and effects is played on a PulseAudio
# null sink and the sink's monitor is recorded. For each, the output must report starting that
# very file (not the alert), and the monitor must carry its sound. (The probe ends 1.5 s after it
# asks for the sound, and the first sound of a process reaches the sink late, so only the start of
# a long recording is heard; the recordings are kept as artefacts.)
# Usage: recordings_on_null_sink.sh <contentgen> <sound_probe> <repository> <program folder> <artefacts>
set -euo pipefail
contentgen=$1
probe=$2
source_dir=$3
program_dir=$4
out=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/pulse.sh"
mkdir -p "$out"
trap 'stop_pulse' EXIT

# The pack beside the built program; the builder makes only what is missing or out of date.
"$contentgen" --out "$program_dir" --source "$source_dir" --only sounds
sounds="$program_dir/Sounds"

start_pulse
export QT_QPA_PLATFORM=offscreen

# Seconds of sound in a WAV file: the span from the first to the last sample above 2 %.
loud_seconds() {
  sox "$1" -n silence 1 0.001 2% reverse silence 1 0.001 2% reverse stat 2>&1 | awk '/^Length/ {print $3}'
}

passed=0 failed=0
check() {
  if eval "$2"; then echo "ok: $1"; passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi
}

# Names as the program asks for them; the last in another case, as the program may. (Sounds much
# shorter than half a second, such as the 50 ms click, do not show on the null sink's monitor at
# all, whoever plays them: paplay's are lost the same way.)
names=(
  'House\House106.wav'
  'Alphabet\Alphabet87.wav'
  'FoodAndDrink\FoodAndDrink126a.wav'
  'House\House200.wav'
  'Family\Family320.wav'
  'gen001.wav'
  'gen201.wav'
  'Seasons\Seasons007.wav'
  'Uhu.wav'
  'house\HOUSE306.WAV'
)
for name in "${names[@]}"; do
  file="$sounds/$(echo "$name" | tr '\\' '/')"
  # The file as it lies on disk (the names are matched without regard to case).
  real=$(find "$sounds" -ipath "$file" | head -n 1)
  tag=$(echo "$name" | tr '\\/' '__')
  parec -d null.monitor --raw --format=s16le --channels=1 --rate=22050 --latency-msec=20 > "$out/$tag.raw" &
  rec=$!
  sleep 0.3
  "$probe" "$sounds" "$name" > "$out/$tag.log" 2>&1
  sleep 0.3
  kill -INT $rec; wait $rec 2>/dev/null || true
  sox -t raw -r 22050 -e signed -b 16 -c 1 "$out/$tag.raw" "$out/$tag.wav"
  rm -f "$out/$tag.raw"
  check "$name: the output starts the file itself" 'grep -qxF "started $real" "$out/$tag.log"'
  peak=$(sox "$out/$tag.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
  heard=$(loud_seconds "$out/$tag.wav" || echo 0)
  check "$name: sound on the sink (peak ${peak:-0}, ${heard:-0} s)" \
    "awk -v p=${peak:-0} -v h=${heard:-0} 'BEGIN { exit !(p > 0.05 && h > 0.005) }'"
done

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
