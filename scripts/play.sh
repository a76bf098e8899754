#!/usr/bin/env bash
# Sets the machine up, builds the game and runs it: in a window where there is a display,
# otherwise a headless run that plays one level by itself and prints what happened.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quendle
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/quendle "$@"
fi
exec build/release/app/quendle --headless --autoplay --levels 1 "$@"
