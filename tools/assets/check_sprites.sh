#!/usr/bin/env bash
# Check assets/sprites/ against its manifest and draw a contact sheet.
#   - every manifest line has its SVG file(s): NAME.svg or NAME_0.svg .. NAME_{n-1}.svg
#   - each SVG root has width/height equal to the manifest size and viewBox "0 0 W H"
#   - no <text>, no objectBoundingBox gradients in fractions (nanosvg limits)
#   - each SVG loads through SDL2_image's IMG_Load (nanosvg) and rsvg-convert
#   - writes PNGs and a contact sheet to ${OUT:-/tmp/valquen_sprites}/
# Needs: gcc, libsdl2-dev, libsdl2-image-dev; optional librsvg2-bin, imagemagick.
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DIR="$ROOT/assets/sprites"
OUT="${OUT:-/tmp/valquen_sprites}"
mkdir -p "$OUT/sdl" "$OUT/rsvg"
fail=0
RENDER="$OUT/img_render"
gcc "$ROOT/tools/assets/img_render.c" -o "$RENDER" $(sdl2-config --cflags --libs) -lSDL2_image || { echo "cannot build img_render"; exit 1; }

count=0
while read -r name w h ox oy frames; do
  [[ -z "${name:-}" || "$name" == \#* ]] && continue
  files=()
  if [[ "$frames" == 1 ]]; then files=("$name.svg"); else
    for ((i = 0; i < frames; i++)); do files+=("${name}_$i.svg"); done
  fi
  for f in "${files[@]}"; do
    p="$DIR/$f"; count=$((count + 1))
    if [[ ! -f "$p" ]]; then echo "MISSING $f"; fail=1; continue; fi
    root="$(tr '\n' ' ' <"$p" | grep -o '<svg[^>]*>' | head -1)"
    gw="$(sed -n 's/.* width="\([^"]*\)".*/\1/p' <<<"$root")"
    gh="$(sed -n 's/.* height="\([^"]*\)".*/\1/p' <<<"$root")"
    vb="$(sed -n 's/.* viewBox="\([^"]*\)".*/\1/p' <<<"$root")"
    if [[ "$gw" != "$w" || "$gh" != "$h" || "$vb" != "0 0 $w $h" ]]; then
      echo "BAD SIZE $f: width=$gw height=$gh viewBox='$vb', manifest ${w}x$h"; fail=1
    fi
    if grep -q '<text\|<tspan\|<use\|<image\|<filter\|<mask\|<clipPath' "$p"; then
      echo "UNSUPPORTED ELEMENT in $f (text/use/image/filter/mask/clipPath)"; fail=1
    fi
    # Only the gradients' own attributes: a shape's small radius is no fraction.
    if grep -Eo '<(linear|radial)Gradient[^>]*>' "$p" | grep -Eq ' (x1|y1|x2|y2|cx|cy|r)="0?\.[0-9]+"'; then
      echo "GRADIENT in $f uses fractions: use % or userSpaceOnUse"; fail=1
    fi
    png="${f%.svg}.png"
    "$RENDER" "$p" "$OUT/sdl/$png" >/dev/null || { echo "IMG_Load FAILED $f"; fail=1; }
    if command -v rsvg-convert >/dev/null; then
      rsvg-convert "$p" -o "$OUT/rsvg/$png" || { echo "rsvg FAILED $f"; fail=1; }
    fi
  done
done <"$DIR/sprites.txt"

# SVGs that the manifest does not mention
for p in "$DIR"/*.svg; do
  b="$(basename "$p" .svg)"; base="${b%_[0-9]*}"
  grep -Eq "^($b|$base) " "$DIR/sprites.txt" || { echo "NOT IN MANIFEST $b.svg"; fail=1; }
done

if command -v montage >/dev/null && montage -version 2>/dev/null | grep -q ImageMagick; then
  montage "$OUT"/sdl/*.png -background '#9ec5e8' -resize '150x150>' -gravity center \
    -geometry 150x150+6+6 -tile 6x -label '%t' "$OUT/contact_sheet.png" 2>/dev/null &&
    echo "contact sheet (SDL2_image): $OUT/contact_sheet.png"
fi
echo "$count sprite file(s) checked"
((fail == 0)) && echo "sprites OK" || { echo "SPRITE CHECKS FAILED"; exit 1; }
