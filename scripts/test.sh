#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds in the CI configuration (AddressSanitizer,
# UndefinedBehaviorSanitizer, warnings as errors) and runs every test. Also builds the
# core alone, without Qt, to prove that it needs none, and starts the real program
# offscreen against the console simulator for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/check-layers.sh

# Other builds may share the machine: at most six compile jobs unless CALVESSA_JOBS says.
jobs=${CALVESSA_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}

cmake --preset ci-core >/dev/null
cmake --build --preset ci-core -j "$jobs"

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
scripts/check-test-names.sh build/ci
# A test that fails is run once more before the run fails: LeakSanitizer's exit-time
# thread stop now and then crashes on a machine under load ("Tracer caught signal 11")
# after the test itself passed. The first failure stays in the log.
ctest --preset ci -j "$jobs" --repeat until-pass:2

scripts/smoke.sh build/ci
scripts/headless_smoke.sh build/ci

# The fuzz harnesses (clang's libFuzzer, with AddressSanitizer and UBSan) run a few
# seconds each as a smoke run: any crash or sanitizer report fails it.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"

# ThreadSanitizer needs a build of its own and is not part of this run. It passes on a
# clean clone; the tests that open ports run in a network namespace of their own:
tsan_how='cmake --preset tsan && cmake --build --preset tsan -j 4 && unshare -rn sh -c '\''ip link set lo up && ctest --preset tsan -j 4'\'''
echo "test.sh: all passed. For the ThreadSanitizer run: $tsan_how"
