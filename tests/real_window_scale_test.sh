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
mkdir -p "$out"

source "$(dirname "$0")/real_window_common.sh"
start_xvfb 2600x1800x24

scaled() { python3 -c "import math; print(math.floor($1 * $factor + 0.5))"; }

HOME=$out QT_SCALE_FACTOR=$factor QT_QPA_PLATFORM=xcb "$app" >"$out/app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name "２次関数" | head -1) || fail "no window"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
[[ $WIDTH == $(scaled 854) && $HEIGHT == $(scaled 602) ]] ||
  fail "client area ${WIDTH}x$HEIGHT at $factor"

# Execute with a = 2, b = c = 1, then the plane against the raster.
xdotool mousemove $((X + $(scaled 125))) $((Y + $(scaled 22))) click 1
xdotool key ctrl+a
xdotool type --delay 50 "2"
xdotool key alt+g
sleep 1
import -window root "$out/screen.png"
width=$(scaled 854)
height=$(scaled 520)
"$picture" --zoom "$factor" 2 1.000 1.000 "$out/expected.rgb" >/dev/null
convert -size "${width}x$height" -depth 8 "rgb:$out/expected.rgb" "$out/expected.png"
convert "$out/screen.png" -crop "${width}x$height+$X+$((Y + $(scaled 41)))" +repage "$out/plane.png"
differ=$(compare -metric AE "$out/plane.png" "$out/expected.png" null: 2>&1) || true
[[ $differ == 0 ]] || fail "the plane on the screen differs from the raster at $factor in $differ pixels"

# The presenter's view needs a window manager to fill the screen.
if command -v openbox >/dev/null; then
  openbox >"$out/openbox.log" 2>&1 &
  wm_pid=$!
  sleep 1
  xdotool windowfocus --sync "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  before="${WIDTH}x$HEIGHT"
  xdotool key F11
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ "${WIDTH}x$HEIGHT" == 2600x1800 ]] || fail "F11 left the window at ${WIDTH}x$HEIGHT"
  import -window root "$out/full.png"
  xdotool key Escape
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [[ "${WIDTH}x$HEIGHT" == "$before" ]] || fail "Escape left the window at ${WIDTH}x$HEIGHT"
fi
echo "real window at $factor: all checks passed"
