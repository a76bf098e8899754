#!/usr/bin/env bash
# A fresh install's headless runs: the framework shows the consent pop-up and waits for the
# answer, so it neither logs in nor starts, and the log holds no key or identifier of the device;
# a scripted yes stores the answer, and the next run does not ask again.
set -euo pipefail
quendle=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
"$quendle" --headless --frames 120 --data-dir "$dir/data" --dump-log "$dir/log.txt" \
  --dump-prefs "$dir/prefs.json" --dump-ui "$dir/ui.json" > "$dir/out.txt" 2>&1
log="$dir/log.txt"
fail() { echo "FreshInstallRun: $1 (see $dir)" >&2; exit 1; }
grep -q "\[CONSENT\] Waiting for the player's answer to the consent pop-up" "$log" || fail "no wait for consent"
if grep -q "Login attempt\|Norvo SDK started" "$log"; then fail "a login or a framework start"; fi
if grep -q "quendle-android\|quendle-ios" "$log"; then fail "an API key in the log"; fi
for file in advertising_id device_identifier; do
  if [ -s "$dir/data/$file" ] && grep -qF "$(tr -d '[:space:]' < "$dir/data/$file")" "$log"; then
    fail "the $file in the log"
  fi
done
python3 - "$dir/ui.json" "$dir/prefs.json" <<'PY' || fail "no consent pop-up shown, or its opening not counted"
import json, sys
def find(node, name):
    if isinstance(node, dict):
        if node.get("name") == name:
            return node
        for child in node.get("children", []):
            hit = find(child, name)
            if hit:
                return hit
    elif isinstance(node, list):
        for child in node:
            hit = find(child, name)
            if hit:
                return hit
canvas = find(json.load(open(sys.argv[1])), "NewConsentCanvas")
popup = find(canvas, "NewConsentPopUp") if canvas else None
assert popup and popup.get("activeInHierarchy"), "pop-up"
assert str(json.load(open(sys.argv[2])).get("_norvo_att_popup_open_count")) == "1", "count"
PY

printf "wait-for NewConsentCanvas/NewConsentPopUp\nclick NewConsentCanvas/NewConsentPopUp/YesButton\n" > "$dir/yes.txt"
"$quendle" --headless --frames 60 --data-dir "$dir/data" --script "$dir/yes.txt" --dump-log "$dir/log2.txt" \
  > "$dir/out2.txt" 2>&1 || fail "the yes button could not be clicked"
"$quendle" --headless --frames 60 --data-dir "$dir/data" --dump-log "$dir/log3.txt" \
  --dump-prefs "$dir/prefs3.json" > "$dir/out3.txt" 2>&1
grep -q "Skipping Norvo consent with true" "$dir/log3.txt" || fail "the stored answer was not used"
if grep -q "\[CONSENT\] Waiting for the player's answer" "$dir/log3.txt"; then fail "asked again"; fi
# Two openings: the first run's and the one the yes was clicked on.
grep -q '"_norvo_att_popup_open_count": *2[,}]' "$dir/prefs3.json" || fail "the opening count is not 2"
echo "FreshInstallRun: shows the consent pop-up, no login before the answer, a yes is kept, no identifier logged"
