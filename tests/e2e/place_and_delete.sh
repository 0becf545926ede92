#!/usr/bin/env bash
# Starts the program under its own Xvfb, places a pole with a real mouse click, checks the
# markers and the response curve on a screenshot, deletes the pole with a right click
# answered by a real key press, and checks that the picture is back to the empty plane.
set -euo pipefail
source "$(dirname "$0")/xvfb_harness.sh"

program=$1
start_xvfb 1280x800
start_program "$program"
wait_window "$MainWindowTitle"

# The main window's client area stands at (201, 105); the plane's paint box at (1, 1) of
# the panel at (8, 24); the response graph's box at (408, 28).
plane_x=$((201 + 8 + 1))
plane_y=$((105 + 24 + 1))
graph_x=$((201 + 408))
graph_y=$((105 + 28))

settle
expect_pixel $((plane_x + 100)) $((plane_y + 100)) "0,178,0" "empty plane"
[ "$(count_colour 353 305 $graph_x $graph_y 0,192,0)" = 0 ] || fail "a curve before any point"

# A pole at 60/119 (1 + j): the pointer 60 pixels right of and above the centre.
col=$((159 + 60))
row=$((159 - 60))
xdotool mousemove $((plane_x + col)) $((plane_y + row))
sleep 0.1
xdotool mousemove $((plane_x + col)) $((plane_y + row + 1))
xdotool mousemove $((plane_x + col)) $((plane_y + row))
sleep 0.2
xdotool click 1
settle
# The marker's centre and its mirror, 60 rows below the axis, are black.
expect_pixel $((plane_x + col)) $((plane_y + row)) "0,0,0" "pole marker"
expect_pixel $((plane_x + col)) $((plane_y + 159 + 60)) "0,0,0" "conjugate marker"
# The map is no longer uniform: near the pole the magnitude is high.
near=$(pixel $((plane_x + col + 5)) $((plane_y + row)))
[ "$near" != "0,178,0" ] || fail "map unchanged after placing a pole"
curve=$(count_colour 353 305 $graph_x $graph_y 0,192,0)
[ "$curve" -gt 300 ] || fail "response curve missing ($curve green pixels)"

# Delete it: a right click on the pole, answered Yes with the Return key.
sleep 0.5
xdotool click 3
box=""
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --name "^確認\$" 2>/dev/null | head -n1 || true)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no confirmation box"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "^確認\$" > /dev/null 2>&1 || break
  sleep 0.1
done
settle
expect_pixel $((plane_x + col)) $((plane_y + row)) "0,178,0" "deleted pole's place"
expect_pixel $((plane_x + col)) $((plane_y + 159 + 60)) "0,178,0" "deleted conjugate's place"
[ "$(count_colour 353 305 $graph_x $graph_y 0,192,0)" = 0 ] || fail "curve left after deleting the only point"

kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
echo "1 passed, 0 failed"
