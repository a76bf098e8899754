#!/usr/bin/env bash
# Kill trials of the whole game: builds the ci preset's game and tools/KillTrialsMain.cpp, then
# runs `quendle --headless --autoplay --autoplay-errands` N times (default 1000) on one fresh data
# folder, each run a day later on the device clock (so its lives are full and it plays), kills it
# with SIGKILL at a random instant or just after a logged save, level end, power-up purchase or
# quest-chest claim, and checks what the next start finds:
# the stored profile loads with a valid hash, the whole profile it loads (by the digest of its
# stored text, which each save line names) is the last one a run logged as saved or the one a
# killed save may have been writing, the save number and level never go back, the framework's records and pending events read, and no file in
# any folder is left half written. Prints the trials run, the level ends played, where the kills
# landed and every loss with its instant; fails on any loss. The data folder and the last run's
# log stay in build/ci/kill-trials/.
#
#   scripts/kill-trials.sh [N]
#   KILL_SEED=S           the random instants' seed (default: a new one, printed)
#   KILL_LONGEST_MS=MS    the latest instant of a kill after the start (default 3000)
set -euo pipefail
cd "$(dirname "$0")/.."

trials=${1:-1000}
seed=${KILL_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$(nproc)" --target quendle quendle_kill_trials >/dev/null
echo "Kill trials: $trials, seed $seed"
# A killed run's leak report never comes; a checked start's own one is noise here.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} build/ci/tools/quendle_kill_trials --game build/ci/app/quendle \
  --work build/ci/kill-trials --trials "$trials" --seed "$seed" --longest-run-ms "${KILL_LONGEST_MS:-3000}"
