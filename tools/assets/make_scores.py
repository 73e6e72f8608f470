#!/usr/bin/env python3
"""Write assets/scores/*.abc and assets/catalogue.txt from the tune lists.

The Indonesian tunes come from tunes_indonesian.py, the English ones from
tunes_english.py; tunes.py describes the fields.

Each tune is given once (one verse, L:1/8, chord symbols in quotes). This script
adds the header (instrument, accompaniment), a short intro (the last bars of the
tune), enough verses for 45-110 s, and a closing chord. It checks every bar's
length so that a typo in a melody is caught here and not by ear.

    python3 tools/assets/make_scores.py        # rewrite scores and catalogue
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
from tunes import CHARACTERS, VERIFIED  # noqa: E402
from tunes_english import ENGLISH  # noqa: E402

from tunes_indonesian import INDONESIAN  # noqa: E402

# The arrangement follows the song's character. The lead is always an instrument
# that holds its notes (a child follows a line that sings, not one that dies
# away), and its colour changes from pass to pass; the accompaniment (abc2midi
# gchord codes: f bass note, c chord, g h i j chord tones, z rest) starts sparse
# in the first pass and fills out later. Percussion (General MIDI drum keys)
# plays on the beats, never in the first pass, never in lullabies, and stops
# before the closing chord. Programs are General MIDI, 0-based as abc2midi
# wants them.
#
# Per character:
#   leads: the lead colours, taken in turn from pass to pass;
#   sparse/full: gchord patterns per metre for the first pass and for the rest;
#   acc: (chordvol, bassvol) of the sparse and the full passes;
#   beat: lead velocities (strong, medium, other) of the first and later passes;
#   drums: per metre, keys and velocities of one hit a beat.
FLUTE, CLARINET, RECORDER, OBOE, ACCORDION, HARMONICA = 73, 71, 74, 68, 21, 22
VOICE_OOHS, TRUMPET, FRENCH_HORN, PAN_FLUTE = 53, 56, 60, 75
PROGRAM_NAMES = {FLUTE: "flute", CLARINET: "clarinet", RECORDER: "recorder", OBOE: "oboe",
                 ACCORDION: "accordion", HARMONICA: "harmonica", VOICE_OOHS: "voice oohs",
                 TRUMPET: "trumpet", FRENCH_HORN: "French horn",
                 PAN_FLUTE: "pan flute"}
ARRANGEMENTS = {
    "lullaby": dict(
        leads=[FLUTE, VOICE_OOHS, CLARINET, PAN_FLUTE],
        chords=(46, "harp"), bass=(32, "acoustic bass"),
        sparse={"4/4": "fzzzhzzz", "3/4": "fzzhzz", "2/4": "fzhz", "6/8": "fzzhzz"},
        full={"4/4": "fghighig", "3/4": "fghigh", "2/4": "fghi", "6/8": "fghigh"},
        acc=((54, 46), (58, 48)), beat=((82, 72, 64), (86, 76, 66)),
        drums=None, bpm=(60, 72)),
    "gentle": dict(
        leads=[FLUTE, CLARINET, RECORDER, OBOE],
        chords=(24, "nylon guitar"), bass=(32, "acoustic bass"),
        sparse={"4/4": "fzzzczzz", "3/4": "fzzczz", "2/4": "fzcz", "6/8": "fzzczz"},
        full={"4/4": "fzhifzhi", "3/4": "fzhihi", "2/4": "fzhi", "6/8": "fhifhi"},
        acc=((58, 52), (62, 56)), beat=((90, 78, 68), (94, 82, 72)),
        drums={"4/4": ([75, 75, 75, 75], [28, 18, 22, 18]), "3/4": ([75, 75, 75], [28, 18, 18]),
               "2/4": ([75, 75], [28, 20]), "6/8": ([75, 75], [28, 21])},
        bpm=None),
    "play": dict(
        leads=[RECORDER, CLARINET, FLUTE, ACCORDION],
        chords=(0, "piano"), bass=(32, "acoustic bass"),
        sparse={"4/4": "fzzzczzz", "3/4": "fzzczz", "2/4": "fzcz", "6/8": "fzzczz"},
        full={"4/4": "fzczfzcz", "3/4": "fzczcz", "2/4": "fzcz", "6/8": "fzcfzc"},
        acc=((54, 58), (58, 62)), beat=((94, 82, 74), (100, 88, 78)),
        drums={"4/4": ([36, 42, 38, 42], [38, 21, 31, 21]), "3/4": ([36, 42, 42], [38, 21, 21]),
               "2/4": ([36, 38], [38, 28]), "6/8": ([36, 38], [38, 28])},
        bpm=None, compound_bpm=(76, 92)),
    "march": dict(
        leads=[TRUMPET, CLARINET, FLUTE, FRENCH_HORN],
        chords=(0, "piano"), bass=(58, "tuba"),
        sparse={"4/4": "fzzzczzz", "3/4": "fzzczz", "2/4": "fzcz", "6/8": "fzzczz"},
        full={"4/4": "fcfc", "3/4": "fcc", "2/4": "fc", "6/8": "fzzczz"},
        acc=((52, 60), (56, 64)), beat=((98, 86, 76), (104, 92, 80)),
        drums={"4/4": ([36, 38, 36, 38], [41, 29, 36, 29]), "3/4": ([36, 38, 38], [41, 28, 28]),
               "2/4": ([36, 38], [41, 31]), "6/8": ([36, 38], [41, 32])},
        bpm=None, compound_bpm=(76, 92)),
    "dance": dict(
        leads=[ACCORDION, HARMONICA, FLUTE, CLARINET],
        chords=(0, "piano"), bass=(32, "acoustic bass"),
        sparse={"4/4": "fzzzczzz", "3/4": "fzzczz", "2/4": "fzcz", "6/8": "fzzczz"},
        full={"4/4": "fzccfzcc", "3/4": "fcc", "2/4": "fzcc", "6/8": "fccfcc"},
        acc=((52, 58), (56, 62)), beat=((94, 82, 72), (100, 86, 76)),
        drums={"4/4": ([36, 54, 75, 54], [36, 21, 27, 21]), "3/4": ([36, 54, 54], [36, 21, 21]),
               "2/4": ([36, 54], [36, 24]), "6/8": ([36, 54], [36, 24])},
        bpm=None, compound_bpm=(76, 92)),
}
# Loudness (LUFS) of each lead, the same phrase at the same velocities, as the
# MuseScore General soundfont renders it: a pass sets the lead channel's volume
# so that changing colour does not change the level.
LEAD_LUFS = {FLUTE: -35.7, CLARINET: -36.1, RECORDER: -37.1, OBOE: -34.4, ACCORDION: -41.4,
             HARMONICA: -40.9, VOICE_OOHS: -37.6, TRUMPET: -34.2, FRENCH_HORN: -34.6,
             PAN_FLUTE: -36.4}
LEAD_REFERENCE_LUFS, LEAD_VOLUME = -37.0, 96  # channel volume 96 for a lead this loud


SPARSE_LEAD_DB = -1.0  # the first pass is quieter, so that the song grows


def lead_volume(program, trim_db=0.0):
    """Channel volume (controller 7) that brings the lead to the reference loudness, plus trim_db."""
    gain = LEAD_REFERENCE_LUFS - LEAD_LUFS[program] + trim_db
    return min(127, round(LEAD_VOLUME * 10 ** (gain / 40)))  # the soundfont's volume curve: 40 log10(v/127) dB


BEATS = {"4/4": 4, "3/4": 3, "2/4": 2, "6/8": 2}
ENDING_S = 5.5  # the closing chord is held at least this long (the cook fades it out over the last 5 s)
BAR_EIGHTHS = {"4/4": 8, "3/4": 6, "2/4": 4, "6/8": 6}
INTRO_BARS = {"4/4": 2, "3/4": 4, "2/4": 4, "6/8": 2}
MIN_S, MAX_S = 45.0, 110.0
# The sounding melody is moved by whole semitones into a child's singing range.
RANGE_LO, RANGE_HI = 60, 72  # C4 .. C5 (MIDI): the middle of a child's voice
SING_LO, SING_HI = 57, 74  # A3 .. D5: what a child can sing at all

NOTE = re.compile(r"(\[[^\]]*\]|[=^_]*[A-Ga-gz][,']*)(\d*)(/*)(\d*)")


def strip(bar):
    """The notes of a bar: chord symbols, decorations and grace notes removed."""
    bar = re.sub(r'"[^"]*"', "", bar)
    bar = re.sub(r"\{[^}]*\}", "", bar)  # grace notes take no time in the bar
    return re.sub(r"![^!]*!", "", bar)


def bar_len(bar):
    """Length of one bar in eighth notes (L:1/8)."""
    total = 0.0
    s = strip(bar)
    trip = 0
    i = 0
    while i < len(s):
        if s.startswith("(3", i):
            trip = 3
            i += 2
            continue
        m = NOTE.match(s, i)
        if not m:
            i += 1
            continue
        num = int(m.group(2)) if m.group(2) else 1
        slashes, den = m.group(3), m.group(4)
        d = float(num)
        if slashes:
            d /= int(den) if den else 2 ** len(slashes)
        if trip:
            d *= 2.0 / 3.0
            trip -= 1
        total += d
        i = m.end()
    return total


def bars_of(body):
    return [b for b in re.split(r"\|+", body.replace("\n", "|")) if b.strip()]


def triad(key):
    letters = "CDEFGAB"
    root = key[0].upper()
    i = letters.index(root)
    out = []
    for k in (0, 2, 4):
        j = i + k
        n = letters[j % 7]
        out.append(n if j < 7 else n.lower())
    return "[" + "".join(out) + "]"


def key_chord(key):
    """Chord symbol of the key's tonic triad: "Bb" -> "Bb", "Am" -> "Am"."""
    return key[0].upper() + key[1:]


