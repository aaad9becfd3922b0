#!/usr/bin/env bash
# The program in a real X window under Xvfb, driven like a person would:
# type into an edit, press Alt+G, double-click an edit to animate it, Alt+S to
# stop, click a function panel, toggle g by Alt+2, and take the picture and
# the animation out through the plane's context menu, and a failing tick that
# reports once and stops the animation. Checks what the screen shows.
#
# usage: real_window_test.sh <zahyou binary> <output folder>
set -euo pipefail

app=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/real_window_common.sh"
start_xvfb 1280x1024x24

# The save dialogs start in the Pictures folder of this home.
home="$out/home"
rm -rf "$home"
mkdir -p "$home/Pictures"
HOME=$home QT_QPA_PLATFORM=xcb "$app" >"$out/app.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --name "２次関数" | head -1) || fail "no window"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
[[ $WIDTH == 854 && $HEIGHT == 602 ]] || fail "client area ${WIDTH}x$HEIGHT, not 854x602"

# Window coordinates of a point of the plane, which starts 41 pixels down.
plane_x() { echo $((X + $1)); }
plane_y() { echo $((Y + 41 + $1)); }

shot() { import -window root "$out/$1.png"; }

# Whether the 7x7 square around screen point (x, y) of a screenshot holds
# the colour (hex, e.g. 0000FF).
has_colour() {
  local image=$1 x=$2 y=$3 colour=$4
  convert "$out/$image.png" -crop "7x7+$((x - 3))+$((y - 3))" +repage txt:- |
    grep -qi "#$colour"
}

edit_text() {  # the text of the edit at window point (x, y), through the clipboard
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard
}

# How many pixels of the plane are exactly of the colour (hex).
plane_count() {
  convert "$out/$1.png" -crop "854x520+$X+$((Y + 41))" +repage -alpha off \
    -fill black +opaque "#$2" -fill white -opaque "#$2" -format "%[fx:round(mean*w*h)]" info:
}

plane_sum() { convert "$out/$1.png" -crop "854x520+$X+$((Y + 41))" +repage -format "%#" info:; }

# Execute with a = 2 typed into EditAF (b and c stay 1.000).
xdotool mousemove $((X + 125)) $((Y + 22)) click 1
xdotool key ctrl+a
xdotool type --delay 50 "2"
xdotool key alt+g
sleep 0.5
shot execute
# At x = 1: f = 4, g = 1/4, h = +-2. Plane pixels (477, 60), (477, 248), (477, 160), (477, 360).
has_colour execute "$(plane_x 477)" "$(plane_y 60)" 0000FF || fail "f is not blue at x = 1"
has_colour execute "$(plane_x 477)" "$(plane_y 248)" FF0000 || fail "g is not red at x = 1"
has_colour execute "$(plane_x 477)" "$(plane_y 160)" 00FF00 || fail "h is not lime at x = 1"
has_colour execute "$(plane_x 477)" "$(plane_y 360)" 00FF00 || fail "-h is not lime at x = 1"
text=$(edit_text 125 22)
[[ $text == " 2.00" ]] || fail "EditAF shows '$text' after Execute"

# Double-click EditBF: b starts moving and the picture with it.
xdotool mousemove $((X + 217)) $((Y + 22)) click --repeat 2 --delay 80 1
# Shots half a second apart until two differ: a busy machine may hold the
# first ticks back for a while.
sleep 0.5
shot animating1
moved=
for _ in 1 2 3 4 5 6 7 8 9 10; do
  sleep 0.5
  shot animating2
  if [[ $(plane_sum animating1) != $(plane_sum animating2) ]]; then
    moved=yes
    break
  fi
done
[[ -n $moved ]] || fail "the picture does not move"
text=$(edit_text 217 22)
[[ $text != " 1.00" ]] || fail "EditBF does not change while animating"

# Alt+S stops it: nothing moves any more.
xdotool key alt+s
sleep 0.3
shot stopped1
sleep 0.5
shot stopped2
[[ $(plane_sum stopped1) == $(plane_sum stopped2) ]] || fail "the picture still moves after Alt+S"

