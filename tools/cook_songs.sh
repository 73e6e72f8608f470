#!/usr/bin/env bash
# Cook the ABC scores in assets/scores/ into the OGG files in assets/sounds/.
#
#   tools/cook_songs.sh                 cook every track of assets/catalogue.txt
#   tools/cook_songs.sh sound_3 sounde7 cook only the named scores
#   tools/cook_songs.sh -j 8            cook with 8 jobs in parallel (default: nproc)
#   tools/cook_songs.sh --check [NAME]  cook into a temp dir and compare with the
#                                       committed OGGs (length and loudness)
#
# Chain per score: abc2midi renders two stems from the score, the lead alone and
# the accompaniment alone (chords, bass, percussion) -> fluidsynth (the MuseScore
# General soundfont, FluidR3_GM where it is missing) -> sox mixes them with the
# accompaniment at least MELODY_OVER_ACC LU below the lead, lower where the lead
# would not be on top in its 100 ms frames (tools/assets/stem_balance.py) ->
# mono, leading silence trimmed, then BREATH_S of silence before the first note
# -> gain to -16 LUFS, a peak limiter at -3 dBFS, a last small gain step back to
# -16 LUFS -> the tail cut where it has decayed below -60 dBFS, the closing chord
# faded out over RING_S (a decay even in dB) -> silence so that the length ends
# 0.5 s into a whole second -> oggenc -q 2 (the accompaniment gain is kept in the
# VALQUEN_ACC_GAIN comment).
#
# Needs: abcmidi fluidsynth musescore-general-soundfont-lossless sox ffmpeg
# vorbis-tools python3
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SCORES="$ROOT/assets/scores"
SOUNDS="$ROOT/assets/sounds"
CATALOGUE="$ROOT/assets/catalogue.txt"
RATE=44100
TARGET_LUFS=-16
SF2="${SF2:-}"
MELODY_OVER_ACC=6   # LU, lead stem over accompaniment stem at least
BREATH_S=0.3        # silence before the first note
RING_S=5.0          # the closing chord's fade (to -100 dB; -60 dB is reached at 0.6 of it)
LIMIT=0.708         # limiter ceiling, -3 dBFS (the rule is -1 dBTP; encoder and final gain add a little)
TAIL_DB=-60         # dBFS: the ending's tail is cut below this
PACKAGES="abcmidi fluidsynth musescore-general-soundfont-lossless fluid-soundfont-gm sox ffmpeg vorbis-tools"

find_sf2() {
  if [[ -n "$SF2" && -f "$SF2" ]]; then return; fi
  local c
  for c in /usr/share/sounds/sf2/MuseScore_General_Full.sf2 /usr/share/sounds/sf2/FluidR3_GM.sf2; do
    if [[ -f "$c" ]]; then SF2="$c"; return; fi
  done
  echo "cook_songs: no soundfont (apt-get install musescore-general-soundfont-lossless)" >&2
  exit 1
}

