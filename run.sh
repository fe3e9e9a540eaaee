#!/usr/bin/env bash
# Installs what is missing, builds Celvaria and starts it: on the present
# display, or on a virtual one (Xvfb) where there is none.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/pakker.sh

installer $BYG_PAKKER
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCELVARIA_TESTS=OFF -DCELVARIA_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  installer $VINDUE_PAKKER
  nr=99
  while [ -e "/tmp/.X11-unix/X$nr" ] || [ -e "/tmp/.X$nr-lock" ]; do nr=$((nr + 1)); done
  Xvfb ":$nr" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$nr" ] && break; sleep 0.05; done
  export DISPLAY=":$nr"
  echo "No display found: Celvaria runs on the virtual display $DISPLAY (Xvfb)."
  echo "Look at it with: DISPLAY=$DISPLAY import -window root skaerm.png"
fi
./build/app/celvaria
