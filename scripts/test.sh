#!/usr/bin/env bash
# Sets the machine up, builds with the ci preset (warnings as errors, sanitizers) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset ci
cmake --build --preset ci -j "$(nproc)"
ctest --preset ci -j "$(nproc)" "$@"
