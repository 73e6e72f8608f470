#!/usr/bin/python3
"""Writes the songs' title cards and list pictures from assets/catalogue.txt.

    /usr/bin/python3 tools/assets/make_cards.py

For each track: its starter's sprite (o_1 ... o_40, o_1e ... o_30e), a card
with the song's picture and its title in large rounded type, shown in the
middle of the track screen; and its list picture (pic_1 ... pic_30e), the same
subject small, beside the title in the list. The subject comes from PICTURE_OF
by the track's asset; a track not in it gets the notes motif, so a new song
has a card at once. No two tracks may share a motif. The sprite manifest's
block for these sprites is rewritten.

Needs python3-fonttools and fonts-comfortaa.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalogue import read_rows  # noqa: E402
from motifs import MOTIFS  # noqa: E402
from svgkit import (ENGLISH, INDONESIAN, INK, ROOT, Face, circle, group, linear_gradient,  # noqa: E402
                    num, path, rect, svg, update_manifest, write)

# Each track's picture, by its asset (the catalogue holds the titles): the
# motif that shows what the song is about, and the scene it sits in (day,
# night, sea, field, warm). Every track has a motif of its own. A track that
# gets a new song needs its line changed here; one missing from the table
# gets the notes motif and the script names it.
PICTURE_OF = {
    # Indonesian
    "sound_1": ("kangkung", "sea"),         # water spinach swaying in the water
    "sound_2": ("earring", "warm"),         # the suweng (ear stud) hidden in a hand
    "sound_3": ("nona", "warm"),            # the sweet girl, whose is she?
    "sound_4": ("well", "field"),           # the pantun's well in the field
    "sound_5": ("rosy_child", "day"),       # the sweet child, cheeks red when kissed
    "sound_6": ("drum", "warm"),            # the Papuan song, sung to the tifa drum
    "sound_7": ("cockatoo", "day"),         # the cockatoo on the window sill
    "sound_8": ("goat", "field"),           # where is my little goat?
    "sound_9": ("candlenuts", "field"),     # candlenuts falling in the yard
    "sound_10": ("handshake", "field"),     # meeting and asking a new friend's clan
    "sound_11": ("pinwheel", "day"),        # the pinwheel
    "sound_12": ("fish", "sea"),            # the goldfish wagging its tail
    "sound_13": ("hen_and_egg", "field"),   # the black hen's white egg
    "sound_14": ("grandparents", "sea"),    # waving grandma and grandpa goodbye
    "sound_15": ("rain", "day"),            # raindrops pattering at the window
    "sound_16": ("house", "warm"),          # mother at home
    "sound_17": ("sleepy_moon", "night"),   # the crescent moon, going to sleep
    "sound_18": ("dewy_sprout", "field"),   # morning dew on the leaves
    "sound_19": ("horse", "field"),         # the little horse running
    "sound_20": ("ant", "field"),           # the ants marching home in a line
    "sound_21": ("campfire", "warm"),       # blowing on the stove fire, smoke in the eyes
    "sound_22": ("jackfruit", "field"),     # the cempedak that bore a jackfruit
    "sound_23": ("green_bird", "field"),    # the bird perched, then flown under the house
    "sound_24": ("bracelet", "day"),        # the bracelet and the butterfly
    "sound_25": ("white_flower", "field"),  # the champak flower of Aceh
    "sound_26": ("star_swing", "night"),    # the stars swinging to and fro
    "sound_27": ("lenso_dancer", "warm"),   # the handkerchief dance
    "sound_28": ("palm", "sea"),            # the evening breeze on the beach
    "sound_29": ("lit_ship", "night"),      # the lamps twinkling on the ship
    "sound_30": ("moon", "night"),          # playing out under the bright moon
    "sound_31": ("clapping_child", "warm"), # the little one clapping hands
    "sound_32": ("banana", "field"),        # the banana train setting off
    "sound_33": ("duck", "sea"),            # the little duck swimming
    "sound_34": ("pink_heart", "warm"),     # a Maluku song of a loved one (sayang)
    "sound_35": ("tug_of_war", "field"),    # pulling the rattan until it breaks
    "sound_36": ("coconut", "warm"),        # the coconut drum dance
    "sound_37": ("kitten_ball", "day"),     # the kitten playing ball
    "sound_38": ("sasando", "day"),         # a song of Nusa Tenggara Timur, whose sasando it is
    "sound_39": ("hornbill", "field"),      # a Dayak song of Kalimantan, the hornbill's forest
    "sound_40": ("boat", "sea"),            # the fishermen's boat coming home
    # English
    "sounde1": ("star", "night"),
    "sounde2": ("lamb", "field"),
    "sounde3": ("cow", "field"),
    "sounde4": ("bridge", "day"),
    "sounde5": ("rowing_boat", "sea"),      # gently down the stream
    "sounde6": ("sheep", "field"),
    "sounde7": ("weasel_pop", "field"),     # pop! goes the weasel
    "sounde8": ("feather_cap", "day"),      # a feather stuck in his cap
    "sounde9": ("egg_on_wall", "day"),
    "sounde10": ("clock", "warm"),
    "sounde11": ("bells", "night"),
    "sounde12": ("bun", "warm"),
    "sounde13": ("bell", "day"),            # morning bells are ringing
    "sounde14": ("old_man", "warm"),
    "sounde15": ("bush", "field"),
    "sounde16": ("farmer", "field"),
    "sounde17": ("skipping_pair", "day"),
    "sounde18": ("lassie", "field"),
    "sounde19": ("pig", "field"),           # she won't get up to serve the swine
    "sounde20": ("cake", "warm"),
    "sounde21": ("muffin_man", "warm"),
    "sounde22": ("circle_dance", "night"),  # round in a ring, all on a Saturday night
    "sounde23": ("cradle", "night"),
    "sounde24": ("bear_on_mountain", "field"),
    "sounde25": ("rose_blanket", "night"),  # good night, with roses covered
    "sounde26": ("fireworks", "night"),     # joy, the bright spark
    "sounde27": ("spider", "day"),
    "sounde28": ("sailor", "sea"),          # gone to sea, silver buckles on his knee
    "sounde29": ("cow_over_moon", "night"),
    "sounde30": ("dream_tree", "night"),    # the dreamland tree shaken
}
FALLBACK = ("notes", "day")


# Sky top, sky bottom, ground (None: no ground).
SCENES = {
    "day": ("#8FD3FF", "#E3F5FF", "#9BE07F"),
    "field": ("#A6E1FF", "#EAF8FF", "#7ED36B"),
    "warm": ("#FFD59E", "#FFF3DD", "#F7C26B"),
    "night": ("#3D4A8C", "#7C79C9", None),
    "sea": ("#9ED8FF", "#E6F6FF", "#5BB8F0"),
}

# The card: drawn at room (100, 116) by its origin, for a starter at (0, 0):
# between the bunting (to y 110) and the figures and controls (from y 401),
# clear of the pinwheel (to x 96).
CARD_W, CARD_H = 280, 276
CARD_AT = (100, 116)
WINDOW = (16, 14, 248, 158)  # the picture's window in the card
TITLE_TOP, TITLE_BOTTOM = 178, 266
TITLE_WIDTH = 252
# List pictures: the height of a list row less a margin each side.
PIC_SIZE = {"indonesian": 21, "english": 27}


def read_catalogue():
    """(collection, number, asset suffix, asset, title) a track."""
    tracks = []
    for index, asset, title in read_rows():
        if index < 40:
            tracks.append(("indonesian", index + 1, "%d" % (index + 1), asset, title))
        else:
            tracks.append(("english", index - 39, "%de" % (index - 39), asset, title))
    return tracks


def check_pictures_apart():
    """No two tracks share a motif: each song is its own picture."""
    seen = {}
    for asset, (motif, _) in PICTURE_OF.items():
        if motif not in MOTIFS:
            raise SystemExit("%s: no motif '%s' in motifs.py" % (asset, motif))
        if motif in seen:
            raise SystemExit("%s and %s share the motif '%s'" % (seen[motif], asset, motif))
        seen[motif] = asset


def title_lines(face, title):
    """The title in one line or two, and the largest size that fits."""
    for size in (34, 32, 30):
        if face.width(title, size) <= TITLE_WIDTH:
            return [title], size
    words = title.split(" ")
    best = None
    for cut in range(1, len(words)):
        a, b = " ".join(words[:cut]), " ".join(words[cut:])
        wide = max(face.width(a, 1), face.width(b, 1))
        if best is None or wide < best[0]:
            best = (wide, [a, b])
    if best is None:  # one long word
        return [title], max(12, min(30, TITLE_WIDTH / face.width(title, 1)))
    size = min(30, TITLE_WIDTH / best[0])
    return best[1], size


def scene_window(scene, gid):
    top, bottom, ground = SCENES[scene]
    x, y, w, h = WINDOW
    defs = linear_gradient(gid, 0, y, 0, y + h, [(0, top), (100, bottom)])
    parts = [rect(x, y, w, h, "url(#%s)" % gid, 16, None)]
    if ground:
        r, gy = 16, y + h * 0.72
        # A hill along the bottom, following the window's rounded corners.
        parts.append(path(
            "M%s %s Q%s %s %s %s T%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s Z" % (
                num(x), num(gy + 8), num(x + w * 0.3), num(gy - 14), num(x + w * 0.55), num(gy),
                num(x + w), num(gy - 6), num(y + h - r), num(x + w), num(y + h), num(x + w - r),
                num(y + h), num(x + r), num(x), num(y + h), num(x), num(y + h - r)), ground, None))
    if scene == "night":
        for sx, sy in ((40, 34), (70, 60), (210, 30), (230, 70), (190, 110), (52, 120)):
            parts.append(circle(sx, sy, 2.2, "#FFF6C8", None))
    if scene in ("day", "field"):
        for cx, cy in ((52, 36), (214, 46)):
            parts.append(circle(cx, cy, 9, "#FFFFFF", None, opacity=0.9) +
                         circle(cx + 12, cy + 2, 7, "#FFFFFF", None, opacity=0.9) +
                         circle(cx - 11, cy + 3, 6, "#FFFFFF", None, opacity=0.9))
    return defs, "".join(parts)


def card(face, collection, title, motif, scene, gid):
    edge = INDONESIAN if collection == "indonesian" else ENGLISH
    defs, window = scene_window(scene, gid)
    x, y, w, h = WINDOW
    subject = group([MOTIFS[motif]()],
                    "translate(%s %s) scale(1.36) translate(-50 -50)" % (num(x + w / 2), num(y + h / 2 + 2)))
    body = [rect(6, 8, CARD_W - 12, CARD_H - 12, "#000000", 24, None, opacity=0.12),
            rect(4, 4, CARD_W - 8, CARD_H - 10, "#FFFFFF", 24, edge, 5), window, subject,
            rect(x, y, w, h, "none", 16, edge, 2, stroke_opacity=0.5)]
    lines, size = title_lines(face, title)
    cap = face.cap_height(size)
    gap = size * 0.42
    block = cap * len(lines) + gap * (len(lines) - 1)
    baseline = (TITLE_TOP + TITLE_BOTTOM) / 2 - block / 2 + cap
    for text in lines:
        body.append(path(face.centred(text, CARD_W / 2, baseline, size), INK, None))
        baseline += cap + gap
    # The title also as text the card's test reads back against the catalogue.
    return svg(CARD_W, CARD_H, "".join(body), defs, title=title)


def picture(collection, motif, scene):
    size = PIC_SIZE[collection]
    edge = INDONESIAN if collection == "indonesian" else ENGLISH
    top, bottom, _ = SCENES[scene]
    s = size / 100
    inner = [circle(50, 50, 47, bottom, edge, 5),
             group([MOTIFS[motif]()], "translate(50 50) scale(.8) translate(-50 -50)")]
    return svg(size, size, group(inner, "scale(%g)" % s))


def main():
    check_pictures_apart()
    face = Face()
    manifest = ["# Title cards: the track screen's middle, placed by the origin (starter at 0, 0)."]
    unknown = []
    for collection, number, suffix, asset, title in read_catalogue():
        motif, scene = PICTURE_OF.get(asset, FALLBACK)
        if asset not in PICTURE_OF:
            unknown.append("%s (%s)" % (asset, title))
        write("o_" + suffix, card(face, collection, title, motif, scene, "sky"))
        write("pic_" + suffix, picture(collection, motif, scene))
        manifest.append("o_%s %d %d %d %d 1" % (suffix, CARD_W, CARD_H, -CARD_AT[0], -CARD_AT[1]))
    manifest.append("# List pictures, beside each entry's number.")
    for collection, number, suffix, asset, title in read_catalogue():
        n = PIC_SIZE[collection]
        manifest.append("pic_%s %d %d 0 0 1" % (suffix, n, n))
    update_manifest("make_cards.py", manifest)
    print("70 title cards and list pictures written to assets/sprites/")
    for track in unknown:
        print("no picture for %s: drew the notes; add it to PICTURE_OF" % track)


if __name__ == "__main__":
    main()
