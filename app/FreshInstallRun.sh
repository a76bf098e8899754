#!/usr/bin/env bash
# A fresh install's headless run: the framework waits for the player's consent, so it neither
# logs in to the publisher nor starts, and the log holds no key or identifier of the device.
set -euo pipefail
quendle=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
"$quendle" --headless --frames 120 --data-dir "$dir/data" --dump-log "$dir/log.txt" \
  --dump-prefs "$dir/prefs.json" > "$dir/out.txt" 2>&1
log="$dir/log.txt"
fail() { echo "FreshInstallRun: $1 (see $log)" >&2; exit 1; }
grep -q "\[CONSENT\] Waiting for the player's answer to the consent pop-up" "$log" || fail "no wait for consent"
if grep -q "Login attempt\|Norvo SDK started" "$log"; then fail "a login or a framework start"; fi
if grep -q "quendle-android\|quendle-ios" "$log"; then fail "an API key in the log"; fi
for file in advertising_id device_identifier; do
  if [ -s "$dir/data/$file" ] && grep -qF "$(tr -d '[:space:]' < "$dir/data/$file")" "$log"; then
    fail "the $file in the log"
  fi
done
echo "FreshInstallRun: waits for consent, no login, no framework start, no identifier logged"
