# Starts a private PulseAudio server with a null sink for this test (sourced by the tests).
# Sets XDG_RUNTIME_DIR and PULSE_SERVER; stop_pulse ends the server.
#
# An idle null sink renders in blocks of up to 2 s, and a sink that is asked for less goes on with
# its current block first: a sound, or a recording of its monitor, could then begin a second or
# two late. So a reader of the monitor asking for 10 ms stays connected for the whole test, and
# the server counts as started once the sink runs at that latency.
start_pulse() {
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink \
    --load="module-native-protocol-unix" --log-target=file:"$XDG_RUNTIME_DIR/pulse.log" 2>/dev/null || true
  for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! pactl info >/dev/null 2>&1; then
    echo "pulseaudio did not start" >&2
    cat "$XDG_RUNTIME_DIR/pulse.log" >&2 || true
    return 1
  fi
  parec -d null.monitor --raw --latency-msec=10 > /dev/null 2>&1 &
  PULSE_KEEPER_PID=$!
  local usec
  for _ in $(seq 50); do
    usec=$(pactl list sinks 2>/dev/null | awk '/^[[:space:]]+Latency:/ {print $2; exit}')
    [ -n "$usec" ] && [ "$usec" -lt 100000 ] && return 0
    sleep 0.1
  done
  echo "the null sink did not reach a low latency (${usec:-?} usec)" >&2
  return 0
}

stop_pulse() {
  [ -n "${PULSE_KEEPER_PID:-}" ] && kill "$PULSE_KEEPER_PID" 2>/dev/null || true
  pulseaudio --kill 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
