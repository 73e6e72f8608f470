#!/usr/bin/python3
"""Writes the songs' title cards and list pictures from assets/catalogue.txt.

    /usr/bin/python3 tools/assets/make_cards.py

For each track: its starter's sprite (o_1 ... o_40, o_1e ... o_30e), a card
with the song's picture and its title in large rounded type, shown in the
middle of the track screen; and its list picture (pic_1 ... pic_30e), the same
subject small, beside the title in the list. The subject comes from MOTIF_OF
by title; a title not in it gets the notes motif, so a new song has a card at
once. The sprite manifest's block for these sprites is rewritten.

Needs python3-fonttools and fonts-comfortaa.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalogue import read_rows  # noqa: E402
from motifs import MOTIFS  # noqa: E402
from svgkit import (ENGLISH, INDONESIAN, INK, ROOT, Face, circle, group, linear_gradient,  # noqa: E402
                    num, path, rect, svg, update_manifest, write)

# Title -> (motif, scene). Scenes: day, night, sea, field, warm.
MOTIF_OF = {
    # Indonesian
    "Ampar-Ampar Pisang": ("banana", "field"),
    "Tudung Periuk": ("pot", "field"),
    "Lenggang Kangkung": ("sprout", "sea"),
    "Cublak-Cublak Suweng": ("ring", "warm"),
    "Gundul-Gundul Pacul": ("bowl", "field"),
    "Nona Manis Siapa yang Punya": ("nona", "warm"),
    "Rasa Sayange": ("heart", "warm"),
    "Soleram": ("flower", "day"),
    "Yamko Rambe Yamko": ("drum", "warm"),
    "Burung Kakaktua": ("cockatoo", "day"),
    "Potong Bebek Angsa": ("duck", "sea"),
    "Anak Kambing Saya": ("goat", "field"),
    "Naik-Naik ke Puncak Gunung": ("mountain", "day"),
    "Madekdek Magambiri": ("fruit", "field"),
    "Suwe Ora Jamu": ("cup", "warm"),
    "Rambadia": ("notes", "field"),
    "Kicir-Kicir": ("pinwheel", "day"),
    "Jali-Jali": ("sun", "day"),
    "Ayo Mama": ("boat", "sea"),
    "Apuse": ("drum", "field"),
    "Si Patokaan": ("fish", "sea"),
    "Topi Saya Bundar": ("hat", "day"),
    "Dago Inang Sarge": ("house", "warm"),
    "Nina Bobo": ("moon", "night"),
    "Lir-Ilir": ("sprout", "field"),
    "Pok Ame-Ame": ("butterfly", "field"),
    "Injit-Injit Semut": ("ant", "field"),
    "Sarinande": ("purple_flower", "day"),
    "Tokecang": ("sprout", "warm"),
    "Dek Sangke": ("jackfruit", "field"),
    "Cing Cangkeling": ("green_bird", "field"),
    "Gelang Sipaku Gelang": ("ring", "day"),
    "Bungong Jeumpa": ("white_flower", "field"),
    "Butet": ("pink_heart", "night"),
    "Sing Sing So": ("notes", "warm"),
    "Goro-Gorone": ("lenso_dancer", "warm"),
    "Lancang Kuning": ("yellow_boat", "sea"),
    "Jaranan": ("horse", "field"),
    "Kelap Kelip": ("lit_ship", "night"),
    "Padang Bulan": ("moon", "night"),
    "Sluku-Sluku Bathok": ("coconut", "warm"),
    "Te Kate Dipanah": ("bird", "day"),
    "Dondong Opo Salak": ("fruit", "field"),
    "Kole-Kole": ("boat", "sea"),
    "Hela Rotan": ("palm", "sea"),
    "Janger": ("flower", "warm"),
    "Meong-Meong": ("cat", "warm"),
    "Bolelebo": ("sun", "field"),
    "Cik Cik Periuk": ("pot", "warm"),
    "Tanduk Majeng": ("blue_fish", "sea"),
    # Tunes of our own and the songs that replaced unverified or protected ones
    "Goyang Ekor Ikan Mas": ("fish", "sea"),
    "Rintik Hujan di Jendela": ("rain", "day"),
    "Bulan Sabit Tidurlah": ("moon", "night"),
    "Embun Pagi di Daun": ("sprout", "field"),
    "Kuda Kecil Berlari": ("brown_horse", "field"),
    "Semut Berbaris Pulang": ("ant", "field"),
    "Ayun Ayun Bintang": ("star", "night"),
    "Angin Sore di Pantai": ("palm", "sea"),
    "Tepuk Tangan Si Kecil": ("drum", "warm"),
    "Kereta Pisang Berangkat": ("banana", "field"),
    "Bebek Kecil Berenang": ("duck", "sea"),
    "Sayang Kene": ("pink_heart", "warm"),
    "Tari Gendang Kelapa": ("coconut", "warm"),
    "Kucing Kecil Main Bola": ("cat", "day"),
    "Ona Miate": ("white_flower", "day"),
    "Yamu Ame Tonge": ("butterfly", "field"),
    "Perahu Nelayan Pulang": ("blue_boat", "sea"),
    # English
    "Twinkle Twinkle Little Star": ("star", "night"),
    "Mary Had a Little Lamb": ("lamb", "field"),
    "Old MacDonald Had a Farm": ("cow", "field"),
    "London Bridge": ("bridge", "day"),
    "Row Row Row Your Boat": ("boat", "sea"),
    "Baa Baa Black Sheep": ("sheep", "field"),
    "Pop Goes the Weasel": ("weasel", "field"),
    "Yankee Doodle": ("horse", "day"),
    "Oh Susanna": ("banjo", "warm"),
    "Camptown Races": ("brown_horse", "field"),
    "Humpty Dumpty": ("egg_on_wall", "day"),
    "Hickory Dickory Dock": ("clock", "warm"),
    "Happy Birthday to You": ("cake", "warm"),
    "Elsie Marley": ("pig", "field"),
    "Bobby Shafto": ("blue_boat", "sea"),
    "Hey Diddle Diddle": ("cow_over_moon", "night"),
    "Jingle Bells": ("bells", "night"),
    "Hot Cross Buns": ("bun", "warm"),
    "Are You Sleeping": ("bell", "day"),
    "This Old Man": ("old_man", "warm"),
    "Mulberry Bush": ("bush", "field"),
    "Three Blind Mice": ("mice", "warm"),
    "Muffin Man": ("muffin_man", "warm"),
    "Hush Little Baby": ("cradle", "night"),
    "Bear Went Over the Mountain": ("bear_on_mountain", "field"),
    "Skip to My Lou": ("skipping_pair", "day"),
    "The Farmer in the Dell": ("farmer", "field"),
    "When the Saints Go Marching": ("trumpet", "warm"),
    "Michael Row the Boat Ashore": ("yellow_boat", "sea"),
    "Bingo": ("dog", "field"),
    "Coming Round the Mountain": ("mountain", "warm"),
    "Here We Go Looby Loo": ("star", "night"),
    "My Bonnie": ("boat", "sea"),
    "A U Hinny Burd": ("bird", "day"),
    "The Bear Went Over the Hill": ("bear", "field"),
    "Brahms' Lullaby": ("moon", "night"),
    "Ode to Joy": ("notes", "day"),
    "Itsy Bitsy Spider": ("spider", "day"),
    "Clementine": ("duck", "sea"),
    "Home on the Range": ("house", "field"),
    "Rain Rain Go Away": ("rain", "day"),
    "Lightly Row": ("boat", "sea"),
    "Alle meine Entchen": ("duck", "sea"),
    "Kuckuck Kuckuck": ("green_bird", "field"),
    "Keel Row": ("yellow_boat", "sea"),
    "O du lieber Augustin": ("notes", "warm"),
    "Did You Ever See a Lassie": ("lassie", "field"),
    "Summ Summ Summ": ("flower", "field"),
    "Hopp Hopp Hopp": ("horse", "field"),
    "Sleep Baby Sleep": ("sheep", "night"),
}
FALLBACK = ("notes", "day")


def title_key(title):
    """A title as MOTIF_OF matches it: case, punctuation and a leading "The" aside,
    so "Row, Row, Row Your Boat" and "The Itsy Bitsy Spider" find their pictures."""
    words = "".join(c if c.isalnum() or c == " " else " " for c in title.lower()).split()
    if words[:1] == ["the"]:
        words = words[1:]
    return " ".join(words)


MOTIF_BY_KEY = {title_key(t): m for t, m in MOTIF_OF.items()}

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
    """(collection, number, asset suffix, title) a track."""
    tracks = []
    for index, _, title in read_rows():
        if index < 40:
            tracks.append(("indonesian", index + 1, "%d" % (index + 1), title))
        else:
            tracks.append(("english", index - 39, "%de" % (index - 39), title))
    return tracks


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
    face = Face()
    manifest = ["# Title cards: the track screen's middle, placed by the origin (starter at 0, 0)."]
    unknown = []
    for collection, number, suffix, title in read_catalogue():
        key = title_key(title)
        motif, scene = MOTIF_BY_KEY.get(key, FALLBACK)
        if key not in MOTIF_BY_KEY:
            unknown.append(title)
        write("o_" + suffix, card(face, collection, title, motif, scene, "sky"))
        write("pic_" + suffix, picture(collection, motif, scene))
        manifest.append("o_%s %d %d %d %d 1" % (suffix, CARD_W, CARD_H, -CARD_AT[0], -CARD_AT[1]))
    manifest.append("# List pictures, beside each entry's number.")
    for collection, number, suffix, title in read_catalogue():
        n = PIC_SIZE[collection]
        manifest.append("pic_%s %d %d 0 0 1" % (suffix, n, n))
    update_manifest("make_cards.py", manifest)
    print("70 title cards and list pictures written to assets/sprites/")
    for title in unknown:
        print("no motif for '%s': drew the notes; add it to MOTIF_OF" % title)


if __name__ == "__main__":
    main()
