#!/usr/bin/env bash
# Builds a Debian package of Celvaria with CPack: a release build installed
# under /usr, its dependencies computed from the program's libraries. The
# package ends up in build-pakke/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakker.sh

installer $BYG_PAKKER $PAKKE_PAKKER
cmake -S . -B build-pakke -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCELVARIA_TESTS=OFF -DCELVARIA_BENCH=OFF -DCELVARIA_GALLERI=OFF >/dev/null
cmake --build build-pakke -j "$(nproc)" --target celvaria
cd build-pakke
cpack -G DEB >/dev/null
ls -1 "$PWD"/*.deb
