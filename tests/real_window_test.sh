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

source "$(dirname "$0")/real_window_common.sh"
start_xvfb 1280x1024x24

# The save dialogs start in the Pictures folder of this home.
home="$out/home"
rm -rf "$home"
mkdir -p "$home/Pictures"
HOME=$home QT_QPA_PLATFORM=xcb "$app" >"$out/app.log" 2>&1 &
app_pid=$!

window=$(wait_window "２次関数" window)
focus "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
echo "window at $X,$Y size ${WIDTH}x$HEIGHT"
[[ $WIDTH == 854 && $HEIGHT == 602 ]] || fail "client area ${WIDTH}x$HEIGHT, not 854x602"

# Window coordinates of a point of the plane, which starts 41 pixels down.
plane_x() { echo $((X + $1)); }
plane_y() { echo $((Y + 41 + $1)); }

# Whether the 7x7 square around screen point (x, y) of a screenshot holds
# the colour (hex, e.g. 0000FF).
has_colour() {
  local image=$1 x=$2 y=$3 colour=$4
  convert "$out/$image.png" -crop "7x7+$((x - 3))+$((y - 3))" +repage txt:- |
    grep -qi "#$colour"
}

# The clipboard starts each copy holding a text of the test's own, so that
# the copy shows as the clipboard holding something else.
no_copy="(nothing copied yet)"
clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
clipboard_changed() { ! clipboard_is "$no_copy"; }
clear_clipboard() {
  # xclip stays behind to hold it, with none of the test's output open.
  printf %s "$no_copy" | xclip -i -selection clipboard >/dev/null 2>&1
  wait_until 10 clipboard_is "$no_copy" || fail "xclip does not hold the clipboard"
}
# An animation tick that writes the edit between Ctrl+A and Ctrl+C leaves
# nothing selected to copy: then the edit is copied again.
copy_edit() {
  click_at $((X + $1)) $((Y + $2)) 1
  xdotool key --delay 0 ctrl+a ctrl+c
  wait_until 2 clipboard_changed
}
edit_text() {  # the text of the edit at window point (x, y), through the clipboard
  clear_clipboard
  wait_until 30 copy_edit "$1" "$2" || fail "nothing copied from the edit at ($1, $2)"
  xclip -o -selection clipboard
}

# How many pixels of the plane are exactly of the colour (hex).
plane_count() {
  convert "$out/$1.png" -crop "854x520+$X+$((Y + 41))" +repage -alpha off \
    -fill black +opaque "#$2" -fill white -opaque "#$2" -format "%[fx:round(mean*w*h)]" info:
}

plane_sum() { convert "$out/$1.png" -crop "854x520+$X+$((Y + 41))" +repage -format "%#" info:; }

# Execute with a = 2 typed into EditAF (b and c stay 1.000).
click_at $((X + 125)) $((Y + 22)) 1
xdotool key ctrl+a
xdotool type --delay 50 "2"
xdotool key alt+g
drawn_for_a_2() {
  has_colour execute "$(plane_x 477)" "$(plane_y 60)" 0000FF &&
    has_colour execute "$(plane_x 477)" "$(plane_y 248)" FF0000 &&
    has_colour execute "$(plane_x 477)" "$(plane_y 160)" 00FF00 &&
    has_colour execute "$(plane_x 477)" "$(plane_y 360)" 00FF00
}
shot_until execute drawn_for_a_2
# At x = 1: f = 4, g = 1/4, h = +-2. Plane pixels (477, 60), (477, 248), (477, 160), (477, 360).
has_colour execute "$(plane_x 477)" "$(plane_y 60)" 0000FF || fail "f is not blue at x = 1"
has_colour execute "$(plane_x 477)" "$(plane_y 248)" FF0000 || fail "g is not red at x = 1"
has_colour execute "$(plane_x 477)" "$(plane_y 160)" 00FF00 || fail "h is not lime at x = 1"
has_colour execute "$(plane_x 477)" "$(plane_y 360)" 00FF00 || fail "-h is not lime at x = 1"
text=$(edit_text 125 22)
[[ $text == " 2.00" ]] || fail "EditAF shows '$text' after Execute"

# Double-click EditBF: b starts moving and the picture with it.
click_at $((X + 217)) $((Y + 22)) 1 2
# Shots until one differs from the first: a busy machine may hold the first
# ticks back for a while.
shot animating1
moved() { [[ $(plane_sum animating1) != $(plane_sum animating2) ]]; }
shot_until animating2 moved
moved || fail "the picture does not move"
text=$(edit_text 217 22)
[[ $text != " 1.00" ]] || fail "EditBF does not change while animating"

# Alt+S stops it: the Stop button is disabled again, as it was before the
# animation, and nothing moves any more.
stop_button() { convert "$out/$1.png" -crop "75x25+$((X + 362))+$((Y + 569))" +repage -format "%#" info:; }
stop_disabled() { [[ $(stop_button stopped1) == $(stop_button execute) ]]; }
xdotool key alt+s
shot_until stopped1 stop_disabled
stop_disabled || fail "the Stop button is still enabled after Alt+S"
# Whether anything still moves shows only over time: the span watched, in
# which the 1 ms timer would tick many times.
sleep 0.5
shot stopped2
[[ $(plane_sum stopped1) == $(plane_sum stopped2) ]] || fail "the picture still moves after Alt+S"

