#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program against the bundled console
# simulator on loopback: the simulator plays a console on 127.0.0.2, the program runs
# on 127.0.0.1 with a demo data folder linked to it. Arguments are passed on to the
# program (for example -platform offscreen).
#
# The demo's data folder, build/demo-data, is kept from run to run: its database grows
# with every download. A language change from the menu restarts the program; the demo
# then serves the new copy. When the program ends, or on Ctrl-C, the demo ends the
# program and the simulator, and leaves neither running.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${CALVESSA_JOBS:-$(($(nproc) < 6 ? $(nproc) : 6))}
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

bin=$PWD/build/release/bin
config=$PWD/build/release/tools/config_tool/calvessa-config
data=$PWD/build/demo-data
program=$(readlink -f "$bin/calvessa")
mac=02:00:00:00:00:01

# The copies of the program that belong to this demo: the one started here and the one
# a language change started anew, which is not a child of this script.
demo_copies() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$program" ] || continue
    tr '\0' '\n' <"$p/cmdline" 2>/dev/null | grep -qxF -- "$data" && echo "${p#/proc/}"
  done
  return 0
}

running=$(demo_copies)
if [ -n "$running" ]; then
  echo "demo: the demo's program is already running (pid $running)" >&2
  exit 1
fi

# The shipped configuration file on the first run, with English so that the dashboard
# comes straight up (the language menu changes it afterwards); the link always points at
# the simulated console. The program's own reader and writer change the keys.
mkdir -p "$data"
ini="$data/QW8100.ini"
[ -f "$ini" ] || cp "$bin/QW8100.ini" "$ini"
[ -n "$("$config" "$ini" Language Language)" ] || "$config" "$ini" Language Language English
"$config" "$ini" Link Link "$mac"

sim_pid=
watch_pid=
stop_all() {
  trap - EXIT INT TERM
  [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null
  # The program first, so that it lets go of the console, then the simulator. A copy
  # that a restart was starting at this moment shows up in the next look.
  local signalled=" " deadline=$((SECONDS + 10)) pids p
  while pids=$(demo_copies) && [ -n "$pids" ]; do
    for p in $pids; do
      [[ $signalled == *" $p "* ]] && continue
      kill -TERM "$p" 2>/dev/null || true
      signalled+="$p "
    done
    if [ $SECONDS -ge $deadline ]; then
      echo "demo: the program did not end within 10 s; killing it" >&2
      kill -KILL $pids 2>/dev/null || true
      break
    fi
    sleep 0.1
  done
  if [ -n "$sim_pid" ]; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  wait 2>/dev/null || true
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"$bin/calvessa-simulator" --address 127.0.0.2 --pc 127.0.0.1 --mac "$mac" &
sim_pid=$!
sleep 0.5
kill -0 "$sim_pid" 2>/dev/null || { echo "demo: the simulator did not start" >&2; exit 1; }

echo "demo: serving console $mac on 127.0.0.2 to the program on 127.0.0.1 (Ctrl-C ends both)"
"$bin/calvessa" --local-ip 127.0.0.1 --data-dir "$data" "$@" &
code=0
wait $! || code=$?
[ "$code" -eq 0 ] || echo "demo: the program ended with exit code $code" >&2

# A language change starts the new copy before the old one ends: follow the copies until
# none is left.
while pids=$(demo_copies) && [ -n "$pids" ]; do
  set -- $pids
  echo "demo: the program restarted itself; serving the new copy (pid $1)"
  tail --pid="$1" -f /dev/null &
  watch_pid=$!
  wait "$watch_pid" || true
  watch_pid=
  code=0
done
exit "$code"
