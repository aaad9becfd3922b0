# What the real-window tests share, sourced by them: failing with a message,
# an Xvfb server of the test's own, and ending whatever the test started.
# The test sets out (its folder) first, and app_pid, wm_pid as it starts
# the program and a window manager.

app_pid=
wm_pid=
xvfb_pid=

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb with one screen of the size given (WIDTHxHEIGHTxDEPTH) on a
# free display number it picks itself, and points DISPLAY at it.
start_xvfb() {
  exec 3< <(Xvfb -displayfd 1 -screen 0 "$1" -nolisten tcp 2>"$out/xvfb.log")
  read -r -t 20 display <&3 || fail "Xvfb did not start"
  xvfb_pid=$! # this run's own server, not the newest one on the machine
  export DISPLAY=":$display"
}

cleanup() {
  local pid
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT
