#!/usr/bin/env bash
# Check the cooked songs against the asset rules and print a table:
#   44.1 kHz Ogg Vorbis, integrated loudness -16 LUFS +-1 LU (ffmpeg ebur128),
#   length's fractional part in [0.3, 0.7] s, all OGGs together under 40 MB,
#   one OGG and one score per catalogue line. Slow-ish (decodes every file).
# Usage: tools/check_assets.sh        exit status 1 if any rule fails
set -uo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CAT="$ROOT/assets/catalogue.txt"
SOUNDS="$ROOT/assets/sounds"
fail=0

printf '%-3s %-10s %-28s %5s %8s %7s %7s %7s  %s\n' IDX ASSET TITLE KHZ LENGTH LUFS PEAK KB RESULT
lmin=999 lmax=-999 dmin=99999 dmax=0 total=0 count=0
while IFS=$'\t' read -r -u 3 idx asset title; do
  [[ -z "$idx" || "$idx" == \#* ]] && continue
  f="$SOUNDS/$asset.ogg"
  if [[ ! -f "$f" ]]; then
    printf '%-3s %-10s %-28s %s\n' "$idx" "$asset" "$title" "MISSING OGG"; fail=1; continue
  fi
  [[ -f "$ROOT/assets/scores/$asset.abc" ]] || { echo "$asset: no score"; fail=1; }
  codec="$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name,sample_rate -of csv=p=0 "$f")"
  rate="${codec#*,}"; codec="${codec%%,*}"
  len="$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$f")"
  meas="$(ffmpeg -nostdin -hide_banner -nostats -i "$f" -af ebur128=framelog=verbose:peak=true -f null - 2>&1)"
  lufs="$(awk '/Integrated loudness:/ {f=1} f && /I:/ {print $2; exit}' <<<"$meas")"
  peak="$(awk '/True peak:/ {f=1} f && /Peak:/ {print $2; exit}' <<<"$meas")"
  kb=$(( $(stat -c %s "$f") / 1024 ))
  total=$(( total + $(stat -c %s "$f") )); count=$((count + 1))
  res="$(awk -v c="$codec" -v r="$rate" -v d="$len" -v l="$lufs" 'BEGIN {
    e = "";
    if (c != "vorbis") e = e " codec=" c;
    if (r != 44100) e = e " rate=" r;
    fr = d - int(d); if (fr < 0.3 || fr > 0.7) e = e " frac=" fr;
    if (l < -17 || l > -15) e = e " loudness";
    if (d < 40 || d > 120) e = e " length";
    print (e == "" ? "ok" : "FAIL" e) }')"
  [[ "$res" == ok ]] || fail=1
  read -r lmin lmax dmin dmax < <(awk -v a="$lmin" -v b="$lmax" -v c="$dmin" -v d="$dmax" -v l="$lufs" -v n="$len" \
    'BEGIN { if (l < a) a = l; if (l > b) b = l; if (n < c) c = n; if (n > d) d = n; print a, b, c, d }')
  printf '%-3s %-10s %-28s %5s %8.3f %7s %7s %7s  %s\n' "$idx" "$asset" "$title" "$((rate / 1000)).${rate: -3:1}" "$len" "$lufs" "$peak" "$kb" "$res"
done 3<"$CAT"

mb="$(awk -v t="$total" 'BEGIN { printf "%.2f", t / 1048576 }')"
echo "files: $count   total: $mb MiB ($total bytes, limit 40 MB)"
echo "loudness: $lmin .. $lmax LUFS   length: $dmin .. $dmax s"
(( total < 40000000 )) || { echo "FAIL: total size over 40 MB"; fail=1; }
(( count == 70 )) || { echo "FAIL: $count tracks, want 70"; fail=1; }
((fail == 0)) && echo "all asset checks passed" || { echo "SOME ASSET CHECKS FAILED"; exit 1; }
