#!/usr/bin/env bash
# Proves the README on a clean Debian 12: builds a bookworm minbase root with
# debootstrap from the mirror that this machine's apt sources name, clones the
# committed HEAD of this repository into it and runs there, as root:
#   1. scripts/install-deps.sh (the one step that needs the network),
#   2. scripts/test.sh, the README's test command, in a network namespace,
#   3. scripts/demo.sh offscreen for about 25 s in a network namespace, checking that
#      the program stored history records, that SIGINT ends it and that neither the
#      program nor the simulator is left running,
#   4. the .deb that CPack makes, checked with lintian (no error, no warning) and
#      installed with apt into a second clean root, where `calvessa --version` and a
#      headless run against the installed simulator must work,
#   5. the installed service there: `systemd-analyze verify` and `security` on its unit
#      (systemd cannot run as the init of a chroot), and its ExecStart command line run
#      as a user of its own with its state and runtime folders, as systemd would start
#      it: without LocalIp it must end with exit code 6, with it download from the
#      simulator and end cleanly on SIGTERM.
# Prints how long each step took. Slow (a full build and the test run), so CI does not
# run it. Needs root.
#
#   scripts/fresh-machine-check.sh [WORK_FOLDER]     (default /var/tmp/calvessa-fresh)
#
# The minbase root is cached as a tarball in the work folder; every run unpacks it
# into an empty folder, so each run starts from a clean root. CALVESSA_FRESH_REBUILD=1
# makes the tarball anew.
set -euo pipefail

[ "$(id -u)" -eq 0 ] || { echo "fresh-machine-check: run it as root" >&2; exit 1; }
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
rev=$(git -C "$repo" rev-parse HEAD)
work=$(realpath -m "${1:-/var/tmp/calvessa-fresh}")
tarball="$work/bookworm-minbase.tar"
root="$work/root"
debroot="$work/deb-root"
jobs=${CALVESSA_JOBS:-}
summary=()

say() { printf 'fresh-machine-check: %s\n' "$*"; }

# Runs a step with its output in a log of its own, and notes how long it took. Lines of
# the step's output that start with "note: " are shown at once.
step=0
timed() {
  local label=$1
  shift
  step=$((step + 1))
  local log
  log="$work/logs/$(printf '%02d' $step)-$(tr -c 'a-zA-Z0-9\n' '-' <<<"$label" | tr -s '-').log"
  local start=$SECONDS code=0
  say "== $label"
  "$@" >"$log" 2>&1 || code=$?
  grep -a '^note: ' "$log" | sed 's/^note: /   /' || true
  if [ $code -eq 0 ]; then
    summary+=("$(printf '%-44s %5d s' "$label" $((SECONDS - start)))")
  else
    summary+=("$(printf '%-44s %5d s  FAILED (%d)' "$label" $((SECONDS - start)) "$code")")
    tail -n 40 "$log"
    say "the whole output: $log"
    print_summary
    exit 1
  fi
}

print_summary() {
  say "timings (commit ${rev:0:12}):"
  printf '  %s\n' "${summary[@]}"
}

# The first Debian mirror that the apt sources name for bookworm itself (not the
# security or updates suites), from one-line .list files or deb822 .sources files.
find_mirror() {
  local files=()
  [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
  for f in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && files+=("$f")
  done
  local f
  for f in "${files[@]}"; do
    if [[ $f == *.sources ]]; then
      awk '
        function flush() {
          if (types ~ /(^| )deb( |$)/ && enabled != "no" && suites ~ /(^| )bookworm( |$)/ && uris != "") {
            split(uris, u, " "); print u[1]; found = 1; exit
          }
          types = ""; uris = ""; suites = ""; enabled = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
          if (key == "types") types = $0; else if (key == "uris") uris = $0
          else if (key == "suites") suites = $0; else if (key == "enabled") enabled = tolower($0) }
        END { if (!found) flush() }' "$f"
    else
      # deb [options] URI SUITE COMPONENTS...
      sed -E 's/#.*//; s/\[[^]]*\]//' "$f" | awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }'
    fi
  done | head -n 1
}

# Nothing may stay mounted below a root before it is removed.
unmount_below() {
  local dir=$1
  local m
  while read -r m; do
    umount -l "$m" 2>/dev/null || true
  done < <(findmnt -rn -o TARGET | awk -v d="$dir/" 'index($0, d) == 1' | sort -r)
}

remove_root() {
  local dir=$1
  [ -e "$dir" ] || return 0
  unmount_below "$dir"
  if findmnt -rn -o TARGET | awk -v d="$dir/" 'index($0, d) == 1' | grep -q .; then
    say "still mounted below $dir; not removing it"
    return 1
  fi
  rm -rf --one-file-system "$dir"
}

