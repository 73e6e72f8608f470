#!/usr/bin/env python3
"""Measure every cooked song against the asset rules and print one row per track.

    python3 tools/assets/check_songs.py [--cache DIR] [--jobs N] [NAME ...]

Per track it reads the score (S: source, C: credit, how the melody was
verified, where the passes start, the tempo, the sounding range, where the
percussion plays) and measures the OGG: length and its fractional part,
integrated loudness, loudness range, the spread of the 10 s loudness over the
body of the song, true peak, the breath before the first note, the ring-out of
the closing chord, how alike each pass is to the one before, the melody over the
accompaniment (the two stems rendered again from the score, mixed with the gain
the cook recorded in the OGG's VALQUEN_ACC_GAIN comment: by integrated loudness,
and the share of the 100 ms frames where the lead sounds in which it is the
louder) and the peak level after floor(length), where the player stops the
track. It fails (exit 1) on any broken rule. Results are cached by the bytes of
the score and the OGG, so an unchanged track costs nothing the second time.
"""
import argparse
import concurrent.futures
import hashlib
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

from catalogue import read_rows
from songaudio import frame_db, lead_over_acc, percentile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
COOK = os.path.join(ROOT, "tools", "cook_songs.sh")
CHECKER_VERSION = "2"

TARGET_LUFS, LUFS_TOLERANCE = -16.0, 0.5
MAX_SPREAD_LU = 5.0
MIN_LRA_LU, MOST = 3.0, 0.5  # more than half of the songs have at least this loudness range
MIN_LEAD_SHARE = 0.90  # of the frames where the lead sounds, it is the louder in at least this share
BREATH_S = (0.2, 0.5)
MIN_RING_OUT_S = 1.5
MAX_PASS_SIMILARITY = 0.97  # band-level correlation of a pass with the one before
COMPOUND_PLAY_BPM = (76, 92)  # 6/8 songs that are not lullabies or gentle, in dotted beats
SING_LO, SING_HI = 57, 74  # A3 .. D5
BANDS_HZ = (125, 250, 500, 1000, 2000, 4000, 8000)
KINDS = ("twice", "once", "own")
BEAT_DRUMS = {"4/4": "dddd", "3/4": "ddd", "2/4": "dd", "6/8": "dzzdzz"}
MAX_TRUE_PEAK = -1.0
MIN_MELODY_OVER_ACC = 4.0  # LU
MAX_AFTER_END_DBFS = -50.0
FRACTION = (0.3, 0.7)
LENGTH = (40.0, 120.0)
MAX_TOTAL_BYTES = 40_000_000
TRACKS = 70


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, check=True, **kw)


def score_fields(text):
    def field(k):
        m = re.search(rf"^{k}:(.*)$", text, re.M)
        return m.group(1).strip() if m else ""
    return field("S"), field("C")


NOTE_NAMES = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]


def midi_of(name):
    m = re.match(r"([A-G][#b]?)(-?\d)$", name)
    return NOTE_NAMES.index(m.group(1)) + 12 * (int(m.group(2)) + 1)


def score_facts(text):
    """What the checks need from a score: verification, passes, tempo, range, percussion."""
    facts = {}
    m = re.search(r"^N:Valquen track \d+ \(\w+\), (\w+); melody: (\w+)\.", text, re.M)
    facts["character"], facts["kind"] = (m.group(1), m.group(2)) if m else ("", "")
    m = re.search(r"^N:passes start at ([\d. ]+) s; the music ends at ([\d.]+) s", text, re.M)
    facts["passes"] = [float(x) for x in m.group(1).split()] if m else []
    facts["music_end"] = float(m.group(2)) if m else 0.0
    m = re.search(r"sounding range (\S+)-(\S+?)\.", text)
    facts["range"] = (midi_of(m.group(1)), midi_of(m.group(2))) if m else None
    m = re.search(r"^M:(\S+)", text, re.M)
    facts["meter"] = m.group(1) if m else ""
    m = re.search(r"^Q:\S+=(\d+)", text, re.M)
    facts["bpm"] = int(m.group(1)) if m else 0
    m = re.search(r"^%%MIDI drum (\S+)", text, re.M)
    facts["drum_pattern"] = m.group(1) if m else None
    # Where the percussion is switched on: the passes it plays in, and whether the
    # closing chord is free of it.
    section, on, drum_passes, ending_drums = "", False, [], False
    for line in text.splitlines():
        if line.startswith("% "):
            section = line
        elif line.startswith("%%MIDI drumon"):
            on = True
        elif line.startswith("%%MIDI drumoff"):
            on = False
        elif on and not line.startswith(("%", "X:", "T:", "C:", "S:", "N:", "M:", "L:", "Q:", "K:")):
            if section.startswith("% pass "):
                drum_passes.append(int(section.split()[2]))
            elif section.startswith("% ending"):
                ending_drums = True
            elif section.startswith("% intro"):
                drum_passes.append(0)
    facts["drum_passes"] = sorted(set(drum_passes))
    facts["ending_drums"] = ending_drums
    return facts


