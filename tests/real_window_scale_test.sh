#!/usr/bin/env bash
# The program in a real X window under Xvfb at Qt's own high-DPI scaling
# (QT_SCALE_FACTOR): the window is the form at that many device pixels per
# design pixel, and the plane on the screen, as import sees it, is exactly
# the raster at that zoom, never an enlargement. With a window manager
# (openbox), F11 fills the screen with the form and Escape brings the window
# back.
#
# usage: real_window_scale_test.sh <zahyou> <window_picture> <output folder> <factor>
set -euo pipefail

app=$1
picture=$2
out=$3
factor=$4

source "$(dirname "$0")/real_window_common.sh"
start_xvfb 2600x1800x24

scaled() { python3 -c "import math; print(math.floor($1 * $factor + 0.5))"; }

HOME=$out QT_SCALE_FACTOR=$factor QT_QPA_PLATFORM=xcb "$app" >"$out/app.log" 2>&1 &
app_pid=$!
window=$(wait_window "２次関数" window)
focus "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
[[ $WIDTH == $(scaled 854) && $HEIGHT == $(scaled 602) ]] ||
  fail "client area ${WIDTH}x$HEIGHT at $factor"

# Execute with a = 2, b = c = 1, then the plane against the raster.
click_at $((X + $(scaled 125))) $((Y + $(scaled 22))) 1
xdotool key ctrl+a
xdotool type --delay 50 "2"
xdotool key alt+g
width=$(scaled 854)
height=$(scaled 520)
top=$(scaled 41)
"$picture" --zoom "$factor" 2 1.000 1.000 "$out/expected.rgb" >/dev/null
convert -size "${width}x$height" -depth 8 "rgb:$out/expected.rgb" "$out/expected.png"
plane_differs() {  # from the raster, in how many pixels
  convert "$out/screen.png" -crop "${width}x$height+$X+$((Y + top))" +repage "$out/plane.png"
  compare -metric AE "$out/plane.png" "$out/expected.png" null: 2>&1 || true
}
drawn() { [[ $(plane_differs) == 0 ]]; }
shot_until screen drawn
differ=$(plane_differs)
[[ $differ == 0 ]] || fail "the plane on the screen differs from the raster at $factor in $differ pixels"

# The presenter's view needs a window manager to fill the screen.
if command -v openbox >/dev/null; then
  openbox >"$out/openbox.log" 2>&1 &
  wm_pid=$!
  # Openbox takes the window into a frame of its own, which unmaps it for a
  # moment, and tells it the frame's size once it has.
  framed() { ! xwininfo -id "$window" -tree 2>/dev/null | grep -q 'Parent window id: .*(the root window)'; }
  managed() {
    framed && viewable "$window" && xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =
  }
  wait_until 30 managed || fail "openbox does not frame the window"
  focus "$window"
  size() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p;s/^HEIGHT=//p' | paste -sd x; }
  size_is() { [[ $(size) == "$1" ]]; }
  before=$(size)
  xdotool key F11
  wait_until 30 size_is 2600x1800 || fail "F11 left the window at $(size)"
  shot full  # to look at
  focus "$window"
  xdotool key Escape
  wait_until 30 size_is "$before" || fail "Escape left the window at $(size)"
fi
echo "real window at $factor: all checks passed"
