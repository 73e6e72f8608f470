#!/bin/sh
# The real valquen on a virtual X server, whose GL (Mesa's) rasterises in
# software: the window draws with SDL's software renderer instead, into the
# window's own memory, and its frames are drawn and counted as through GL.
# A renderer chosen with SDL's own setting, SDL_RENDER_DRIVER, is kept.
#   desktop_renderer_test.sh PATH/TO/valquen
set -u
valquen=${1:?usage: desktop_renderer_test.sh PATH/TO/valquen}
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
# run [VARIABLE=VALUE...]: the app's log over 30 frames on the cover.
run() {
  env SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} VALQUEN_LOG_INPUT=1 "$@" timeout 90 \
    "$(dirname "$0")/on_virtual_display.sh" "$valquen" --frames 30 2>&1
}
fail() { echo "$out"; echo "desktop_renderer: $1"; exit 1; }

out=$(run) || fail "exit $?"
echo "$out" | grep "window: drawn by"
echo "$out" | grep -q "window: drawn by SDL's software renderer" ||
  fail "expected SDL's software renderer"
echo "$out" | grep -q "^.*30 frames, [0-9]* run, [1-9][0-9]* drawn" || fail "expected 30 frames, drawn"
if echo "$out" | grep -q "rasterises in software"; then
  out=$(SDL_RENDER_DRIVER=opengl run) || fail "exit $?"
  echo "$out" | grep "window: drawn by"
  echo "$out" | grep -q "window: drawn by SDL's opengl renderer" ||
    fail "expected the GL renderer SDL_RENDER_DRIVER asks for"
else
  echo "desktop_renderer: no GL on this display (SDL's software renderer by itself)"
fi
echo "desktop_renderer: ok"