need_tools() {
  local t missing=()
  for t in abc2midi fluidsynth sox soxi ffmpeg oggenc ogginfo; do
    command -v "$t" >/dev/null 2>&1 || missing+=("$t")
  done
  [[ -f /usr/share/sounds/sf2/MuseScore_General_Full.sf2 ]] || missing+=(musescore-general-soundfont-lossless)
  if ((${#missing[@]})); then
    if [[ "$(id -u)" == 0 ]]; then
      echo "cook_songs: installing $PACKAGES" >&2
      apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $PACKAGES
      return
    fi
    echo "cook_songs: missing tools: ${missing[*]}" >&2
    echo "  apt-get install $PACKAGES" >&2
    exit 1
  fi
}

# Asset names in catalogue order.
catalogue_names() {
  grep -v '^#' "$CATALOGUE" | awk -F'\t' 'NF>=3 {print $2}'
}

# stem_scores ABC DIR : writes DIR/lead.abc (no accompaniment: no percussion,
# no chord patterns, chord symbols removed) and DIR/acc.abc (melody channel at
# volume 0 throughout: the score's own lead volumes are dropped) from one score.
stem_scores() {
  local abc="$1" dir="$2"
  sed -e '/^%%MIDI drumon/d' -e '/^%%MIDI gchord /d' -e '/^K:/,$ s/"[^"]*"//g' \
    -e '/^K:/a %%MIDI gchordoff' "$abc" >"$dir/lead.abc"
  sed -e '/^%%MIDI control 7 /d' -e '/^K:/a %%MIDI control 7 0' "$abc" >"$dir/acc.abc"
}

# render_stem DIR NAME : DIR/NAME.abc -> DIR/NAME.wav (44.1 kHz float, stereo)
render_stem() {
  local dir="$1" stem="$2"
  if ! abc2midi "$dir/$stem.abc" -o "$dir/$stem.mid" >"$dir/$stem.abc2midi.log" 2>&1 ||
     grep -qi 'error' "$dir/$stem.abc2midi.log"; then
    echo "cook_songs: abc2midi failed on $dir/$stem.abc:" >&2
    cat "$dir/$stem.abc2midi.log" >&2
    return 1
  fi
  fluidsynth -ni -q -r "$RATE" -O float -T wav -F "$dir/$stem.wav" "$SF2" "$dir/$stem.mid" \
    >"$dir/$stem.fluid.log" 2>&1
}

# Integrated loudness (LUFS) and true peak (dBTP) of a file, via ffmpeg's ebur128.
lufs_of() {
  ffmpeg -nostdin -hide_banner -nostats -i "$1" -af ebur128=framelog=verbose -f null - 2>&1 |
    awk '/Integrated loudness:/ {f=1} f && /I:/ {print $2; exit}'
}
peak_of() {
  ffmpeg -nostdin -hide_banner -nostats -i "$1" -af ebur128=peak=true -f null - 2>&1 |
    awk '/True peak:/ {f=1} f && /Peak:/ {print $2; exit}'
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

  # 1. the two stems
  stem_scores "$abc" "$w"
  render_stem "$w" lead || return 1
  render_stem "$w" acc || return 1

  # 2. mix: the accompaniment below the lead, to mono; a breath before the first note
  local il ia g
  il="$(lufs_of "$w/lead.wav")"; ia="$(lufs_of "$w/acc.wav")"
  g="$(python3 "$ASSET_TOOLS/stem_balance.py" "$w/lead.wav" "$w/acc.wav" "$il" "$ia")"
  sox -V1 -m -v 1 "$w/lead.wav" -v "$(awk -v g="$g" 'BEGIN { printf "%.6f", 10 ^ (g / 20) }')" "$w/acc.wav" \
    "$w/mixed.wav" remix - silence 1 0.005 -60d fade t 0.005 pad "$BREATH_S" 0
  # the closing chord rings out: cut where it has died away, then fade the last
  # RING_S evenly in dB (before the loudness is set, which the fade lowers a little)
  sox -V1 "$w/mixed.wav" "$w/rev.wav" reverse silence 1 0.01 "${TAIL_DB}d"
  sox -V1 "$w/rev.wav" "$w/held.wav" reverse
  local n pad
  n="$(soxi -s "$w/held.wav")"
  ffmpeg -nostdin -hide_banner -loglevel error -y -i "$w/held.wav" \
    -af "afade=t=out:st=$(awk -v n="$n" -v r="$RATE" -v d="$RING_S" 'BEGIN { printf "%.4f", n / r - d }'):d=$RING_S:curve=exp" \
    -c:a pcm_f32le "$w/mix.wav"

  # 3. loudness: gain to the target, then a peak limiter (it leaves quieter
  #    passages untouched); limiting lowers the loudness a little, so gain and
  #    limiter run again until the gain left to apply is small. ffmpeg works in
  #    float throughout, so nothing clips on the way.
  local now delta pass
  cp "$w/mix.wav" "$w/norm.wav"
  for pass in 1 2 3 4 5 6; do
    now="$(lufs_of "$w/norm.wav")"
    delta="$(awk -v n="$now" -v t="$TARGET_LUFS" 'BEGIN { printf "%.3f", t - n }')"
    awk -v d="$delta" -v p="$pass" 'BEGIN { exit !(p > 1 && d < 0.15 && d > -0.15) }' && break
    ffmpeg -nostdin -hide_banner -nostats -y -i "$w/norm.wav" \
      -af "volume=${delta}dB,alimiter=limit=$LIMIT:attack=1:release=60:level=disabled:latency=1,aresample=$RATE" \
      -c:a pcm_f32le "$w/lim.wav" >"$w/lim.log" 2>&1 ||
      { echo "cook_songs: limiter failed on $name" >&2; cat "$w/lim.log" >&2; return 1; }
    mv "$w/lim.wav" "$w/norm.wav"
  done

  # 4. ending: cut the tail where it has decayed below TAIL_DB, then silence up
  #    to 0.5 s past the next whole second (the player stops at the whole second)
  sox -V1 "$w/norm.wav" "$w/rev.wav" reverse silence 1 0.01 "${TAIL_DB}d"
  sox -V1 "$w/rev.wav" "$w/cut.wav" fade t 0.05 reverse
  n="$(soxi -s "$w/cut.wav")"
  pad=$(( (n / RATE + 1) * RATE + RATE / 2 - n ))
  sox -V1 "$w/cut.wav" "$w/final.wav" pad 0 "${pad}s"

  # 5. encode (fixed serial number so that a re-cook gives the same bytes)
  oggenc -Q -q 2 --serial 1 -c "VALQUEN_ACC_GAIN=$g" -o "$w/out.ogg" "$w/final.wav"
  mv "$w/out.ogg" "$outdir/$name.ogg"
}

export -f cook_one stem_scores render_stem lufs_of peak_of
ASSET_TOOLS="$ROOT/tools/assets"
export SCORES RATE TARGET_LUFS MELODY_OVER_ACC LIMIT TAIL_DB BREATH_S RING_S ASSET_TOOLS

main() {
  local check=0 njobs
  njobs="$(nproc 2>/dev/null || echo 2)"
  local names=()
  while (($#)); do
    case "$1" in
      --check) check=1 ;;
      -j) shift; njobs="$1" ;;
      -j*) njobs="${1#-j}" ;;
      -h|--help) sed -n '2,23p' "${BASH_SOURCE[0]}"; exit 0 ;;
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
