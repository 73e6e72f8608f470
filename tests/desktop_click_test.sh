#!/bin/sh
# Starts the real valquen binary on a virtual X server (no display or sound
# card needed), clicks into its window, checks the app saw the press, then
# closes it and checks it quit cleanly.
#   desktop_click_test.sh PATH/TO/valquen PATH/TO/wm_close
set -u
name=desktop_click
. "$(dirname "$0")/desktop_walk.sh"

if [ "${1:-}" = "--inside-x" ]; then
  valquen=$2 wm_close=$3 log=$4
  open_window
  # Press until the app logs it: the first frames may still be on their way
  # when the window maps.
  seen=""
  for attempt in $(seq 1 $((wait_seconds * 2))); do
    xdotool mousemove --window "$wid" 120 200 click 1
    sleep 0.5
    if grep -q "input: press" "$log"; then seen=yes; break; fi
  done
  [ -n "$seen" ] || fail "the app did not see the click"
  wait_for "input: release" 1
  # Close it as a window manager's close button does.
  "$wm_close" "$wid" || fail "could not ask the window to close"
  ends_cleanly "the app did not quit"
  echo "desktop_click: ok"
  exit 0
fi

valquen=${1:?usage: desktop_click_test.sh PATH/TO/valquen PATH/TO/wm_close}
wm_close=${2:?usage: desktop_click_test.sh PATH/TO/valquen PATH/TO/wm_close}
for tool in xdotool timeout; do
  command -v "$tool" >/dev/null || { echo "desktop_click: needs $tool"; exit 1; }
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
timeout 90 "$(dirname "$0")/on_virtual_display.sh" sh "$0" --inside-x "$valquen" "$wm_close" "$log"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- valquen's output:"
  cat "$log"
fi
exit "$status"
