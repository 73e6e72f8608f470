#!/bin/sh
# The desktop app's CPU use on each screen, as a person leaves it: the
# cover, the main menu, the Indonesian list untouched, a track playing, the
# same track paused. Runs the real `valquen` on a virtual X server whose GL
# is Mesa's software rasteriser (the window then draws with SDL's software
# renderer), clicks its way there, and reads the process's
# CPU time (all threads, /proc/PID/task/*/schedstat, in nanoseconds) over a
# fixed wall time on each screen. First, on the same server, it measures
# the floor: bench's sdl_idle_floor, the same window presented once a second.
#   bench/desktop_cpu.sh [BUILD_DIR [SECONDS]]      (defaults: build, 10)
# Prints one line per screen: CPU as a share of one core, its target, the
# figure as a share of the target and as a multiple of the floor. Then the
# playing track's peer: a plain player (mpv, ffplay; whichever are
# installed) playing the same song on the same server and sound driver, and
# the app's figure as a multiple of each.
# DESKTOP_CPU_SHOTS=DIR also saves a picture of each screen there (needs
# ImageMagick's import).
set -u

if [ "${1:-}" = "--inside-x" ]; then
  build=$2 seconds=$3 work=$4 root=$5
  valquen=$build/app/valquen sim=$build/tools/valquen-sim floor=$build/bench/sdl_idle_floor
  log=$work/valquen.log
  # The walk in room units, from the scenario runner on the same display.
  cat >"$work/walk.txt" <<'SCRIPT'
