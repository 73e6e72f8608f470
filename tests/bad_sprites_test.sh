#!/bin/sh
# Every sprite file bad: a scratch copy of the assets whose SVGs are all
# empty, but for one that is a directory and one that is not SVG. The
# scenario runner walks to a track screen and renders it (--png), and the
# desktop app runs its cover on a virtual X server; both finish with
# exit 0, naming each bad file they drew once.
#   bad_sprites_test.sh VALQUEN_SIM VALQUEN SOURCE_ASSETS BUILD_ASSETS
set -u
sim=$1 valquen=$2 source_assets=$3 build_assets=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "bad_sprites: $1"
  exit 1
}
assets=$work/assets
mkdir -p "$assets/fonts"
cp -r "$source_assets/sprites" "$source_assets/catalogue.txt" "$assets/"
cp "$build_assets/fonts/font0.ttf" "$assets/fonts/"
for svg in "$assets"/sprites/*.svg; do : >"$svg"; done
rm "$assets/sprites/object7.svg" && mkdir "$assets/sprites/object7.svg"
echo "not a picture" >"$assets/sprites/spr_knob.svg"

# once LOG: every "drawn as nothing" line appears once, and there are some.
once() {
  lines=$(grep -o 'sprites/[^ ]*: [^;]*; drawn as nothing' "$1")
  [ -n "$lines" ] || fail "no bad sprite named in $1"
  repeated=$(echo "$lines" | sort | uniq -d)
  [ -z "$repeated" ] || fail "named more than once: $repeated"
}

cat >"$work/walk.txt" <<'SCRIPT'
tap @o_main
tap @o_indo
tap @object7
tap @j1
frame 60
dump
tap @object7
frame 10
dump
SCRIPT
"$sim" --assets "$assets" --sounds "$source_assets/sounds" --png "$work/png" "$work/walk.txt" \
  >"$work/dumps.jsonl" 2>"$work/sim.log" || { cat "$work/sim.log"; fail "valquen-sim failed"; }
once "$work/sim.log"
grep -q 'sprites/object7.svg: not a file; drawn as nothing' "$work/sim.log" || fail "no directory line"
grep -q 'sprites/spr_knob.svg: not SVG; drawn as nothing' "$work/sim.log" || fail "no not-SVG line"
[ "$(wc -l <"$work/dumps.jsonl")" -eq 2 ] || fail "expected two dumps"
head -n 1 "$work/dumps.jsonl" | grep -q '"players":\[{' || fail "the walk did not reach a track screen"
[ -s "$work/png/dump-0.png" ] && [ -s "$work/png/dump-1.png" ] || fail "no pictures"

if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} timeout 90 "$(dirname "$0")/on_virtual_display.sh" \
  "$valquen" --assets "$assets" --sounds "$source_assets/sounds" --frames 60 >"$work/app.log" 2>&1 ||
  { cat "$work/app.log"; fail "valquen failed"; }
once "$work/app.log"
echo "bad_sprites: ok"
