#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a scratch DESTDIR and checks what lands there: the
# exact list of files, the menu entry and the metainfo through Debian's
# validators, and that the entry names a program and an icon that are there.
# Usage: installazione.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
id="$2"
radice="$(mktemp -d)"
trap 'rm -rf "$radice"' EXIT

DESTDIR="$radice" cmake --install "$build" --prefix /usr >/dev/null

# The program opens the module of the discussion's algebra from its run path,
# relative to where it is installed; FLINT is the module's, not the program's.
programma="$radice/usr/bin/sistemi-lineari"
percorso="$(readelf -d "$programma" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')"
[[ "$percorso" == '$ORIGIN/'* ]] || { echo "the program's run path is '$percorso'"; exit 1; }
moduli="$(realpath -m "$radice/usr/bin/${percorso#\$ORIGIN/}")"
if readelf -d "$programma" | grep -q 'NEEDED.*libflint'; then
  echo "the program loads FLINT at start"
  exit 1
fi

attesi="usr/bin/sistemi-lineari
${moduli#"$radice"/}/libsistemi-discussione.so
usr/share/applications/$id.desktop
usr/share/metainfo/$id.metainfo.xml
usr/share/doc/sistemi-lineari/copyright
usr/share/icons/hicolor/scalable/apps/$id.svg"
for lato in 16 22 24 32 48 64 128 256; do
  attesi+=$'\n'"usr/share/icons/hicolor/${lato}x${lato}/apps/$id.png"
done
trovati="$(cd "$radice" && find . -type f -printf '%P\n' | sort)"
if [[ "$trovati" != "$(sort <<<"$attesi")" ]]; then
  echo "installed files differ from the expected ones:"
  diff <(sort <<<"$attesi") <(echo "$trovati") || true
  exit 1
fi

[[ -x "$radice/usr/bin/sistemi-lineari" ]] || { echo "the program is not executable"; exit 1; }

desktop="$radice/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$radice/usr/share/metainfo/$id.metainfo.xml"

campo() { sed -n "s/^$1=//p" "$desktop"; }
# A system's file opens in the program: the entry takes one and names the types it reads.
[[ "$(campo Exec)" == "sistemi-lineari %f" ]] || { echo "Exec is $(campo Exec)"; exit 1; }
[[ "$(campo MimeType)" == "text/tab-separated-values;text/csv;" ]] ||
  { echo "MimeType is $(campo MimeType)"; exit 1; }
[[ "$(campo Icon)" == "$id" ]] || { echo "Icon is $(campo Icon)"; exit 1; }
[[ "$(campo Name)" == "Sistemi lineari" ]] || { echo "Name is $(campo Name)"; exit 1; }

# The licence in Debian's machine-readable form, the same as the tree's.
copyright="$radice/usr/share/doc/sistemi-lineari/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  { echo "the copyright file is not in the machine-readable format"; exit 1; }
grep -qx 'License: MIT' "$copyright" || { echo "the copyright file names no MIT licence"; exit 1; }
grep -q '^<project_license>MIT</project_license>$' <(sed 's/^ *//' "$radice/usr/share/metainfo/$id.metainfo.xml") ||
  { echo "the metainfo names no MIT licence"; exit 1; }

# Each PNG is as large as the folder it is in says.
for png in "$radice"/usr/share/icons/hicolor/*x*/apps/"$id".png; do
  lato="$(basename "$(dirname "$(dirname "$png")")")"
  misura="$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')"
  [[ "$misura" == "$lato" ]] || { echo "$png is $misura"; exit 1; }
done
echo "installation laid out as expected"
