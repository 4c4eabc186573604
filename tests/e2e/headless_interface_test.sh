#!/usr/bin/env bash
# headless_interface_test.sh PROGRAM WORK_DIR
# The headless program given an interface's name follows the interface's address, as it
# must when DHCP gives the machine another one: it waits while the interface has none,
# takes the one it gets, and starts the link again on a new one instead of ending. In a
# network namespace of its own (and a user namespace when not root: a chrooted root may
# not make one), where the test may change loopback's addresses.
set -euo pipefail
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
netns=(unshare -n)
[ "$(id -u)" -eq 0 ] || netns=(unshare -rn)
exec "${netns[@]}" bash -c '
  set -euo pipefail
  program=$1 work=$2
  log=$work/out.log
  wait_for() {
    for _ in $(seq 600); do
      grep -qF "$1" "$log" && return 0
      kill -0 $pc 2>/dev/null || { echo "ended before \"$1\""; cat "$log"; exit 1; }
      sleep 0.1
    done
    echo "no \"$1\""; cat "$log"; exit 1
  }
  ip link set lo up
  ip addr del 127.0.0.1/8 dev lo
  XDG_RUNTIME_DIR=$work/runtime "$program" --headless --local-ip lo --data-dir "$work/data" >"$log" 2>&1 &
  pc=$!
  wait_for "waiting for an IPv4 address on lo"
  ip addr add 127.0.0.7/8 dev lo
  wait_for "local address: 127.0.0.7 on lo"
  # DHCP replaces the address: the old one goes, a new one comes.
  ip addr add 127.0.0.9/32 dev lo
  ip addr del 127.0.0.7/8 dev lo
  wait_for "local address: 127.0.0.9 on lo"
  kill -INT $pc
  code=0
  wait $pc || code=$?
  cat "$log"
  [ $code -eq 0 ] || { echo "exit code $code"; exit 1; }
  # It starts again by itself, so it asks nobody to restart it.
  ! grep -q "restart the program" "$log" || { echo "it asked for a restart"; exit 1; }
  grep -q "^the local address of lo is gone: the link starts again on its next one$" "$log"
' headless-interface "$program" "$work"
