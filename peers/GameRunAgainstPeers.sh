#!/usr/bin/env bash
# A wall-clocked headless run of the game pointed at the local peer server by the settings file
# it writes: the run ends well, no request of the game is refused (for its certificate or
# otherwise), the remote configuration is fetched and activated, and the server stops cleanly on
# SIGTERM, taking its settings file with it.
# Usage: GameRunAgainstPeers.sh QUENDLE_PEERS QUENDLE WORK_FOLDER
set -uo pipefail
peers=$1 quendle=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder" || exit 1
settings=$folder/settings.json

coproc PEERS { exec "$peers" --settings-out "$settings"; }
# Copies: bash unsets the coprocess's variables once it has ended.
server=$PEERS_PID
exec {output}<&"${PEERS[0]}"
# The server's first line comes once the settings file is written.
read -r first <&"$output" || { echo "the peer server did not start"; exit 1; }
echo "$first"

"$quendle" --headless --wall-clock --real-seconds 4 --settings "$settings" --data-dir "$folder/data" \
  --dump-log "$folder/game.log"
status=$?

kill -TERM "$server"
cat <&"$output"
wait "$server"
peersStatus=$?

failed=0
[ "$status" -eq 0 ] || { echo "the game run ended with status $status"; failed=1; }
[ "$peersStatus" -eq 0 ] || { echo "the peer server ended with status $peersStatus"; failed=1; }
[ ! -e "$settings" ] || { echo "the peer server left its settings file behind"; failed=1; }
grep -q "s of real time passed" "$folder/game.log" || { echo "the run did not end on its real time"; failed=1; }
grep -q "\[REMOTE CONFIG\] Fetched" "$folder/game.log" || { echo "the remote configuration was not fetched"; failed=1; }
grep -q "Firebase fetched values activation finished." "$folder/game.log" ||
  { echo "the remote-configuration step did not finish"; failed=1; }
[ -s "$folder/data/remote_config/activated.json" ] || { echo "no activated values were kept"; failed=1; }
if grep -Ei "certificate|tls|ssl|connect(ion)? failed|could not connect" "$folder/game.log"; then
  echo "a request of the game was refused (lines above)"
  failed=1
fi
exit $failed
