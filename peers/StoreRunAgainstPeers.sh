#!/usr/bin/env bash
# A paced headless run against the peer server that buys 1,000 gold on the store page: the
# dumped widget tree shows the page with the store stand-in's prices and the counter at the new
# gold, the backend sees one purchase verification and the dumped profile holds the gold once.
# Usage: StoreRunAgainstPeers.sh QUENDLE_PEERS QUENDLE SCRIPT WORK_FOLDER
set -uo pipefail
peers=$1 quendle=$2 script=$3 folder=$4
rm -rf "$folder" && mkdir -p "$folder" || exit 1

source "$(dirname "$0")/PeerRun.sh"
start_peers '{}'

"$quendle" --headless --wall-clock --settings "$folder/settings.json" --script "$script" \
  --data-dir "$folder/data" --dump-ui "$folder/ui.json" --dump-prefs "$folder/prefs.json" \
  --dump-log "$folder/game.log" > /dev/null 2>&1
status=$?

stop_peers peers.log

failed=0
[ "$status" -eq 0 ] || { echo "the store run ended with status $status"; failed=1; }
grep -q "0 scripted inputs not handled" "$folder/game.log" || { echo "a scripted input was not handled"; failed=1; }
count=$(grep -c "/app/purchaseProduct" "$folder/peers.log")
[ "$count" -eq 1 ] || { echo "the backend saw $count purchase verifications, not one"; failed=1; }
python3 - "$folder" "$(dirname "$0")/../assets/config/Store.json" <<'PY' || failed=1
import json, sys
folder, listing = sys.argv[1], sys.argv[2]
prefs = json.load(open(folder + "/prefs.json"))
profile = json.loads(prefs.get("current_user", "{}"))
if profile.get("Gold") != 1000:
    sys.exit("the profile holds %s gold, not the 1,000 bought once" % profile.get("Gold"))
prices = {p["id"]: p["priceText"] for p in json.load(open(listing))["products"]}
def walk(node, path):
    here = path + "/" + node.get("name", "")
    yield here, node
    for child in node.get("children", []):
        yield from walk(child, here)
tree = json.load(open(folder + "/ui.json"))
roots = tree if isinstance(tree, list) else tree.get("roots", [tree])
texts = {path: node.get("text") for root in roots for path, node in walk(root, "")}
page = "/ControllerManager/PopupCanvas/SafeArea/StorePage/Body/"
for pack in ("150", "500", "1000", "2000", "4000", "8000"):
    shown = texts.get(page + "ScrollView/Content/GoldPacks/Gold" + pack + "/Price/Label")
    if shown != prices["quendle.gold" + pack]:
        sys.exit("the page shows %r for quendle.gold%s, the store %r" % (shown, pack, prices["quendle.gold" + pack]))
if texts.get(page + "GoldText/Label") != "1,000":
    sys.exit("the page's counter shows %r" % texts.get(page + "GoldText/Label"))
PY
exit $failed
