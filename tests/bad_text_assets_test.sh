#!/bin/sh
# The text assets swapped for what is no file: catalogue.txt,
# sprites/sprites.txt and sounds/index.txt, each in turn a FIFO (a read
# would wait for a writer for ever) and a link to /dev/zero (a read would
# never end). The scenario runner and the desktop app must start and finish
# as usual, naming the file once: "PATH: not a file".
#   bad_text_assets_test.sh VALQUEN_SIM VALQUEN SOURCE_ASSETS BUILD_ASSETS
set -u
sim=$1 valquen=$2 source_assets=$3 build_assets=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "bad_text_assets: $1"
  exit 1
}
printf 'frame 10\ndump\n' >"$work/walk.txt"
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi

for file in catalogue.txt sprites/sprites.txt sounds/index.txt; do
  for kind in fifo zero; do
    assets=$work/assets-$kind
    rm -rf "$assets" && mkdir -p "$assets/fonts" "$assets/sounds"
    cp -r "$source_assets/sprites" "$source_assets/catalogue.txt" "$assets/"
    cp "$build_assets/fonts/font0.ttf" "$assets/fonts/"
    for song in "$source_assets"/sounds/*.ogg; do ln -s "$song" "$assets/sounds/"; done
    rm -f "$assets/$file"
    if [ $kind = fifo ]; then mkfifo "$assets/$file"; else ln -s /dev/zero "$assets/$file"; fi
    case=" $file as $kind"

    timeout 60 "$sim" --assets "$assets" "$work/walk.txt" >"$work/dump.json" 2>"$work/sim.log" ||
      { cat "$work/sim.log"; fail "valquen-sim failed or hung:$case"; }
    [ "$(grep -o "$file: not a file" "$work/dump.json" | wc -l)" -eq 1 ] ||
      fail "valquen-sim did not name $file once:$case"

    [ "$valquen" = - ] && continue
    SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} timeout 90 "$(dirname "$0")/on_virtual_display.sh" \
      "$valquen" --assets "$assets" --frames 30 >"$work/app.log" 2>&1 ||
      { cat "$work/app.log"; fail "valquen failed or hung:$case"; }
    [ "$(grep -o "$file: not a file" "$work/app.log" | wc -l)" -eq 1 ] ||
      { cat "$work/app.log"; fail "valquen did not name $file once:$case"; }
  done
done
echo "bad_text_assets: ok"
