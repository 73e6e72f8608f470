#!/usr/bin/env bash
# Renders the main screens of the app to docs/screens/ with valquen-sim, in
# both display classes: tall (540x1170 at 210 dpi) and short (360x640 at 160),
# and the sheet of the 70 title cards (cards.png).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
sim=${SIM:-$top/build/tools/valquen-sim}
out=$top/docs/screens
mkdir -p "$out"
script=$(mktemp)
trap 'rm -f "$script"; rm -rf "$out/.tmp"' EXIT
cat > "$script" <<'SCRIPT'
move 240 300
frame 2
dump            # 0 cover
tap @o_main
frame 2
dump            # 1 main menu
tap @o_indo
frame 30
dump            # 2 Indonesian section
tap @object7
dump            # 3 Indonesian list
tap @j3
frame 150
dump            # 4 track screen
tap @object7
tap @object34
tap @o_english
dump            # 5 English list
tap @j1e
frame 150
dump            # 6 English track screen
SCRIPT
names=(cover menu indonesian list-indonesian track list-english track-english)
for profile in tall:540x1170@210 short:360x640@160; do
  class=${profile%%:*}
  rm -rf "$out/.tmp"
  "$sim" --display "${profile#*:}" --png "$out/.tmp" "$script" > /dev/null
  for i in "${!names[@]}"; do
    mv "$out/.tmp/dump-$i.png" "$out/${names[$i]}-$class.png"
  done
  echo "$class: ${names[*]}"
done
# The 70 title cards on one sheet.
/usr/bin/python3 "$top/tools/assets/contact_sheet.py" "$out/cards.png"