KEY_SIGNATURES = {  # key -> (letters, +1 sharp / -1 flat)
    **{k: ("FCGDAEB"[:n], 1) for n, ks in enumerate([("C", "Am"), ("G", "Em"), ("D", "Bm"), ("A", "F#m"),
                                                     ("E", "C#m")]) for k in ks},
    **{k: ("BEADGCF"[:n], -1) for n, ks in enumerate([("C", "Am"), ("F", "Dm"), ("Bb", "Gm"), ("Eb", "Cm"),
                                                      ("Ab", "Fm")]) for k in ks if n},
}
PITCH = re.compile(r"([=^_]*)([A-Ga-g])([,']*)")
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def melody_range(body, key):
    """Lowest and highest MIDI note of the melody as written."""
    letters, sign = KEY_SIGNATURES.get(key, ("", 1))
    notes = []
    for m in PITCH.finditer(strip(body)):
        acc, letter, marks = m.groups()
        p = 60 + STEPS[letter.upper()] + (12 if letter.islower() else 0)
        p += 12 * marks.count("'") - 12 * marks.count(",")
        if acc:
            p += acc.count("^") - acc.count("_")
        elif letter.upper() in letters:
            p += sign
        notes.append(p)
    return min(notes), max(notes)


def transpose_into_range(lo, hi):
    """Semitones that put [lo, hi] into the singing range, moving as little as needed."""
    def cost(t):
        out = max(0, RANGE_LO - (lo + t)) + max(0, (hi + t) - RANGE_HI)
        far = max(0, SING_LO - (lo + t)) + max(0, (hi + t) - SING_HI)
        return (far, out, abs(t))
    return min(range(-9, 10), key=cost)


