#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the tests, the program and its Debian
# package (CPack needs `file` to find the libraries' packages; the time-zone file is made
# from `tzdata`; the fuzz harnesses need clang and its libFuzzer runtime; the manual
# pages are made from --help by `help2man`; the desktop entry, the metainfo, the
# service unit and the package are checked with `desktop-file-utils`, `appstream`,
# `systemd` and `lintian`; the toolkit's own texts come from `qt6-translations-l10n`)
# need,
# only those that are missing. As root it installs them; otherwise it prints the one
# command to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools libgl-dev libxkbcommon-dev
  libsqlite3-dev libsimpleini-dev
  libmosquitto-dev mosquitto openssl
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-wqy-microhei xvfb xauth locales imagemagick iproute2
  file
  tzdata
  help2man desktop-file-utils appstream systemd lintian
  qt6-translations-l10n
  clang libclang-rt-14-dev
  # The web page: its HTTP server and JSON, and for its tests the browser and sqlite3 to
  # name a test console.
  libcpp-httplib-dev nlohmann-json3-dev chromium sqlite3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
# npm installs the chart library the page embeds, and node runs puppeteer-core in its
# tests. A machine whose Node.js comes from elsewhere already has both in one package,
# which Debian's npm would conflict with: only a machine without the commands gets them.
if ! command -v npm >/dev/null 2>&1 || ! command -v node >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi

# The formatting tests also run under a locale whose decimal mark is a comma.
need_locale=0
locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' || need_locale=1

if [ ${#missing[@]} -eq 0 ] && [ $need_locale -eq 0 ]; then
  echo "All build and run dependencies are installed."
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages or locale. Run:"
  [ ${#missing[@]} -gt 0 ] && echo "  sudo apt-get install -y ${missing[*]}"
  [ $need_locale -eq 1 ] && echo "  sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8"
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ $need_locale -eq 1 ]; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
