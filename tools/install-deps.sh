#!/usr/bin/env bash
# Installs every Debian package the build, the program, the content builder and the tests need.
# Idempotent: packages already present are left alone, and apt is not touched when nothing is missing.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config git
  # the house style check (tools/check-format.sh)
  clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6opengl6-dev
  libgl-dev
  # sound: the PulseAudio client library (the desktop's sound server, PipeWire's too)
  libpulse-dev
  # the sanitizer build (tools/sanitizers.sh): AddressSanitizer and UndefinedBehaviorSanitizer
  libasan8 libubsan1
  # recordings in WAV, FLAC, Ogg Vorbis, Opus and MP3
  libsndfile1-dev
  # runtime: Qt's own translations (the print dialog in the interface language)
  qt6-translations-l10n
  # runtime: image formats, platform plugins
  qt6-qpa-plugins qt6-image-formats-plugins
  # fonts that stand in for the ones the program names
  fonts-comic-neue fonts-liberation fonts-liberation2 fonts-dejavu-core fontconfig
  # content generation
  espeak-ng sox libsox-fmt-all imagemagick libgif-dev abcmidi fluidsynth timgm6mb-soundfont nodejs
  # tests: audio server, virtual display, screenshots, PDF reading
  pulseaudio pulseaudio-utils xvfb x11-utils xdotool poppler-utils python3
  # tests: the accessibility tree read through AT-SPI on a private session bus
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
  # packaging: the Debian packages (dpkg-shlibdeps, lintian), the manual page, the desktop entry and
  # AppStream validators
  dpkg-dev lintian man-db desktop-file-utils appstream
  # tests: a print scheduler with a PDF printer
  cups-daemon cups-client printer-driver-cups-pdf
  # tests: the spelling check of the French texts (Debian's French dictionary, the Hunspell library)
  hunspell-fr libhunspell-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The machine's Node.js may come with npm bundled (and then conflicts with Debian's npm package).
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
