#!/usr/bin/env bash
# A paced headless run from the menu into the level designer against the peer server: with the
# designer's setting and the admin key it uploads, opens level 5, places two bricks, saves,
# play-tests and comes back; the saved record is in the dumped preferences and the designer is
# drawn. Without the key the settings popup has no level-editor button.
# Usage: DesignerRunAgainstPeers.sh QUENDLE_PEERS QUENDLE SCRIPT WORK_FOLDER
set -uo pipefail
peers=$1 quendle=$2 script=$3 folder=$4
rm -rf "$folder" && mkdir -p "$folder" || exit 1

source "$(dirname "$0")/PeerRun.sh"
start_peers '{"PopupLinks": {"levelDesignerEnabled": true}}'

settingsButton=MenuCanvas/BottomPanel/ButtonsContainer/SettingsButton
run() {
  "$quendle" --headless --wall-clock --settings "$folder/settings.json" --script "$script" "$@"
}
QUENDLE_ADMIN_KEY=designer-run-key run --data-dir "$folder/data" --dump-prefs "$folder/prefs.json" \
  --dump-log "$folder/game.log" --screenshot "$folder/designer.png"
status=$?
env -u QUENDLE_ADMIN_KEY "$quendle" --headless --settings "$folder/settings.json" --data-dir "$folder/nokey" \
  --script <(printf '%s\n' "wait-for NewConsentCanvas/NewConsentPopUp" \
    "click NewConsentCanvas/NewConsentPopUp/YesButton" "wait-for $settingsButton" "wait 1" "click $settingsButton" \
    "wait-for ControllerManager/PopupCanvas/SafeArea/SettingsPopup/Body" "wait 1") \
  --dump-ui "$folder/nokey-ui.json" > /dev/null
noKeyStatus=$?

stop_peers peers.log

failed=0
[ "$status" -eq 0 ] || { echo "the designer run ended with status $status"; failed=1; }
[ "$noKeyStatus" -eq 0 ] || { echo "the run without the key ended with status $noKeyStatus"; failed=1; }
grep -q "scene 'LevelDesigner'" "$folder/game.log" || { echo "the run did not end in the designer"; failed=1; }
grep -q "0 scripted inputs not handled" "$folder/game.log" || { echo "a scripted input was not handled"; failed=1; }
grep -q "saveEditorLevels" "$folder/peers.log" || { echo "no level upload reached the backend"; failed=1; }
grep -q "designer-run-key" "$folder/game.log" && { echo "the admin key reached the log"; failed=1; }
python3 - "$folder" <<'PY' || failed=1
import json, sys
folder = sys.argv[1]
prefs = json.load(open(folder + "/prefs.json"))
record = json.loads(prefs.get("Level-5", "{}"))
blocks = [(b["x"], b["y"], b["type"], b["health"]) for b in record.get("blocks", [])]
if record.get("level") != 5 or (0, 0, 0, 1) not in blocks or (1, 0, 0, 1) not in blocks:
    sys.exit("the saved Level-5 record lacks the placed bricks: " + prefs.get("Level-5", "none"))
if "LevelEditorUploadTimestamp" not in prefs:
    sys.exit("the successful upload's time was not stored")
def find(node, name):
    if node.get("name") == name:
        return node
    for child in node.get("children", []):
        found = find(child, name)
        if found:
            return found
ui = json.load(open(folder + "/nokey-ui.json"))
roots = ui if isinstance(ui, list) else [ui]
popup = next(filter(None, (find(root, "SettingsPopup") for root in roots)), None)
button = popup and find(popup, "LevelEditorButton")
if not popup or not button or button.get("active"):
    sys.exit("without the key the settings popup shows the level-editor button")
PY
[ -s "$folder/designer.png" ] || { echo "the designer was not drawn"; failed=1; }
exit $failed
