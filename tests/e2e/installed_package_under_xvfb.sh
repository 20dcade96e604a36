#!/usr/bin/env bash
# The Debian package, built with CPack from the build folder, installed on this machine with
# apt-get, and the installed program started as a desktop starts it (/usr/bin/parlavista) on a
# virtual display: it finds its content pack through the link, shows the splash with its picture,
# and ends through the index's "Sortir". A package that was not installed before is removed
# again. Needs root (it installs into the system): skipped otherwise.
#   installed_package_under_xvfb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
out=$2
source "$(dirname "$0")/real_program.sh"
needs_root "installing the package"
prepare_run
work=$(mktemp -d)
was_installed=0
dpkg-query -W -f='${Status}' parlavista 2>/dev/null | grep -q 'install ok installed' && was_installed=1
cleanup() {
  kill "${pid:-0}" 2>/dev/null || true
  stop_xvfb
  rm -rf "$XDG_RUNTIME_DIR" "$work"
  if [ "$was_installed" = 0 ] && dpkg-query -W -f='${Status}' parlavista 2>/dev/null | grep -q 'install ok installed'; then
    apt-get -o DPkg::Lock::Timeout=300 purge -y parlavista > "$out/apt-purge.log" 2>&1 || true
  fi
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work") > "$out/cpack.log" 2>&1 || cat "$out/cpack.log"
deb=$(find "$work" -maxdepth 1 -name 'parlavista_*.deb' | head -n 1)
check "cpack builds the package" '[ -n "$deb" ]'
[ -n "$deb" ] || { report; exit 1; }
dpkg-deb --info "$deb" > "$out/package-info.txt"
dpkg-deb --contents "$deb" > "$out/package-contents.txt"
depends=$(dpkg-deb --field "$deb" Depends)
missing=""
for p in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 qt6-qpa-plugins qt6-image-formats-plugins \
         gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio fonts-comic-neue \
         fonts-liberation2 fonts-dejavu-core; do
  grep -Eq "(^|[ ,|])$p( |,|$)" <<< "$depends" || missing="$missing $p"
done
check "the package depends on the Qt libraries, plugins, sound backend and fonts" '[ -z "$missing" ]'
[ -z "$missing" ] || echo "missing from Depends:$missing"
has() { grep -q " $1\$\| $1 -> " "$out/package-contents.txt"; }
check "the package holds the program, its link and the content pack" \
  'has ./usr/lib/parlavista/parlavista && has ./usr/bin/parlavista && has ./usr/lib/parlavista/Pictures/Splash.jpg && has ./usr/lib/parlavista/Sounds/manifest.tsv'
check "the package holds the desktop entry, the icons and the description" \
  'has ./usr/share/applications/org.parlavista.Parlavista.desktop && has ./usr/share/icons/hicolor/48x48/apps/org.parlavista.Parlavista.png && has ./usr/share/metainfo/org.parlavista.Parlavista.metainfo.xml'

installed=0
if (cd "$work" && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y ./parlavista_*.deb) \
     > "$out/apt-install.log" 2>&1; then
  installed=1
else
  cat "$out/apt-install.log"
fi
check "apt-get installs the package" \
  '[ "$installed" = 1 ] && [ "$(dpkg-query -W -f="\${Status} \${Version}" parlavista)" = "install ok installed $(dpkg-deb --field "$deb" Version)" ]'
check "parlavista is on the PATH as /usr/bin/parlavista" '[ "$(command -v parlavista)" = /usr/bin/parlavista ]'

program=/usr/bin/parlavista
start_program installed.log
check "the installed program shows its splash" '[ -n "$splash" ]'
check "the program runs from lib/parlavista" '[ "$(readlink "/proc/$pid/exe")" = /usr/lib/parlavista/parlavista ]'
# A desktop matches the program's windows to its entry by their class.
wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.parlavista.Parlavista.desktop)
check "its window class is the desktop entry's StartupWMClass" \
  '[ -n "$wm_class" ] && xprop -id "$splash" WM_CLASS | grep -q ", \"$wm_class\"\$"'
sleep 1
shot installed-splash
eval "$(xdotool getwindowgeometry --shell "$splash")"
# The splash picture (the French flag on a blue ground) comes from the content pack: found
# beside the program through the link. Without it the splash is plain blue.
colour_at() { convert "$out/installed-splash.png" -crop "1x1+$(( X + $1 ))+$(( Y + $2 ))" -format "%[fx:$3]" info:; }
check "the splash shows its picture from the installed content pack" \
  '[ "$(colour_at 213 130 "r>0.9&&g>0.9&&b>0.9")" = 1 ] && [ "$(colour_at 245 130 "r>0.8&&g<0.2&&b<0.2")" = 1 ]'
reach_index
check "Commencer shows the index" '[ -n "$index" ]'
shot installed-index
click_in "$index" 11827 9660  # "Sortir"
check "Sortir ends the installed program" 'wait_exit 10 && [ "$status" = 0 ]'

report