def first_sound(levels, frame_s, floor_db=-50.0):
    """Seconds before the first frame louder than floor_db."""
    for i, v in enumerate(levels):
        if v > floor_db:
            return i * frame_s
    return float("inf")


def ring_out(levels, frame_s):
    """Seconds from the last frame at full level (within 6 dB of the body's median) to silence (-60 dBFS)."""
    sounding = [v for v in levels if v > -60]
    if not sounding:
        return 0.0
    full = percentile(sounding, 50) - 6.0
    last_full = max(i for i, v in enumerate(levels) if v >= full)
    last_sound = max(i for i, v in enumerate(levels) if v > -60)
    return (last_sound + 1 - last_full) * frame_s


def pass_similarity(path, starts, offset):
    """Largest correlation of one pass's band levels (100 ms frames, octave bands) with the pass before."""
    if len(starts) < 2:
        return 0.0
    bands = [frame_db(path, weighted=False, chain_prefix=f"bandpass=f={f}:width_type=o:w=1,") for f in BANDS_HZ]
    frame = 0.1
    span = min(b - a for a, b in zip(starts, starts[1:]))
    width = int(span / frame)

    def features(start):
        i = int(round((start + offset) / frame))
        return [max(v, -90.0) for band in bands for v in band[i:i + width]]

    worst = -1.0
    for a, b in zip(starts, starts[1:]):
        x, y = features(a), features(b)
        n = min(len(x), len(y))
        x, y = x[:n], y[:n]
        if n < 2:
            continue
        mx, my = sum(x) / n, sum(y) / n
        sxy = sum((p - mx) * (q - my) for p, q in zip(x, y))
        sxx = sum((p - mx) ** 2 for p in x)
        syy = sum((q - my) ** 2 for q in y)
        if sxx > 0 and syy > 0:
            worst = max(worst, sxy / math.sqrt(sxx * syy))
    return worst


def ebur128(path, extra=""):
    """Integrated loudness, true peak and the momentary (400 ms) loudness every 100 ms."""
    out = run(["ffmpeg", "-nostdin", "-hide_banner", "-nostats", "-loglevel", "verbose", "-i", path, "-af",
               "ebur128=framelog=verbose:peak=true" + extra, "-f", "null", "-"]).stderr
    moments = [(float(t), float(m)) for t, m in re.findall(r"t:\s*([\d.]+)\s+TARGET.*?M:\s*(-?[\d.]+)", out)]
    summary = out[out.rfind("Summary:"):]
    integrated = float(re.search(r"I:\s*(-?[\d.]+) LUFS", summary).group(1))
    peak = re.search(r"True peak:\s*Peak:\s*(-?[\d.inf]+)", summary)
    lra = re.search(r"LRA:\s*(-?[\d.]+) LU", summary)
    ebur128.lra = float(lra.group(1)) if lra else 0.0
    return integrated, (float(peak.group(1)) if peak else None), moments


def loudness_spread(integrated, moments, window=10.0):
    """Largest difference between the loudness of two 10 s stretches of the body.

    The body runs from the start to 2 s before the music last sounds within 10 LU
    of the integrated loudness, which leaves out the ending's decay."""
    loud = [t for t, m in moments if m >= integrated - 10]
    if not loud:
        return float("inf")
    body_end = loud[-1] - 2.0
    values = []
    start = 0.0
    while start + window <= body_end:
        blocks = [10 ** (m / 10) for t, m in moments if t - 0.4 >= start - 1e-6 and t <= start + window + 1e-6
                  and m > -70]
        if blocks:
            values.append(10 * math.log10(sum(blocks) / len(blocks)))
        start += 1.0
    return max(values) - min(values) if values else 0.0


def level_after(path, start):
    """Peak level (dBFS) from `start` to the end of the file."""
    out = subprocess.run(["sox", path, "-n", "trim", f"{start}", "stat"], capture_output=True, text=True).stderr
    m = re.search(r"Maximum amplitude:\s*([\d.e+-]+)", out)
    amp = max(abs(float(m.group(1))), 0.0) if m else 0.0
    m2 = re.search(r"Minimum amplitude:\s*([\d.e+-]+)", out)
    if m2:
        amp = max(amp, abs(float(m2.group(1))))
    return 20 * math.log10(amp) if amp > 0 else -200.0


def acc_gain(path):
    out = run(["ffprobe", "-v", "error", "-show_entries", "stream_tags=VALQUEN_ACC_GAIN:stream=codec_name,sample_rate",
               "-of", "json", path]).stdout
    stream = json.loads(out)["streams"][0]
    tags = {k.upper(): v for k, v in stream.get("tags", {}).items()}
    gain = tags.get("VALQUEN_ACC_GAIN")
    return stream.get("codec_name"), int(stream.get("sample_rate", 0)), (float(gain) if gain else None)


def melody_over_acc(score_path, gain):
    """Render the lead and accompaniment stems again (as the cook does) and compare them:
    by integrated loudness (LU), and the share of the lead's frames in which it is the louder."""
    with tempfile.TemporaryDirectory(prefix="songcheck_") as w:
        run(["bash", "-c", f'source <(sed -n "/^stem_scores()/,/^}}/p;/^render_stem()/,/^}}/p" "{COOK}"); '
             f'stem_scores "$1" "$2" && render_stem "$2" lead && render_stem "$2" acc',
             "_", score_path, w], env={**os.environ, "RATE": "44100", "SF2": sf2()})
        lead_wav, acc_wav = os.path.join(w, "lead.wav"), os.path.join(w, "acc.wav")
        lead = ebur128(lead_wav)[0]
        acc = ebur128(acc_wav)[0]
        diff = lead_over_acc(frame_db(lead_wav), frame_db(acc_wav), gain)
    share = sum(1 for d in diff if d > 0) / len(diff) if diff else 0.0
    return lead - (acc + gain), share


SOUNDFONTS = ("/usr/share/sounds/sf2/MuseScore_General_Full.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2")


def sf2():
    """The soundfont the cook uses (tools/cook_songs.sh find_sf2)."""
    for path in ((os.environ.get("SF2"),) if os.environ.get("SF2") else SOUNDFONTS):
        if os.path.isfile(path):
            return path
    raise SystemExit("check_songs: no soundfont (apt-get install musescore-general-soundfont-lossless)")


def measure(asset):
    ogg = os.path.join(ROOT, "assets", "sounds", asset + ".ogg")
    abc = os.path.join(ROOT, "assets", "scores", asset + ".abc")
    if not os.path.isfile(ogg) or not os.path.isfile(abc):
        return dict(missing=True)
    with open(abc) as f:
        score = f.read()
    source, credit = score_fields(score)
    codec, rate, gain = acc_gain(ogg)
    length = float(run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                        ogg]).stdout.strip())
    integrated, peak, moments = ebur128(ogg)
    lra = ebur128.lra
    facts = score_facts(score)
    fine = frame_db(ogg, weighted=False, frame_s=0.01)
    breath = first_sound(fine, 0.01)
    mel, share = melody_over_acc(abc, gain) if gain is not None else (None, None)
    return dict(
        source=source, credit=credit, codec=codec, rate=rate, length=length,
        lufs=integrated, lra=lra, true_peak=peak, spread=loudness_spread(integrated, moments),
        melody_over_acc=mel, lead_share=share, breath=breath,
        ring_out=ring_out(frame_db(ogg, weighted=False, frame_s=0.05), 0.05),
        similarity=pass_similarity(ogg, facts["passes"], breath), facts=facts,
        after_end=level_after(ogg, math.floor(length)), bytes=os.path.getsize(ogg))


