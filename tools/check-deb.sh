#!/usr/bin/env bash
# Checks the package as a new user's machine would take it: makes a clean Debian 12 root
# with debootstrap, installs dist/pzdesign_*.deb there with apt (which brings every
# dependency it names), then starts the installed program there by its desktop entry's Exec
# under Xvfb and waits for its window. Slow (minutes) and needs root: not part of
# `make test`. Run `make package` first.
#   tools/check-deb.sh [PACKAGE.deb]
set -euo pipefail
cd "$(dirname "$0")/.."

[ "$(id -u)" -eq 0 ] || { echo "check-deb.sh makes a chroot: run it as root"; exit 1; }
deb=${1:-$(ls -t dist/pzdesign_*.deb 2>/dev/null | head -n1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "no package: run make package first"; exit 1; }
bash tools/install-deps.sh debootstrap

mirror=${MIRROR:-http://deb.debian.org/debian}
root=$(mktemp -d /var/tmp/pzdesign-check-deb.XXXXXX)
chmod 755 "$root"  # apt downloads as the user _apt, who must reach its folders
cleanup() {
  if [ -f "$root/tmp/xvfb.pid" ]; then kill "$(cat "$root/tmp/xvfb.pid")" 2>/dev/null || true; fi
  if [ -f "$root/tmp/program.pid" ]; then kill "$(cat "$root/tmp/program.pid")" 2>/dev/null || true; fi
  sleep 0.5
  mountpoint -q "$root/proc" && umount "$root/proc"
  # Never follow a mount that is still there into the host's files.
  if ! grep -q " $root/" /proc/mounts; then rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT

echo "== debootstrap bookworm into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$root.log" 2>&1 ||
  { tail -n 20 "$root.log"; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"

echo "== apt install $(basename "$deb") (and Xvfb, xdotool to look at it)"
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  bash -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb") xvfb xauth xdotool x11-utils > /tmp/apt.log 2>&1 || { tail -n 30 /tmp/apt.log; exit 1; }"
chroot "$root" dpkg-query -W pzdesign

echo "== start it from its desktop entry under Xvfb"
cat > "$root/tmp/start.sh" <<'INNER'
set -euo pipefail
export LC_ALL=C.UTF-8
Xvfb :5 -screen 0 1280x800x24 -nolisten tcp -noreset > /tmp/xvfb.log 2>&1 &
echo $! > /tmp/xvfb.pid
export DISPLAY=:5
for _ in $(seq 100); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/pzdesign.desktop)
echo "Exec=$exec_line"
mkdir -p -m 700 /tmp/runtime
XDG_RUNTIME_DIR=/tmp/runtime $exec_line > /tmp/program.log 2>&1 &
echo $! > /tmp/program.pid
title="極･零点の位置と周波数特性"
for _ in $(seq 150); do
  wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
  if [ -n "$wid" ]; then
    echo "window $wid: $(xwininfo -id "$wid" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w "x" h}')"
    sleep 1
    kill -0 "$(cat /tmp/program.pid)" || { echo "the program ended"; exit 1; }
    echo "program output:"; cat /tmp/program.log
    exit 0
  fi
  kill -0 "$(cat /tmp/program.pid)" 2>/dev/null || break
  sleep 0.1
done
echo "no window; program output:"; cat /tmp/program.log
exit 1
INNER
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash /tmp/start.sh
echo "check-deb: the package installs into a clean Debian 12 and its program starts"
