#!/usr/bin/env python3
"""The arrangement and the checks' rules on small fixtures: what the score
writer puts where, and that each check catches the fault it names."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "assets"))

import check_songs  # noqa: E402
import make_scores  # noqa: E402
from songaudio import lead_over_acc, percentile  # noqa: E402
from tunes import OWN, T  # noqa: E402

TUNE_44 = '"C"C2 E2 G2 E2 | "F"F2 A2 "G7"G4 | "C"E2 G2 "G7"F2 D2 | "C"C6 z2 |'


def score(character="play", meter="4/4", bpm=112, body=TUNE_44, **kw):
    tune = T("Test Tune", meter, bpm, "C", body, source="a test", credit="Traditional",
             character=character, verified="once", **kw)
    make_scores.check_fields("sound_1", tune)
    text, _ = make_scores.build(0, "sound_1", tune, 0)
    return text


def facts(text):
    return check_songs.score_facts(text)


class ScoreWriterTest(unittest.TestCase):
    def test_percussion_starts_in_the_second_pass_and_stops_before_the_closing_chord(self):
        f = facts(score("play"))
        self.assertTrue(f["drum_passes"])
        self.assertEqual(min(f["drum_passes"]), 2)
        self.assertFalse(f["ending_drums"])
        self.assertEqual(check_songs.arrangement_faults(f), [])

    def test_a_lullaby_has_no_percussion_and_is_slow(self):
        f = facts(score("lullaby", bpm=100))
        self.assertEqual(f["drum_passes"], [])
        self.assertIsNone(f["drum_pattern"])
        self.assertLessEqual(f["bpm"], 72)

    def test_drums_hit_once_a_beat_in_every_metre(self):
        bodies = {"4/4": TUNE_44, "3/4": '"C"C2 E2 G2 | "G7"F2 D2 B,2 | "C"C6 |',
                  "2/4": '"C"C E G2 | "G7"F D B,2 | "C"C4 |', "6/8": '"C"C2 E G2 E | "G7"F2 D B,3 | "C"C6 |'}
        for meter, body in bodies.items():
            with self.subTest(meter=meter):
                f = facts(score("dance", meter=meter, body=body))
                self.assertEqual(f["drum_pattern"], check_songs.BEAT_DRUMS[meter])

    def test_six_eight_play_songs_are_held_to_76_92_dotted_beats(self):
        body = '"C"C2 E G2 E | "G7"F2 D B,3 | "C"C6 |'
        for asked, want in ((60, 76), (84, 84), (120, 92)):
            with self.subTest(asked=asked):
                self.assertEqual(facts(score("play", meter="6/8", bpm=asked, body=body))["bpm"], want)
        # a gentle 6/8 song keeps its own tempo
        self.assertEqual(facts(score("gentle", meter="6/8", bpm=60, body=body))["bpm"], 60)

    def test_each_pass_has_its_own_lead_colour_and_the_first_pass_is_sparse(self):
        text = score("gentle")
        passes = text.split("% pass ")[1:]
        programs = [p.split("%%MIDI program ")[1].split()[0] for p in passes]
        self.assertGreaterEqual(len(programs), 2)
        self.assertNotEqual(programs[0], programs[1])
        sparse = make_scores.ARRANGEMENTS["gentle"]["sparse"]["4/4"]
        self.assertIn(f"%%MIDI gchord {sparse}", passes[0])
        self.assertNotIn(f"%%MIDI gchord {sparse}", passes[1])

    def test_pass_times_and_the_held_closing_chord(self):
        f = facts(score("play", bpm=120))
        starts = f["passes"]
        self.assertAlmostEqual(starts[1] - starts[0], 8.0, places=3)  # four 4/4 bars at 120
        self.assertGreaterEqual(f["music_end"] - (starts[-1] + 8.0), make_scores.ENDING_S - 1e-6)

    def test_the_melody_is_moved_into_a_childs_range(self):
        high = '"C"c2 e2 g2 e2 | "F"f2 a2 "G7"g4 | "C"e2 g2 "G7"f2 d2 | "C"c6 z2 |'
        lo, hi = facts(score(body=high))["range"]
        self.assertGreaterEqual(lo, make_scores.SING_LO)
        self.assertLessEqual(hi, make_scores.SING_HI)

    def test_an_unverified_tune_is_refused_and_our_own_tune_is_credited_to_the_app(self):
        with self.assertRaises(SystemExit):
            make_scores.check_fields("sound_1", T("X", "4/4", 100, "C", TUNE_44, character="play", verified="once"))
        own = OWN("Our Tune", "4/4", 100, "C", TUNE_44, character="play")
        make_scores.check_fields("sound_1", own)
        self.assertIn("Valquen", own["credit"])
        self.assertEqual(own["verified"], "own")

    def test_lead_volumes_level_the_colours(self):
        loud, quiet = make_scores.TRUMPET, make_scores.ACCORDION
        self.assertLess(make_scores.lead_volume(loud), make_scores.lead_volume(quiet))
        self.assertLess(make_scores.lead_volume(loud, -3.0), make_scores.lead_volume(loud))


class ChecksTest(unittest.TestCase):
    def test_faults_in_the_arrangement_are_named(self):
        good = facts(score("play"))
        cases = [
            ("percussion in pass 1", dict(drum_passes=[1, 2]), "first pass"),
            ("percussion in a lullaby", dict(character="lullaby"), "lullaby"),
            ("percussion under the closing chord", dict(ending_drums=True), "closing chord"),
            ("every eighth", dict(drum_pattern="dddddddd"), "off the beat"),
            ("slow 6/8 play song", dict(meter="6/8", bpm=60, drum_pattern="dzzdzz"), "dotted beats"),
            ("too high", dict(range=(62, 79)), "range"),
            ("no pass times", dict(passes=[]), "pass times"),
        ]
        for name, change, words in cases:
            with self.subTest(name):
                faults = check_songs.arrangement_faults({**good, **change})
                self.assertTrue(any(words in e for e in faults), faults)
        # a tune wider than A3-D5 may spill over by as much as it is wider
        self.assertEqual(check_songs.arrangement_faults({**good, "range": (55, 76)}), [])

    def test_source_faults(self):
        def m(kind, source="a book", credit="Traditional"):
            return dict(facts=dict(kind=kind), source=source, credit=credit)
        self.assertEqual(check_songs.source_faults(m("once")), [])
        self.assertEqual(check_songs.source_faults(m("own", "ours", "Valquen (a tune of our own)")), [])
        self.assertTrue(check_songs.source_faults(m("once", "unverified")))
        self.assertTrue(check_songs.source_faults(m("own", "ours", "Traditional")))
        self.assertTrue(check_songs.source_faults(m("")))

    def test_ring_out_counts_the_decay_after_the_last_full_level_frame(self):
        body = [-20.0] * 100
        dead_stop = body + [-200.0] * 20
        fading = body + [-20.0 - 1.0 * i for i in range(1, 50)] + [-200.0] * 10  # 1 dB a 50 ms frame
        self.assertLess(check_songs.ring_out(dead_stop, 0.05), 0.1)
        self.assertAlmostEqual(check_songs.ring_out(fading, 0.05), 1.70)  # from -26 dBFS to the last frame over -60

    def test_breath_is_the_silence_before_the_first_sound(self):
        self.assertAlmostEqual(check_songs.first_sound([-200.0] * 30 + [-20.0] * 5, 0.01), 0.30)

    def test_lead_share_uses_only_the_frames_where_the_lead_sounds(self):
        lead = [-20.0] * 8 + [-200.0] * 4  # the lead rests in the last four frames
        acc = [-30.0] * 6 + [-10.0] * 6
        diff = lead_over_acc(lead, acc, 0.0)
        self.assertEqual(len(diff), 8)
        self.assertEqual(sum(1 for d in diff if d > 0), 6)
        self.assertEqual(sum(1 for d in lead_over_acc(lead, acc, -15.0) if d > 0), 8)

    def test_percentile(self):
        self.assertEqual(percentile([3.0, 1.0, 2.0], 50), 2.0)
        self.assertAlmostEqual(percentile([0.0, 10.0], 25), 2.5)


if __name__ == "__main__":
    unittest.main()
