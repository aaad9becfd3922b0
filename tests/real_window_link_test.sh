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

source "$(dirname "$0")/real_window_common.sh"
start_xvfb 1280x1024x24

stop() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}
plane_differs() {  # screenshot $1's plane from its raster, in how many pixels
  crop_plane "$1"
  compare -metric AE "$out/$1-plane.png" "$out/$1-expected.png" null: 2>&1 || true
}
plane_drawn() { [[ $(plane_differs "$1") == 0 ]]; }
plane_matches() {  # the plane on the screen against window_picture's for link $1
  plane_raster "$1" "$2-expected"
  shot_until "$2" plane_drawn "$2"
  differ=$(plane_differs "$2")
  [[ $differ == 0 ]] || fail "$2: the plane differs from the raster in $differ pixels"
}

# A whole link: a = 2, c = -1 and g hidden.
link='https://school.example/zahyou/#a=2&b=0&c=-1&hide=g'
start_on_link "$link"
plane_matches "$link" linked
# A report that is not there has no moment to wait for: the span watched
# once the window shows the link's graph.
sleep 1
(($(reports) == 0)) || fail "a report over a good link"
stop

# A bare fragment, the same graph.
start_on_link 'a=2&b=0&c=-1&hide=g'
plane_matches "$link" bare
stop

# A bad link: one report, and behind it the window as it starts.
start_on_link 'a=%zz&b=2'
report=$(wait_window '^座標$' "report over a bad link")
sleep 1  # the span watched for a second report
(($(reports) == 1)) || fail "$(reports) reports over a bad link"
focus "$report"
xdotool key Return
wait_until 30 gone "$report" || fail "the report stays open after OK"
sleep 1  # the span watched for a report that would come back
(($(reports) == 0)) || fail "a report came back after OK"
plane_matches "" bad
stop

# Where the page is hosted is known: the QR code dialog shows the link.
ZAHYOU_SITE_URL=https://school.example/zahyou/ start_on_link "$link"
focus "$window"
click_at $((X + 400)) $((Y + 200)) 3
wait_until 30 menu_shown || fail "no menu on a right click"
xdotool key q
dialog=$(wait_window '^QRコード$' "QR code dialog")
code="https://school.example/zahyou/#a=2&b=0&c=-1&hide=g"
code_read() { [[ $(zbarimg -q --raw "$out/qr.png" 2>/dev/null) == "$code" ]]; }
shot_until qr code_read
read_back=$(zbarimg -q --raw "$out/qr.png") || fail "zbarimg read no code"
[[ $read_back == "$code" ]] || fail "the code reads '$read_back'"
focus "$dialog"
xdotool key Escape
wait_until 30 none_shown '^QRコード$' || fail "Escape left the dialog open"
stop

echo "real window with a link: all checks passed"
