# Starts a private Xvfb display for this test (sourced by the tests); stop_xvfb ends it. The
# screen is 1280 x 1024 unless XVFB_SCREEN says otherwise ("2560x2048x24").
#
# Xvfb picks the display number itself (-displayfd) and writes it back once it listens there, so
# a test never connects to another test's server, nor to one that is still shutting down. It
# never resets (-noreset): by default an X server resets when its last client leaves, and a
# program started in that moment (after the readiness check, or after the previous program of
# the same test) cannot connect and aborts.
start_xvfb() {
  local number_file n=""
  number_file=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
    3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    n=$(head -n 1 "$number_file")
    [ -n "$n" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  if [ -n "$n" ]; then
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
  fi
  stop_xvfb
  echo "Xvfb did not start" >&2
  return 1
}

# Ends the display and waits (up to 5 s) until its server is gone.
stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  XVFB_PID=""
}

# Waits up to $2 seconds for a visible window whose name matches $1; prints its id.
wait_window() {
  local pattern=$1 seconds=${2:-10} id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
