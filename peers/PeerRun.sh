# Sourced by the game-run scripts that need settings of their own beside the peers': starts and
# stops the peer server for one run in $folder, with $peers the server's program.

# start_peers SECTIONS [ARG...]: starts the server with the ARGs and, once it has written
# $folder/peers.json, writes $folder/settings.json: that file with the JSON object SECTIONS laid
# over it. Sets server and output.
start_peers() {
  local sections=$1
  shift
  coproc PEERS { exec "$peers" --settings-out "$folder/peers.json" "$@"; }
  # Copies: bash unsets the coprocess's variables once it has ended.
  server=$PEERS_PID
  exec {output}<&"${PEERS[0]}"
  read -r first <&"$output" || { echo "the peer server did not start"; exit 1; }
  python3 -c 'import json,sys; s=json.load(open(sys.argv[1])); s.update(json.loads(sys.argv[2])); json.dump(s, open(sys.argv[3],"w"))' \
    "$folder/peers.json" "$sections" "$folder/settings.json"
}

# stop_peers LOG: stops the server; its request lines go to $folder/LOG.
stop_peers() {
  kill -TERM "$server"
  cat <&"$output" > "$folder/$1"
  wait "$server"
}
