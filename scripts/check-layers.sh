#!/usr/bin/env bash
# Fails when a source folder includes a header of a folder above it. The folders stack
# app → web → publish → settings → history → display → link → records → common: each may use those below it, never
# one above, and only ui/ code may include ui/ headers.
set -euo pipefail
cd "$(dirname "$0")/.."
rank() {
  case "$1" in
    common) echo 0 ;; records) echo 1 ;; link) echo 2 ;; display) echo 3 ;;
    history) echo 4 ;; settings) echo 5 ;; publish) echo 6 ;; web) echo 7 ;; app) echo 8 ;;
    *) echo -1 ;;
  esac
}
status=0
while IFS= read -r file; do
  rel=${file#src/}
  layer=${rel%%/*}
  own=$(rank "$layer")
  [ "$own" -ge 0 ] || continue
  in_ui=0
  [[ $rel == */ui/* ]] && in_ui=1
  while IFS= read -r line; do
    header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$line")
    target=${header%%/*}
    other=$(rank "$target")
    [ "$other" -ge 0 ] || continue
    if [ "$other" -gt "$own" ]; then
      echo "layer: $file includes $header ($target is above $layer)"
      status=1
    fi
    if [ $in_ui = 0 ] && [[ $header == */ui/* ]]; then
      echo "layer: $file includes $header (only ui/ code may include ui/ headers)"
      status=1
    fi
  done < <(grep -E '^#include "' "$file" || true)
done < <(git ls-files --cached --others --exclude-standard 'src/*.cpp' 'src/*.h')
exit $status
