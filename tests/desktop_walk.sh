# Helpers for the window tests that walk the real valquen window on a
# virtual X server, sourced with valquen, valquen-sim, log and work set:
# start the app, wait for what it logs, tap places and kinds, see it end.
# Each wait is for what the app logs, up to a ceiling (wait_seconds) that a
# loaded machine running the app under a sanitizer stays far inside.
#   . desktop_walk.sh

wait_seconds=30

# Starts valquen --device short with its input log (pid) and finds its
# window (wid). The window is looked for once the app has logged its view,
# after its renderer is made: creating a GL renderer replaces the window SDL
# first made and mapped with another (a new X window), and a tap at the first
# one's id fails. Under ASan, the X and D-Bus libraries SDL loads and unloads
# leave leaks nothing of ours can be blamed for; our own objects are
# leak-checked by sdl_tests and the valquen-sim runs.
open_window() {
  if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
  VALQUEN_LOG_INPUT=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    "$valquen" --device short >"$log" 2>&1 &
  pid=$!
  wait_for "input: room to window" 1
  wid=$(timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Valquen$' | tail -n 1)
  [ -n "$wid" ] || fail "no window appeared"
}

# Opens the window and waits until it takes taps at room units.
start_app() {
  for room in cover room4 rm_mainind; do room_dump "$room"; done
  open_window
  view=$(grep "input: room to window" "$log" | tail -n 1 |
         sed 's/.*scale \([^ ]*\) offset \([^,]*\),\(.*\)$/\1 \2 \3/')
  # The first frames may still be on their way when the window maps: taps
  # until one is heard.
  for attempt in $(seq 1 $((wait_seconds * 3))); do
    tap_room 240 30
    [ "$(count 'input: press')" -ge 1 ] && break
  done
  wait_for "input: press" 1
}

fail() {
  echo "$name: $1"
  kill "$pid" 2>/dev/null
  exit 1
}

count() { grep -c "$1" "$log"; }

# Waits for the app to end by itself (failing with WHY if it goes on), then
# checks that it exited 0.
ends_cleanly() {
  for tick in $(seq 1 $((wait_seconds * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$1"
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "the app exited with $status"
}

# Waits until the log holds `want` lines matching the pattern.
wait_for() {
  for tick in $(seq 1 $((wait_seconds * 10))); do
    [ "$(count "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  fail "waited for $2 of '$1'; the log has $(count "$1")"
}

# The window point of room units.
window_point() {
  echo "$1 $2 $view" | awk '{ printf "%d %d\n", $1 * $3 + $4, $2 * $3 + $5 }'
}

# A click at room units.
tap_room() {
  set -- $(window_point "$1" "$2")
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  sleep 0.3
}

# What ROOM places, from the scenario runner.
room_dump() {
  [ -s "$work/$1.json" ] && return
  printf 'frame 1\ndump\n' > "$work/script"
  "$sim" --display short --room "$1" "$work/script" > "$work/$1.json" || fail "sim failed"
}

# The middle of KIND as ROOM places it, in room units.
kind_middle() {
  room_dump "$1"
  python3 -c 'import json, sys
d = json.loads(open(sys.argv[1]).readline())
b = [e["box"] for e in d["elements"] if e["kind"] == sys.argv[2]][0]
print((b[0] + b[2]) / 2, (b[1] + b[3]) / 2)' "$work/$1.json" "$2"
}

# A click on the middle of KIND as ROOM places it.
tap_kind() {
  tap_room $(kind_middle "$1" "$2")
}

# Runs this script again inside a virtual X server, with a scratch folder,
# and shows the app's log when it fails.
run_inside_x() {
  for tool in xdotool timeout python3; do
    command -v "$tool" >/dev/null || { echo "$name: needs $tool"; exit 1; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  timeout 110 "$(dirname "$0")/on_virtual_display.sh" sh "$0" --inside-x "$valquen" "$sim" \
    "$work/log" "$work"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "--- valquen's output:"
    cat "$work/log"
  fi
  exit "$status"
}