# A click on PanelGX's own surface greys its caption at once.
has_colour stopped2 $((X + 493)) $((Y + 20)) FF0000 || fail "g's caption is not red before the click"
click_at $((X + 375)) $((Y + 6)) 1
shot_until toggled has_colour toggled $((X + 493)) $((Y + 20)) C0C0C0
has_colour toggled $((X + 493)) $((Y + 20)) FF0000 && fail "g's caption is still red"
has_colour toggled $((X + 493)) $((Y + 20)) C0C0C0 || fail "g's caption is not silver"

# Alt+2 toggles g as the click does: shown again and drawn by Alt+G, then
# hidden, and the next Alt+G leaves no red in the plane.
shown_and_drawn() {
  has_colour key_shown $((X + 493)) $((Y + 20)) FF0000 && (($(plane_count key_shown FF0000) > 0))
}
xdotool key alt+2 alt+g
shot_until key_shown shown_and_drawn
has_colour key_shown $((X + 493)) $((Y + 20)) FF0000 || fail "Alt+2 does not recolour g's caption"
(($(plane_count key_shown FF0000) > 0)) || fail "no red curve after Alt+2 and Alt+G"
hidden_and_gone() {
  has_colour key_hidden $((X + 493)) $((Y + 20)) C0C0C0 && (($(plane_count key_hidden FF0000) == 0))
}
xdotool key alt+2 alt+g
shot_until key_hidden hidden_and_gone
has_colour key_hidden $((X + 493)) $((Y + 20)) C0C0C0 || fail "Alt+2 does not grey g's caption"
red=$(plane_count key_hidden FF0000)
((red == 0)) || fail "$red red pixels left after Alt+2 and Alt+G"

# The plane's context menu. C copies the plane's pixels: the clipboard's PNG
# is the plane on the screen, pixel for pixel.
menu() {  # right-click the plane, then choose by access key
  wait_until 10 no_menu || fail "a menu stays open"
  focus "$window"
  click_at "$(plane_x 300)" "$(plane_y 200)" 3
  wait_until 30 menu_shown || fail "no menu on a right click"
  xdotool key "$1"
}
copied_image() { xclip -selection clipboard -t image/png -o >"$out/clipboard.png" 2>/dev/null; }
plane_differs() {  # from the clipboard's picture, in how many pixels
  convert "$out/copied.png" -crop "854x520+$X+$((Y + 41))" +repage "$out/plane.png"
  compare -metric AE "$out/clipboard.png" "$out/plane.png" null: 2>&1 || true
}
# The menu over the plane goes, and the plane is drawn again where it was.
plane_copied() { [[ $(plane_differs) == 0 ]]; }
clear_clipboard
menu c
wait_until 30 copied_image || fail "no image on the clipboard"
shot_until copied plane_copied
differ=$(plane_differs)
[[ $differ == 0 ]] || fail "the copied picture differs from the screen in $differ pixels"

# S and A open the save dialog; a name typed with its folder saves there.
save_as() {  # item key, the dialog's title, file
  local dialog
  menu "$1"
  dialog=$(wait_window "^$2\$" "save dialog")
  focus "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 20 "$3"
  xdotool key Return
  wait_until 30 gone "$dialog" || fail "the save dialog stays open"
  settled_size=
  wait_until 60 file_settled "$3" || fail "no $3"
  # The progress dialog of the animation has its title too.
  wait_until 30 none_shown "^$2\$" || fail "a window '$2' stays open"
}
save_as s 画像を保存 "$home/graph.png"
differ=$(compare -metric AE "$home/graph.png" "$out/plane.png" null: 2>&1) || true
[[ $differ == 0 ]] || fail "the saved picture differs from the screen in $differ pixels"
save_as a アニメーションを保存 "$home/swing.gif"
frames=$(identify "$home/swing.gif" 2>/dev/null | wc -l)
((frames > 100)) || fail "the saved animation has $frames frames"
[[ -z $(ls -A "$home/Pictures") ]] || fail "files left in Pictures: $(ls -A "$home/Pictures")"

# A tick that fails stops the animation after its one report: b = 1e200,
# then a double-click on a. After OK no report comes back, the picture
# stands still, and a double-click starts the animation (and its one
# report) again.
close_report() {  # waits for the one report and closes it with OK
  local report
  report=$(wait_window '^座標$' "error report")
  # A second report shows only over time: the span watched, in which the
  # 1 ms timer would tick many times.
  sleep 1
  (($(reports) == 1)) || fail "$(reports) error reports open"
  focus "$report"
  xdotool key Return
  wait_until 30 gone "$report" || fail "the error report stays open after OK"
  sleep 1  # the same for a report that would come back
  (($(reports) == 0)) || fail "an error report came back after OK"
}
# The save dialogs and the progress dialog are gone: the window gets the
# keys again.
focus "$window"
click_at $((X + 217)) $((Y + 22)) 1
xdotool key ctrl+a
xdotool type --delay 50 "1e200"
click_at $((X + 125)) $((Y + 22)) 1 2
close_report
shot trap1
sleep 0.5  # the span watched for a tick that still moves the picture
shot trap2
[[ $(plane_sum trap1) == $(plane_sum trap2) ]] || fail "the animation goes on after a failed tick"
focus "$window"
click_at $((X + 125)) $((Y + 22)) 1 2
close_report

convert "$out/execute.png" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$out/window.png"
echo "real window: all checks passed"
