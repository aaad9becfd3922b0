#!/usr/bin/env bash
# The audio trace in a real X window under Xvfb, which has no sound device:
# Alt+T puts the marker on f at x = 0, the arrows move it by 0.1 (Shift: 1),
# Down changes the curve, a point without a value has no marker, P jumps to
# the next point the algebra names on the curve, and Escape
# takes the marker away, leaving the plane exactly the raster window_picture
# draws. No report window ever opens: without sound the trace has its words.
#
# usage: real_window_trace_test.sh <zahyou> <window_picture> <output folder>
set -euo pipefail

app=$1
picture=$2
out=$3

source "$(dirname "$0")/real_window_common.sh"
start_xvfb 1280x1024x24

link='a=1&b=0&c=-1'  # f = x² − 1, drawn at the start
start_on_link "$link"
plane_raster "$link" expected

# The box of the plane's pixels that differ from the raster, as "W H X Y"
# in the plane's pixels; "0 0 0 0" where none do.
marker_box() {
  crop_plane "$1"
  local box
  box=$(convert "$out/$1-plane.png" "$out/expected.png" -compose difference -composite \
    -threshold 0 -format '%@' info: 2>/dev/null)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "$1: no box in '$box'"
  local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]}
  # ImageMagick gives the whole picture where nothing differs.
  if [[ $(compare -metric AE "$out/$1-plane.png" "$out/expected.png" null: 2>&1) == 0 ]]; then
    echo "0 0 0 0"
  else
    echo "$w $h ${BASH_REMATCH[3]} ${BASH_REMATCH[4]}"
  fi
}
# Whether screenshot $1 shows the marker, a small ring, centred on the
# plane's pixel (x, y), give or take a pixel; why says what it shows if not.
marker_at() {
  read -r w h left top <<<"$(marker_box "$1")"
  ((w > 0 && w < 40 && h > 0 && h < 40)) || {
    why="$1: no small ring but a box of ${w}x$h"
    return 1
  }
  local cx=$((left + w / 2)) cy=$((top + h / 2))
  ((cx >= $2 - 2 && cx <= $2 + 2 && cy >= $3 - 2 && cy <= $3 + 2)) || {
    why="$1: the ring's middle is at ($cx, $cy), not ($2, $3)"
    return 1
  }
}
no_marker() { [[ $(marker_box "$1") == "0 0 0 0" ]]; }
# Each waits for the screen to show what the keys before it lead to.
expect_marker_at() {
  shot_until "$1" marker_at "$@"
  marker_at "$@" || fail "$why"
}
expect_no_marker() {
  shot_until "$1" no_marker "$1"
  no_marker "$1" || fail "$1: the plane is not the raster"
}

expect_no_marker start
focus "$window"
# The plane's middle is (427, 260), 50 pixels a unit.
xdotool key alt+t
expect_marker_at "on f at x = 0" 427 310
for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool key Right; done
expect_marker_at "on f at x = 1" 477 260
xdotool key shift+Right
expect_marker_at "on f at x = 2" 527 110
xdotool key shift+Left Down  # g at x = 1, where f = 0: no value, no marker
expect_no_marker "on g at x = 1"
xdotool key Down  # the upper branch of h at x = 1: √0
expect_marker_at "on h at x = 1" 477 260
xdotool key p  # h's next end, round again past the last: x = -1
expect_marker_at "on h's end at x = -1" 377 260
xdotool key Up Up p  # f's next point right of x = -1: its vertex
expect_marker_at "on f's vertex" 427 310
xdotool key h  # without sound: said, and nothing plays
xdotool key Escape
expect_no_marker "after Escape"
(($(reports) == 0)) || fail "a report window opened during the trace"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"

echo "real window, audio trace: all checks passed"
