"""Loudness in short frames, as a listener hears it, for the song tools.

The cook (tools/cook_songs.sh, through stem_balance.py) and the checks
(check_songs.py) both measure with these functions, so that the balance the
cook sets is the balance the checks find. ffmpeg does the signal work; the
frames come back as text.
"""
import re
import subprocess

FRAME_S = 0.1  # the frames in which lead and accompaniment are compared
RATE = 44100
# An approximation of the K-weighting of loudness meters: a high-pass below
# the lowest notes and the +4 dB shelf above 1.7 kHz that hearing favours.
K_WEIGHTING = "highpass=f=38:poles=2,highshelf=f=1682:g=4:t=q:w=0.707"
SILENT_DB = -200.0


def frame_db(path, weighted=True, frame_s=FRAME_S, chain_prefix=""):
    """RMS level (dB) of each frame of the file, mixed to mono, K-weighted unless told otherwise
    (chain_prefix: ffmpeg filters to apply first, such as a band-pass)."""
    n = int(round(RATE * frame_s))
    chain = chain_prefix + (K_WEIGHTING + "," if weighted else "") + (
        f"aresample={RATE},pan=mono|c0=0.5*c0+0.5*c1,asetnsamples=n={n}:p=0,"
        "astats=metadata=1:reset=1:measure_overall=RMS_level:measure_perchannel=none,"
        "ametadata=print:key=lavfi.astats.Overall.RMS_level:file=-")
    probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=channels", "-of", "csv=p=0", path],
                           capture_output=True, text=True, check=True).stdout.split()
    if probe and probe[0] == "1":
        chain = chain.replace("pan=mono|c0=0.5*c0+0.5*c1,", "")
    out = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-i", path, "-af", chain,
                          "-f", "null", "-"], capture_output=True, text=True, check=True).stdout
    levels = []
    for v in re.findall(r"RMS_level=(\S+)", out):
        levels.append(SILENT_DB if v in ("-inf", "nan") else max(float(v), SILENT_DB))
    return levels


def percentile(values, q):
    """The q-th percentile (0-100) of values, by linear interpolation."""
    s = sorted(values)
    if not s:
        return float("nan")
    k = (len(s) - 1) * q / 100.0
    lo = int(k)
    hi = min(lo + 1, len(s) - 1)
    return s[lo] + (s[hi] - s[lo]) * (k - lo)


def lead_frames(lead_db, floor_lu=30.0):
    """Which frames the lead sounds in: within floor_lu of its loud frames."""
    if not lead_db:
        return []
    floor = percentile(lead_db, 95) - floor_lu
    return [v > floor for v in lead_db]


def lead_over_acc(lead_db, acc_db, gain_db):
    """Per frame where the lead sounds: lead minus accompaniment (with its gain), in dB."""
    n = min(len(lead_db), len(acc_db))
    sounding = lead_frames(lead_db[:n])
    return [lead_db[i] - (acc_db[i] + gain_db) for i in range(n) if sounding[i]]
