"""The tune record used by tunes_english.py and tunes_indonesian.py.

    T(title, meter, bpm, key, body, source=..., credit=..., character=..., lyrics=...)

- title: as commonly written, ASCII, at most 28 characters (the list row).
- meter: "4/4", "3/4", "2/4" or "6/8"; bpm: beats (quarters, dotted quarters in 6/8)
  a minute; key: ABC key ("C", "G", "Am", ...).
- body: one verse of melody, ABC with L:1/8, bars split by "|", chord symbols in
  quotes ("C", "G7", "Am", ...), grace notes in braces ({E}G). A pickup bar is
  allowed; the last bar then completes it. Repeats are written out.
- source: where the melody was checked (a repository and path, a book, an
  address); "unverified" when it could not be. Written to the score's S: field.
- credit: who the song is credited to ("Traditional (Maluku)", "Stephen Foster
  (1848)", ...). Written to the score's C: field. `origin=` (the old name, also
  accepted as the sixth positional argument) means the same.
- character: one of CHARACTERS; picks the lead instrument, the accompaniment
  pattern, the percussion and, for lullabies, a slow tempo.
- lyrics: the first verse's words, kept to check that syllables fit notes.
- verified: how the melody was checked: "twice" (two independent transcriptions
  agree, or a published score and a data file), "once" (one careful
  transcription) or "own" (a tune of our own under a title of our own,
  credited to the app). Written to the score's first N: line.
- optional: intro_bars (how many closing bars make the intro).
"""

CHARACTERS = ("lullaby", "gentle", "play", "march", "dance")
VERIFIED = ("twice", "once", "own")
OWN_CREDIT = "Valquen (a tune of our own, written for the app)"
OWN_SOURCE = "our own tune, written for Valquen; no published song is claimed"


def T(title, meter, bpm, key, body, origin=None, *, source=None, credit=None,
      character=None, lyrics=None, verified=None, **extra):
    return dict(title=title, meter=meter, bpm=bpm, key=key, body=body,
                source=source or "unverified", credit=credit or origin or "Traditional",
                character=character or "play", lyrics=lyrics or "", verified=verified, **extra)


def OWN(title, meter, bpm, key, body, *, character, **extra):
    """A tune of our own: its title is ours too, and it is credited to the app."""
    return T(title, meter, bpm, key, body, source=OWN_SOURCE, credit=OWN_CREDIT,
             character=character, verified="own", **extra)
