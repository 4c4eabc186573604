#!/usr/bin/env bash
# The page's server against the real program and the console simulator, each in this
# network namespace (run it under `unshare -rn`). The console's name is a script
# injection, which must reach every page as text.
#   web_e2e_test.sh browser BIN_DIR CHECK_DIR [LANGUAGE]
#     the page in Debian's chromium (page_check.mjs), then its CSV download compared
#     byte for byte with --export-csv;
#   web_e2e_test.sh hostile BIN_DIR CHECK_DIR
#     hostile clients (hostile_clients.mjs), and the console's sweeps and history
#     downloads going on meanwhile.
# CHECK_DIR holds the scripts beside the node_modules they import from.
set -euo pipefail
mode=$1
bin=$2
check=$3
language=${4:-English}
ip link set lo up 2>/dev/null || true
ulimit -n 4096 2>/dev/null || true

work=$(mktemp -d)
sim=""
pc=""
cleanup() {
  [ -n "$pc" ] && kill "$pc" 2>/dev/null || true
  [ -n "$sim" ] && kill "$sim" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mac=02:00:00:00:00:61
port=18019
# The browser signs in with the page's token.
token=""
[ "$mode" = browser ] && token=7f3c1e9a-web-test
printf '[Link]\nLink=%s\n[Language]\nLanguage=%s\n[Web]\nToken=%s\n' "$mac" "$language" "$token" > "$work/QW8100.ini"
cp "$bin/QW8100.db" "$work/QW8100.db"
sqlite3 "$work/QW8100.db" "INSERT INTO Devices (IP, DEVNAME) VALUES ('$mac', '<img src=x onerror=alert(1)>')"
if [ "$mode" = browser ]; then
  # A year of records, one every ten minutes.
  history=(--history 52560 --interval 600)
else
  history=(--history 1440 --interval 60)
fi
"$bin/calvessa-simulator" --address 127.0.0.2 --mac "$mac" "${history[@]}" >"$work/sim.log" 2>&1 &
sim=$!
XDG_RUNTIME_DIR=$work "$bin/calvessa" --headless --local-ip 127.0.0.1 --data-dir "$work" \
  --web "127.0.0.1:$port" >"$work/pc.log" 2>&1 &
pc=$!

wait_for() {  # PATTERN SECONDS
  local start
  start=$(date +%s)
  until grep -qE "$1" "$work/pc.log"; do
    if ! kill -0 "$pc" 2>/dev/null; then echo "web e2e: the program ended"; cat "$work/pc.log"; exit 1; fi
    if [ $(( $(date +%s) - start )) -gt "$2" ]; then echo "web e2e: no \"$1\" within $2 s"; cat "$work/pc.log"; exit 1; fi
    sleep 1
  done
}
wait_for '^download: [1-9][0-9]* records stored' 240
grep -E '^(web page|download):' "$work/pc.log" | head -n 2

if [ "$mode" = hostile ]; then
  before=$(grep -cE '^(sweep: ok|download: )' "$work/pc.log")
  node "$check/hostile_clients.mjs" "$port" "$pc"
  # The link went on meanwhile: more sweeps, and a history download after the attacks.
  downloads=$(grep -c '^download: ' "$work/pc.log")
  start=$(date +%s)
  until [ "$(grep -c '^download: ' "$work/pc.log")" -gt "$downloads" ]; do
    kill -0 "$pc" || { echo "web e2e: the program ended"; exit 1; }
    [ $(( $(date +%s) - start )) -lt 90 ] || { echo "web e2e: no download after the attacks"; exit 1; }
    sleep 1
  done
  after=$(grep -cE '^(sweep: ok|download: )' "$work/pc.log")
  echo "web e2e: the link went on: $((after - before)) sweeps and downloads during and after the attacks"
  exit 0
fi

CALVESSA_WEB_TOKEN=$token node "$check/page_check.mjs" "http://127.0.0.1:$port/" "$work"
{ read -r from; read -r to; read -r device; } < "$work/range.txt"
"$bin/calvessa" --export-csv "$work/export.csv" --device "$device" \
  --from "${from/T/ }" --to "${to/T/ }" --data-dir "$work" --language "$language" 2>"$work/export.log"
if ! cmp "$work/download/history.csv" "$work/export.csv"; then
  echo "web e2e: the downloaded CSV differs from --export-csv"; exit 1
fi
echo "web e2e: the download equals --export-csv ($(stat -c %s "$work/export.csv") bytes)"
kill -0 "$pc" || { echo "web e2e: the program ended"; exit 1; }
