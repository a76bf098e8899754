#!/usr/bin/env bash
# A paced headless run against the peer server that buys the weekly membership from the debug
# panel: the backend sees one purchase verification, the dumped profile holds the membership with
# its ads removal, the store's record the confirmation, and no receipt reaches the game's log.
# Usage: PurchaseRunAgainstPeers.sh QUENDLE_PEERS QUENDLE SCRIPT WORK_FOLDER
set -uo pipefail
peers=$1 quendle=$2 script=$3 folder=$4
rm -rf "$folder" && mkdir -p "$folder" || exit 1

source "$(dirname "$0")/PeerRun.sh"
start_peers '{"DebugPanel": {"enabled": true}}'

"$quendle" --headless --wall-clock --settings "$folder/settings.json" --script "$script" \
  --data-dir "$folder/data" --dump-prefs "$folder/prefs.json" --dump-log "$folder/game.log" > /dev/null 2>&1
status=$?

stop_peers peers.log

failed=0
[ "$status" -eq 0 ] || { echo "the purchase run ended with status $status"; failed=1; }
grep -q "0 scripted inputs not handled" "$folder/game.log" || { echo "a scripted input was not handled"; failed=1; }
count=$(grep -c "/app/purchaseProduct" "$folder/peers.log")
[ "$count" -eq 1 ] || { echo "the backend saw $count purchase verifications, not one"; failed=1; }
python3 - "$folder" <<'PY' || failed=1
import json, sys
folder = sys.argv[1]
prefs = json.load(open(folder + "/prefs.json"))
profile = json.loads(prefs.get("current_user", "{}"))
if profile.get("SubscriptionType") != 1 or not profile.get("IsAdsRemovedSubscription"):
    sys.exit("the profile holds no weekly membership with its ads removal: " + prefs.get("current_user", "none"))
calls = [json.loads(line) for line in open(folder + "/data/device/store.jsonl")]
if not any(c["call"] == "Confirm" and c["productId"] == "quendle.subscriptionweekly1" and c["wasPending"]
           for c in calls):
    sys.exit("the store's record holds no confirmation of the purchase")
ledger = json.load(open(folder + "/data/device/store_pending.json"))
log = open(folder + "/game.log").read()
for purchase in ledger["owned"]:
    for secret in (purchase["receipt"], purchase["transactionId"]):
        if secret in log or secret in open(folder + "/data/device/store.jsonl").read():
            sys.exit("a receipt or transaction id reached the log or the store's record")
PY
exit $failed
