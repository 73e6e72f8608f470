#!/bin/sh
# Calm ads in the real valquen window on a virtual X server: with an
# interstitial ready, six room changes show one; a tap just after it closes
# reaches nothing.
#   desktop_ads_test.sh PATH/TO/valquen PATH/TO/valquen-sim
set -u
name=desktop_ads
. "$(dirname "$0")/desktop_walk.sh"

if [ "${1:-}" = "--inside-x" ]; then
  valquen=$2 sim=$3 log=$4 work=$5
  start_app
  tap_kind cover o_main
  # The menu's controller asks for an interstitial as it starts, and the
  # network has it ready 2 s later; a frame (at least one a second while the
  # menu is still) then sees it.
  wait_for "ads: init .* app " 1
  sleep 3.5
  tap_kind room4 o_indo
  wait_for "ads: interstitial shown" 1
  presses=$(count "input: press")
  # The back button closes it (the close button does too) and, in the same
  # xdotool run, a tap where the section's home button is: it comes within
  # the half second that follows the close, and the app does not hear it.
  set -- $(window_point $(kind_middle rm_mainind o_main))
  xdotool key --window "$wid" BackSpace mousemove --window "$wid" "$1" "$2" click 1
  wait_for "ads: interstitial closed" 1
  # Once that half second has passed, a tap on the empty top of the room:
  # the X server hands the app its events in order, so when this one is
  # heard the one before it was already handled, and it must be the only
  # press heard since the close.
  sleep 0.6
  tap_room 240 10
  probe='input: press [0-9.]+ [0-9]{1,2}[.][0-9]$'  # and not the home button's 648
  for tick in $(seq 1 $((wait_seconds * 10))); do
    sed -n '/ads: interstitial closed/,$p' "$log" | grep -Eq "$probe" && break
    sleep 0.1
  done
  heard=$(sed -n '/ads: interstitial closed/,$p' "$log" | grep "input: press")
  echo "$heard" | grep -Eq "$probe" || fail "the tap after the ad's half second was not heard"
  [ "$(echo "$heard" | wc -l)" -eq 1 ] || fail "a tap just after the ad reached the app: $heard"
  for kind in rm_mainind:o_main room4:o_indo rm_mainind:o_main room4:o_indo rm_mainind:o_main; do
    tap_kind "${kind%%:*}" "${kind#*:}"
  done
  wait_for "input: press" $((presses + 6))
  sleep 0.5
  [ "$(count 'ads: interstitial shown')" -eq 1 ] ||
    fail "six room changes showed $(count 'ads: interstitial shown') interstitials"
  kill "$pid"
  echo "desktop_ads: ok"
  exit 0
fi

valquen=${1:?usage: desktop_ads_test.sh PATH/TO/valquen PATH/TO/valquen-sim}
sim=${2:?usage: desktop_ads_test.sh PATH/TO/valquen PATH/TO/valquen-sim}
run_inside_x
