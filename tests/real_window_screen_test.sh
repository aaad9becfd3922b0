#!/usr/bin/env bash
# The program in a real X window under Xvfb on a 1920 x 1080 screen, with a
# window manager (openbox) that frames it: Ctrl++ grows the window up to the
# largest zoom step at which it fits the screen, its frame included, and no
# further, with 実行 on the screen; and at Qt's high-DPI scaling of 2, where
# the design size would take 1708 x 1204 pixels, the window opens inside the
# screen at the largest step that fits. On a screen of 1920 x 615 the design
# size fits only without the frame: once framed, the window opens a step
# smaller, in the middle of the screen.
#
# usage: real_window_screen_test.sh <zahyou> <output folder>
set -euo pipefail

app=$1
out=$2
mkdir -p "$out"

screen_width=
screen_height=
app_pid=
wm_pid=
xvfb_pid=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cleanup() {
  local pid
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
  done
}
trap cleanup EXIT

# wait_for SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, failing
# with WHAT (and the window's last geometry) when SECONDS pass first.
wait_for() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what within ${limit}s; last seen: ${seen:-nothing}"
    sleep 0.05 # how often to look again, not how long to wait
  done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

viewable() { xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable"; }

# The frame's extents once the window manager has framed the window.
framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "= "; }

# Reads the client area (x, y, width, height) and the frame around it
# (frame_x, frame_y, frame_width, frame_height) in screen pixels.
read_geometry() {
  local info left right top bottom
  info=$(xwininfo -id "$window")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
  frame_x=$((x - left))
  frame_y=$((y - top))
  frame_width=$((width + left + right))
  frame_height=$((height + top + bottom))
  seen="client ${width}x$height at $x,$y, frame ${frame_width}x$frame_height at $frame_x,$frame_y"
}

# The whole window, frame included, inside the screen.
inside() {
  read_geometry
  ((frame_x >= 0 && frame_y >= 0 && frame_x + frame_width <= screen_width &&
    frame_y + frame_height <= screen_height))
}

# The client area at a size, the whole window inside the screen.
inside_at() {
  inside && [[ "${width}x$height" == "$1" ]]
}

# The largest zoom step (0.5, 0.75, ... 4) at which the design size, its
# frame and Qt's scale factor fit the screen, and the client size there.
fitting() {
  local scale=$1 left right top bottom
  IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
  python3 - "$scale" $((left + right)) $((top + bottom)) "$screen_width" "$screen_height" <<'EOF'
import math, sys
scale, frame_w, frame_h, room_w, room_h = map(float, sys.argv[1:])
def device(design, step): return math.floor(math.floor(design * step + 0.5) * scale + 0.5)
step = max(s / 4 for s in range(2, 17)
           if device(854, s / 4) + frame_w <= room_w and device(602, s / 4) + frame_h <= room_h)
print(step)
EOF
}

client_size() { # client_size STEP SCALE
  python3 -c "import math
d = lambda n: math.floor(math.floor(n * $1 + 0.5) * $2 + 0.5)
print(f'{d(854)}x{d(602)}')"
}

# 実行 (design bounds 280, 569, 75 x 25) on the screen at the client's zoom.
jikkou_on_screen() {
  local left top right bottom
  left=$((x + 280 * width / 854))
  top=$((y + 569 * height / 602))
  right=$((x + (280 + 75) * width / 854))
  bottom=$((y + (569 + 25) * height / 602))
  ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height))
}

# Starts the program with the environment given and waits for its window:
# mapped, viewable, framed and focused.
start_app() {
  env HOME="$out" QT_QPA_PLATFORM=xcb "$@" "$app" >>"$out/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "２次関数" | head -1) ||
    fail "no window"
  wait_for 20 "the window viewable" viewable
  wait_for 20 "the window framed" framed
  xdotool windowfocus --sync "$window"
}

stop_app() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# A screen of the size given (WIDTH HEIGHT) with openbox on it, in place of
# the one before.
start_screen() {
  local pid
  for pid in "$wm_pid" "$xvfb_pid"; do
    if [[ -n $pid ]]; then
      kill "$pid"
      wait "$pid" 2>/dev/null || true
    fi
  done
  screen_width=$1
  screen_height=$2
  exec 3< <(Xvfb -displayfd 1 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    2>>"$out/xvfb.log")
  read -r -t 20 display <&3 || fail "Xvfb did not start"
  xvfb_pid=$!
  export DISPLAY=":$display"
  openbox >>"$out/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 20 "openbox running" wm_running
}

: >"$out/app.log"
: >"$out/xvfb.log"
: >"$out/openbox.log"
start_screen 1920 1080

# Ctrl++ steps up to the largest step that fits, the window moving back
# inside the screen as it grows; pressed past it, the window stays.
start_app
wait_for 20 "the window inside the screen at 854x602" inside_at 854x602
fit=$(fitting 1)
echo "frame: ${frame_width}x$frame_height around ${width}x$height; the largest step that fits: $fit"
for step in $(python3 -c "print(*[s / 4 for s in range(5, int($fit * 4) + 1)])"); do
  xdotool key ctrl+plus
  wait_for 10 "Ctrl++ to $step inside the screen" inside_at "$(client_size "$step" 1)"
done
for _ in 1 2 3 4 5; do xdotool key ctrl+plus; done
# Had any of these grown the window, one Ctrl+- would not bring it to the
# step below the fit.
xdotool key ctrl+minus
below=$(python3 -c "print($fit - 0.25)")
wait_for 10 "Ctrl++ past the fit, then Ctrl+- to $below" inside_at "$(client_size "$below" 1)"
xdotool key ctrl+plus
wait_for 10 "Ctrl++ back to $fit" inside_at "$(client_size "$fit" 1)"
jikkou_on_screen || fail "実行 off the screen: $seen"
echo "Ctrl++ at most: $seen"
stop_app

# At a scale factor of 2 the window opens inside the screen, at the largest
# step that fits.
start_app QT_SCALE_FACTOR=2
fit=$(fitting 2)
wait_for 20 "the window at scale 2 opening inside the screen at step $fit" \
  inside_at "$(client_size "$fit" 2)"
jikkou_on_screen || fail "実行 off the screen at scale 2: $seen"
echo "opened at scale 2: $seen"
stop_app

# Where only the frame makes the design size too large, the window opens a
# step smaller once framed, centred, frame included.
start_screen 1920 615
start_app
fit=$(fitting 1)
[[ $fit == 0.75 ]] || fail "the frame ($seen) leaves room for step $fit"
centred() {
  inside_at "$(client_size 0.75 1)" &&
    ((frame_x == (screen_width - frame_width) / 2 && frame_y == (screen_height - frame_height) / 2))
}
wait_for 20 "the window framed on a 1920x615 screen at step 0.75 in the middle" centred
echo "opened framed on 1920x615: $seen"
stop_app
echo "real window on its screen: all checks passed"
