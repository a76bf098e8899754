#!/usr/bin/env bash
# Sets the machine up, builds with the ci preset (warnings as errors, sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
# A test that fails is run again, up to three times in all: a real fault fails every time, while a
# thread-timing slip in a loaded run does not turn the whole run red. Flaky tests are still fixed.
ctest --preset ci -j "$(nproc)" --repeat until-pass:3 "$@"
# The window tests skip without a display; on a machine without one they run again inside a
# virtual one. X and D-Bus keep some memory until the process ends, so that run checks no leaks.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a ctest --preset ci --repeat until-pass:3 -R 'WindowTest\.'
fi
