# What the real-window tests share, sourced by them: failing with a message,
# an Xvfb server of the test's own, waiting for a state instead of a time,
# finding, focusing and photographing windows, the program's window and its
# plane, and ending whatever the test started. The test sets out (its
# folder) first, app and picture (the program and window_picture) where it
# uses them, and app_pid, wm_pid as it starts the program and a window
# manager.

app_pid=
wm_pid=
xvfb_pid=

# A failure says what the screen held and whether the program still ran,
# for a run that cannot be watched again.
fail() {
  echo "FAIL: $*" >&2
  if [[ -n ${DISPLAY-} ]]; then
    echo "windows on the screen:" >&2
    xwininfo -root -children 2>/dev/null | grep -E '^ +0x' >&2
  fi
  if [[ -n $app_pid ]]; then
    kill -0 "$app_pid" 2>/dev/null && echo "the program runs" >&2 || echo "the program has ended" >&2
  fi
  exit 1
}

# Starts Xvfb with one screen of the size given (WIDTHxHEIGHTxDEPTH) on a
# free display number it picks itself, and points DISPLAY at it; the test's
# folder is made first, for the server's log. Without -noreset the server
# starts afresh whenever its last client leaves, and refuses a connection
# that comes meanwhile: a program started just after the one before it
# ended, or after a lone xdotool, could not open the display.
start_xvfb() {
  mkdir -p "$out"
  exec 3< <(Xvfb -displayfd 1 -noreset -screen 0 "$1" -nolisten tcp 2>"$out/xvfb.log")
  read -r -t 20 display <&3 || fail "Xvfb did not start"
  xvfb_pid=$! # this run's own server, not the newest one on the machine
  export DISPLAY=":$display"
}

# Runs the command given until it succeeds, every 50 ms, for at most the
# seconds given, and returns 1 if it never did. The time only bounds a
# failure: a passing run goes on as soon as the state is there, so it is
# generous for a busy machine.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Starts the program ($app) on the link given, its home the test's folder,
# and waits for its window: sets window and the window's client area on the
# screen, X, Y, WIDTH and HEIGHT.
start_on_link() {
  HOME=$out QT_QPA_PLATFORM=xcb "$app" "$1" >"$out/app.log" 2>&1 &
  app_pid=$!
  window=$(wait_window "２次関数" window)
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# The program's error reports on the screen, how many.
reports() { xdotool search --onlyvisible --name '^座標$' 2>/dev/null | wc -l; }

# The plane at the design size as window_picture ($picture) draws it for
# the link given, in $out/NAME.png.
plane_raster() {  # link, name
  "$picture" --link "$1" "$out/$2.rgb" >/dev/null
  convert -size 854x520 -depth 8 "rgb:$out/$2.rgb" "$out/$2.png"
}
# The plane at the design size cut out of screenshot NAME, the window's
# client area at X, Y, into $out/NAME-plane.png.
crop_plane() { convert "$out/$1.png" -crop "854x520+$X+$((Y + 41))" +repage "$out/$1-plane.png"; }

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
gone() { ! viewable "$1"; }

wait_viewable() {
  wait_until 30 viewable "$1" || fail "window $1 is not viewable"
}

# The program's first viewable window whose title matches the pattern.
shown_window() { xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -1; }
is_shown() { [[ -n $(shown_window "$1") ]]; }
none_shown() { [[ -z $(shown_window "$1") ]]; }

# Waits for a viewable window of the program with a title matching the
# pattern, and prints its id; fails naming what it is otherwise.
wait_window() {  # pattern, what
  wait_until 30 is_shown "$1" || fail "no $2"
  shown_window "$1"
}

# The focus may not be set on a window before it is viewable (BadMatch),
# and without a window manager nothing else hands it over: set it, then
# look whether the server has it there.
has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
take_focus() { xdotool windowfocus "$1" 2>/dev/null && has_focus "$1"; }
focus() {
  wait_viewable "$1"
  wait_until 20 take_focus "$1" || fail "window $1 does not get the focus"
}

# The program's menus are its viewable override-redirect windows, which
# have no title to find them by.
menu_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
no_menu() { ! menu_shown; }

# Qt takes a press within its double-click time (400 ms) and 5 pixels of
# the press before for a double click. How much of that time has passed
# shows nowhere, so a click near the last one waits out the rest of it.
last_click_x=-100
last_click_y=-100
last_click_ms=0
click_at() {  # screen x, y, button, presses (2: a double click)
  local left
  if ((${1} - last_click_x < 6 && last_click_x - ${1} < 6 &&
    ${2} - last_click_y < 6 && last_click_y - ${2} < 6)); then
    left=$((last_click_ms + 500 - $(date +%s%3N)))
    ((left <= 0)) || sleep "$(printf '0.%03d' "$left")"
  fi
  xdotool mousemove "$1" "$2" click --repeat "${4:-1}" --delay 80 "$3"
  last_click_x=$1
  last_click_y=$2
  last_click_ms=$(date +%s%3N)
}

shot() { import -window root "$out/$1.png"; }
shot_and() { shot "$1" && "${@:2}"; }
# Takes screenshot NAME again and again until the check given holds for it.
# It never fails itself: the checks that follow say what is wrong with the
# last screenshot.
shot_until() {  # name, check...
  wait_until 30 shot_and "$@" || true
}

# Whether the file is there, not empty, and of the size it had at the last
# look; reset settled_size before the first.
settled_size=
file_settled() {
  local size
  size=$(stat -c %s "$1" 2>/dev/null) || return 1
  [[ $size != 0 && $size == "$settled_size" ]] && return 0
  settled_size=$size
  return 1
}

cleanup() {
  local pid
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT
