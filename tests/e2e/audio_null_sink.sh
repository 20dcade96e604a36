#!/usr/bin/env bash
# Real sound: a WAV played through the program's output reaches the sink, and so do an Ogg Vorbis
# and an MP3 recording under a word's stem, in place of its WAV name; a missing, an empty, a
# corrupt and a truncated file each give the audible alert there and nothing else, and the sound
# after a truncated one plays (the output never hangs on a damaged file); a long sound is heard
# to its end; a stop silences at once;
# with no audio server at all the same sounds neither hang nor crash the output; and a server that
# comes back, or comes after the program, is found again by the next sound.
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
sox -n -r 22050 -b 16 -c 1 "$sounds/Music.wav" synth 3 sine 330 vol 0.5
# A teacher's phone recordings: Ogg Vorbis and MP3, named by the word's stem.
sox -n -r 22050 -c 1 "$sounds/House/House107.ogg" synth 0.8 sine 550 vol 0.5
sox -n -r 22050 -c 1 "$sounds/House/House108.mp3" synth 0.8 sine 660 vol 0.5
: > "$sounds/Empty.wav"
head -c 3000 /dev/urandom > "$sounds/Corrupt.wav"
# A recording cut in half: its header is intact and still promises all the samples.
sox -n -r 22050 -b 16 -c 1 "$work/whole.wav" synth 0.7 sine 440 vol 0.5
head -c $(( $(stat -c %s "$work/whole.wav") / 2 )) "$work/whole.wav" > "$sounds/House/House100.wav"

# Records the sink while the probe plays the given names (the probe is given 20 s, far more than
# it needs); prints the peak amplitude.
record() {
  local name=$1; shift
  parec -d null.monitor --raw --format=s16le --channels=1 --rate=22050 --latency-msec=20 > "$out/$name.raw" &
  local rec=$!
  sleep 0.3
  timeout -s KILL 20 "$probe" "$sounds" "$@" > "$out/$name.log" 2>&1 || echo "exit $?" >> "$out/$name.log"
  sleep 0.3
  kill -INT $rec; wait $rec 2>/dev/null || true
  sox -t raw -r 22050 -e signed -b 16 -c 1 "$out/$name.raw" "$out/$name.wav"
  sox "$out/$name.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'
}
# The rough frequency of a recording (sox's estimate), in Hz.
frequency() { sox "$out/$1.wav" -n stat 2>&1 | awk '/Rough   frequency/ {print $3}'; }
# Seconds from the first to the last loud sample of a recording.
loud_span() {
  python3 - "$out/$1.raw" <<'PY'
import array, sys
s = array.array('h', open(sys.argv[1], 'rb').read())
loud = [i for i, v in enumerate(s) if abs(v) > 1000]
print('%.2f' % ((loud[-1] - loud[0]) / 22050 if loud else 0))
PY
}

passed=0 failed=0
check() {
  if eval "$2"; then echo "ok: $1"; passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi
}
loud() { awk -v r="$1" 'BEGIN { exit !(r > 0.05) }'; }
finished() { grep -qx done "$out/$1.log"; }

peak=$(record played 'house\HOUSE106.WAV')
check "a real recording is heard (peak $peak)" 'loud "$peak"'
check "the output reports it playing" 'grep -q "started .*House106.wav" "$out/played.log"'
for stand_in in "House107 ogg 550" "House108 mp3 660"; do
  read -r stem kind tone <<< "$stand_in"
  peak=$(record "$kind" "House\\$stem.wav")
  hz=$(frequency "$kind")
  check "an $kind recording under the word's stem is heard (peak $peak, $hz Hz)" \
    'loud "$peak" && grep -q "started .*$stem.$kind" "$out/$kind.log" && awk -v f="$hz" -v w="$tone" "BEGIN { exit !(f > w * 0.9 && f < w * 1.1) }"'
done
peak=$(record missing 'House\House999.wav')
check "a missing file gives the alert (peak $peak)" 'loud "$peak" && grep -qx "started alert" "$out/missing.log"'
peak=$(record empty 'Empty.wav')
check "an empty file gives the alert (peak $peak)" 'loud "$peak" && grep -qx "started alert" "$out/empty.log"'
peak=$(record corrupt 'Corrupt.wav')
check "a corrupt file gives the alert (peak $peak)" 'loud "$peak" && grep -qx "started alert" "$out/corrupt.log"'

