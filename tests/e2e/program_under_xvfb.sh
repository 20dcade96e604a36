#!/usr/bin/env bash
# The real program on a virtual display, driven by real X events: the splash comes up centred
# with its titles and button in order, and "Commencer" brings up the index window; closing the
# splash through the window system instead ends the program. No audio
# server is running, so this also shows the program starts and runs without sound.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/real_program.sh"
prepare_run

# The splash has no caption; it is the program's only visible window at first.
start_program program.log
check "the splash window appears" '[ -n "$splash" ]'
sleep 1
import -window root "$out/splash-1s.png"
eval "$(xdotool getwindowgeometry --shell "$splash")"
check "the splash is 426 x 310 pixels" '[ "$WIDTH" = 426 ] && [ "$HEIGHT" = 310 ]'
check "the splash is centred" '[ "$X" = $(( (1280 - 426) / 2 )) ] && [ "$Y" = $(( (1024 - 310) / 2 )) ]'
sx=$X sy=$Y

# Yellow title pixels appear part by part; the button's grey appears last.
yellow_at() { convert "$out/$1" -crop "1x1+$(( sx + $2 ))+$(( sy + $3 ))" -format '%[fx:r>0.8&&g>0.8&&b<0.3]' info:; }
grey_at() { convert "$out/$1" -crop "1x1+$(( sx + $2 ))+$(( sy + $3 ))" -format '%[fx:abs(r-g)<0.05&&r>0.6&&r<0.9]' info:; }
first_title_yellow() {
  # Any yellow pixel in the band of the first title part.
  convert "$out/$1" -crop "100x30+$(( sx + 64 ))+$(( sy + 8 ))" -fx 'r>0.8&&g>0.8&&b<0.3' -format '%[fx:maxima.r]' info:
}
check "no title before 2.7 s" '[ "$(first_title_yellow splash-1s.png)" = 0 ]'
sleep 7
import -window root "$out/splash-8s.png"
check "the first title part shows by 8 s" '[ "$(first_title_yellow splash-8s.png)" = 1 ]'
check "the Commencer button shows by 8 s" '[ "$(grey_at splash-8s.png 170 275)" = 1 ]'

# Press "Commencer" where the button is.
xdotool mousemove $(( sx + 212 )) $(( sy + 286 )) click 1
index=$(wait_window '^Parlavista$' 10 || true)
check "Commencer shows the index window captioned Parlavista" '[ -n "$index" ]'
sleep 0.5
import -window root "$out/index.png"
check "the splash is gone" '! xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$splash"'
check "the program is still running" 'kill -0 "$pid"'
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# Closing the splash through the window system before "Commencer" ends the program.
start_program closed.log
sleep 1
python3 "$(dirname "$0")/close_window.py" "$splash"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
check "closing the splash ends the program" '! kill -0 "$pid" 2>/dev/null'
kill "$pid" 2>/dev/null || true  # one still running is ended here, and fails below
wait "$pid" 2>/dev/null && status=0 || status=$?
check "and it ends cleanly (status $status)" '[ "$status" = 0 ]'

report
