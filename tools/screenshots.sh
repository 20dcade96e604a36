#!/usr/bin/env bash
# Screenshots of the real program on a virtual display, driven by real X events: the splash,
# the index, and for each topic given its page in Words mode with a word label up and in
# Sentences mode with the dialog up. Usage:
#   bash tools/screenshots.sh OUT_DIR TOPIC_ID... (after a build: build/program/parlavista)
# Needs python3 to read the page layouts. PARLAVISTA_SCALE=2 takes them on a screen of twice the
# pixel density (Qt's scale factor 2 on a 2560 x 2048 display), where the program draws the
# double-size pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1; shift
program=${PARLAVISTA_PROGRAM:-$root/build/program/parlavista}
scale=${PARLAVISTA_SCALE:-1}
export XVFB_SCREEN="$((1280 * scale))x$((1024 * scale))x24"
[ "$scale" = 1 ] || export QT_SCALE_FACTOR=$scale
source "$root/tests/e2e/xvfb.sh"
mkdir -p "$out"
export XDG_RUNTIME_DIR XDG_CONFIG_HOME
XDG_RUNTIME_DIR=$(mktemp -d)
XDG_CONFIG_HOME="$XDG_RUNTIME_DIR/config"
trap 'kill "${pid:-0}" 2>/dev/null || true; stop_xvfb; rm -rf "$XDG_RUNTIME_DIR"' EXIT
start_xvfb

# The shared window position on a 1280 x 1024 screen, in pixels (no window manager: no frame).
wx=$(( ( (1280 * 15 - 13995) / 2 + 7 ) / 15 ))
wy=$(( ( (1024 * 15 - 11100) / 2 + 7 ) / 15 ))
px() { echo $(( ($1 + 7) / 15 )); }
# The pointer at a point given in logical pixels (the display's pixels are `scale` times finer).
point() { xdotool mousemove $(( $1 * scale )) $(( $2 * scale )) "${@:3}"; }
click_twips() { point $(( wx + $(px "$1") )) $(( wy + $(px "$2") )) click 1; }

# Index label of each topic: column x and label top, in twips.
declare -A label_x=() label_y=()
set_column() { local x=$1; shift; while [ $# -gt 0 ]; do label_x[$1]=$x; label_y[$1]=$2; shift 2; done; }
set_column 1200 7 1080 1 1770 2 2460 4 3120 3 3840 0 4530 5 5220 6 5910 8 6600 9 7305 10 8010
set_column 5520 11 1080 12 1620 13 2160 35 2700 14 3240 15 3780 16 4320 17 5235 18 5760 19 6345 20 6900 21 7440 22 8010
set_column 9720 24 1080 23 1680 32 2340 25 2970 28 3600 29 4200 26 4860 33 5490 34 6120 30 6720 31 7380 27 8010

"$program" > "$out/program.log" 2>&1 &
pid=$!
sleep 8
import -window root "$out/splash.png"
point 640 512
point $(( (1280 - 426) / 2 + 212 )) $(( (1024 - 310) / 2 + 286 )) click 1
sleep 1
import -window root "$out/index.png"

for t in "$@"; do
  click_twips $(( label_x[$t] + 1477 )) $(( label_y[$t] + 195 ))
  sleep 1.5
  folder=$(python3 - "$t" <<'PY'
import sys
folders = "Bathroom Living Kitchen Bedroom DiningRoom Family Pets House Jobs1 Jobs2 Jobs3 School Subjects Numbers Shape Time Seasons Body Europe World Music Leisure Sport Shops Town Clothes Transport Zoo FruitAndVeg FoodAndDrink Road Farm DepStore Station Going Alphabet".split()
print(folders[int(sys.argv[1])])
PY
)
  # Rest the pointer on the middle of a hotspot for the word label.
  read -r hx hy < <(python3 - "$root/build/program/Pictures/$folder/Layout.json" <<'PY'
import json, sys
try:
    spots = json.load(open(sys.argv[1])).get("hotspots", [])
except Exception:
    spots = []
spot = spots[len(spots) // 3] if spots else {"left": 6000, "top": 4000, "width": 0, "height": 0}
print(spot["left"] + spot["width"] // 2, spot["top"] + spot["height"] // 2)
PY
)
  point $(( wx + $(px "$hx") )) $(( wy + $(px "$hy") ))
  sleep 0.2
  point $(( wx + $(px "$hx") + 2 )) $(( wy + $(px "$hy") + 2 ))
  sleep 0.8
  import -window root "$out/topic-$t-words.png"
  # Phrases (the fifth button; on the Europe map the bar is a column at the right), then wait
  # for the first sentence's dialog.
  if [ "$t" = 18 ]; then
    phrases=(12607 6847) menu=(12607 1087)
  else
    phrases=(10342 9607) menu=(1342 9607)
  fi
  click_twips "${phrases[@]}"
  sleep 4.5
  import -window root "$out/topic-$t-sentences.png"
  # End the run ("Finir" on the dialog, which sits over the page's lower middle), then back to
  # the menu.
  point $(( wx + 522 )) $(( wy + 552 )) click 1
  sleep 0.3
  click_twips "${menu[@]}"
  sleep 1
done
echo "screenshots in $out"
