#!/usr/bin/env bash
# The window's scale on real X servers: the program follows a 2x desktop (Xft.dpi 192) in
# whole steps, falls back to 1x where the 2x window does not fit the screen, lets an
# explicit QT_SCALE_FACTOR win over the resource, and at 1x looks the same with and
# without the 2x resource (the style's indicators do not grow with Xft.dpi).
set -euo pipefail
source "$(dirname "$0")/xvfb_harness.sh"

program=$1

# window_shot FILE: the main window's client area from a settled screenshot.
window_shot() {
  settle
  local geometry
  geometry=$(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
  convert "$work/shot.png" -crop "$geometry" +repage "$1"
}

# run_case NAME SCREEN XFT_DPI EXPECTED_SIZE PICTURE [VAR=VALUE...]; with PICTURE "yes"
# leaves the window's picture in $work/NAME.png.
run_case() {
  local name=$1 screen=$2 dpi=$3 expected=$4 picture=$5
  shift 5
  start_xvfb "$screen"
  [ "$dpi" = - ] || echo "Xft.dpi: $dpi" | xrdb -merge
  start_program "$program" "$@"
  wait_window "$MainWindowTitle"
  local size
  size=$(client_size "$wid")
  [ "$size" = "$expected" ] || fail "$name: client area $size, expected $expected"
  [ "$picture" = no ] || window_shot "$work/$name.png"
  stop_display
}

#        name          screen     Xft.dpi  client area  picture
run_case plain         1280x800   -        769x422      yes
run_case double        2560x1600  192      1538x844     no
run_case does_not_fit  1280x800   192      769x422      yes
run_case explicit_one  2560x1600  192      769x422      no       QT_SCALE_FACTOR=1

# At 1x the 2x desktop's resource changes no pixel of the window.
differing=$(compare -metric AE "$work/plain.png" "$work/does_not_fit.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "Xft.dpi 192 at scale 1 changes $differing pixels of the window"
echo "1 passed, 0 failed"
