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
  sleep 3  # the menu's controller has loaded an interstitial
  tap_kind room4 o_indo
  wait_for "ads: interstitial shown" 1
  presses=$(count "input: press")
  # The close button (the back button closes it too), then at once a tap
  # where the section's home button is: the app does not hear it.
  xdotool key --window "$wid" BackSpace
  wait_for "ads: interstitial closed" 1
  tap_kind rm_mainind o_main
  [ "$(count 'input: press')" -eq "$presses" ] || fail "a tap just after the ad reached the app"
  sleep 0.5
  for kind in rm_mainind:o_main room4:o_indo rm_mainind:o_main room4:o_indo rm_mainind:o_main; do
    tap_kind "${kind%%:*}" "${kind#*:}"
  done
  [ "$(count 'input: press')" -ge $((presses + 5)) ] || fail "the room changes were not all seen"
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
