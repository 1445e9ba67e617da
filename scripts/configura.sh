# SPDX-License-Identifier: MIT
# Sourced: configura FOLDER [CMAKE OPTIONS...] configures the tree at $radice
# into FOLDER, compiling through ccache when it is installed (a second build
# of the same sources, in any folder, then takes the objects from its cache).
configura() {
  local cartella="$1"
  shift
  local lanciatore=""
  if command -v ccache >/dev/null; then lanciatore=ccache; fi
  # Always named, so a folder configured with ccache builds after it is gone.
  cmake -S "$radice" -B "$cartella" -DCMAKE_CXX_COMPILER_LAUNCHER="$lanciatore" "$@"
}
