#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that the build and the tests need, when missing,
# with any further packages named on the command line.
set -euo pipefail

pacchetti=(
  g++ cmake make ccache
  libgmp-dev libflint-dev
  qt6-base-dev libgl-dev qt6-translations-l10n
  fonts-liberation
  locales
  qt6-svg-dev dpkg-dev file desktop-file-utils appstream poppler-utils texlive-latex-base
  xvfb at-spi2-core python3-pyatspi dbus-daemon
  clang libclang-rt-14-dev clang-format
  "$@"
)

mancanti=()
for pacchetto in "${pacchetti[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pacchetto" 2>/dev/null | grep -q "install ok installed"; then
    mancanti+=("$pacchetto")
  fi
done

if ((${#mancanti[@]})); then
  echo "Installing: ${mancanti[*]}"
  come_root=""
  if [[ $(id -u) -ne 0 ]]; then come_root="sudo"; fi
  $come_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $come_root apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi
