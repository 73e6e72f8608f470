#!/usr/bin/env python3
"""Print the gain (dB) for the accompaniment stem that keeps the lead on top.

    stem_balance.py LEAD.wav ACC.wav LEAD_LUFS ACC_LUFS

The accompaniment goes at least MIN_LU below the lead by integrated loudness,
and lower still where needed so that the lead is the louder of the two in
SHARE of the 100 ms frames where it sounds (with MARGIN_DB to spare), but
never more than MAX_LU below.
"""
import sys

from songaudio import frame_db, lead_over_acc, percentile

MIN_LU, MAX_LU = 6.0, 16.0
SHARE, MARGIN_DB = 0.93, 0.5


def balance(lead_wav, acc_wav, lead_lufs, acc_lufs):
    by_loudness = lead_lufs - acc_lufs - MIN_LU
    diff = lead_over_acc(frame_db(lead_wav), frame_db(acc_wav), 0.0)
    if not len(diff):
        return by_loudness
    by_frames = percentile(diff, 100 * (1 - SHARE)) - MARGIN_DB
    return max(min(by_loudness, by_frames), lead_lufs - acc_lufs - MAX_LU)


if __name__ == "__main__":
    lead, acc, il, ia = sys.argv[1:5]
    print(f"{balance(lead, acc, float(il), float(ia)):.2f}")
