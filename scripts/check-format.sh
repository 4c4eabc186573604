#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it, or a text
# file breaks the .editorconfig basics (trailing blanks, missing final newline).
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>"$log"; then
  grep -E '^[^ ].*: (warning|error):' "$log" | cut -d: -f1 | sort -u |
    sed 's/^/needs clang-format: /'
  status=1
fi
while IFS= read -r f; do
  [ -s "$f" ] || continue
  if grep -nE '[[:blank:]]+$' "$f" >/dev/null; then echo "trailing blanks: $f"; status=1; fi
  if [ "$(tail -c1 "$f" | od -An -tx1 | tr -d ' ')" != "0a" ]; then echo "no final newline: $f"; status=1; fi
done < <(git ls-files '*.cpp' '*.h' '*.txt' '*.cmake' '*.sh' '*.md' '*.sql' '*.ini' '*.ui' '*.json' ':!*.ts')
exit $status
