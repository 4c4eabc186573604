#!/usr/bin/env bash
# install_tree_test.sh BUILD_DIR PREFIX VERSION
set -euo pipefail
build=$1
prefix=$2
version=$3
fail() { echo "install tree: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
  bin/calvessa
  bin/calvessa-simulator
  share/calvessa/QW8100.db
  share/calvessa/QW8100.ini
  share/calvessa/TimeZone.dat
  share/applications/org.example.calvessa.desktop
  share/icons/hicolor/scalable/apps/org.example.calvessa.svg
  share/metainfo/org.example.calvessa.metainfo.xml
  share/man/man1/calvessa.1.gz
  share/man/man1/calvessa-simulator.1.gz
  share/doc/calvessa/copyright
  share/doc/calvessa/changelog.gz
  lib/systemd/system/calvessa.service
)
for f in "${expected[@]}"; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
for f in bin/calvessa bin/calvessa-simulator; do
  [ -x "$prefix/$f" ] || fail "$f is not executable"
done
# Build tools stay out of the installed tree.
[ ! -e "$prefix/bin/make_database" ] || fail "make_database was installed"

desktop="$prefix/share/applications/org.example.calvessa.desktop"
grep -qx 'Exec=calvessa' "$desktop" || fail "the desktop entry does not start calvessa"
grep -qx 'Icon=org.example.calvessa' "$desktop" || fail "the desktop entry does not name the installed icon"
# The manual pages list every option that --help lists.
for program in calvessa calvessa-simulator; do
  for option in $("$prefix/bin/$program" --help | grep -o '^  --[a-z0-9-]*'); do
    zcat "$prefix/share/man/man1/$program.1.gz" | sed 's/\\-/-/g' | grep -q -- "$option" ||
      fail "$program(1) does not list $option"
  done
done

[ "$("$prefix/bin/calvessa" --version)" = "calvessa $version" ] ||
  fail "--version does not say $version"

# The installed program fills an empty data folder from <prefix>/share/calvessa. It opens
# the link's ports, so only inside a network namespace of its own (a user namespace too
# when not root).
netns=(unshare -n)
[ "$(id -u)" -eq 0 ] || netns=(unshare -rn)
if "${netns[@]}" true 2>/dev/null; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -m 700 "$work/runtime"
  XDG_RUNTIME_DIR="$work/runtime" "${netns[@]}" bash -c '
    ip link set lo up 2>/dev/null || ifconfig lo up 2>/dev/null || exit 3
    "$0" --headless --local-ip 127.0.0.1 --data-dir "$1" >"$2" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      [ -s "$1/QW8100.db" ] && grep -q "^data folder:" "$2" && break
      kill -0 $pid 2>/dev/null || break
      sleep 0.1
    done
    kill -INT $pid 2>/dev/null
    wait $pid' "$prefix/bin/calvessa" "$work/data" "$work/log" ||
    { cat "$work/log" >&2; fail "the installed program did not run headless"; }
  # The database may already be opened (and so changed) by the link; the ini is not.
  cmp -s "$prefix/share/calvessa/QW8100.ini" "$work/data/QW8100.ini" &&
    cmp -s "$prefix/share/calvessa/TimeZone.dat" "$work/data/TimeZone.dat" &&
    [ "$(head -c 15 "$work/data/QW8100.db")" = "SQLite format 3" ] ||
    { cat "$work/log" >&2; fail "the installed program did not fill the data folder"; }
fi
echo "install tree: ok"
