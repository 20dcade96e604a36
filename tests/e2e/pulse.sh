# Starts a private PulseAudio server with a null sink for this test (sourced by the tests).
# Sets XDG_RUNTIME_DIR and PULSE_SERVER; stop_pulse ends the server.
start_pulse() {
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink \
    --load="module-native-protocol-unix" --log-target=file:"$XDG_RUNTIME_DIR/pulse.log" 2>/dev/null || true
  for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "pulseaudio did not start" >&2
  cat "$XDG_RUNTIME_DIR/pulse.log" >&2 || true
  return 1
}

stop_pulse() {
  pulseaudio --kill 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
