#!/usr/bin/env bash
# Runs the program headless against the console simulator on loopback until the first
# history download has stored records, then stops it with SIGINT and expects exit 0.
# Uses the program's real ports, so nothing else on this machine may hold them.
set -euo pipefail
build=${1:-build/ci}
bin="$build/bin"
for exe in calvessa calvessa-simulator; do
  [ -x "$bin/$exe" ] || { echo "headless smoke: $bin/$exe not built"; exit 1; }
done

data=$(mktemp -d)
sim=""
pc=""
cleanup() {
  [ -n "$pc" ] && kill "$pc" 2>/dev/null || true
  [ -n "$sim" ] && kill "$sim" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

mac=02:00:00:00:00:51
printf '[Link]\nLink=%s\n' "$mac" > "$data/QW8100.ini"
"$bin/calvessa-simulator" --address 127.0.0.2 --mac "$mac" --history 5000 >"$data/sim.log" 2>&1 &
sim=$!
"$bin/calvessa" --headless --local-ip 127.0.0.1 --data-dir "$data" >"$data/pc.log" 2>&1 &
pc=$!

start=$(date +%s)
until grep -qE '^download: [1-9][0-9]* records stored' "$data/pc.log"; do
  if ! kill -0 "$pc" 2>/dev/null; then
    echo "headless smoke: the program ended early"; cat "$data/pc.log"; exit 1
  fi
  if [ $(( $(date +%s) - start )) -gt 180 ]; then
    echo "headless smoke: no download within 180 s"; cat "$data/pc.log"; exit 1
  fi
  sleep 1
done
echo "headless smoke: $(grep -E '^download:' "$data/pc.log" | head -n 1) after $(( $(date +%s) - start )) s"

kill -INT "$pc"
code=0
wait "$pc" || code=$?
pc=""
if [ "$code" -ne 0 ]; then
  echo "headless smoke: exit code $code after SIGINT"; cat "$data/pc.log"; exit 1
fi
echo "headless smoke: stopped cleanly"
