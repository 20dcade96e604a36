#!/usr/bin/env bash
# `cmake --install` of the build into a staging folder laid out as the Debian package is: the
# program and its whole content pack in lib/parlavista, bin/parlavista leading to it, the desktop
# entry, the icon at every size and the AppStream description, each checked by the validators
# the desktop uses (desktop-file-validate, appstreamcli).
#   installed_files.sh BUILD_DIR SOURCE_DIR OUT_DIR
set -euo pipefail
build=$1
source_dir=$2
out=$3
source "$(dirname "$0")/real_program.sh"  # check and report
mkdir -p "$out"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
id=org.parlavista.Parlavista

DESTDIR="$stage" cmake --install "$build" --prefix /usr > "$out/install.log"
usr=$stage/usr
lib=$usr/lib/parlavista

check "the program is installed in lib/parlavista" '[ -x "$lib/parlavista" ] && [ ! -L "$lib/parlavista" ]'
check "bin/parlavista is a relative link to it" '[ -L "$usr/bin/parlavista" ] && [ "$(readlink "$usr/bin/parlavista")" = ../lib/parlavista/parlavista ]'
check "the link resolves to the program" '[ "$(readlink -f "$usr/bin/parlavista")" = "$(readlink -f "$lib/parlavista")" ]'
check "the guide is beside the program" '[ -s "$lib/guide.html" ]'

# Every file of the built content pack, and nothing of the builder's own bookkeeping.
pack_files() { (cd "$1" && find Pictures Sounds -name .build -prune -o -type f -print | LC_ALL=C sort); }
pack_files "$build/program" > "$out/pack-built.txt"
pack_files "$lib" > "$out/pack-installed.txt"
check "the whole content pack is installed" 'cmp -s "$out/pack-built.txt" "$out/pack-installed.txt" && [ "$(wc -l < "$out/pack-installed.txt")" -gt 1000 ]'
check "the pack has the pictures and recordings the splash and index use" '[ -s "$lib/Pictures/Splash.jpg" ] && [ -s "$lib/Pictures/Index.jpg" ] && [ -s "$lib/Sounds/manifest.tsv" ]'
check "the content builder's stamps are left out" '[ ! -e "$lib/Pictures/.build" ]'

desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
check "desktop-file-validate passes" 'desktop-file-validate "$desktop"'
check "the desktop entry is in Education and Languages" 'grep -qx "Categories=Education;Languages;" "$desktop"'
check "the desktop entry starts the installed program" '[ -x "$usr/bin/$(sed -n "s/^Exec=\([^ ]*\).*/\1/p" "$desktop")" ]'
check "the desktop entry names the icon" 'grep -qx "Icon=$id" "$desktop"'
check "appstreamcli validate passes" 'appstreamcli validate --no-net "$metainfo"'
check "appstreamcli validate-tree passes on the installed tree" 'appstreamcli validate-tree --no-net "$usr"'
check "the description names the desktop entry" 'grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"'
# Each screenshot named is one of the repository's screenshots.
shots=$(sed -n 's|.*<image>.*/screens/\([^<]*\)</image>.*|\1|p' "$metainfo")
check "the description names screenshots" '[ -n "$shots" ]'
missing=""
for s in $shots; do [ -f "$source_dir/docs/screens/$s" ] || missing="$missing $s"; done
check "every screenshot named is in docs/screens" '[ -z "$missing" ]'
check "every screenshot has a caption" '[ "$(grep -c "<caption>" "$metainfo")" = "$(grep -c "<image>" "$metainfo")" ]'

# The icon: the SVG, and a PNG of each size of the theme, of that size.
check "the scalable icon is installed" 'grep -q "<svg" "$usr/share/icons/hicolor/scalable/apps/$id.svg"'
wrong=""
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] || wrong="$wrong $size"
done
check "a PNG icon of each size from 16 to 256 pixels" '[ -z "$wrong" ]'
# The icon is drawn, not empty: its middle is the white balloon, its corner transparent.
png256=$usr/share/icons/hicolor/256x256/apps/$id.png
check "the icon shows the white balloon on its tile" '[ "$(convert "$png256" -format "%[fx:p{128,70}.r>0.95&&p{128,70}.g>0.95&&p{128,70}.b>0.95]" info:)" = 1 ]'
check "the icon has transparent corners" '[ "$(convert "$png256" -format "%[fx:p{2,2}.a]" info:)" = 0 ]'
cp "$png256" "$out/icon-256.png"

report