def midi_name(p):
    return ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"][p % 12] + str(p // 12 - 1)


def one_line(text):
    return " ".join(str(text).split())


def check_fields(asset, tune):
    for k in ("title", "meter", "bpm", "key", "body", "source", "credit", "character", "verified"):
        if not tune.get(k):
            raise SystemExit(f"{asset}: no {k}")
    if tune["character"] not in CHARACTERS:
        raise SystemExit(f"{asset}: character {tune['character']!r} is not one of {CHARACTERS}")
    if tune["verified"] not in VERIFIED:
        raise SystemExit(f"{asset}: verified {tune['verified']!r} is not one of {VERIFIED}")
    if tune["source"] == "unverified":
        raise SystemExit(f"{asset}: a title must play a tune checked against its source, or one of our own")
    if tune["meter"] not in BAR_EIGHTHS:
        raise SystemExit(f"{asset}: meter {tune['meter']!r} is not one of {tuple(BAR_EIGHTHS)}")


def tempo_of(tune):
    """Beats a minute: lullabies are slow, and 6/8 play songs swing at 76-92 dotted beats."""
    arr = ARRANGEMENTS[tune["character"]]
    bpm = tune["bpm"]
    limits = arr["bpm"] or (arr.get("compound_bpm") if tune["meter"] == "6/8" else None)
    if limits:
        bpm = min(max(bpm, limits[0]), limits[1])
    return bpm


