#!/usr/bin/env bash
# translations_current_test.sh PROJECT_CMAKE GENERATOR_SCRIPT LUPDATE TABLES_DIR WORK_DIR
# The committed translation tables are what `update_translations` makes of the sources:
# lupdate runs over copies of them, and nothing may change. A text added in the code
# without refreshing the tables (or a table edited by hand into a form lupdate rewrites)
# fails here; running the target and committing its result mends it.
set -euo pipefail
project=$1
generator=$2
lupdate=$3
tables=$4
work=$5

rm -rf "$work"
mkdir -p "$work/tables"
cp "$tables"/*.ts "$work/tables/"
# The same project as the target's, pointing at the copies.
sed "/^set(lupdate_translations /s|$tables/|$work/tables/|g" "$project" >"$work/project.cmake"
cmake -DIN_FILE="$work/project.cmake" -DOUT_FILE="$work/project.json" -P "$generator"
grep -q "$work/tables/" "$work/project.json" || { echo "translations: the project lists no tables"; exit 1; }
"$lupdate" -project "$work/project.json" -locations none -silent
changed=0
for table in "$tables"/*.ts; do
  diff -u "$table" "$work/tables/$(basename "$table")" || changed=1
done
if [ $changed -ne 0 ]; then
  echo "translations: the tables are not what update_translations makes of the sources;"
  echo "run: cmake --build --preset debug --target update_translations, and commit the tables"
  exit 1
fi
echo "translations: current"
