#!/usr/bin/env bash
# The program started with a link in a real X window under Xvfb: it opens
# with the link's graph (the plane exactly the raster window_picture draws
# for the same link); with a bad link it opens as it starts, under one error
# report saying the link could not be read; and with ZAHYOU_SITE_URL set its
# QR code dialog shows a code that zbarimg reads as the link.
#
# usage: real_window_link_test.sh <zahyou> <window_picture> <output folder>
set -euo pipefail

app=$1
picture=$2
out=$3
mkdir -p "$out"

source "$(dirname "$0")/real_window_common.sh"
start_xvfb 1280x1024x24

start() {  # starts the program with the link given; sets window, X, Y
  HOME=$out QT_QPA_PLATFORM=xcb "$app" "$1" >"$out/app.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --name "２次関数" | head -1) || fail "no window"
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
}
stop() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}
plane_matches() {  # the plane on the screen against window_picture's for link $1
  import -window root "$out/$2.png"
  "$picture" --link "$1" "$out/$2-expected.rgb" >/dev/null
  convert -size 854x520 -depth 8 "rgb:$out/$2-expected.rgb" "$out/$2-expected.png"
  convert "$out/$2.png" -crop "854x520+$X+$((Y + 41))" +repage "$out/$2-plane.png"
  differ=$(compare -metric AE "$out/$2-plane.png" "$out/$2-expected.png" null: 2>&1) || true
  [[ $differ == 0 ]] || fail "$2: the plane differs from the raster in $differ pixels"
}
reports() { xdotool search --onlyvisible --name '^座標$' 2>/dev/null | wc -l; }

# A whole link: a = 2, c = -1 and g hidden.
link='https://school.example/zahyou/#a=2&b=0&c=-1&hide=g'
start "$link"
sleep 1
(($(reports) == 0)) || fail "a report over a good link"
plane_matches "$link" linked
stop

# A bare fragment, the same graph.
start 'a=2&b=0&c=-1&hide=g'
sleep 1
plane_matches "$link" bare
stop

# A bad link: one report, and behind it the window as it starts.
start 'a=%zz&b=2'
report=$(timeout 10 xdotool search --sync --onlyvisible --name '^座標$' | head -1) ||
  fail "no report over a bad link"
sleep 1
(($(reports) == 1)) || fail "$(reports) reports over a bad link"
xdotool windowfocus --sync "$report" key Return
sleep 1
(($(reports) == 0)) || fail "a report came back after OK"
plane_matches "" bad
stop

# Where the page is hosted is known: the QR code dialog shows the link.
ZAHYOU_SITE_URL=https://school.example/zahyou/ start "$link"
sleep 1
xdotool windowfocus --sync "$window"
xdotool mousemove $((X + 400)) $((Y + 200)) click 3
sleep 0.5
xdotool key q
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^QRコード$' | head -1) ||
  fail "no QR code dialog"
sleep 0.5
import -window root "$out/qr.png"
read_back=$(zbarimg -q --raw "$out/qr.png") || fail "zbarimg read no code"
[[ $read_back == "https://school.example/zahyou/#a=2&b=0&c=-1&hide=g" ]] ||
  fail "the code reads '$read_back'"
xdotool windowfocus --sync "$dialog" key Escape
sleep 0.5
[[ -z $(xdotool search --onlyvisible --name '^QRコード$' 2>/dev/null) ]] || fail "Escape left the dialog open"
stop

echo "real window with a link: all checks passed"
