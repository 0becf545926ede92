#!/usr/bin/env bash
# Pieces shared by the tests that run the program under a real X server: a display of the
# test's own, the program started on it, its window found by title, screenshots taken until
# the picture settles, and every process ended when the test does. Source it after
# `set -euo pipefail`; it sets up a work folder ($work) and an exit trap.

# xdotool reads window titles in the locale's encoding: without a UTF-8 locale the Japanese
# title never matches.
export LC_ALL=C.UTF-8

# The main window's title.
MainWindowTitle="極･零点の位置と周波数特性"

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

# start_xvfb WxH: a display of its own, exported as DISPLAY. Xvfb picks a free one and
# writes its number to fd 3. -noreset keeps the server from resetting when the last client
# (the readiness probe below) disconnects: during a reset it refuses connections, and the
# program would fail to start.
start_xvfb() {
  rm -f "$work/displayfd"
  exec 3<> "$work/displayfd" || true
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  pids+=($xvfb_pid)
  for _ in $(seq 100); do
    [ -s "$work/displayfd" ] && break
    sleep 0.1
  done
  local display
  display=":$(head -n1 "$work/displayfd" | tr -dc 0-9)"
  [ "$display" != ":" ] || fail "Xvfb gave no display"
  export DISPLAY=$display
  for _ in $(seq 100); do
    xdotool getdisplaygeometry > /dev/null 2>&1 && break
    sleep 0.1
  done
}

# start_program PROGRAM [VAR=VALUE...]: the program on the X display with a private runtime
# folder and the given extra environment; its pid in program_pid.
start_program() {
  local program=$1
  shift
  mkdir -p -m 700 "$work/runtime"
  env XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$@" "$program" > "$work/program.log" 2>&1 &
  program_pid=$!
  pids+=($program_pid)
}

# stop_display: ends the program and the X server started last, for a test that runs
# several cases one after the other.
stop_display() {
  kill "$program_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$program_pid" "$xvfb_pid" 2>/dev/null || true
}

# wait_window TITLE: the id of the visible window with exactly that title, in wid.
wait_window() {
  wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name "^${1}\$" 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window showed"
    sleep 0.1
  done
  fail "window '$1' not found"
}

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

# client_size WID: the window's client area as "WxH" (no window manager: no frame).
client_size() {
  xwininfo -id "$1" | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w "x" h}'
}
