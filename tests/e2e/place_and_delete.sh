#!/usr/bin/env bash
# Starts the program under its own Xvfb, places a pole with a real mouse click, checks the
# markers and the response curve on a screenshot, deletes the pole with a right click
# answered by a real key press, and checks that the picture is back to the empty plane.
set -euo pipefail
# xdotool reads window titles in the locale's encoding: without a UTF-8 locale the Japanese
# title never matches.
export LC_ALL=C.UTF-8

program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  for log in program xvfb; do
    [ -s "$work/$log.log" ] && { echo "--- $log output:"; tail -n 20 "$work/$log.log"; }
  done
  [ -f "$work/shot.png" ] && cp "$work/shot.png" "${TMPDIR:-/tmp}/pzdesign-e2e-failure.png" &&
    echo "last screenshot: ${TMPDIR:-/tmp}/pzdesign-e2e-failure.png"
  exit 1
}

# A display of its own: Xvfb picks a free one and writes its number to fd 3. -noreset keeps
# the server from resetting when the last client (the readiness probe below) disconnects:
# during a reset it refuses connections, and the program would fail to start.
exec 3<> "$work/displayfd" || true
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/displayfd" ] && break
  sleep 0.1
done
display=":$(head -n1 "$work/displayfd" | tr -dc 0-9)"
[ "$display" != ":" ] || fail "Xvfb gave no display"
export DISPLAY=$display
for _ in $(seq 100); do
  xdotool getdisplaygeometry > /dev/null 2>&1 && break
  sleep 0.1
done

mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$program" > "$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

title="極･零点の位置と周波数特性"
wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "main window not found"

# Screenshots until two in a row agree: the repaint has finished.
settle() {
  import -window root "$work/prev.png"
  for _ in $(seq 50); do
    sleep 0.12
    import -window root "$work/shot.png"
    if cmp -s <(convert "$work/prev.png" rgb:-) <(convert "$work/shot.png" rgb:-); then return 0; fi
    mv "$work/shot.png" "$work/prev.png"
  done
  fail "the screen did not settle"
}

pixel() {  # pixel X Y of the last screenshot as "r,g,b"
  convert "$work/shot.png" -format '%[fx:int(255*p{'"$1,$2"'}.r)],%[fx:int(255*p{'"$1,$2"'}.g)],%[fx:int(255*p{'"$1,$2"'}.b)]' info:
}

expect_pixel() {  # expect_pixel X Y r,g,b what
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel ($1, $2) is $got, expected $3"
}

count_colour() {  # pixels of colour r,g,b in the rectangle W H X Y of the last screenshot
  convert "$work/shot.png" -crop "$1x$2+$3+$4" +repage -fill black +opaque "rgb($5)" -fill white -opaque "rgb($5)" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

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
