#!/bin/sh
# The grown-up gate in the real valquen window on a virtual X server: a tap
# on a store link, on share or on the cover's door shows the gate, and
# nothing is opened, shared or ended until its question is answered; a tap
# outside or a wrong digit closes it with nothing done.
#   desktop_gate_test.sh PATH/TO/valquen PATH/TO/valquen-sim
set -u
name=desktop_gate
. "$(dirname "$0")/desktop_walk.sh"

if [ "${1:-}" = "--inside-x" ]; then
  valquen=$2 sim=$3 log=$4 work=$5
  # The system's browser is a stand-in that writes down what it was given.
  mkdir -p "$work/bin"
  printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$work" > "$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
  export PATH="$work/bin:$PATH"
  start_app
  # The digits of the last question, and a tap on key N of it.
  answer() {
    grep 'gate: asked' "$log" | tail -n 1 | sed 's/.*tap \([a-z, ]*\)".*/\1/' | tr -d ',' |
      sed 's/zero/0/g; s/one/1/g; s/two/2/g; s/three/3/g; s/four/4/g; s/five/5/g;
           s/six/6/g; s/seven/7/g; s/eight/8/g; s/nine/9/g'
  }
  tap_key() {
    at=$(grep 'gate: asked' "$log" | tail -n 1 | tr ' ' '\n' | grep "^$1@" | cut -d@ -f2)
    xdotool mousemove --window "$wid" "${at%,*}" "${at#*,}" click 1
    sleep 0.3
  }
  nothing_opened() { [ ! -s "$work/opened" ] || fail "$1: the browser was opened"; }

  # A store link: the gate; a tap outside closes it.
  tap_kind cover o_promo
  wait_for "gate: asked" 1
  nothing_opened "the gate is up"
  tap_room 240 10
  wait_for "gate: closed" 1
  nothing_opened "a tap outside"
  # Share: a wrong first digit closes the gate, nothing is copied.
  tap_kind cover o_share
  wait_for "gate: asked" 2
  set -- $(answer)
  tap_key $(( ($1 + 1) % 10 ))
  wait_for "gate: closed" 2
  [ "$(count 'share: copied')" -eq 0 ] || fail "a wrong digit shared"
  # The right digits: the store page opens, once.
  tap_kind cover o_promo
  wait_for "gate: asked" 3
  nothing_opened "before the answer"
  for digit in $(answer); do tap_key "$digit"; done
  wait_for "gate: passed" 1
  for tick in $(seq 1 $((wait_seconds * 10))); do [ -s "$work/opened" ] && break; sleep 0.1; done
  grep -q "/store/apps/details?id=com.velkor.sorvane" "$work/opened" ||
    fail "the store page did not open: $(cat "$work/opened" 2>/dev/null)"
  [ "$(wc -l < "$work/opened")" -eq 1 ] || fail "the page opened more than once"
  # Share, answered: copied.
  tap_kind cover o_share
  wait_for "gate: asked" 4
  for digit in $(answer); do tap_key "$digit"; done
  wait_for "share: copied" 1
  # The door: the app goes on until the gate is passed.
  tap_kind cover exit_game
  wait_for "gate: asked" 5
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "the door ended the app before the answer"
  tap_room 240 10
  wait_for "gate: closed" 3
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "a tap outside ended the app"
  tap_kind cover exit_game
  wait_for "gate: asked" 6
  for digit in $(answer); do tap_key "$digit"; done
  ends_cleanly "the answered door did not end the app"
  echo "desktop_gate: ok"
  exit 0
fi

valquen=${1:?usage: desktop_gate_test.sh PATH/TO/valquen PATH/TO/valquen-sim}
sim=${2:?usage: desktop_gate_test.sh PATH/TO/valquen PATH/TO/valquen-sim}
run_inside_x
