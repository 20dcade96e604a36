#!/usr/bin/env bash
# The pages with machinery of their own in the real program, under a virtual display with real
# X events: Family in Words mode with Brigitte chosen and asked in a quiz, the restaurant's menu
# card with a dish shown, and the alphabet while it sings. Screenshots are kept to look at.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/real_program.sh"
prepare_run
point_in() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $(( X + $(px "$2") )) $(( Y + $(px "$3") ))
  sleep 0.1
  xdotool mousemove $(( X + $(px "$2") + 2 )) $(( Y + $(px "$3") + 2 ))
}
# Opens a topic from the index by its label (column left and top, twips) and waits for its page.
open_topic() {
  click_in "$index" $(( $1 + 1477 )) $(( $2 + 195 ))
  page=$(wait_window "^Parlavista - $3\$" 10 || true)
  sleep 1
}
menu() { click_in "$page" 1342 9607; sleep 1; }

start_program special.log
reach_index
check "the index comes up" '[ -n "$index" ]'

open_topic 1200 5220 "La famille"
check "the family page opens" '[ -n "$page" ]'
click_in "$page" 1200 1455  # the option "Brigitte" of the chooser
sleep 0.5
shot family-brigitte
click_in "$page" 5842 9607  # "Quiz"
sleep 0.8
shot family-quiz
menu

open_topic 9720 4200 "Le restaurant"
check "the restaurant page opens" '[ -n "$page" ]'
point_in "$page" 5617 2055  # a dish on the menu card
sleep 0.8
shot restaurant-menu
menu

open_topic 5520 2700 "L'alphabet"
check "the alphabet page opens" '[ -n "$page" ]'
click_in "$page" 8092 9607  # "Chanson"
sleep 2.2
shot alphabet-song
menu
check "the program is still running" 'kill -0 "$pid"'

report
