#!/usr/bin/env bash
# Starts the program offscreen for a few seconds against the console simulator on
# loopback, and fails if it does not come up or does not end cleanly on SIGTERM.
set -euo pipefail

# Runs in a network namespace of its own when it may make one (as root, as CI does), so
# that a copy of the program or a simulator already using the loopback ports cannot
# get in the way; there only the loopback interface exists.
if [ -z "${CALVESSA_SMOKE_NETNS:-}" ] && unshare -n true 2>/dev/null; then
  exec env CALVESSA_SMOKE_NETNS=1 unshare -n bash -c 'ip link set lo up && exec "$0" "$@"' "$0" "$@"
fi

build=${1:-build/ci}
bin="$build/bin"
for exe in calvessa calvessa-simulator; do
  [ -x "$bin/$exe" ] || { echo "smoke: $bin/$exe not built"; exit 1; }
done

mac=02:00:00:00:00:01
work=$(mktemp -d)
sim_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
printf '[Language]\nLanguage=English\n[Link]\nLink=%s\n' "$mac" > "$work/data/QW8100.ini"

"$bin/calvessa-simulator" --address 127.0.0.2 --pc 127.0.0.1 --mac "$mac" \
  >"$work/simulator.log" 2>&1 &
sim_pid=$!

XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$bin/calvessa" --local-ip 127.0.0.1 --data-dir "$work/data" >"$work/program.log" 2>&1 &
app_pid=$!

# Up: the program holds its single-instance lock and is still running a few seconds on.
lock="$work/runtime/qw8100-wifi.lock"
up=0
for _ in $(seq 50); do
  if [ -e "$lock" ] && ! flock -n "$lock" true; then up=1; break; fi
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
sleep 4
if [ $up -ne 1 ] || ! kill -0 "$app_pid" 2>/dev/null; then
  echo "smoke: the program did not come up"
  cat "$work/program.log"
  exit 1
fi

# Down: SIGTERM closes the window, stops the link and ends within a few seconds, with 0.
kill -TERM "$app_pid"
code=
for _ in $(seq 50); do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid" && code=0 || code=$?
    break
  fi
  sleep 0.1
done
app_pid_left=$app_pid
app_pid=
if [ -z "$code" ]; then
  kill -KILL "$app_pid_left" 2>/dev/null || true
  echo "smoke: the program did not end within 5 seconds of SIGTERM"
  cat "$work/program.log"
  exit 1
fi
if [ "$code" -ne 0 ]; then
  echo "smoke: the program ended with exit code $code"
  cat "$work/program.log"
  exit 1
fi
echo "smoke: the program came up and ended cleanly"