cleanup() {
  unmount_below "$root"
  unmount_below "$debroot"
}
trap cleanup EXIT

make_tarball() {
  local mirror
  mirror=$(find_mirror)
  [ -n "$mirror" ] || { say "no bookworm mirror in the apt sources"; return 1; }
  say "mirror: $mirror"
  if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap
  fi
  local fresh="$work/debootstrap"
  remove_root "$fresh"
  debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; return 1; }
  rm -f "$fresh"/var/cache/apt/archives/*.deb
  tar -C "$fresh" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
  remove_root "$fresh"
}

# An empty folder with the pristine minbase root, /proc, /sys and /dev mounted and
# the host's name resolution for apt.
unpack_root() {
  local dir=$1
  remove_root "$dir"
  mkdir -p "$dir"
  tar -C "$dir" -xf "$tarball"
  mount -t proc proc "$dir/proc"
  mount -t sysfs sysfs "$dir/sys"
  mount --rbind /dev "$dir/dev"
  mount --make-rslave "$dir/dev"
  mount -t tmpfs tmpfs "$dir/tmp"
  cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
  # The host's trusted certificates too, for npm inside the root: a host behind a
  # TLS-inspecting proxy reaches the npm registry only through a certificate of its own.
  cp -L /etc/ssl/certs/ca-certificates.crt "$dir/etc/host-ca-certificates.crt" 2>/dev/null || true
}

# A command as root inside a root, with a clean environment. With "netns" first it
# runs in a network namespace of its own (only loopback, up) and a PID namespace, so
# that nothing it starts outlives it.
in_root() {
  local dir=$1
  shift
  local isolate=()
  if [ "$1" = netns ]; then
    isolate=(unshare --net --pid --fork --kill-child --mount)
    shift
  fi
  "${isolate[@]}" chroot "$dir" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    NODE_EXTRA_CA_CERTS=/etc/host-ca-certificates.crt \
    ${jobs:+CALVESSA_JOBS=$jobs} /bin/bash -c "$1"
}

# Inside a namespace: loopback up, /proc of the new PID namespace, a runtime folder.
ns_prelude='mount -t proc proc /proc && ip link set lo up &&
  export XDG_RUNTIME_DIR=$(mktemp -d) && chmod 700 "$XDG_RUNTIME_DIR" && cd /root/calvessa'

# The demo under the offscreen platform, started as a shell with job control starts it
# (a process group of its own, SIGINT not ignored). Once it serves, the console must connect to the program's port 6500 and the
# first download must land in the demo's database; after at least 25 s a SIGINT to the
# demo's process group, as Ctrl-C sends it, must end it within 10 s and take the program
# and the simulator with it.
demo_check='
  records() { sqlite3 -readonly /root/calvessa/build/demo-data/QW8100.db "SELECT COUNT(*) FROM Records"; }
  set -m
  QT_QPA_PLATFORM=offscreen scripts/demo.sh >/tmp/demo.log 2>&1 &
  demo=$!
  set +m
  for _ in $(seq 3600); do
    grep -q "^demo: serving" /tmp/demo.log 2>/dev/null && break
    kill -0 $demo 2>/dev/null || break
    sleep 0.5
  done
  grep -q "^demo: serving" /tmp/demo.log || { echo "the demo did not start serving"; cat /tmp/demo.log; exit 1; }
  start=$SECONDS connected="" downloaded=""
  while [ $((SECONDS - start)) -lt 150 ]; do
    kill -0 $demo 2>/dev/null || { echo "the demo ended by itself"; cat /tmp/demo.log; exit 1; }
    # The console connected to port 6500 (0x1964): a connection established (01).
    [ -z "$connected" ] && grep -qiE "^ *[0-9]+: [0-9A-F]+:1964 [0-9A-F]+:[0-9A-F]+ 01 " /proc/net/tcp &&
      connected=$((SECONDS - start))
    [ -z "$downloaded" ] &&
      [ -s build/demo-data/QW8100.db ] && [ "$(records 2>/dev/null || echo 0)" -gt 0 ] &&
      downloaded=$((SECONDS - start))
    [ -n "$connected" ] && [ -n "$downloaded" ] && [ $((SECONDS - start)) -ge 25 ] && break
    sleep 1
  done
  echo "note: the console connected ${connected:-never} s and the first download landed ${downloaded:-never} s after the demo started serving"
  echo "note: $(records) records in the demo database"
  kill -INT -- -$demo
  for _ in $(seq 100); do kill -0 $demo 2>/dev/null || break; sleep 0.1; done
  if kill -0 $demo 2>/dev/null; then echo "the demo did not end on SIGINT"; cat /tmp/demo.log; exit 1; fi
  sleep 0.5
  left=""
  for p in /proc/[0-9]*; do
    case "$(readlink "$p/exe" 2>/dev/null)" in
      */calvessa|*/calvessa-simulator|*/tail) left="$left ${p#/proc/}" ;;
    esac
  done
  grep -v "^\[" /tmp/demo.log | tail -n 8
  [ -z "$left" ] || { echo "left running:$left"; exit 1; }
  [ -n "$connected" ] && [ -n "$downloaded" ]'

