#!/usr/bin/env bash
# Starts the program offscreen for a few seconds against the console simulator on
# loopback, and fails if it does not come up or does not end cleanly.
set -euo pipefail
build=${1:-build/ci}
bin="$build/bin"
[ -x "$bin/calvessa" ] || { echo "smoke: $bin/calvessa not built"; exit 1; }
echo "smoke: skipped until the simulator exists"
