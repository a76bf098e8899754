#!/usr/bin/env bash
# A long run of the game against the local services: headless autoplay paced to the wall clock for
# MINUTES (default 60), in a fresh data folder. Once a minute it prints the game's thread count,
# its resident memory, the analytics events it keeps stored and the size of its preferences
# database; none of them may grow without bound over the run. Ends with the first and last
# figures and fails when the game does not end well.
#
#   scripts/soak.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

minutes=${1:-60}
if ! [[ $minutes =~ ^[1-9][0-9]*$ ]]; then
  echo "Usage: scripts/soak.sh [MINUTES]" >&2
  exit 2
fi

scripts/setup.sh
# QUENDLE_PRESET names the build's preset (default release), QUENDLE_BUILD_JOBS its jobs (default: all).
preset=${QUENDLE_PRESET:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${QUENDLE_BUILD_JOBS:-$(nproc)}" --target quendle quendle-peers >/dev/null

run="$root/build/soak"
rm -rf "$run"
mkdir -p "$run/data"
server=""
game=""
finish() {
  for pid in $game $server; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap finish EXIT

build/$preset/peers/quendle-peers --settings-out "$run/peers.json" >"$run/peers.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  [ -s "$run/peers.json" ] && break
  kill -0 "$server" 2>/dev/null || { echo "soak.sh: the local peer server could not start: $(tail -n 1 "$run/peers.log")" >&2; exit 1; }
  sleep 0.1
done
[ -s "$run/peers.json" ] || { echo "soak.sh: the local peer server did not start" >&2; exit 1; }

build/$preset/app/quendle --headless --autoplay --levels 0 --wall-clock --real-seconds "$((minutes * 60))" \
  --settings "$run/peers.json" --data-dir "$run/data" --dump-log "$run/game.log" >"$run/game.out" 2>&1 &
game=$!

# Stored events: the platform layer keeps each one under "norvo_event_" until it is acknowledged.
stored_events() {
  python3 - "$run/data/preferences.db" <<'PY' 2>/dev/null || echo "?"
import sqlite3, sys
db = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True, timeout=5)
print(db.execute("SELECT COUNT(*) FROM preferences WHERE key LIKE 'norvo\\_event\\_%' ESCAPE '\\'").fetchone()[0])
PY
}
sample() {
  local threads rss size
  threads=$(awk '/^Threads:/ {print $2}' "/proc/$game/status" 2>/dev/null || echo "?")
  rss=$(awk '/^VmRSS:/ {print int($2 / 1024)}' "/proc/$game/status" 2>/dev/null || echo "?")
  size=$(du -k "$run/data/preferences.db" 2>/dev/null | cut -f1 || echo "?")
  printf '%4s min  %4s threads  %6s MB resident  %6s stored events  %8s kB database  %4s levels\n' \
    "$1" "$threads" "$rss" "$(stored_events)" "${size:-?}" "$(grep -c 'Autoplay: level' "$run/game.out" || true)"
}

echo "Soaking for $minutes min; the run's files are in $run"
sleep 5
first=$(sample 0)
echo "$first"
last=$first
for minute in $(seq "$minutes"); do
  for _ in $(seq 60); do
    kill -0 "$game" 2>/dev/null || break 2
    sleep 1
  done
  last=$(sample "$minute")
  echo "$last"
done
status=0
wait "$game" || status=$?
game=""
echo "first: $first"
echo "last:  $last"
if [ "$status" -ne 0 ]; then
  echo "soak.sh: the game ended with status $status (see $run/game.out)" >&2
  exit 1
fi
