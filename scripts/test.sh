#!/usr/bin/env bash
# Sets the machine up, builds with the ci preset (warnings as errors, sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
# No reruns: a test that fails once fails the run, so a flaky test is seen and fixed.
ctest --preset ci -j "$(nproc)" "$@"
# The window tests skip without a display; on a machine without one they run again inside a
# virtual one. X and D-Bus keep some memory until the process ends, so that run checks no leaks.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a ctest --preset ci -R 'WindowTest\.'
fi
