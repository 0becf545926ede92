#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as `make install` does, checks that every
# file is in its place, validates the desktop entry and the AppStream metainfo with
# Debian's own tools, and starts the installed program under Xvfb until its window shows.
set -euo pipefail
source "$(dirname "$0")/xvfb_harness.sh"

build_dir=$1
root="$work/root"
prefix=/usr/local
DESTDIR="$root" cmake --install "$build_dir" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }

installed="$root$prefix"
for file in bin/pzdesign share/applications/pzdesign.desktop \
    share/icons/hicolor/scalable/apps/pzdesign.svg share/metainfo/io.github.pzdesign.metainfo.xml \
    share/man/man1/pzdesign.1.gz share/doc/pzdesign/copyright; do
  [ -f "$installed/$file" ] || fail "$file was not installed"
done
[ -x "$installed/bin/pzdesign" ] || fail "bin/pzdesign is not executable"
# The installed program must not look into the build tree for libraries.
if readelf -d "$installed/bin/pzdesign" | grep -qE 'RPATH|RUNPATH'; then
  fail "the installed program keeps a library path: $(readelf -d "$installed/bin/pzdesign" | grep -E 'RPATH|RUNPATH')"
fi

# desktop-file-validate prints hints (Education and Science are both main categories, as
# wanted) but no error or warning.
desktop-file-validate "$installed/share/applications/pzdesign.desktop" > "$work/desktop.log" 2>&1 ||
  { cat "$work/desktop.log"; fail "desktop-file-validate failed"; }
if grep -E ': (error|warning):' "$work/desktop.log"; then fail "desktop-file-validate complains"; fi
# The metainfo on its own, and together with the desktop entry it launches.
appstreamcli validate --no-net --pedantic "$installed/share/metainfo/io.github.pzdesign.metainfo.xml" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate failed"; }
appstreamcli validate-tree --no-net --pedantic "$installed" > "$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli validate-tree failed"; }
grep -q '^Exec=pzdesign$' "$installed/share/applications/pzdesign.desktop" || fail "Exec is not pzdesign"
zcat "$installed/share/man/man1/pzdesign.1.gz" | grep -q '^\.TH PZDESIGN 1' || fail "the man page has no title line"

# Started the way the desktop entry's Exec starts it: by name, from the installed bin, with
# no platform chosen for it, and as on an XWayland session: WAYLAND_DISPLAY beside DISPLAY
# (naming no compositor here), where it must run on X.
start_xvfb 1280x800
start_program pzdesign PATH="$installed/bin:$PATH" QT_QPA_PLATFORM= WAYLAND_DISPLAY=wayland-47
wait_window "$MainWindowTitle"
[ "$(client_size "$wid")" = 769x422 ] || fail "client area $(client_size "$wid")"
settle
# The plane's map is there: the empty plane's green inside the panel.
expect_pixel $((201 + 8 + 1 + 100)) $((105 + 24 + 1 + 100)) "0,178,0" "empty plane of the installed program"
echo "1 passed, 0 failed"