# A click on PanelGX's own surface greys its caption at once.
has_colour stopped2 $((X + 493)) $((Y + 20)) FF0000 || fail "g's caption is not red before the click"
xdotool mousemove $((X + 375)) $((Y + 6)) click 1
sleep 0.3
shot toggled
has_colour toggled $((X + 493)) $((Y + 20)) FF0000 && fail "g's caption is still red"
has_colour toggled $((X + 493)) $((Y + 20)) C0C0C0 || fail "g's caption is not silver"

# Alt+2 toggles g as the click does: shown again and drawn by Alt+G, then
# hidden, and the next Alt+G leaves no red in the plane.
xdotool key alt+2 alt+g
sleep 0.3
shot key_shown
has_colour key_shown $((X + 493)) $((Y + 20)) FF0000 || fail "Alt+2 does not recolour g's caption"
(($(plane_count key_shown FF0000) > 0)) || fail "no red curve after Alt+2 and Alt+G"
xdotool key alt+2 alt+g
sleep 0.3
shot key_hidden
has_colour key_hidden $((X + 493)) $((Y + 20)) C0C0C0 || fail "Alt+2 does not grey g's caption"
red=$(plane_count key_hidden FF0000)
((red == 0)) || fail "$red red pixels left after Alt+2 and Alt+G"

# The plane's context menu. C copies the plane's pixels: the clipboard's PNG
# is the plane on the screen, pixel for pixel.
menu() {  # right-click the plane, then choose by access key
  xdotool mousemove "$(plane_x 300)" "$(plane_y 200)" click 3
  sleep 0.5
  xdotool key "$1"
}
menu c
sleep 0.5
shot copied
xclip -selection clipboard -t image/png -o >"$out/clipboard.png" || fail "no image on the clipboard"
convert "$out/copied.png" -crop "854x520+$X+$((Y + 41))" +repage "$out/plane.png"
differ=$(compare -metric AE "$out/clipboard.png" "$out/plane.png" null: 2>&1) || true
[[ $differ == 0 ]] || fail "the copied picture differs from the screen in $differ pixels"

# S and A open the save dialog; a name typed with its folder saves there.
save_as() {  # item key, file
  menu "$1"
  sleep 1
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
}
save_as s "$home/graph.png"
sleep 1
differ=$(compare -metric AE "$home/graph.png" "$out/plane.png" null: 2>&1) || true
[[ $differ == 0 ]] || fail "the saved picture differs from the screen in $differ pixels"
save_as a "$home/swing.gif"
for _ in $(seq 1 40); do
  [[ -f $home/swing.gif ]] && break
  sleep 0.5
done
frames=$(identify "$home/swing.gif" 2>/dev/null | wc -l)
((frames > 100)) || fail "the saved animation has $frames frames"
[[ -z $(ls -A "$home/Pictures") ]] || fail "files left in Pictures: $(ls -A "$home/Pictures")"

# A tick that fails stops the animation after its one report: b = 1e200,
# then a double-click on a. After OK no report comes back, the picture
# stands still, and a double-click starts the animation (and its one
# report) again.
reports() { xdotool search --onlyvisible --name '^座標$' 2>/dev/null | wc -l; }
close_report() {  # waits for the one report and closes it with OK
  local report
  report=$(timeout 10 xdotool search --sync --onlyvisible --name '^座標$' | head -1) ||
    fail "no error report"
  sleep 1  # ticks that would come meanwhile
  (($(reports) == 1)) || fail "$(reports) error reports open"
  xdotool windowfocus --sync "$report" key Return
  sleep 1
  (($(reports) == 0)) || fail "an error report came back after OK"
}
xdotool mousemove $((X + 217)) $((Y + 22)) click 1
xdotool key ctrl+a
xdotool type --delay 50 "1e200"
xdotool mousemove $((X + 125)) $((Y + 22)) click --repeat 2 --delay 80 1
close_report
shot trap1
sleep 0.5
shot trap2
[[ $(plane_sum trap1) == $(plane_sum trap2) ]] || fail "the animation goes on after a failed tick"
xdotool windowfocus --sync "$window"
xdotool mousemove $((X + 125)) $((Y + 22)) click --repeat 2 --delay 80 1
close_report

convert "$out/execute.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$out/window.png"
echo "real window: all checks passed"
