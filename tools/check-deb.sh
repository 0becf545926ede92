#!/usr/bin/env bash
# Checks the package as a new user's machine would take it: makes a clean Debian 12 root
# with debootstrap, installs dist/pzdesign_*.deb there with apt (which brings every
# dependency it names), then starts the installed program there by its desktop entry's Exec
# under Xvfb, waits for its window and takes a screenshot. Slow (minutes) and needs root: not part of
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
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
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

echo "== apt install $(basename "$deb") (and Xvfb, xdotool, xwd to look at it)"
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
  bash -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb") xvfb xauth xdotool x11-utils x11-apps > /tmp/apt.log 2>&1 || { tail -n 30 /tmp/apt.log; exit 1; }"
chroot "$root" dpkg-query -W pzdesign

echo "== start it there as its desktop entry's Exec does, under Xvfb"
# The end-to-end tests' harness, run inside the new root.
cp tests/e2e/xvfb_harness.sh "$root/tmp/"
cat > "$root/tmp/start.sh" <<'INNER'
set -euo pipefail
source /tmp/xvfb_harness.sh
start_xvfb 1280x800
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/pzdesign.desktop)
echo "Exec=$exec_line"
# No platform chosen for it, as a desktop session starts it.
start_program "$exec_line" QT_QPA_PLATFORM=
wait_window "$MainWindowTitle"
echo "main window $wid, client area $(client_size "$wid")"
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after its window showed"
xwd -root -silent > /tmp/shot.xwd
echo "program output:"
cat "$work/program.log"
INNER
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root bash /tmp/start.sh
shot=${TMPDIR:-/tmp}/pzdesign-check-deb.png
convert "$root/tmp/shot.xwd" "$shot" && echo "screenshot: $shot"
echo "check-deb: the package installs into a clean Debian 12 and its program starts"
