#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program against the bundled console
# simulator on loopback: the simulator plays a console on 127.0.0.2, the program runs
# on 127.0.0.1 with a demo data folder linked to it. The simulator stops with the
# program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
jobs=${CALVESSA_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
cmake --build --preset release -j "$jobs"

bin=build/release/bin
data=build/demo-data
mac=02:00:00:00:00:01
mkdir -p "$data"
ini="$data/QW8100.ini"
# The shipped configuration file, with English on the first run so the dashboard comes
# straight up (the language menu changes it afterwards). The link always points at the
# simulated console.
[ -f "$ini" ] || cp "$bin/QW8100.ini" "$ini"
sed -i 's/^Language=$/Language=English/' "$ini"
grep -q '^Language=' "$ini" || printf '[Language]\nLanguage=English\n' >> "$ini"
if grep -q '^\[Link\]' "$ini"; then
  sed -i "/^\[Link\]/,/^\[/ s/^Link=.*/Link=$mac/" "$ini"
else
  printf '[Link]\nLink=%s\n' "$mac" >> "$ini"
fi

"$bin/calvessa-simulator" --address 127.0.0.2 --pc 127.0.0.1 --mac "$mac" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true' EXIT

echo "demo: serving console $mac on 127.0.0.2 to the program on 127.0.0.1"
"$bin/calvessa" --local-ip 127.0.0.1 --data-dir "$data" "$@"
