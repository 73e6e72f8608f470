#!/usr/bin/env bash
# Cook the ABC scores in assets/scores/ into the OGG files in assets/sounds/.
#
#   tools/cook_songs.sh                 cook every track of assets/catalogue.txt
#   tools/cook_songs.sh sound_3 sounde7 cook only the named scores
#   tools/cook_songs.sh -j 8            cook with 8 jobs in parallel (default: nproc)
#   tools/cook_songs.sh --check [NAME]  cook into a temp dir and compare with the
#                                       committed OGGs (length and loudness)
#
# Chain per score: abc2midi -> fluidsynth (TimGM6mb) -> sox (trim silence at
# both ends, mix to mono, short fades) -> ffmpeg loudnorm, two passes, target -16 LUFS ->
# sox pad so that the length's fractional part is 0.5 s -> oggenc -q 3.
#
# Needs: abcmidi fluidsynth timgm6mb-soundfont sox ffmpeg vorbis-tools
# (apt-get install abcmidi fluidsynth timgm6mb-soundfont sox ffmpeg vorbis-tools)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SCORES="$ROOT/assets/scores"
SOUNDS="$ROOT/assets/sounds"
CATALOGUE="$ROOT/assets/catalogue.txt"
RATE=44100
TARGET_LUFS=-16
SF2="${SF2:-}"

find_sf2() {
  if [[ -n "$SF2" && -f "$SF2" ]]; then return; fi
  local c
  for c in /usr/share/sounds/sf2/TimGM6mb.sf2 \
           $(dpkg -L timgm6mb-soundfont 2>/dev/null | grep -i '\.sf2$' || true); do
    if [[ -f "$c" ]]; then SF2="$c"; return; fi
  done
  echo "cook_songs: TimGM6mb.sf2 not found (apt-get install timgm6mb-soundfont)" >&2
  exit 1
}

