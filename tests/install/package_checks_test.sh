#!/usr/bin/env bash
# package_checks_test.sh BUILD_DIR WORK_DIR VERSION
# The installed desktop entry, software-centre entry and service unit pass the checks of
# the tools that read them, offline, and the unit is hardened to an exposure of 2.5 or
# less ("OK").
set -euo pipefail
build=$1
work=$2
version=$3
fail() { echo "package checks: $*" >&2; exit 1; }

rm -rf "$work"
cmake --install "$build" --prefix "$work/usr" >/dev/null
share="$work/usr/share"
unit="$work/usr/lib/systemd/system/calvessa.service"

desktop-file-validate "$share/applications/org.example.calvessa.desktop" ||
  fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net --pedantic --explain "$share/metainfo/org.example.calvessa.metainfo.xml" ||
  fail "appstreamcli refuses the metainfo"
# The newest release it lists is the version being built.
grep -m1 -o '<release version="[^"]*"' "$share/metainfo/org.example.calvessa.metainfo.xml" |
  grep -qx "<release version=\"$version\"" || fail "the metainfo's newest release is not $version"
zcat "$share/doc/calvessa/changelog.gz" | head -n 1 | grep -q "^calvessa ($version) " ||
  fail "the changelog's newest entry is not $version"

# verify wants the unit's program where the unit says: the same unit, but pointing at the
# program as installed here. The manual pages are not installed where man looks.
mkdir -p "$work/verify"
sed "s|^ExecStart=/usr/bin/calvessa |ExecStart=$work/usr/bin/calvessa |" "$unit" >"$work/verify/calvessa.service"
grep -q "^ExecStart=$work/usr/bin/calvessa " "$work/verify/calvessa.service" ||
  fail "the unit does not start /usr/bin/calvessa"
systemd-analyze verify --man=no "$work/verify/calvessa.service" ||
  fail "systemd-analyze verify refuses the unit"
exposure=$(systemd-analyze security --offline=true --root="$work" "$unit" 2>&1 |
  sed -n 's/.*Overall exposure level for calvessa.service: \([0-9.]*\).*/\1/p')
[ -n "$exposure" ] || fail "systemd-analyze security gave no exposure"
awk -v e="$exposure" 'BEGIN { exit !(e <= 2.5) }' || fail "the unit's exposure is $exposure, above 2.5"
echo "package checks: ok (exposure $exposure)"