def drum_line(arr, meter):
    """One hit a beat: in 6/8 on the two dotted beats, elsewhere on every crotchet."""
    keys, vels = arr["drums"][meter]
    pattern = "dzzdzz" if meter == "6/8" else "d" * BEATS[meter]
    return f"%%MIDI drum {pattern} {' '.join(map(str, keys))} {' '.join(map(str, vels))}"


def pass_directives(arr, meter, v, n, lead):
    """What changes at the start of pass v of n (v = -1: the intro)."""
    sparse = v <= 0
    chordvol, bassvol = arr["acc"][0 if sparse else 1]
    beat = arr["beat"][0 if sparse else 1]
    out = [f"%%MIDI program {lead}", f"%%MIDI control 7 {lead_volume(lead, SPARSE_LEAD_DB if sparse else 0.0)}",
           f"%%MIDI gchord {(arr['sparse'] if sparse else arr['full'])[meter]}",
           f"%%MIDI chordvol {chordvol}", f"%%MIDI bassvol {bassvol}",
           "%%MIDI beat {} {} {} 1".format(*beat)]
    if arr["drums"] and v >= 1:
        out.append("%%MIDI drumon")
    elif arr["drums"]:
        out.append("%%MIDI drumoff")
    return out


def build(idx, asset, tune, coll_no):
    title, meter, key, body = (tune[k] for k in ("title", "meter", "key", "body"))
    bpm = tempo_of(tune)
    per_bar = BAR_EIGHTHS[meter]
    bars = bars_of(body)
    lens = [bar_len(b) for b in bars]
    # first bar may be a pickup; the last bar then completes it
    for j, (b, n) in enumerate(zip(bars, lens)):
        if 0 < j < len(bars) - 1 and abs(n - per_bar) > 1e-6:
            raise SystemExit(f"{asset} {title}: bar {j + 1} has {n} eighths, want {per_bar}: {b!r}")
    if abs(lens[0] + lens[-1] - (per_bar if lens[0] < per_bar else 2 * per_bar)) > 1e-6:
        raise SystemExit(f"{asset} {title}: pickup {lens[0]} + last bar {lens[-1]} do not fill a bar")
    eighth_s = 60.0 / (bpm * (3 if meter == "6/8" else 2))
    verse_s = sum(lens) * eighth_s
    nintro = tune.get("intro_bars", INTRO_BARS[meter])
    intro = bars[-nintro:]
    intro_s = sum(lens[-nintro:]) * eighth_s
    pickup = lens[0] < per_bar
    ending_bars = max(2, math.ceil(ENDING_S / (per_bar * eighth_s)))
    end_s = (ending_bars * per_bar + (lens[0] if pickup else 0)) * eighth_s
    n = max(2, math.ceil((MIN_S + 3 - intro_s - end_s) / verse_s))
    while n > 2 and intro_s + n * verse_s + end_s > MAX_S:
        n -= 1
    total = intro_s + n * verse_s + end_s

    arr = ARRANGEMENTS[tune["character"]]
    leads = [arr["leads"][(idx + k) % len(arr["leads"])] for k in range(len(arr["leads"]))]
    # A new lead colour for each pass, and the first one again for the last of
    # three or more passes (the tune comes home).
    colours = [leads[v % len(leads)] for v in range(n)]
    if n >= 3:
        colours[-1] = leads[0]
    chord, chord_name = arr["chords"]
    bass, bass_name = arr["bass"]
    lo, hi = melody_range(body, key)
    shift = transpose_into_range(lo, hi)
    q = f"3/8={bpm}" if meter == "6/8" else f"1/4={bpm}"
    # Seconds from the first note to the start of each pass (the checks compare passes).
    starts = [intro_s + v * verse_s for v in range(n)]

    lines = [
        f"X:{idx + 1}",
        f"T:{title}",
        f"C:{one_line(tune['credit'])}",
        f"S:{one_line(tune['source'])}",
        f"N:Valquen track {idx} ({asset}), {tune['character']}; melody: {tune['verified']}.",
        f"N:{n} passes, about {total:.0f} s; lead "
        + ", ".join(dict.fromkeys(PROGRAM_NAMES[c] for c in colours))
        + f", chords {chord_name}, bass {bass_name}"
        + (", percussion from the second pass" if arr["drums"] else "")
        + f"; sounding range {midi_name(lo + shift)}-{midi_name(hi + shift)}.",
        "N:passes start at " + " ".join(f"{t:.3f}" for t in starts) + f" s; the music ends at {total:.3f} s.",
        f"M:{meter}",
        "L:1/8",
        f"Q:{q}",
        f"K:{key}",
        f"%%MIDI transpose {shift}",
        f"%%MIDI chordprog {chord}",
        f"%%MIDI bassprog {bass}",
    ]
    if arr["drums"]:
        lines.append(drum_line(arr, meter))

    # Flat list of (text, is_line) items: bars and directive lines. A verse with a
    # pickup is joined to what came before, so that the short last bar and the
    # next pickup form one whole bar (abc2midi's gchord works bar by bar).
    seq = [("% intro: the last bars of the tune", True)]
    seq += [(d, True) for d in pass_directives(arr, meter, -1, n, colours[0])]
    seq += [(b.strip(), False) for b in intro]
    for v in range(n):
        seq.append((f"% pass {v + 1}", True))
        seq += [(d, True) for d in pass_directives(arr, meter, v, n, colours[v])]
        seq += [(b.strip(), False) for b in bars]
    seq.append(("% ending: the closing chord, held; no percussion", True))
    if arr["drums"]:
        seq.append(("%%MIDI drumoff", True))
    seq.append(("%%MIDI gchord c", True))
    chord_text = f'"{key_chord(key)}"{triad(key)}'
    ending = [f"{chord_text}{per_bar}-"] + [f"{triad(key)}{per_bar}-" for _ in range(ending_bars - 2)] + [
        f"{triad(key)}{per_bar}"]
    if pickup:
        seq.append((f"z{lens[0]:g}", False))
    seq += [(e, False) for e in ending]
    # merge short bars with the following pickup/rest
    out, pend, pend_len, pend_dirs = [], None, 0.0, []
    for text, is_line in seq:
        if is_line:
            (pend_dirs if pend is not None else out).append(text)
            continue
        n_len = bar_len(text)
        if pend is not None:
            out += pend_dirs
            out.append(("BAR", pend + " " + text))
            pend, pend_dirs = None, []
            continue
        if n_len < per_bar - 1e-6:
            pend, pend_len = text, n_len
            continue
        out.append(("BAR", text))
    if pend is not None:
        out += pend_dirs
        out.append(("BAR", pend))
    row = []
    for item in out:
        if isinstance(item, tuple):
            row.append(item[1])
            if len(row) == 4:
                lines.append(" | ".join(row) + " |")
                row = []
        else:
            if row:
                lines.append(" | ".join(row) + " |")
                row = []
            lines.append(item)
    if row:
        lines.append(" | ".join(row) + " |")
    lines[-1] = lines[-1][:-1] + "|]"
    return "\n".join(lines) + "\n", total


