# The way to a printed work record in the real program (sourced after real_program.sh, with the
# index up): a topic visited, "Bulletin", the pupil's name, the platform's print dialog, and the
# prompts of the small Messages window.
name_size="223 118"      # GetName, 3345 x 1770 twips
messages_size="249 105"  # Messages, 3735 x 1575

# Opens the kitchen from the index and goes back with "Menu", so the record has a topic in it.
visit_kitchen() {
  click_in "$index" 2677 2655  # "La cuisine"
  page=$(wait_window '^Parlavista - La cuisine$' 10 || true)
  sleep 1
  [ -n "$page" ] && click_in "$page" 1342 9607  # "Menu"
  sleep 1
}
bulletin() { click_in "$index" 8577 9660; }  # the index's "Bulletin" button
sortir() { click_in "$index" 11827 9660; }   # the index's "Sortir" button
yes_in() { click_in "$1" 967 1207; }         # "Oui" of Messages
no_in() { click_in "$1" 2767 1207; }         # "Non" of Messages

# Types a name into the name box ($1) and confirms it with Enter.
give_name() {
  xdotool windowfocus "$1"
  sleep 0.2
  xdotool type --delay 60 "$2"
  xdotool key Return
}
# Waits up to $1 seconds for the print dialog; prints its id.
wait_print_dialog() { wait_window '^Print$' "$1"; }
# Presses a key ($2) in the window $1.
key_in() {
  xdotool windowfocus "$1"
  sleep 0.2
  xdotool key "$2"
}

# From the start of the program (its output in $1) to the print dialog of a record with the
# kitchen visited and the name $2 given, checking each step; sets index, name_box and dialog.
open_print_dialog() {
  start_program "$1"
  reach_index
  check "the index comes up" '[ -n "$index" ]'
  visit_kitchen
  bulletin
  name_box=$(wait_dialog $name_size 5 || true)
  check "Bulletin asks for the name" '[ -n "$name_box" ]'
  give_name "$name_box" "$2"
  dialog=$(wait_print_dialog 15 || true)
  check "the name brings up the print dialog" '[ -n "$dialog" ]'
  sleep 1
}
