#!/usr/bin/env bash
# A paced headless run against the peer server that connects the wallet from the SDK panel: the
# bridge relays the session, the contract is read and the NFT documents downloaded, the dumped
# preferences hold the wallet address, the panel's cards are filled, and neither the connect
# request nor its key reaches the game's log, the wallet app's record or the server's lines.
# Usage: WalletRunAgainstPeers.sh QUENDLE_PEERS QUENDLE SCRIPT WORK_FOLDER
set -uo pipefail
peers=$1 quendle=$2 script=$3 folder=$4
rm -rf "$folder" && mkdir -p "$folder" || exit 1

source "$(dirname "$0")/PeerRun.sh"
start_peers '{}'

"$quendle" --headless --wall-clock --settings "$folder/settings.json" --script "$script" \
  --data-dir "$folder/data" --dump-prefs "$folder/prefs.json" --dump-ui "$folder/ui.json" \
  --dump-log "$folder/game.log" > /dev/null 2>&1
status=$?

stop_peers peers.log

failed=0
[ "$status" -eq 0 ] || { echo "the wallet run ended with status $status"; failed=1; }
grep -q "0 scripted inputs not handled" "$folder/game.log" || { echo "a scripted input was not handled"; failed=1; }
for line in "wallet bridge: connection" "wallet bridge: sub" "contract: getAssociationCount" "NFT documents: GET"; do
  grep -q "$line" "$folder/peers.log" || { echo "the server saw no \"$line\""; failed=1; }
done
python3 - "$folder" <<'PY' || failed=1
import json, sys
folder = sys.argv[1]
prefs = json.load(open(folder + "/prefs.json"))
if prefs.get("key-omnara-wallet-address") != "0x00000000000000000000000000000000000c0ffe":
    sys.exit("the preferences hold no connected wallet: " + str(prefs.get("key-omnara-wallet-address")))
calls = [json.loads(line)["call"] for line in open(folder + "/data/device/wallet_app.jsonl")]
if calls != ["OpenDeepLink", "SessionRequest", "Approved"]:
    sys.exit("the wallet app did not approve one request: " + str(calls))
def texts(node, path):
    here = path + "/" + node.get("name", "")
    if "NftCard/Loaded/RemainingWindow" in here and node.get("text"):
        yield node["text"]
    for child in node.get("children", []):
        yield from texts(child, here)
ui = json.load(open(folder + "/ui.json"))
roots = ui if isinstance(ui, list) else ui.get("roots", [])
if not [text for root in roots for text in texts(root, "")]:
    sys.exit("the panel holds no filled NFT card")
for name in ("game.log", "peers.log", "data/device/wallet_app.jsonl"):
    if "wc:" in open(folder + "/" + name).read():
        sys.exit("the connect request reached " + name)
PY
exit $failed