need_tools() {
  local t missing=()
  for t in abc2midi fluidsynth sox soxi ffmpeg oggenc ogginfo; do
    command -v "$t" >/dev/null 2>&1 || missing+=("$t")
  done
  if ((${#missing[@]})); then
    echo "cook_songs: missing tools: ${missing[*]}" >&2
    echo "  apt-get install abcmidi fluidsynth timgm6mb-soundfont sox ffmpeg vorbis-tools" >&2
    exit 1
  fi
}

# Asset names in catalogue order.
catalogue_names() {
  grep -v '^#' "$CATALOGUE" | awk -F'\t' 'NF>=3 {print $2}'
}

# cook_one NAME OUTDIR : writes OUTDIR/NAME.ogg
cook_one() {
  local name="$1" outdir="$2"
  local abc="$SCORES/$name.abc"
  [[ -f "$abc" ]] || { echo "cook_songs: no score $abc" >&2; return 1; }
  local w
  w="$(mktemp -d "${TMPDIR:-/tmp}/cook_${name}.XXXXXX")"
  # shellcheck disable=SC2064
  trap "rm -rf '$w'" RETURN

  # 1. ABC -> MIDI
  if ! abc2midi "$abc" -o "$w/song.mid" >"$w/abc2midi.log" 2>&1 || grep -qi 'error' "$w/abc2midi.log"; then
    echo "cook_songs: abc2midi failed on $name:" >&2
    cat "$w/abc2midi.log" >&2
    return 1
  fi

  # 2. MIDI -> WAV (float, so that the quiet synth output keeps its resolution)
  fluidsynth -ni -q -r "$RATE" -O float -T wav -F "$w/raw.wav" "$SF2" "$w/song.mid" >"$w/fluid.log" 2>&1

  # 3. trim leading silence and the ringing tail, short fade in/out
  sox -V1 "$w/raw.wav" "$w/cut.wav" remix - \
    silence 1 0.005 -60d reverse silence 1 0.005 -55d reverse
  sox -V1 "$w/cut.wav" "$w/trim.wav" fade t 0.005 -0 0.35 pad 0.03 0

  # 4. loudness: two-pass ffmpeg loudnorm to -16 LUFS
  local meas
  meas="$(ffmpeg -nostdin -hide_banner -nostats -i "$w/trim.wav" \
    -af "aformat=channel_layouts=mono,loudnorm=I=$TARGET_LUFS:TP=-2.0:LRA=20:print_format=json" -f null - 2>&1 |
    sed -n '/^{/,/^}/p')"
  local mi mtp mlra mth off
  mi="$(jval input_i <<<"$meas")"; mtp="$(jval input_tp <<<"$meas")"
  mlra="$(jval input_lra <<<"$meas")"; mth="$(jval input_thresh <<<"$meas")"
  off="$(jval target_offset <<<"$meas")"
  ffmpeg -nostdin -hide_banner -nostats -y -i "$w/trim.wav" \
    -af "aformat=channel_layouts=mono,loudnorm=I=$TARGET_LUFS:TP=-2.0:LRA=20:measured_I=$mi:measured_TP=$mtp:measured_LRA=$mlra:measured_thresh=$mth:offset=$off:linear=true:print_format=summary,aresample=$RATE" -ac 1 \
    -ar "$RATE" -c:a pcm_f32le "$w/norm.wav" >"$w/norm.log" 2>&1 ||
    { echo "cook_songs: loudnorm failed on $name:" >&2; cat "$w/norm.log" >&2; return 1; }
  grep -q 'Normalization Type: *Linear' "$w/norm.log" || echo "  ($name: loudnorm fell back to dynamic mode)"

  # 4b. loudnorm's dynamic mode lands within about 1 LU; trim the rest with a
  #     plain gain step measured by ebur128 (the same meter the checks use)
  local now delta
  now="$(lufs_of "$w/norm.wav")"
  delta="$(awk -v n="$now" -v t="$TARGET_LUFS" 'BEGIN { printf "%.2f", t - n }')"
  sox -V1 "$w/norm.wav" "$w/gain.wav" gain "$delta"
  mv "$w/gain.wav" "$w/norm.wav"

  # 5. pad the end so that the length's fractional part is 0.5 s
  local n pad
  n="$(soxi -s "$w/norm.wav" 2>/dev/null)"
  pad=$(( ( (RATE / 2) - (n % RATE) + RATE ) % RATE ))
  sox -V1 "$w/norm.wav" "$w/final.wav" pad 0 "${pad}s"

  # 6. encode (fixed serial number so that a re-cook gives the same bytes)
  oggenc -Q -q 3 --serial 1 -o "$w/out.ogg" "$w/final.wav"
  mv "$w/out.ogg" "$outdir/$name.ogg"
}

jval() { # value of a key in loudnorm's JSON on stdin
  sed -n "s/.*\"$1\" *: *\"\\{0,1\\}\\([^\",]*\\)\"\\{0,1\\}.*/\\1/p" | head -1
}

# Integrated loudness (LUFS) of a file, via ffmpeg's ebur128 filter.
lufs_of() {
  ffmpeg -nostdin -hide_banner -nostats -i "$1" -af ebur128=framelog=verbose -f null - 2>&1 |
    awk '/Integrated loudness:/ {f=1} f && /I:/ {print $2; exit}'
}

export -f cook_one jval lufs_of
export SCORES RATE TARGET_LUFS

main() {
  local check=0 njobs
  njobs="$(nproc 2>/dev/null || echo 2)"
  local names=()
  while (($#)); do
    case "$1" in
      --check) check=1 ;;
      -j) shift; njobs="$1" ;;
      -j*) njobs="${1#-j}" ;;
      -h|--help) sed -n '2,14p' "${BASH_SOURCE[0]}"; exit 0 ;;
      *) names+=("${1%.abc}") ;;
    esac
    shift
  done
  need_tools
  find_sf2
  export SF2
  ((${#names[@]})) || mapfile -t names < <(catalogue_names)

  local outdir="$SOUNDS"
  if ((check)); then
    outdir="$(mktemp -d "${TMPDIR:-/tmp}/cook_check.XXXXXX")"
  fi
  mkdir -p "$outdir"

  local total=${#names[@]} i=0
  # Run up to $njobs cooks at once; print a progress line as each one starts.
  local pids=() failed=0
  for name in "${names[@]}"; do
    i=$((i + 1))
    echo "[$i/$total] $name"
    cook_one "$name" "$outdir" &
    pids+=($!)
    while (( $(jobs -rp | wc -l) >= njobs )); do wait -n || failed=1; done
  done
  local p
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  for name in "${names[@]}"; do
    [[ -f "$outdir/$name.ogg" ]] || { echo "cook_songs: $name was not cooked" >&2; failed=1; }
  done
  ((failed == 0)) || { echo "cook_songs: FAILED" >&2; exit 1; }

  if ((check)); then
    local bad=0 a b la lb da db
    printf '%-10s %10s %10s %8s %8s  %s\n' NAME LEN_NEW LEN_GIT LUFS_NEW LUFS_GIT RESULT
    for name in "${names[@]}"; do
      a="$outdir/$name.ogg"; b="$SOUNDS/$name.ogg"
      if [[ ! -f "$b" ]]; then echo "$name: not committed"; bad=1; continue; fi
      if cmp -s "$a" "$b"; then
        printf '%-10s %10s %10s %8s %8s  %s\n' "$name" - - - - identical
        continue
      fi
      da="$(soxi -D "$a")"; db="$(soxi -D "$b")"
      la="$(lufs_of "$a")"; lb="$(lufs_of "$b")"
      local ok
      ok="$(awk -v da="$da" -v db="$db" -v la="$la" -v lb="$lb" 'BEGIN {
        d = da - db; if (d < 0) d = -d; l = la - lb; if (l < 0) l = -l;
        print (d <= 0.05 && l <= 0.3) ? "close" : "DIFFERENT" }')"
      [[ "$ok" == close ]] || bad=1
      printf '%-10s %10.3f %10.3f %8s %8s  %s\n' "$name" "$da" "$db" "$la" "$lb" "$ok"
    done
    rm -rf "$outdir"
    ((bad == 0)) && echo "check: committed OGGs match the scores" || { echo "check: MISMATCH" >&2; exit 1; }
  else
    echo "cooked $total track(s) into ${outdir#"$ROOT"/}"
  fi
}

main "$@"
