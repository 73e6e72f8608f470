#!/bin/sh
# The real valquen on a virtual X server, left alone on its cover for two
# seconds of frames: only the few that look different (the first, the
# banner arriving) are drawn and presented, and once the cover is still the
# loop rests: most of the 120 frames' time passes without running a frame.
#   desktop_still_test.sh PATH/TO/valquen
set -u
valquen=${1:?usage: desktop_still_test.sh PATH/TO/valquen}
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
out=$(SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} timeout 90 \
  "$(dirname "$0")/on_virtual_display.sh" "$valquen" --frames 120 2>&1)
status=$?
line=$(echo "$out" | grep -o '[0-9]* frames, [0-9]* run, [0-9]* drawn' | tail -n 1)
echo "desktop_still: ${line:-no frame count}"
[ "$status" -eq 0 ] || { echo "$out"; echo "desktop_still: exit $status"; exit 1; }
set -- $line
[ "${1:-0}" -eq 120 ] || { echo "desktop_still: expected 120 frames"; exit 1; }
[ "${3:-999}" -le 60 ] || { echo "desktop_still: expected the loop to rest"; exit 1; }
[ "${5:-99}" -ge 1 ] && [ "${5:-99}" -le 4 ] || { echo "desktop_still: expected 1-4 drawn"; exit 1; }
echo "desktop_still: ok"
