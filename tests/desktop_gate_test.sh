#!/bin/sh
# The grown-up gate in the real valquen window on a virtual X server: a tap
# on a store link, on share or on the cover's door shows the gate, and
# nothing is opened, shared or ended until its question is answered; a tap
# outside or a wrong digit closes it with nothing done.
#   desktop_gate_test.sh PATH/TO/valquen PATH/TO/valquen-sim
set -u

if [ "${1:-}" = "--inside-x" ]; then
  valquen=$2 sim=$3 log=$4 work=$5
  if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
  # The system's browser is a stand-in that writes down what it was given.
  mkdir -p "$work/bin"
  printf '#!/bin/sh\necho "$@" >> "%s/opened"\n' "$work" > "$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
  # Where the cover's controls are, in room units, from the scenario runner.
  printf 'frame 1\ndump\n' > "$work/script"
  "$sim" --display short "$work/script" > "$work/dump.json" || { echo "desktop_gate: sim failed"; exit 1; }
  centre() {
    python3 -c 'import json, sys
d = json.loads(open(sys.argv[1]).readline())
b = [e["box"] for e in d["elements"] if e["kind"] == sys.argv[2]][0]
print((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)' "$work/dump.json" "$1"
  }
  PATH="$work/bin:$PATH" VALQUEN_LOG_INPUT=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$valquen" --device short >"$log" 2>&1 &
  pid=$!
  fail() {
    echo "desktop_gate: $1"
    kill "$pid" 2>/dev/null
    exit 1
  }
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Valquen$' | head -n 1)
  [ -n "$wid" ] || fail "no window appeared"
  count() { grep -c "$1" "$log"; }
  # Waits until the log holds `want` lines matching the pattern.
  wait_for() {
    for tick in $(seq 1 50); do
      [ "$(count "$1")" -ge "$2" ] && return 0
      sleep 0.1
    done
    fail "waited for $2 of '$1'; the log has $(count "$1")"
  }
  wait_for "input: room to window" 1
  view=$(grep "input: room to window" "$log" | tail -n 1 | sed 's/.*scale \([^ ]*\) offset \([^,]*\),\(.*\)$/\1 \2 \3/')
  # A click at room units.
  tap_room() {
    set -- $(echo "$1 $2 $view" | awk '{ printf "%d %d", $1 * $3 + $4, $2 * $3 + $5 }')
    xdotool mousemove --window "$wid" "$1" "$2" click 1
    sleep 0.3
  }
  tap_kind() { tap_room $(centre "$1"); }
  # The first frames may still be on their way when the window maps.
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    tap_room 240 30
    [ "$(count 'input: press')" -ge 1 ] && break
  done
  wait_for "input: press" 1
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
  tap_kind o_promo
  wait_for "gate: asked" 1
  nothing_opened "the gate is up"
  tap_room 240 10
  wait_for "gate: closed" 1
  nothing_opened "a tap outside"
  # Share: a wrong first digit closes the gate, nothing is copied.
  tap_kind o_share
  wait_for "gate: asked" 2
  set -- $(answer)
  tap_key $(( ($1 + 1) % 10 ))
  wait_for "gate: closed" 2
  [ "$(count 'share: copied')" -eq 0 ] || fail "a wrong digit shared"
  # The right digits: the store page opens, once.
  tap_kind o_promo
  wait_for "gate: asked" 3
  nothing_opened "before the answer"
  for digit in $(answer); do tap_key "$digit"; done
  wait_for "gate: passed" 1
  for tick in $(seq 1 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
  grep -q "/store/apps/details?id=com.velkor.sorvane" "$work/opened" ||
    fail "the store page did not open: $(cat "$work/opened" 2>/dev/null)"
  [ "$(wc -l < "$work/opened")" -eq 1 ] || fail "the page opened more than once"
  # Share, answered: copied.
  tap_kind o_share
  wait_for "gate: asked" 4
  for digit in $(answer); do tap_key "$digit"; done
  wait_for "share: copied" 1
  # The door: the app goes on until the gate is passed.
  tap_kind exit_game
  wait_for "gate: asked" 5
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "the door ended the app before the answer"
  tap_room 240 10
  wait_for "gate: closed" 3
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "a tap outside ended the app"
  tap_kind exit_game
  wait_for "gate: asked" 6
  for digit in $(answer); do tap_key "$digit"; done
  for tick in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the answered door did not end the app"
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "the app exited with $status"
  echo "desktop_gate: ok"
  exit 0
fi

valquen=${1:?usage: desktop_gate_test.sh PATH/TO/valquen PATH/TO/valquen-sim}
sim=${2:?usage: desktop_gate_test.sh PATH/TO/valquen PATH/TO/valquen-sim}
for tool in xvfb-run xdotool timeout python3; do
  command -v "$tool" >/dev/null || { echo "desktop_gate: needs $tool"; exit 1; }
done
work=$(mktemp -d)
log=$work/log
trap 'rm -rf "$work"' EXIT
timeout 110 xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" --inside-x "$valquen" "$sim" "$log" "$work"
status=$?
if [ "$status" -ne 0 ]; then
  echo "--- valquen's output:"
  cat "$log"
fi
exit "$status"