headless_check='
  export XDG_DATA_HOME=$(mktemp -d)
  printf "[Link]\nLink=02:00:00:00:00:61\n" >/tmp/link.ini
  calvessa-simulator --address 127.0.0.2 --mac 02:00:00:00:00:61 >/tmp/sim.log 2>&1 &
  sim=$!
  mkdir -p "$XDG_DATA_HOME/QW8100" && cp /tmp/link.ini "$XDG_DATA_HOME/QW8100/QW8100.ini"
  calvessa --headless --local-ip 127.0.0.1 >/tmp/headless.log 2>&1 &
  pc=$!
  for _ in $(seq 120); do
    grep -qE "^download: [1-9][0-9]* records stored" /tmp/headless.log && break
    kill -0 $pc 2>/dev/null || break
    sleep 1
  done
  kill -INT $pc; wait $pc; code=$?
  kill $sim; wait $sim
  cat /tmp/headless.log
  grep -qE "^download: [1-9][0-9]* records stored" /tmp/headless.log && [ $code -eq 0 ]'

# The service's own command line, as systemd would run it: as a user of its own (the
# first uid of the range systemd gives dynamic users), with /var/lib/calvessa and
# /run/calvessa made for it and nothing else of the environment.
service_check='
  unit=/usr/lib/systemd/system/calvessa.service
  systemd-analyze verify --man=no "$unit" || exit 1
  echo "note: $(systemd-analyze security --offline=true "$unit" 2>&1 | grep "Overall exposure")"
  uid=61184
  mkdir -p /var/lib/calvessa /run/calvessa
  chown $uid:$uid /var/lib/calvessa /run/calvessa
  chmod 700 /var/lib/calvessa /run/calvessa
  cmd=$(sed -n "s/^ExecStart=//p" "$unit")
  as_service="setpriv --reuid=$uid --regid=$uid --clear-groups --no-new-privs env -i XDG_RUNTIME_DIR=/run/calvessa"
  # The first start fills the data folder, and without LocalIp it must stop at once
  # with the code that keeps Restart= from looping.
  code=0
  $as_service $cmd >/tmp/service-first.log 2>&1 || code=$?
  cat /tmp/service-first.log
  [ $code -eq 6 ] && grep -q "LocalIp in \[Headless\] of /var/lib/calvessa/QW8100.ini" /tmp/service-first.log ||
    { echo "without LocalIp the service ended with $code"; exit 1; }
  grep -q "RestartPreventExitStatus=.*\b6\b" "$unit" || { echo "the unit restarts after code 6"; exit 1; }
  printf "[Headless]\nLocalIp=lo\n[Link]\nLink=02:00:00:00:00:62\n" >/var/lib/calvessa/QW8100.ini
  calvessa-simulator --address 127.0.0.2 --mac 02:00:00:00:00:62 >/tmp/sim-service.log 2>&1 &
  sim=$!
  # Started directly, so that $! is the program itself and SIGTERM reaches it.
  $as_service $cmd >/tmp/service.log 2>&1 &
  pc=$!
  for _ in $(seq 120); do
    grep -qE "^download: [1-9][0-9]* records stored" /tmp/service.log && break
    kill -0 $pc 2>/dev/null || break
    sleep 1
  done
  kill -TERM $pc; wait $pc; code=$?
  kill $sim; wait $sim
  cat /tmp/service.log
  echo "note: the service downloaded: $(grep -m1 -E "^download: " /tmp/service.log)"
  [ "$(stat -c %u /var/lib/calvessa/QW8100.db)" = $uid ] || { echo "the database is not the service user'"'"'s"; exit 1; }
  grep -qE "^download: [1-9][0-9]* records stored" /tmp/service.log && [ $code -eq 0 ]'

offscreen_check='
  printf "[Language]\nLanguage=English\n" >/tmp/lang.ini
  mkdir -p /tmp/gui-data && cp /tmp/lang.ini /tmp/gui-data/QW8100.ini
  QT_QPA_PLATFORM=offscreen calvessa --local-ip 127.0.0.1 --data-dir /tmp/gui-data >/tmp/gui.log 2>&1 &
  pc=$!
  sleep 5
  kill -0 $pc 2>/dev/null || { echo "the installed program did not stay up"; cat /tmp/gui.log; exit 1; }
  kill -TERM $pc; wait $pc; code=$?
  [ $code -eq 0 ] || { echo "exit code $code"; cat /tmp/gui.log; exit 1; }
  # The first start filled the data folder from /usr/share/calvessa.
  [ "$(head -c 15 /tmp/gui-data/QW8100.db)" = "SQLite format 3" ] ||
    { echo "no database copied into the data folder"; ls -la /tmp/gui-data; exit 1; }'

# Everything below runs from one function, which bash reads whole before it starts, so
# that editing this file during a run cannot change the run.
main() {
  mkdir -p "$work/logs"
  rm -f "$work"/logs/*.log
  if ! git -C "$repo" diff --quiet HEAD; then
    say "note: uncommitted changes are not part of the check; it clones ${rev:0:12}"
  fi
  if [ ! -f "$tarball" ] || [ "${CALVESSA_FRESH_REBUILD:-0}" = 1 ]; then
    timed "debootstrap bookworm minbase" make_tarball
  fi
  timed "unpack the clean root" unpack_root "$root"
  timed "git clone of HEAD" bash -c "git clone -q --no-local '$repo' '$root/root/calvessa' &&
    git -C '$root/root/calvessa' checkout -q --detach '$rev'"
  timed "scripts/install-deps.sh (network)" in_root "$root" 'cd /root/calvessa && scripts/install-deps.sh'
  # The check's own tool for looking into the demo's database, not one the program needs.
  timed "apt-get install sqlite3 (for the check)" in_root "$root" 'DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends sqlite3'
  # The builds fetch the page's chart library and the browser test's driver from the npm
  # registry, which the network namespace of the runs below cannot reach: build first.
  timed "builds (network, for the npm packages)" in_root "$root" 'cd /root/calvessa &&
    for p in ci-core ci fuzz release; do
      { cmake --preset $p && cmake --build --preset $p -j 6; } >/tmp/build-$p.log 2>&1 ||
        { tail -n 30 /tmp/build-$p.log; exit 1; }
    done'
  timed "scripts/test.sh" in_root "$root" netns "$ns_prelude && scripts/test.sh"
  timed "scripts/demo.sh: build, run to a download, Ctrl-C" in_root "$root" netns "$ns_prelude && $demo_check"
  timed "cpack .deb" in_root "$root" 'cd /root/calvessa/build/release && cpack -G DEB >/dev/null &&
    ls calvessa_*.deb'
  # lintian says so when it runs as root; that line is not about the package.
  timed "lintian .deb (no errors, no warnings)" in_root "$root" 'cd /root/calvessa/build/release &&
    lintian --fail-on error,warning calvessa_*.deb 2>&1 | grep -v "running with root privileges" >/tmp/lintian.log;
    code=${PIPESTATUS[0]}; cat /tmp/lintian.log; echo "note: lintian: $(wc -l </tmp/lintian.log) lines";
    [ "$code" -eq 0 ] && [ ! -s /tmp/lintian.log ]'
  timed "unpack a second clean root" unpack_root "$debroot"
  cp "$root"/root/calvessa/build/release/calvessa_*.deb "$debroot/tmp/"
  timed "apt-get install the .deb" in_root "$debroot" 'export DEBIAN_FRONTEND=noninteractive &&
    echo "note: Depends: $(dpkg-deb -f /tmp/calvessa_*.deb Depends)" &&
    apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/calvessa_*.deb >/tmp/apt.log &&
    apt-get install -y -qq --no-install-recommends iproute2 systemd >>/tmp/apt.log'
  timed "installed calvessa --version" in_root "$debroot" 'calvessa --version'
  timed "installed program: headless download" in_root "$debroot" netns \
    "mount -t proc proc /proc && ip link set lo up && export XDG_RUNTIME_DIR=\$(mktemp -d) && $headless_check"
  timed "installed program: offscreen window 5 s" in_root "$debroot" netns \
    "mount -t proc proc /proc && ip link set lo up && export XDG_RUNTIME_DIR=\$(mktemp -d) && chmod 700 \$XDG_RUNTIME_DIR && $offscreen_check"
  timed "installed service: verify, security, its command line downloads" in_root "$debroot" netns \
    "mount -t proc proc /proc && ip link set lo up && $service_check"
  print_summary
  say "passed"
}

main "$@"
exit
