#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build and reads it back: its control
# fields, the libraries it depends on, and the files it carries.
# Usage: pacchetto.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
uscita="$(mktemp -d)"
trap 'rm -rf "$uscita"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$uscita" >"$uscita/cpack.log" 2>&1; then
  cat "$uscita/cpack.log"
  exit 1
fi
debs=("$uscita"/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "no single .deb made"; exit 1; }
deb="${debs[0]}"
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb" control

errori=0
atteso() { # FIELD PATTERN
  local valore
  valore="$(dpkg-deb -f "$deb" "$1")"
  if ! grep -Eq -- "$2" <<<"$valore"; then
    echo "$1 is '$valore', expected to match '$2'"
    errori=1
  fi
}
atteso Package '^sistemi-lineari$'
atteso Architecture "^$(dpkg --print-architecture)$"
atteso Section '^math$'
atteso Maintainer '^[^<]+ <[^@ ]+@[^> ]+>$'
atteso Description '^risolve sistemi di equazioni lineari'
# Qt's Italian translations too: Qt's own dialogs and menus speak the program's language.
# FLINT does the algebra of a system with a parameter, in the program's module.
for libreria in libqt6widgets6 libqt6gui6 libqt6core6 libstdc\\+\\+6 libc6 libgmp10 libflint17 \
                qt6-translations-l10n; do
  atteso Depends "(^|, )$libreria( |,|$)"
done
# Each package once: one named by hand that dpkg-shlibdeps names too is a slip.
doppi="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort | uniq -d)"
if [[ -n "$doppi" ]]; then
  echo "Depends names more than once: $doppi"
  errori=1
fi

contenuto="$(dpkg-deb -c "$deb")"
for percorso in ./usr/bin/sistemi-lineari ./usr/share/applications/$id.desktop \
                ./usr/share/metainfo/$id.metainfo.xml \
                ./usr/share/doc/sistemi-lineari/copyright \
                ./usr/share/icons/hicolor/scalable/apps/$id.svg \
                ./usr/share/icons/hicolor/256x256/apps/$id.png; do
  if ! grep -q -- " $percorso\$" <<<"$contenuto"; then
    echo "missing from the package: $percorso"
    errori=1
  fi
done
if ! grep -Eq -- '^-rwxr-xr-x root/root .* \./usr/bin/sistemi-lineari$' <<<"$contenuto"; then
  echo "the program is not an executable of root's"
  errori=1
fi
if ! grep -Eq -- '^-rw-r--r-- root/root .* \./usr/lib/(.+/)?sistemi-lineari/libsistemi-discussione\.so$' <<<"$contenuto"; then
  echo "the module of the discussion's algebra is missing, or not a plain file of root's"
  errori=1
fi
if ! grep -Eq -- '^-rw-r--r-- root/root .* \./usr/share/doc/sistemi-lineari/copyright$' <<<"$contenuto"; then
  echo "the copyright file is not a plain file of root's"
  errori=1
fi
exit "$errori"
