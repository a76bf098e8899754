#!/usr/bin/env bash
# Builds and starts the local peer server: the game's network peers on loopback, with a test CA
# made for this run. It writes build/peers/settings.json, which points the game at it, prints
# one line per request and stops on Ctrl-C (removing the settings file again).
# In another terminal: scripts/play.sh --wall-clock --settings build/peers/settings.json
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quendle-peers
exec build/release/peers/quendle-peers --settings-out build/peers/settings.json "$@"
