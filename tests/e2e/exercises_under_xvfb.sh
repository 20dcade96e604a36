#!/usr/bin/env bash
# A whole quiz, a whole test and a whole writing round on the kitchen page of the real program,
# driven by real X events on a virtual display: each question is answered by clicking one object
# that no question asks for (hotspot 30, never judged right), so every quiz question takes three
# wrong answers, the reveal, and the next question, and the test ends with every answer wrong and
# a review; each word is typed and checked wrong three times. Screenshots of a question, the
# "Faux !" screen, the final screen, the review, a half-typed word and the writing result are kept.
set -euo pipefail
program=$1
out=$2
source "$(dirname "$0")/real_program.sh"
prepare_run

# A point of hotspot 30 (twips, on the page picture) that no smaller hotspot covers.
layout="$(dirname "$program")/Pictures/Kitchen/Layout.json"
read -r hx hy < <(python3 - "$layout" <<'PY'
import json, sys
spots = json.load(open(sys.argv[1]))["hotspots"]
target = next(s for s in spots if s["item"] == 30)
area = lambda s: s["width"] * s["height"]
inside = lambda s, x, y: s["left"] <= x < s["left"] + s["width"] and s["top"] <= y < s["top"] + s["height"]
for fy in (50, 30, 70, 20, 80):
    for fx in (50, 30, 70, 20, 80):
        x = target["left"] + target["width"] * fx // 100
        y = target["top"] + target["height"] * fy // 100
        if not any(inside(s, x, y) and s is not target and area(s) <= area(target) for s in spots):
            print(x, y)
            sys.exit(0)
sys.exit(1)
PY
)

# Clicks the object that is never right until a quiz dialog comes up, waiting $1 seconds after
# each click (a click made before the question is asked, or behind the reveal, counts for
# nothing); prints the dialog.
answer_wrong() {
  local id
  for _ in 1 2 3 4; do
    click_in "$page" "$hx" "$hy"
    id=$(wait_dialog $quiz_size "$1" || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
  done
  return 1
}

quiz_size="225 109"    # QuizForm, 3375 x 1635 twips
test_size="254 137"    # TestForm, 3810 x 2055
review_size="225 102"  # TestNextForm, 3375 x 1530

start_program exercises.log
reach_index
check "the index comes up" '[ -n "$index" ]'
click_in "$index" 2677 2655  # "La cuisine"
page=$(wait_window '^Parlavista - La cuisine$' 10 || true)
check "the kitchen page opens" '[ -n "$page" ]'
sleep 1

# ---- Quiz: ten questions, three wrong answers each.
click_in "$page" 5842 9607  # "Quiz"
sleep 0.8
shot quiz-question
first_faux=1 dialog_seen=0
for question in $(seq 10); do
  for attempt in 1 2; do
    sleep 0.7   # the question is asked (again, after "Encore"): caption, prompt, 100 ms pause
    dialog=$(answer_wrong 2 || true)
    [ -n "$dialog" ] && dialog_seen=$((dialog_seen + 1))
    if [ "$first_faux" = 1 ]; then sleep 0.3; shot quiz-faux; first_faux=0; fi
    [ -n "$dialog" ] && click_in "$dialog" 907 1087  # "Encore"
    wait_gone $quiz_size 3 || true
  done
  # The third wrong answer: the object flashes 3 s, then the next question's screen (or the
  # final one).
  sleep 0.7
  dialog=$(answer_wrong 5 || true)
  [ "$question" = 1 ] && { sleep 0.2; shot quiz-after-reveal; }
  if [ "$question" -lt 10 ]; then
    [ -n "$dialog" ] && click_in "$dialog" 907 1087  # "Suivant"
    wait_gone $quiz_size 3 || true
  fi
done
check "every wrong answer brought the quiz dialog" '[ "$dialog_seen" = 20 ]'
sleep 0.3
shot quiz-final
check "the final screen is up" '[ -n "$(windows_of_size $quiz_size)" ]'
click_in "$dialog" 2467 1087  # "Finir"
sleep 0.5
check "Finir ends the quiz" '[ -z "$(windows_of_size $quiz_size)" ]'

# ---- Test: 34 questions, one click each (a click between two questions counts for nothing, so
# the clicks go on until the result is up).
click_in "$page" 12592 9607  # "Test"
result=""
for click in $(seq 80); do
  sleep 0.7
  [ "$click" = 1 ] && shot test-question
  click_in "$page" "$hx" "$hy"
  if [ "$click" -ge 34 ]; then
    result=$(wait_dialog $test_size 1 || true)
    [ -n "$result" ] && break
  fi
done
check "the test result comes up" '[ -n "$result" ]'
sleep 0.3
shot test-result
click_in "$result" 907 1447  # "Oui"
review=$(wait_dialog $review_size 5 || true)
check "Oui starts the review" '[ -n "$review" ]'
sleep 0.6
shot test-review
click_in "$review" 1687 487  # "Suivant"
sleep 0.6
check "Suivant goes on to the next error" '[ -n "$(windows_of_size $review_size)" ]'
click_in "$review" 2527 487  # "Finir"
sleep 0.5
check "Finir ends the review" '[ -z "$(windows_of_size $review_size)" ] && [ -z "$(windows_of_size $test_size)" ]'
# ---- Write: ten words typed through X key events, each checked wrong three times.
writer_size="369 145"   # Writer, 5535 x 2175
form_size="254 110"     # WriterForm, 3810 x 1650
click_in "$page" 8092 9607  # "Ecrire"
writer=$(wait_dialog $writer_size 5 || true)
check "Ecrire asks the first word" '[ -n "$writer" ]'
for word in $(seq 10); do
  writer=$(wait_dialog $writer_size 5 || true)
  [ -z "$writer" ] && break
  xdotool type --delay 60 "ab"
  if [ "$word" = 1 ]; then sleep 0.3; shot write-half-typed; fi
  for check_no in 1 2 3; do xdotool key Return; sleep 0.3; done
  if [ "$word" -lt 10 ]; then
    click_in "$writer" 1027 1027  # "Suivant"
    sleep 1  # the dialog goes after 500 ms and comes back at once with the next word
  fi
done
result=$(wait_dialog $form_size 5 || true)
check "after ten words the result comes up" '[ -n "$result" ]'
sleep 0.3
shot write-result
click_in "$result" 2827 1207  # "Finir"
sleep 0.5
check "Finir ends the writing" '[ -z "$(windows_of_size $form_size)" ] && [ -z "$(windows_of_size $writer_size)" ]'
check "the program is still running" 'kill -0 "$pid"'

report
