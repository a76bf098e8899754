#!/usr/bin/env bash
# Sets the machine up, builds the game and runs it against the local services: it starts the
# local peer server (peers/, with a CA made for this run), points the game at it through the
# settings file the server writes and stops the server when the game ends. In a window where
# there is a display; otherwise a headless run, paced to the wall clock, that plays by itself and
# prints what happened, then the requests the services answered.
#
#   scripts/play.sh [--offline] [GAME OPTION...]
#   --offline        starts no local service: the game sees no network (the login retries)
#   --settings FILE  (or settings.json in the data folder) naming a service record (GameBackend,
#                    Auth, RemoteConfig, PlatformClients, GuildChat) uses those services instead;
#                    one naming none is laid over the local services' settings
set -euo pipefail
caller=$(pwd)
cd "$(dirname "$0")/.."
root=$(pwd)

# Paths given relative to where the script was started.
from_caller() {
  case "$1" in
    /* | "") echo "$1" ;;
    *) echo "$caller/$1" ;;
  esac
}

offline=0
settings=""
data_dir=""
game_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --offline) offline=1 ;;
    --settings) settings=$(from_caller "${2:-}") && shift ;;
    --settings=*) settings=$(from_caller "${1#--settings=}") ;;
    --data-dir) data_dir=$(from_caller "${2:-}") && game_args+=(--data-dir "$data_dir") && shift ;;
    --data-dir=*) data_dir=$(from_caller "${1#--data-dir=}") && game_args+=(--data-dir "$data_dir") ;;
    *) game_args+=("$1") ;;
  esac
  shift
done
if [ -z "$data_dir" ]; then
  case "${XDG_DATA_HOME:-}" in
    /*) data_dir=$XDG_DATA_HOME/quendle ;;
    *) data_dir=$HOME/.local/share/quendle ;;
  esac
fi
[ -z "$settings" ] && [ -f "$data_dir/settings.json" ] && settings=$data_dir/settings.json

scripts/setup.sh
# QUENDLE_PRESET names the build's preset (default release), QUENDLE_BUILD_JOBS its jobs (default: all).
preset=${QUENDLE_PRESET:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${QUENDLE_BUILD_JOBS:-$(nproc)}" --target quendle quendle-peers
game=build/$preset/app/quendle

names_services() {
  grep -Eq '"(GameBackend|Auth|RemoteConfig|PlatformClients|GuildChat)"[[:space:]]*:' "$1"
}

run=""
server=""
stop_server() {
  if [ -n "$server" ]; then
    kill -TERM "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
  fi
}
finish() {
  stop_server
  if [ -n "$run" ]; then rm -rf "$run"; fi
}
trap finish EXIT

# Starts the local peer server and waits for its settings file; on failure says why and returns 1.
start_server() {
  run=$(mktemp -d "$root/build/play.XXXXXX")
  build/$preset/peers/quendle-peers --settings-out "$run/peers.json" >"$run/peers.log" 2>&1 &
  server=$!
  for _ in $(seq 100); do
    [ -s "$run/peers.json" ] && return 0
    if ! kill -0 "$server" 2>/dev/null; then
      wait "$server" 2>/dev/null || true
      server=""
      echo "play.sh: the local peer server could not start: $(tail -n 1 "$run/peers.log")" >&2
      return 1
    fi
    sleep 0.1
  done
  stop_server
  echo "play.sh: the local peer server did not start within 10 s" >&2
  return 1
}

settings_args=()
if [ "$offline" -eq 1 ]; then
  echo "play.sh: offline, no local service started"
  [ -n "$settings" ] && settings_args=(--settings "$settings")
elif [ -n "$settings" ] && names_services "$settings"; then
  echo "play.sh: using the services $settings names; no local service started"
  settings_args=(--settings "$settings")
elif start_server; then
  echo "play.sh: local services on 127.0.0.1 (their requests are listed when the game ends)"
  if [ -n "$settings" ]; then
    python3 - "$run/peers.json" "$settings" "$run/settings.json" <<'PY'
import json, sys
merged = json.load(open(sys.argv[1]))
for record, members in json.load(open(sys.argv[2])).items():
    merged.setdefault(record, {}).update(members)
json.dump(merged, open(sys.argv[3], "w"), indent=2)
PY
    settings_args=(--settings "$run/settings.json")
  else
    settings_args=(--settings "$run/peers.json")
  fi
else
  echo "play.sh: the game runs offline"
  [ -n "$settings" ] && settings_args=(--settings "$settings")
fi

status=0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  "$game" --wall-clock "${settings_args[@]}" "${game_args[@]}" || status=$?
else
  # Long enough on the wall clock for the sign-in, the publisher login and the framework's start.
  "$game" --headless --autoplay --wall-clock --levels 3 "${settings_args[@]}" "${game_args[@]}" || status=$?
fi
if [ -n "$server" ]; then
  stop_server
  echo "The local services answered:"
  sed '1,/^Run the game against them with/d; /^Stopped$/d' "$run/peers.log"
fi
exit "$status"
