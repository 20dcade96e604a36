#!/usr/bin/env bash
# The two Debian packages, built with CPack from the build folder: lintian reports no error on
# them; apt-get installs them on this machine; the files are where Debian puts them (the program in
# /usr/bin, the architecture-independent pack in /usr/share/parlavista, the licences in
# /usr/share/doc); the installed program started as a desktop starts it (/usr/bin/parlavista), as
# an ordinary user, on a virtual display, finds its content pack, shows the splash with its picture
# and ends through the index's "Sortir"; a teacher's own files and a school's files survive a
# reinstall. Packages that were not installed before are removed again. Needs root (it installs
# into the system): skipped otherwise.
#   installed_package_under_xvfb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
out=$2
source "$(dirname "$0")/real_program.sh"
needs_root "installing the package"
prepare_run
work=$(mktemp -d)
chmod 755 "$work"
installed_before() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
was_installed=0
installed_before parlavista && was_installed=1
was_data_installed=0
installed_before parlavista-data && was_data_installed=1
# The ordinary user the program runs as, with a home of its own; the school's folder.
pupil=nobody
home=$work/home
site=/usr/local/share/parlavista
site_made=0
[ -e "$site" ] || site_made=1
cleanup() {
  kill "${pid:-0}" 2>/dev/null || true
  stop_xvfb
  [ "$site_made" = 0 ] || rm -rf "$site"
  rm -rf "$XDG_RUNTIME_DIR" "$work"
  local remove=()
  [ "$was_installed" = 1 ] || ! installed_before parlavista || remove+=(parlavista)
  [ "$was_data_installed" = 1 ] || ! installed_before parlavista-data || remove+=(parlavista-data)
  if [ ${#remove[@]} -gt 0 ]; then
    apt-get -o DPkg::Lock::Timeout=300 purge -y "${remove[@]}" > "$out/apt-purge.log" 2>&1 || true
  fi
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work") > "$out/cpack.log" 2>&1 || cat "$out/cpack.log"
deb=$(find "$work" -maxdepth 1 -name 'parlavista_*.deb' | head -n 1)
data_deb=$(find "$work" -maxdepth 1 -name 'parlavista-data_*.deb' | head -n 1)
check "cpack builds the program's package and the data package" '[ -n "$deb" ] && [ -n "$data_deb" ]'
[ -n "$deb" ] && [ -n "$data_deb" ] || { report; exit 1; }
dpkg-deb --info "$deb" > "$out/package-info.txt"
dpkg-deb --info "$data_deb" > "$out/data-package-info.txt"
dpkg-deb --contents "$deb" > "$out/package-contents.txt"
dpkg-deb --contents "$data_deb" > "$out/data-package-contents.txt"
check "the program's package is for this architecture, the data package for all" \
  '[ "$(dpkg-deb --field "$deb" Architecture)" = "$(dpkg --print-architecture)" ] && [ "$(dpkg-deb --field "$data_deb" Architecture)" = all ]'
check "both packages are compressed with xz" \
  'ar t "$deb" | grep -qx data.tar.xz && ar t "$data_deb" | grep -qx data.tar.xz'
depends=$(dpkg-deb --field "$deb" Depends)
missing=""
for p in libqt6widgets6 libqt6printsupport6 libsndfile1 libpulse0 qt6-qpa-plugins qt6-image-formats-plugins \
         fonts-comic-neue \
         fonts-liberation2 fonts-dejavu-core; do
  grep -Eq "(^|[ ,|])$p( |,|$)" <<< "$depends" || missing="$missing $p"
done
check "the program depends on the Qt libraries, libsndfile, plugins, sound backend and fonts" '[ -z "$missing" ]'
[ -z "$missing" ] || echo "missing from Depends:$missing"
check "the program depends on the data package of its own version" \
  'grep -q "parlavista-data (= $(dpkg-deb --field "$data_deb" Version))" <<< "$depends"'
has() { grep -q " $1\$\| $1 -> " "$2"; }
check "the program's package holds the program, the manual page and the desktop files" \
  'has ./usr/bin/parlavista "$out/package-contents.txt" && has ./usr/share/man/man1/parlavista.1.gz "$out/package-contents.txt" && has ./usr/share/applications/org.parlavista.Parlavista.desktop "$out/package-contents.txt" && has ./usr/share/icons/hicolor/48x48/apps/org.parlavista.Parlavista.png "$out/package-contents.txt" && has ./usr/share/metainfo/org.parlavista.Parlavista.metainfo.xml "$out/package-contents.txt"'
check "the program's package holds no content" '! grep -q "/Pictures/\|/Sounds/" "$out/package-contents.txt"'
check "the data package holds the content pack and the guide in /usr/share/parlavista" \
  'has ./usr/share/parlavista/Pictures/Splash.jpg "$out/data-package-contents.txt" && has ./usr/share/parlavista/Sounds/manifest.tsv "$out/data-package-contents.txt" && has ./usr/share/parlavista/guide.html "$out/data-package-contents.txt"'
check "nothing is installed under /usr/lib/parlavista" '! grep -q "/usr/lib/parlavista" "$out/package-contents.txt" "$out/data-package-contents.txt"'
for f in "$out/package-contents.txt" "$out/data-package-contents.txt"; do
  check "$(basename "$f" -contents.txt): the copyright file, CREDITS and changelog" \
    'grep -q "/usr/share/doc/parlavista[-a-z]*/copyright$" "$f" && grep -q "/usr/share/doc/parlavista[-a-z]*/CREDITS$" "$f" && grep -q "/usr/share/doc/parlavista[-a-z]*/changelog.gz$" "$f"'
done

# lintian: no error on either package; the warnings left are the ones the packaging notes explain.
lintian --tag-display-limit 0 "$deb" "$data_deb" > "$out/lintian.txt" 2>&1 || true
check "lintian reports no error on the packages" '! grep -q "^E: " "$out/lintian.txt" && ! grep -q "^lintian: \|internal error" "$out/lintian.txt"'
grep "^[EW]: " "$out/lintian.txt" || true

installed=0
if (cd "$work" && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y ./parlavista_*.deb ./parlavista-data_*.deb) \
     > "$out/apt-install.log" 2>&1; then
  installed=1
else
  cat "$out/apt-install.log"
fi
check "apt-get installs both packages" \
  '[ "$installed" = 1 ] && [ "$(dpkg-query -W -f="\${Status} \${Version}" parlavista)" = "install ok installed $(dpkg-deb --field "$deb" Version)" ] && [ "$(dpkg-query -W -f="\${Status}" parlavista-data)" = "install ok installed" ]'
check "parlavista is on the PATH as /usr/bin/parlavista" '[ "$(command -v parlavista)" = /usr/bin/parlavista ]'
check "the pack is in /usr/share/parlavista" '[ -s /usr/share/parlavista/Pictures/Splash.jpg ] && [ -s /usr/share/parlavista/Sounds/Music.wav ]'
check "the copyright file is installed" 'head -n1 /usr/share/doc/parlavista/copyright | grep -q "^Format: " && [ -s /usr/share/doc/parlavista-data/copyright ]'

# A school's file and a teacher's file, which a reinstall must leave alone.
mkdir -p "$site/Sounds" "$home/.local/share/parlavista/Sounds/House"
printf 'school music' > "$site/Sounds/Music.wav"
printf 'teacher recording' > "$home/.local/share/parlavista/Sounds/House/House106.wav"
chown -R "$pupil" "$home"
(cd "$work" && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y --reinstall ./parlavista_*.deb ./parlavista-data_*.deb) \
  > "$out/apt-reinstall.log" 2>&1 || cat "$out/apt-reinstall.log"
check "a reinstall leaves the school's and the teacher's files as they were" \
  '[ "$(cat "$site/Sounds/Music.wav")" = "school music" ] && [ "$(cat "$home/.local/share/parlavista/Sounds/House/House106.wav")" = "teacher recording" ]'
check "--check-content names the files the school and the teacher replace, and the broken ones" \
  'runuser -u "$pupil" -- env HOME="$home" /usr/bin/parlavista --check-content > "$out/check-content.txt" 2>&1; [ $? = 1 ] && grep -q "House/House106.wav" "$out/check-content.txt" && grep -q "$site/Sounds/Music.wav" "$out/check-content.txt"'
rm -rf "$site/Sounds" "$home/.local/share/parlavista"

# Started as the pupil, an ordinary user with a home of their own (setpriv runs the program in
# its own process, so $pid is the program).
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
chown -R "$pupil" "$home"
program=$work/as-pupil.sh
cat > "$program" <<EOF
#!/bin/sh
exec setpriv --reuid=$pupil --regid=nogroup --clear-groups env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" /usr/bin/parlavista
EOF
chmod 755 "$program"
start_program installed.log
check "the installed program shows its splash" '[ -n "$splash" ]'
check "the program runs from /usr/bin as an ordinary user" '[ "$(readlink "/proc/$pid/exe")" = /usr/bin/parlavista ] && [ "$(stat -c %U "/proc/$pid")" = "$pupil" ]'
# A desktop matches the program's windows to its entry by their class.
wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.parlavista.Parlavista.desktop)
check "its window class is the desktop entry's StartupWMClass" \
  '[ -n "$wm_class" ] && xprop -id "$splash" WM_CLASS | grep -q ", \"$wm_class\"\$"'
sleep 1
shot installed-splash
eval "$(xdotool getwindowgeometry --shell "$splash")"
# The splash picture (the French flag on a blue ground) comes from the content pack: found in
# /usr/share/parlavista. Without it the splash is plain blue.
colour_at() { convert "$out/installed-splash.png" -crop "1x1+$(( X + $1 ))+$(( Y + $2 ))" -format "%[fx:$3]" info:; }
check "the splash shows its picture from the installed content pack" \
  '[ "$(colour_at 213 130 "r>0.9&&g>0.9&&b>0.9")" = 1 ] && [ "$(colour_at 245 130 "r>0.8&&g<0.2&&b<0.2")" = 1 ]'
reach_index
check "Commencer shows the index" '[ -n "$index" ]'
shot installed-index
click_in "$index" 11827 9660  # "Sortir"
check "Sortir ends the installed program" 'wait_exit 10 && [ "$status" = 0 ]'

report
