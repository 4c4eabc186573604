#!/usr/bin/env bash
# Fails when a parameterised test is listed with a dump of its parameter's bytes (such a
# case needs a PrintTo, or a name generator, so that ctest and failures name it), or when
# two cases print alike, which gives two ctest tests one name.
#   scripts/check-test-names.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-test-names.sh BUILD_DIR}
status=0
for exe in "$build"/bin/*_tests; do
  [ -x "$exe" ] || continue
  listing=$(QT_QPA_PLATFORM=offscreen "$exe" --gtest_list_tests --gtest_also_run_disabled_tests)
  dumps=$(awk '/^[^ ]/ { suite = $1 } /byte object/ { print suite }' <<<"$listing" | sort -u)
  if [ -n "$dumps" ]; then
    echo "test names: $(basename "$exe") lists bytes instead of case names in:" $dumps
    status=1
  fi
  # The names ctest gives: an index followed by its printed value becomes that value.
  twins=$(awk '/^[^ ]/ { suite = $1; next }
    { name = $1; value = $0
      if (name ~ /\/[0-9]+$/ && sub(/.*# GetParam\(\) = /, "", value)) sub(/[0-9]+$/, value, name)
      print suite name }' <<<"$listing" | sort | uniq -d)
  if [ -n "$twins" ]; then
    echo "test names: $(basename "$exe") has cases that print alike:" $twins
    status=1
  fi
done
exit $status
