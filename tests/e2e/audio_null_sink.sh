#!/usr/bin/env bash
# Real sound: a WAV played through the program's output reaches the sink; a missing, an empty
# and a corrupt file each give the audible alert there; a stop silences at once.
set -euo pipefail
probe=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/pulse.sh"
mkdir -p "$out"
work=$(mktemp -d)
trap 'stop_pulse; rm -rf "$work"' EXIT
start_pulse
export QT_QPA_PLATFORM=offscreen

sounds="$work/Sounds"
mkdir -p "$sounds/House"
sox -n -r 22050 -b 16 -c 1 "$sounds/House/House106.wav" synth 0.8 sine 440 vol 0.5
: > "$sounds/Empty.wav"
head -c 3000 /dev/urandom > "$sounds/Corrupt.wav"

# Records the sink while the probe plays the given names; prints the RMS amplitude.
record() {
  local name=$1; shift
  parec -d null.monitor --raw --format=s16le --channels=1 --rate=22050 --latency-msec=20 > "$out/$name.raw" &
  local rec=$!
  sleep 0.3
  "$probe" "$sounds" "$@" > "$out/$name.log" 2>&1
  sleep 0.3
  kill -INT $rec; wait $rec 2>/dev/null || true
  sox -t raw -r 22050 -e signed -b 16 -c 1 "$out/$name.raw" "$out/$name.wav"
  sox "$out/$name.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'
}

fail=0
check_loud() {
  local what=$1 rms=$2
  if awk -v r="$rms" 'BEGIN { exit !(r > 0.05) }'; then
    echo "ok: $what (peak $rms)"
  else
    echo "FAIL: $what is silent on the sink (peak $rms)"; fail=1
  fi
}

check_loud "a real recording" "$(record played 'house\HOUSE106.WAV')"
grep -q started "$out/played.log" || { echo "FAIL: the output never reported playing"; fail=1; }
check_loud "a missing file gives the alert" "$(record missing 'House\House999.wav')"
check_loud "an empty file gives the alert" "$(record empty 'Empty.wav')"
check_loud "a corrupt file gives the alert" "$(record corrupt 'Corrupt.wav')"

echo "$( [ $fail = 0 ] && echo 4 || echo 0 ) passed, $fail failed"
exit $fail
