#!/usr/bin/env bash
# A purchase killed between the store's delivery and the backend's answer: the first run buys the
# weekly membership from the debug panel against a backend that never answers the verification
# and is killed with SIGKILL while it waits; the next start (against an answering backend)
# delivers the purchase again, verifies it once and grants it; a start after that neither asks
# nor grants again.
# Usage: PurchaseKillAgainstPeers.sh QUENDLE_PEERS QUENDLE SCRIPT WORK_FOLDER
set -uo pipefail
peers=$1 quendle=$2 script=$3 folder=$4
rm -rf "$folder" && mkdir -p "$folder" || exit 1
data=$folder/data

source "$(dirname "$0")/PeerRun.sh"
debugPanel='{"DebugPanel": {"enabled": true}}'
verifications() { grep -c "/app/purchaseProduct" "$folder/$1"; }

failed=0
start_peers "$debugPanel" --codes /app/purchaseProduct=none
"$quendle" --headless --wall-clock --settings "$folder/settings.json" --script "$script" --data-dir "$data" \
  > "$folder/killed.log" 2>&1 &
game=$!
for _ in $(seq 1 200); do
  grep -q "Purchasing product" "$folder/killed.log" && grep -q '"Deliver"' "$data/device/store.jsonl" 2>/dev/null &&
    sleep 1 && break
  sleep 0.1
done
kill -KILL "$game"
wait "$game" 2>/dev/null
stop_peers killed-peers.log
grep -q '"Deliver"' "$data/device/store.jsonl" || { echo "the killed run had no purchase delivered"; failed=1; }

for run in again after; do
  start_peers "$debugPanel"
  "$quendle" --headless --wall-clock --settings "$folder/settings.json" --script <(printf 'wait 10\n') \
    --data-dir "$data" --dump-prefs "$folder/$run-prefs.json" --dump-log "$folder/$run.log" > /dev/null 2>&1 ||
    { echo "the $run run failed"; failed=1; }
  stop_peers "$run-peers.log"
done
[ "$(verifications again-peers.log)" -eq 1 ] || { echo "the next start did not verify once"; failed=1; }
[ "$(verifications after-peers.log)" -eq 0 ] || { echo "a start after the grant asked again"; failed=1; }
python3 - "$folder" <<'PY' || failed=1
import json, sys
folder = sys.argv[1]
profile = json.loads(json.load(open(folder + "/again-prefs.json")).get("current_user", "{}"))
if profile.get("SubscriptionType") != 1 or not profile.get("IsAdsRemovedSubscription"):
    sys.exit("the next start did not grant the membership")
for run in ("again", "after"):
    grants = open(f"{folder}/{run}.log").read().count("Claiming -> SubscriptionPackWeekly1")
    if grants != (1 if run == "again" else 0):
        sys.exit(f"the {run} run granted {grants} times")
PY
exit $failed
