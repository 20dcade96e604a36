#!/usr/bin/env bash
# `cmake --install` of the build into a staging folder laid out as the Debian packages are: the
# program in bin/, its whole content pack and the guide in share/parlavista, the desktop entry, the
# icon at every size and the AppStream description, each checked by the validators the desktop
# uses (desktop-file-validate, appstreamcli), the manual page and the licence files; and the
# installed program's options that print and end.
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
data=$usr/share/parlavista

check "the program is installed in bin" '[ -x "$usr/bin/parlavista" ] && [ ! -L "$usr/bin/parlavista" ]'
check "nothing is left in lib/parlavista" '[ ! -e "$usr/lib/parlavista" ]'
check "the guide is in share/parlavista" '[ -s "$data/guide.html" ]'
check "--help prints the options and ends" \
  '"$usr/bin/parlavista" --help > "$out/help.txt" && grep -q -- "--version" "$out/help.txt" && grep -q "XDG_DATA_HOME" "$out/help.txt"'
check "--version prints the version and the licence and ends" \
  '"$usr/bin/parlavista" --version > "$out/version.txt" && grep -q "^parlavista [0-9]" "$out/version.txt" && grep -q "GPL version 3 or later" "$out/version.txt"'
check "an unknown option ends with status 2" '"$usr/bin/parlavista" --no-such-option -platform offscreen 2> "$out/unknown.txt"; [ $? = 2 ] && grep -q "no-such-option" "$out/unknown.txt"'
check "the manual page is installed and reads" \
  'man -l "$usr/share/man/man1/parlavista.1.gz" 2>&1 | grep -q "XDG_DATA_HOME"'
for package in parlavista parlavista-data; do
  doc=$usr/share/doc/$package
  check "$package: copyright, CREDITS and changelog.gz" '[ -s "$doc/copyright" ] && [ -s "$doc/CREDITS" ] && gzip -t "$doc/changelog.gz"'
done
copyright=$usr/share/doc/parlavista/copyright
check "the copyright file is machine-readable (DEP-5) and names both licences" \
  'head -n1 "$copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" && grep -qx "License: GPL-3+" "$copyright" && grep -qx "License: CC-BY-SA-4.0" "$copyright"'
check "the copyright file gives the CC BY inputs their attribution" \
  'grep -q "Twemoji" "$copyright" && grep -q "game-icons.net" "$copyright" && grep -q "Natural Earth" "$copyright"'

# Every file of the built content pack, and nothing of the builder's own bookkeeping.
pack_files() { (cd "$1" && find Pictures Sounds -name .build -prune -o -type f -print | LC_ALL=C sort); }
pack_files "$build/program" > "$out/pack-built.txt"
pack_files "$data" > "$out/pack-installed.txt"
check "the whole content pack is installed" 'cmp -s "$out/pack-built.txt" "$out/pack-installed.txt" && [ "$(wc -l < "$out/pack-installed.txt")" -gt 1000 ]'
check "the pack has the pictures and recordings the splash and index use" '[ -s "$data/Pictures/Splash.jpg" ] && [ -s "$data/Pictures/Index.jpg" ] && [ -s "$data/Sounds/manifest.tsv" ]'
check "the content builder's stamps are left out" '[ ! -e "$data/Pictures/.build" ]'

desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
check "desktop-file-validate passes" 'desktop-file-validate "$desktop"'
check "the desktop entry is in Education and Languages" 'grep -qx "Categories=Education;Languages;" "$desktop"'
check "the desktop entry starts the installed program" '[ -x "$usr/bin/$(sed -n "s/^Exec=\([^ ]*\).*/\1/p" "$desktop")" ]'
untranslated=""
for lang in fr de es pl; do
  grep -q "^GenericName\[$lang\]=" "$desktop" && grep -q "^Comment\[$lang\]=" "$desktop" || untranslated="$untranslated desktop:$lang"
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || untranslated="$untranslated metainfo:$lang"
done
check "the desktop entry and the description speak the five interface languages" '[ -z "$untranslated" ]'
check "the desktop entry names the icon" 'grep -qx "Icon=$id" "$desktop"'
check "appstreamcli validate passes" 'appstreamcli validate --no-net "$metainfo"'
check "appstreamcli validate-tree passes on the installed tree" 'appstreamcli validate-tree --no-net "$usr"'
check "the description states the licences" 'grep -q "<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0" "$metainfo" && grep -q "<metadata_license>" "$metainfo"'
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