dump
tap @o_main
dump
tap @o_indo
dump
tap @object7
dump
tap @j1
frame 10
dump
SCRIPT
  "$sim" --display tall "$work/walk.txt" >"$work/dumps.jsonl" || exit 1
  # centre N KIND: the centre of KIND's press area in dump N (0-based).
  centre() {
    sed -n "$(($1 + 1))p" "$work/dumps.jsonl" | python3 -c '
import json, sys
box = [e for e in json.load(sys.stdin)["elements"] if e["kind"] == sys.argv[1]][-1]["box"]
print((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)' "$2"
  }
  play=$(sed -n 5p "$work/dumps.jsonl" | python3 -c '
import json, sys
p = json.load(sys.stdin)["players"][0]
print(p["play_btn_x"], p["play_btn_y"])')

  # cpu_ns PID: CPU time of every thread of PID so far.
  cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d", t }'; }
  now_ns() { date +%s%N; }
  # cpu_share PID: the share of one core PID uses over the next $seconds.
  cpu_share() {
    c0=$(cpu_ns "$1") t0=$(now_ns)
    sleep "$seconds"
    c1=$(cpu_ns "$1") t1=$(now_ns)
    awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.4f", 100 * c / t }'
  }

  "$floor" >/dev/null 2>&1 &
  floor_pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name '^Floor$' >/dev/null ||
    { echo "desktop_cpu: the floor's window did not appear" >&2; exit 1; }
  sleep 1
  floor_share=$(cpu_share "$floor_pid")
  kill "$floor_pid"
  wait "$floor_pid" 2>/dev/null
  printf "%-14s %7.3f %% of a core   (a blank window presented once a second)\n" floor \
    "$floor_share"

  VALQUEN_LOG_INPUT=1 "$valquen" --device tall >"$log" 2>&1 &
  pid=$!
  fail() {
    echo "desktop_cpu: $1" >&2
    kill "$pid" 2>/dev/null
    exit 1
  }
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Valquen$' | head -n 1)
  [ -n "$wid" ] || fail "no window appeared"
  sleep 1
  # Window points to room units, read back from the app's own input log:
  # two clicks in the cover's empty top corners give the scale and offset.
  width=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^WIDTH=//p')
  # A click as a hand makes it: the button stays down for a few frames.
  click_window() {
    xdotool mousemove --window "$wid" "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
  }
  click_window 10 10
  click_window $((width - 10)) 10
  presses=$(grep "input: press" "$log" | tail -n 2 | sed 's/.*input: press //')
  [ "$(echo "$presses" | wc -l)" -eq 2 ] || fail "the app logged no presses"
  mapping=$(echo "$presses" | awk -v w="$width" '
    NR == 1 { x1 = $1; y1 = $2 } NR == 2 { x2 = $1 }
    END { s = (w - 20) / (x2 - x1); printf "%.6f %.6f %.6f", s, 10 - x1 * s, 10 - y1 * s }')
  # tap "X Y" in room units.
  tap() {
    set -- $1 $mapping
    click_window "$(awk -v x="$1" -v s="$3" -v d="$4" 'BEGIN { printf "%d", x * s + d + 0.5 }')" \
      "$(awk -v y="$2" -v s="$3" -v d="$5" 'BEGIN { printf "%d", y * s + d + 0.5 }')"
    sleep 0.7
  }
  # measure NAME TARGET_PERCENT
  measure() {
    sleep 1  # let the screen settle
    if [ -n "${DESKTOP_CPU_SHOTS:-}" ]; then
      mkdir -p "$DESKTOP_CPU_SHOTS"
      import -window "$wid" "$DESKTOP_CPU_SHOTS/$(echo "$1" | tr ' ' -).png"
    fi
    share=$(cpu_share "$pid")
    awk -v n="$1" -v t="$2" -v p="$share" -v f="$floor_share" 'BEGIN {
      printf "%-14s %7.3f %% of a core   target < %2d %%   share of target %.3f   x floor %.1f\n",
        n, p, t, p / t, (f > 0 ? p / f : 0) }'
  }

  measure "cover" 3
  tap "$(centre 0 o_main)"
  measure "menu" 3
  tap "$(centre 1 o_indo)"
  # Leaving the menu shows the interstitial that loaded while it was
  # measured: its close button, in the display's top right corner (36 dp in
  # from each edge on the tall display, 1080 px wide at 420 dpi), closes it.
  # Without an ad up the click lands on nothing pressable in this room.
  close=$(awk -v w="$width" 'BEGIN { c = 36 * 420 / 160 * w / 1080; printf "%d %d", w - c, c }')
  click_window $close
  sleep 0.7
  tap "$(centre 2 object7)"
  measure "idle list" 3
  tap "$(centre 3 j1)"
  measure "track playing" 10
  playing_share=$share
  tap "$play"
  measure "paused track" 3
  kill -0 "$pid" 2>/dev/null || fail "the app quit on its own"
  kill "$pid"
  wait "$pid" 2>/dev/null

  # The peers: the song the walk played (Indonesian track 1), looped.
  song=$root/assets/sounds/sound_1.ogg
  peers=0
  for player in mpv ffplay; do
    command -v "$player" >/dev/null || continue
    case $player in
      mpv) mpv --no-video --really-quiet --loop-file=inf "$song" >/dev/null 2>&1 & ;;
      ffplay) ffplay -nodisp -loglevel quiet -loop 0 "$song" >/dev/null 2>&1 & ;;
    esac
    peer=$!
    sleep 1
    peer_share=$(cpu_share "$peer")
    kill "$peer" 2>/dev/null
    wait "$peer" 2>/dev/null
    awk -v n="$player" -v p="$peer_share" -v a="$playing_share" 'BEGIN {
      printf "%-14s %7.3f %% of a core   (the same song)   track playing x %s %.2f\n",
        n, p, n, (p > 0 ? a / p : 0) }'
    peers=$((peers + 1))
  done
  [ "$peers" -gt 0 ] || echo "desktop_cpu: no plain player (mpv or ffplay) to compare with" >&2
  exit 0
fi

build=${1:-build}
seconds=${2:-10}
for tool in xvfb-run xdotool python3 timeout awk; do
  command -v "$tool" >/dev/null || { echo "desktop_cpu: needs $tool" >&2; exit 1; }
done
for program in app/valquen tools/valquen-sim bench/sdl_idle_floor; do
  [ -x "$build/$program" ] || { echo "desktop_cpu: no $build/$program" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" --inside-x "$build" "$seconds" "$work" \
  "$(cd "$(dirname "$0")/.." && pwd)"
status=$?
if [ "$status" -ne 0 ] && [ -f "$work/valquen.log" ]; then
  echo "--- valquen's output:" >&2
  tail -n 20 "$work/valquen.log" >&2
fi
exit "$status"