def cache_key(asset):
    h = hashlib.sha256(CHECKER_VERSION.encode())
    for sub, ext in (("sounds", ".ogg"), ("scores", ".abc")):
        p = os.path.join(ROOT, "assets", sub, asset + ext)
        if os.path.isfile(p):
            with open(p, "rb") as f:
                h.update(f.read())
    return h.hexdigest()


def faults(m):
    if m.get("missing"):
        return ["missing OGG or score"]
    e = []
    if not m["source"]:
        e.append("no source (S:)")
    if not m["credit"]:
        e.append("no credit (C:)")
    if m["codec"] != "vorbis" or m["rate"] != 44100:
        e.append(f"{m['codec']} {m['rate']} Hz")
    frac = m["length"] - math.floor(m["length"])
    if not FRACTION[0] <= frac <= FRACTION[1]:
        e.append(f"fraction {frac:.3f}")
    if not LENGTH[0] <= m["length"] <= LENGTH[1]:
        e.append(f"length {m['length']:.1f}")
    if abs(m["lufs"] - TARGET_LUFS) > LUFS_TOLERANCE:
        e.append(f"loudness {m['lufs']}")
    if m["spread"] > MAX_SPREAD_LU:
        e.append(f"10 s spread {m['spread']:.1f} LU")
    if m["true_peak"] is None or m["true_peak"] > MAX_TRUE_PEAK:
        e.append(f"true peak {m['true_peak']}")
    if m["melody_over_acc"] is None:
        e.append("no VALQUEN_ACC_GAIN")
    elif m["melody_over_acc"] < MIN_MELODY_OVER_ACC:
        e.append(f"melody {m['melody_over_acc']:.1f} LU over accompaniment")
    if m["after_end"] >= MAX_AFTER_END_DBFS:
        e.append(f"{m['after_end']:.1f} dBFS after floor(length)")
    e += source_faults(m)
    if m["lead_share"] is not None and m["lead_share"] < MIN_LEAD_SHARE:
        e.append(f"lead on top in {100 * m['lead_share']:.0f} % of its frames")
    if not BREATH_S[0] <= m["breath"] <= BREATH_S[1]:
        e.append(f"breath {m['breath']:.2f} s")
    if m["ring_out"] < MIN_RING_OUT_S:
        e.append(f"ring-out {m['ring_out']:.2f} s")
    if m["similarity"] > MAX_PASS_SIMILARITY:
        e.append(f"passes alike ({m['similarity']:.3f})")
    e += arrangement_faults(m["facts"])
    return e


def source_faults(m):
    kind, credit, source = m["facts"]["kind"], m["credit"], m["source"]
    if kind not in KINDS:
        return [f"melody kind {kind!r}"]
    if kind == "own":
        return [] if "Valquen" in credit else ["own tune not credited to the app"]
    if source.lower().startswith("unverified") or "Valquen" in credit:
        return ["a real title without a checked source"]
    return []


