#!/usr/bin/env bash
# Fails when a parameterised test is listed with a dump of its parameter's bytes: such a
# case needs a PrintTo (or a name generator) so that ctest and failures name it.
#   scripts/check-test-names.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-test-names.sh BUILD_DIR}
status=0
for exe in "$build"/bin/*_tests; do
  [ -x "$exe" ] || continue
  dumps=$(QT_QPA_PLATFORM=offscreen "$exe" --gtest_list_tests --gtest_also_run_disabled_tests |
    awk '/^[^ ]/ { suite = $1 } /byte object/ { print suite }' | sort -u)
  if [ -n "$dumps" ]; then
    echo "test names: $(basename "$exe") lists bytes instead of case names in:" $dumps
    status=1
  fi
done
exit $status
