#!/bin/sh
# Runs a command in a network namespace of its own. Root makes it without a user
# namespace, which a chrooted root may not make.
if [ "$(id -u)" -eq 0 ]; then exec unshare -n "$@"; fi
exec unshare -rn "$@"
