# What the tests of the real program under a virtual display share (sourced after setting
# `out`): a private display and settings folder, checks counted and reported, pointer clicks at
# twips positions inside windows, screenshots, and the way from the splash to the index.
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

# A private display, no audio server, settings in a folder of this run's own; all goes at exit.
prepare_run() {
  mkdir -p "$out"
  unset PULSE_SERVER
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config"
  trap 'kill "${pid:-0}" 2>/dev/null || true; stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
  start_xvfb
}

# Skips the test (CTest's skip status 77) unless it runs as root; $1 says what needs root.
# Runs the calling script again on a session bus of its own, gone when the test ends (call it
# with the script's arguments before anything else; on the second run it returns at once).
on_private_session_bus() {
  [ -n "${PARLAVISTA_PRIVATE_BUS:-}" ] && return 0
  export PARLAVISTA_PRIVATE_BUS=1
  exec dbus-run-session -- bash "$0" "$@"
}

# The accessibility bus on that session bus, and Qt's bridge on from the start (after
# prepare_run, whose clean-up it extends).
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  bus_launcher=$!
  trap 'kill "${pid:-0}" "$bus_launcher" 2>/dev/null || true; stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

needs_root() {
  if [ "$(id -u)" != 0 ]; then
    echo "skipped: $1 needs root"
    exit 77
  fi
}

passed=0 failed=0
check() {
  if eval "$2"; then echo "ok: $1"; passed=$((passed + 1)); else echo "FAIL: $1"; failed=$((failed + 1)); fi
}
# The closing line, and the exit status.
report() {
  echo "$passed passed, $failed failed"
  [ "$failed" = 0 ]
}

px() { echo $(( ($1 + 7) / 15 )); }  # twips to pixels
# A left click at a twips position inside a window.
click_in() {
  [ -n "$1" ] || { echo "FAIL: no window to click in" >&2; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $(( X + $(px "$2") )) $(( Y + $(px "$3") )) click 1
}
shot() { import -window root "$out/$1.png"; }

# Starts the program (its output in $1 under $out); sets pid and splash (the splash's window).
start_program() {
  "$program" > "$out/$1" 2>&1 &
  pid=$!
  splash=""
  for _ in $(seq 100); do
    splash=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$splash" ] && break
    sleep 0.1
  done
  if [ -z "$splash" ]; then
    echo "FAIL: the program showed no window; its output:"
    cat "$out/$1"
    exit 1
  fi
}
# Waits for the splash's button and presses it; sets index (the index window).
reach_index() {
  sleep 8.5
  click_in "$splash" 3180 4290  # "Commencer"
  index=$(wait_window '^Parlavista$' 10 || true)
  sleep 0.5
}

# The program's visible windows of a size (pixels), one id a line.
windows_of_size() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && echo "$id"
  done
  return 0
}
# Waits up to $3 seconds for a window of that size; prints its id.
wait_dialog() {
  local id
  for _ in $(seq $(( $3 * 10 ))); do
    id=$(windows_of_size "$1" "$2" | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to $3 seconds until no window of that size is up.
wait_gone() {
  for _ in $(seq $(( $3 * 10 ))); do
    [ -z "$(windows_of_size "$1" "$2")" ] && return 0
    sleep 0.1
  done
  return 1
}
# Waits up to $1 seconds for the program to end; true when it did, with its status in `status`.
wait_exit() {
  for _ in $(seq $(( $1 * 10 ))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}