def main():
    os.makedirs(os.path.join(ROOT, "assets", "scores"), exist_ok=True)
    cat = [
        "# Valquen song catalogue: INDEX<TAB>ASSET<TAB>TITLE, in play order.",
        "# 0-39 Indonesian (sound_1..sound_40), 40-69 English (sounde1..sounde30).",
        "# Scores: assets/scores/ASSET.abc, cooked to assets/sounds/ASSET.ogg by tools/cook_songs.sh.",
    ]
    if len(INDONESIAN) != 40 or len(ENGLISH) != 30:
        raise SystemExit(f"need 40 + 30 tunes, have {len(INDONESIAN)} + {len(ENGLISH)}")
    tracks = [(f"sound_{i + 1}", t) for i, t in enumerate(INDONESIAN)]
    tracks += [(f"sounde{i + 1}", t) for i, t in enumerate(ENGLISH)]
    titles = set()
    for idx, (asset, tune) in enumerate(tracks):
        check_fields(asset, tune)
        title = tune["title"]
        if len(title) > 28 or not title.isascii() or "\t" in title:
            raise SystemExit(f"bad title {title!r}")
        if title in titles:
            raise SystemExit(f"duplicate title {title!r}")
        titles.add(title)
        text, total = build(idx, asset, tune, idx)
        with open(os.path.join(ROOT, "assets", "scores", asset + ".abc"), "w") as f:
            f.write(text)
        cat.append(f"{idx}\t{asset}\t{title}")
        print(f"{idx:2d} {asset:9s} {total:5.1f}s {title}")
    with open(os.path.join(ROOT, "assets", "catalogue.txt"), "w") as f:
        f.write("\n".join(cat) + "\n")


if __name__ == "__main__":
    main()
