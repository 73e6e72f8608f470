#!/usr/bin/env bash
# Puts the web page together in OUT (where the build wrote valquen.js and
# valquen.wasm): the page, its script, manifest, icons and service worker,
# the assets, and the sound index (written by the native sound-index tool).
# The font is cut down to the characters the app draws; the cover's sprite
# pictures (as valquen-sim draws the cover) come in a file of their own,
# loaded before the first frame, the rest in another, loaded after it.
#   make_site.sh OUT SOUND_INDEX_TOOL FONT VALQUEN_SIM
set -euo pipefail
out=$1 sound_index=$2 font=$3 sim=$4
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
assets=$root/assets

mkdir -p "$out/sounds" "$out/fonts" "$out/icons"
cp "$here"/shell/index.html "$here"/shell/valquen-page.js "$here"/shell/valquen-audio.js \
  "$here"/shell/manifest.webmanifest "$out/"
cp "$assets/catalogue.txt" "$out/"
rm -rf "$out/sprites"
mkdir -p "$out/sprites"
cp "$assets"/sprites/*.svg "$assets/sprites/sprites.txt" "$out/sprites/"
cp -u "$assets"/sounds/*.ogg "$out/sounds/"
# The characters the app draws: the catalogue's titles, and ASCII for the
# times, the notes and the ads' labels.
chars=$(mktemp)
trap 'rm -f "$chars"' EXIT
{ printf ' '; printf '%s' '!"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ'
  printf '%s' '[\]^_`abcdefghijklmnopqrstuvwxyz{|}~'; cat "$assets/catalogue.txt"; } > "$chars"
/usr/bin/python3 -m fontTools.subset "$font" --text-file="$chars" --layout-features='*' \
  --no-hinting --output-file="$out/fonts/font0.ttf" 2>/dev/null
for size in 192 512; do
  rsvg-convert -w $size -h $size "$here/shell/icon.svg" -o "$out/icons/icon-$size.png"
done

# The sounds the catalogue plays, in its order.
"$sound_index" --catalogue "$assets/catalogue.txt" "$out/sounds" > "$out/sounds/index.txt"

# The sprites the cover draws, from valquen-sim's dump of its first frames.
cover=$(printf 'frame 2\ndump\n' | "$sim" --assets "$assets" /dev/stdin | python3 -c '
import json, sys
for op in json.loads(sys.stdin.readline())["draws"]:
    if op.get("op") == "sprite":
        print(op["sprite"])
' | sort -u)

cd "$out"
# The sprite pictures in two files, by path: one request each, not one a
# picture. The cover's first, then every other.
python3 - "$cover" sprites/*.svg <<'PY'
import json, os, sys
cover_sprites = set(sys.argv[1].split())
def sprite_of(path):
    name = os.path.basename(path)[:-len(".svg")]
    return name if name in cover_sprites else name.rsplit("_", 1)[0]
pictures = {p: open(p, encoding="utf-8").read() for p in sys.argv[2:]}
cover = {p: svg for p, svg in pictures.items() if sprite_of(p) in cover_sprites}
later = {p: svg for p, svg in pictures.items() if p not in cover}
json.dump(cover, open("sprites/cover.json", "w"))
json.dump(later, open("sprites/pictures.json", "w"))
PY
rm sprites/*.svg
cat > preload.json <<JSON
{"files": ["catalogue.txt", "sprites/sprites.txt", "sounds/index.txt"],
 "pictures": "sprites/cover.json",
 "later_pictures": "sprites/pictures.json",
 "font": "fonts/font0.ttf"}
JSON
# Songs named by their content, the service worker by every file, and the
# gzipped copies.
version=$(python3 "$here/stamp_site.py" . "$here/shell/sw.js")
echo "web page in $out (version $version)"
