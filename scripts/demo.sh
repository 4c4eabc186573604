#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program against the bundled console
# simulator on loopback.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/bin/calvessa "$@"