peak=$(record truncated 'House\House100.wav')
alert_hz=$(frequency missing) truncated_hz=$(frequency truncated)
check "a truncated file gives the alert (peak $peak)" 'loud "$peak" && grep -qx "started alert" "$out/truncated.log"'
check "and nothing of its own samples ($truncated_hz Hz against the alert's $alert_hz Hz)" \
  'awk -v a="$alert_hz" -v t="$truncated_hz" "BEGIN { exit !(t > a * 0.9 && t < a * 1.1) }"'
peak=$(record after_truncated 'House\House100.wav' 'House\House106.wav')
check "the sound after a truncated one plays, and the output goes on" \
  'finished after_truncated && grep -q "started .*House106.wav" "$out/after_truncated.log"'

# A long sound is written a second ahead and topped up as it plays: all of it is heard.
peak=$(record long 'Music.wav' - -)
span=$(loud_span long)
check "the music is heard to its end (for $span s of its 3 s)" 'finished long && awk -v s="$span" "BEGIN { exit !(s > 2.9 && s < 3.1) }"'

peak=$(record stopped 'Music.wav' 'Blank.wav')
span=$(loud_span stopped)
check "a stop silences the music at once (heard for $span s of its 3 s)" \
  'finished stopped && awk -v s="$span" "BEGIN { exit !(s > 0.9 && s < 1.5) }"'

# No audio server at all: every kind of sound is asked for, nothing hangs, nothing crashes.
PULSE_SERVER=unix:/nonexistent/pulse timeout -s KILL 20 "$probe" "$sounds" 'House\House100.wav' \
  'House\House106.wav' 'House\House999.wav' 'Music.wav' 'Blank.wav' > "$out/no_server.log" 2>&1 || true
check "with no audio server the output neither hangs nor crashes" 'finished no_server'

# The audio server goes away and comes back, or comes after the program: the next word is heard,
# and no word asked for while there was none is played late. Each case runs the probe with a word
# every 1.2 s, from 0.2 s on, and records the server it finds again.
serve() {
  pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink --load=module-native-protocol-unix \
    --log-target=file:"$XDG_RUNTIME_DIR/pulse-again.log" 2>/dev/null || true
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
# Runs the probe with nine words; `$2` runs 1.5 s in (while the second word plays), the server is
# started 4 s later and recorded until the probe ends. Prints the number of separate sounds heard.
words_around() {
  local name=$1 action=$2
  local words=()
  for _ in $(seq 9); do words+=('House\House106.wav'); done
  timeout -s KILL 30 "$probe" "$sounds" "${words[@]}" > "$out/$name.log" 2>&1 &
  local pid=$!
  sleep 1.5
  eval "$action"
  # Longer than a client that tries its server again once, a few seconds after losing it, waits.
  sleep 4
  serve || echo "no server" >> "$out/$name.log"
  parec -d null.monitor --raw --format=s16le --channels=1 --rate=22050 --latency-msec=20 > "$out/$name.raw" &
  local rec=$!
  wait "$pid" || true
  kill -INT $rec; wait $rec 2>/dev/null || true
  python3 - "$out/$name.raw" <<'PY'
import array, sys
s = array.array('h', open(sys.argv[1], 'rb').read())
loud = [i for i, v in enumerate(s) if abs(v) > 1000]
print(sum(1 for a, b in zip([-22050] + loud, loud) if b - a > 0.3 * 22050))
PY
}
heard=$(words_around server_back 'pulseaudio --kill; kill "$PULSE_KEEPER_PID" 2>/dev/null || true')
check "a word is heard again once the server that died during one is back ($heard sounds)" \
  'finished server_back && [ "$heard" -ge 1 ] && [ "$heard" -le 4 ]'
pulseaudio --kill 2>/dev/null || true
rm -rf "$XDG_RUNTIME_DIR"
XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
heard=$(words_around server_later ':')
check "a program started before the audio server is heard once it runs ($heard sounds)" \
  'finished server_later && [ "$heard" -ge 1 ] && [ "$heard" -le 4 ]'

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