def arrangement_faults(f):
    e = []
    if f["meter"] == "6/8" and f["character"] in ("play", "march", "dance") and not (
            COMPOUND_PLAY_BPM[0] <= f["bpm"] <= COMPOUND_PLAY_BPM[1]):
        e.append(f"6/8 {f['character']} song at {f['bpm']} dotted beats")
    if f["range"]:
        lo, hi = f["range"]
        extra = max(0, (hi - lo) - (SING_HI - SING_LO))  # a tune wider than a child's range may spill over
        if lo < SING_LO - extra or hi > SING_HI + extra:
            e.append("range outside A3-D5")
    if f["drum_passes"] and (f["character"] == "lullaby" or min(f["drum_passes"]) < 2):
        e.append("percussion in a lullaby or in the first pass")
    if f["ending_drums"]:
        e.append("percussion under the closing chord")
    if f["drum_pattern"] and f["drum_pattern"] != BEAT_DRUMS.get(f["meter"]):
        e.append(f"percussion off the beat ({f['drum_pattern']})")
    if not f["passes"]:
        e.append("no pass times in the score")
    return e


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cache", help="folder for cached measurements")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 2))
    ap.add_argument("names", nargs="*")
    args = ap.parse_args()
    for tool in ("ffmpeg", "ffprobe", "sox", "abc2midi", "fluidsynth"):
        if not shutil.which(tool):
            raise SystemExit(f"check_songs: {tool} missing (apt-get install abcmidi fluidsynth "
                             "fluid-soundfont-gm sox ffmpeg vorbis-tools)")
    rows = read_rows()
    wanted = [r for r in rows if not args.names or r[1] in args.names]
    cache = {}
    cache_file = os.path.join(args.cache, "song_checks.json") if args.cache else None
    if cache_file and os.path.isfile(cache_file):
        with open(cache_file) as f:
            cache = json.load(f)
    keys = {asset: cache_key(asset) for _, asset, _ in wanted}
    todo = [asset for _, asset, _ in wanted if keys[asset] not in cache]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for asset, m in zip(todo, pool.map(measure, todo)):
            cache[keys[asset]] = m
    if cache_file:
        os.makedirs(args.cache, exist_ok=True)
        live = {keys[a] for a in keys}
        kept = {k: v for k, v in cache.items() if k in live or not args.names}
        # Written whole and then moved into place: builds may share the cache.
        with tempfile.NamedTemporaryFile("w", dir=args.cache, delete=False) as f:
            json.dump(kept, f)
        os.replace(f.name, cache_file)

    print(f"{'IDX':>3} {'ASSET':10} {'TITLE':24} {'MELODY':6} {'LENGTH':>7} {'FRAC':>4} {'LUFS':>6} {'LRA':>4} "
          f"{'SPRD':>4} {'TP':>5} {'MEL/ACC':>7} {'LEAD%':>5} {'SIM':>5} {'BRTH':>4} {'RING':>4} {'AFTER':>6} "
          f"{'KB':>5}  RESULT")
    failed, total = 0, 0
    for idx, asset, title in wanted:
        m = cache[keys[asset]]
        e = faults(m)
        failed += bool(e)
        if m.get("missing"):
            print(f"{idx:3d} {asset:10} {title[:28]:28} MISSING")
            continue
        total += m["bytes"]
        mel = f"{m['melody_over_acc']:7.1f}" if m["melody_over_acc"] is not None else "      -"
        share = f"{100 * m['lead_share']:5.0f}" if m["lead_share"] is not None else "    -"
        print(f"{idx:3d} {asset:10} {title[:24]:24} {m['facts']['kind'][:6]:6} {m['length']:7.3f} "
              f"{m['length'] % 1:4.2f} {m['lufs']:6.1f} {m['lra']:4.1f} {m['spread']:4.1f} {m['true_peak']:5.1f} "
              f"{mel} {share} {m['similarity']:5.2f} {m['breath']:4.2f} {m['ring_out']:4.1f} "
              f"{m['after_end']:6.1f} {m['bytes'] // 1024:5d}  {'ok' if not e else 'FAIL: ' + '; '.join(e)}")
    measured = [cache[keys[a]] for _, a, _ in wanted if not cache[keys[a]].get("missing")]
    kinds = {k: sum(1 for m in measured if m["facts"]["kind"] == k) for k in KINDS}
    wide = sum(1 for m in measured if m["lra"] >= MIN_LRA_LU)
    print(f"tracks: {len(wanted)}  melodies verified twice {kinds['twice']}, once {kinds['once']}, "
          f"our own {kinds['own']}  loudness range >= {MIN_LRA_LU:g} LU: {wide}  total {total / 1e6:.2f} MB "
          f"(limit {MAX_TOTAL_BYTES / 1e6:.0f} MB)")
    if measured and wide <= MOST * len(measured):
        print(f"FAIL: only {wide} of {len(measured)} songs have a loudness range of {MIN_LRA_LU:g} LU or more")
        failed += 1
    print("credits: C: line of each score; sources: S: line (see docs/assets.md)")
    if not args.names:
        if len(rows) != TRACKS:
            print(f"FAIL: {len(rows)} catalogue lines, want {TRACKS}")
            failed += 1
        if total >= MAX_TOTAL_BYTES:
            print("FAIL: the songs together are over 40 MB")
            failed += 1
    if failed:
        print(f"SONG CHECKS FAILED: {failed}")
        return 1
    print("all song checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
