#!/usr/bin/python3
"""Writes the rooms' pictures and the controls' sizes.

    /usr/bin/python3 tools/assets/make_room_art.py

- a background for each room (drawn behind everything, taller than the room
  so no display class shows white above or below it);
- the house icon (home buttons and the start button share it), the two menu
  buttons with their flags and names, the English list's header, the list
  entries' pills and the "more apps" strip on the cover;
- the touch controls at their sizes: hand-drawn icons are rescaled in place
  (their drawing wrapped in a scale, so running this again is harmless) and
  their manifest lines set.

Needs python3-fonttools and fonts-comfortaa.
"""

import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from motifs import note, small_star  # noqa: E402
from svgkit import (ENGLISH, INDONESIAN, INK, SPRITES, Face, circle, ellipse, group,  # noqa: E402
                    lettering, linear_gradient, num, path, polygon, rect, set_manifest_line, svg,
                    update_manifest, write)

ROOM_W, ROOM_H = 480, 760
# Backgrounds reach this far above and below the room: a 20:9 phone shows up
# to about 120 units more above it and, the banner's strip always kept free
# below it, about 187 more below (to the display's bottom, behind the banner).
BG_ABOVE, BG_BELOW = 120, 200
BG_H = ROOM_H + BG_ABOVE + BG_BELOW

# A white house stands 6:1 on it; it stands 3.3:1 on the stage floor under
# the English list and over 5:1 on the sky.
HOUSE_ORANGE = "#A84300"


def y(room_y):
    """A room y inside a background picture."""
    return room_y + BG_ABOVE


def clouds(points, opacity=0.85):
    out = []
    for cx, cy, s in points:
        out.append(group([circle(0, 0, 22, "#FFFFFF", None), circle(26, 4, 17, "#FFFFFF", None),
                          circle(-24, 6, 15, "#FFFFFF", None), rect(-36, 4, 76, 18, "#FFFFFF", 9, None)],
                         "translate(%s %s) scale(%g)" % (num(cx), num(cy), s), opacity=opacity))
    return "".join(out)


def hills(top, colours):
    out = []
    for i, c in enumerate(colours):
        t = top + i * 40
        out.append(path("M0 %s Q120 %s 240 %s T480 %s V%d H0 Z" % (
            num(t + 20), num(t - 30 + 10 * i), num(t + 10), num(t - 10), BG_H), c, None))
    return "".join(out)


# The cover's sun is the figure beside the title card: the sky has none of
# its own, so that two suns never overlap.
def background_cover():
    defs = linear_gradient("sky", 0, 0, 0, BG_H, [(0, "#7CCBFF"), (55, "#DDF3FF"), (100, "#F3FBFF")])
    body = [rect(0, 0, ROOM_W, BG_H, "url(#sky)", 0, None),
            clouds([(80, y(20), 1.0), (300, y(-40), 0.8), (400, y(360), 0.7), (60, y(480), 0.6)]),
            hills(y(660), ["#B7EBA5", "#94DC82", "#7ACF6B"])]
    for sx, sy in ((40, 350), (440, 300), (120, 520), (370, 520)):
        body.append(small_star(sx, y(sy), 8, "#FFF1A8"))
    write("bg_cover", svg(ROOM_W, BG_H, "".join(body), defs))


def background_menu():
    """A little stage: a soft backdrop, a valance at the top, a wooden floor."""
    defs = linear_gradient("back", 0, 0, 0, BG_H, [(0, "#FFE9F2"), (60, "#FFF6E8"), (100, "#FFF1D6")])
    body = [rect(0, 0, ROOM_W, BG_H, "url(#back)", 0, None),
            ellipse(240, y(330), 230, 170, "#FFFFFF", None, opacity=0.6)]
    # Valance: a band with scallops along the room's top edge.
    valance = "M0 %s H480 V%s" % (num(y(-36)), num(y(8)))
    for i in range(12, 0, -1):
        x0 = i * 40
        valance += " Q%s %s %s %s" % (num(x0 - 20), num(y(34)), num(x0 - 40), num(y(8)))
    body.append(path(valance + " Z", "#F07E93", None))
    body.append(path("M0 %s H480" % num(y(-36)), "none", "#FFD23F", 4))
    # Floor.
    floor_top = y(600)
    body.append(rect(0, floor_top, ROOM_W, BG_H - floor_top, "#E7B67C", 0, None))
    body.append(rect(0, floor_top, ROOM_W, 10, "#C98A4B", 0, None))
    for i in range(1, 8):
        body.append(path("M%d %s V%d" % (i * 60, num(floor_top + 10), BG_H), "none", "#D9A066", 2))
    write("bg_menu", svg(ROOM_W, BG_H, "".join(body), defs))


# The Indonesian section's list button (placed at 217, 250, as on the track
# screens) is centred here; the sun behind it reaches no further than the
# title card that covers it on the track screens (x 100-380, y 116-392), so no
# ray shows around a card.
SUN_AT = (240, 288)
SUN_RAYS, SUN_DISC = 92, 56


def background_indonesian():
    """Sky and hills, with sun rays behind the room's list button, so that
    button is the first thing seen."""
    defs = linear_gradient("sky", 0, 0, 0, BG_H, [(0, "#9FDBFF"), (60, "#EAF8FF"), (100, "#F7FCF2")])
    body = [rect(0, 0, ROOM_W, BG_H, "url(#sky)", 0, None),
            clouds([(80, y(150), 0.6), (410, y(180), 0.55), (250, y(-50), 0.8)], 0.7),
            sun_rays(SUN_AT[0], y(SUN_AT[1])),
            hills(y(640), ["#C9F0B8", "#A9E494", "#8ED77C"])]
    write("bg_indo", svg(ROOM_W, BG_H, "".join(body), defs))


def house_icon(size):
    """The one home picture: a white house on an orange disc."""
    k = size / 64
    body = [circle(32, 33.5, 30, "#7A3000", None), circle(32, 32, 30, HOUSE_ORANGE, None),
            path("M32 14 L50 30 H45 V48 H19 V30 H14 Z", "#FFFFFF", "#FFFFFF", 2.5),
            rect(28, 36, 8, 12, HOUSE_ORANGE, 2, None), rect(41, 16, 5, 9, "#FFFFFF", 0, None)]
    return svg(size, size, group(body, "scale(%g)" % k))


MENU_FACE = {"o_indo": "#C62828", "o_english": "#1565C0"}


def flag_indonesian():
    return (path("M30 34 Q47 26 64 34 T98 34 V58 Q81 50 64 58 T30 58 Z", INDONESIAN) +
            path("M30 58 Q47 50 64 58 T98 58 V82 Q81 74 64 82 T30 82 Z", "#FFFFFF") +
            path("M30 34 V100", "none", "#8D6E63", 4.5))


def flag_english():
    """A red cross on white, edged with the blue of the English buttons."""
    return (rect(26, 32, 68, 46, "#FFFFFF", 4, INK, 2.5) +
            rect(54, 32, 12, 46, INDONESIAN, 0, None) + rect(26, 49, 68, 12, INDONESIAN, 0, None) +
            rect(26, 32, 68, 46, "none", 4, INK, 2.5) + path("M26 32 V100", "none", "#8D6E63", 4.5))


MENU_BUTTON_WIDTH = 168


def menu_label_size(face, labels):
    """One size for the menu's labels, the largest at which the longest fits
    its button: side by side, two sizes read as a mistake."""
    return min(22, min((MENU_BUTTON_WIDTH - 12) / face.width(label, 1) for label in labels))


def menu_button(face, name, edge, flag, label, size):
    """A disc in the collection's deep colour holding its flag on a white
    plate: the plate stands out of the disc, the disc out of the stage."""
    w, h = MENU_BUTTON_WIDTH, 200
    disc = [circle(84, 90, 76, "#000000", None, opacity=0.15),
            circle(84, 86, 76, edge, None),
            rect(40, 38, 92, 96, "#FFFFFF", 16, None),
            group([flag], "translate(18 18) scale(1.1)")]
    text = lettering(face, label, w / 2, 192, size, INK, "#FFFFFF", 7)
    write(name, svg(w, h, "".join(disc) + text))
    return w, h


def english_header(face):
    """The English list's header: its name between two notes, nothing to press."""
    w, h = 300, 40
    body = [note(46, 30, 0.55, ENGLISH), note(256, 30, 0.55, "#FF8FB1"),
            lettering(face, "English songs", w / 2, 29, 24, ENGLISH, "#FFFFFF", 6)]
    write("object77", svg(w, h, "".join(body)))
    return w, h


def sun_rays(cx, cy):
    rays = []
    for i in range(16):
        a0, a1 = math.radians(i * 22.5 - 5), math.radians(i * 22.5 + 5)
        rays.append(polygon([(cx, cy), (cx + SUN_RAYS * math.cos(a0), cy + SUN_RAYS * math.sin(a0)),
                             (cx + SUN_RAYS * math.cos(a1), cy + SUN_RAYS * math.sin(a1))],
                            "#FFE27A", None))
    return group(rays, opacity=0.75) + circle(cx, cy, SUN_DISC, "#FFF3B8", None, opacity=0.9)


def entry_pill(name, w, h, edge):
    body = [rect(1, 1, w - 2, h - 2, "#FFFFFF", (h - 2) / 2, edge, 1.8, stroke_opacity=0.8),
            rect(1, 1, h + 2, h - 2, edge, (h - 2) / 2, None, opacity=0.12)]
    write(name, svg(w, h, "".join(body)))


def more_apps_strip(face):
    w, h = 464, 150
    body = [rect(2, 2, w - 4, h - 4, "#FFFFFF", 22, "#B39DDB", 3, opacity=0.85),
            lettering(face, "More apps", w / 2, 34, 22, "#7E57C2", "#FFFFFF", 5)]
    write("more_apps", svg(w, h, "".join(body)))
    return w, h


SCALE_MARK = re.compile(r'<g id="base-(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)" transform="scale\([^)]*\)">')


def rescale(name, w, h):
    """Sets a hand-drawn SVG's size, wrapping its drawing in a scale."""
    file = os.path.join(SPRITES, name + ".svg")
    text = open(file).read()
    root = re.search(r"<svg[^>]*>", text).group(0)
    mark = SCALE_MARK.search(text)
    if mark:
        bw, bh = float(mark.group(1)), float(mark.group(2))
        inner = text[mark.end():text.rindex("</g>")]
    else:
        bw = float(re.search(r' width="([^"]+)"', root).group(1))
        bh = float(re.search(r' height="([^"]+)"', root).group(1))
        inner = text[text.index(root) + len(root):text.rindex("</svg>")]
    new_root = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
        num(w), num(h), num(w), num(h))
    wrapped = '<g id="base-%sx%s" transform="scale(%.4f %.4f)">%s</g>' % (
        num(bw), num(bh), w / bw, h / bh, inner)
    open(file, "w").write(new_root + wrapped + "</svg>\n")


# Faces and glyphs of the touch controls: flat faces dark enough that a white
# glyph stands at least 3:1 against them and they at least 3:1 against the
# light rooms behind them (tools/assets/contrast.py and the contrast test
# measure both).
PLAY_FACE = "#D84315"      # play/pause, and the loop toggle when on
LOOP_OFF_FACE = "#5B6770"  # slate: clearly "off" beside the orange
STEP_FACE = "#1E6FCB"      # previous and next
# The list buttons are quieter: muted tints of their collection's colour.
LIST_FACE = {"object7": "#9A4F5A", "object7e": "#4F6A9A"}
GLYPH = "#FFFFFF"

# The track screen's controls, in units. Play/pause is the largest (centred
# on x 435, it fits the room up to 90), previous and next next to it, the
# loop toggle at least 64, the list button no larger than 80 and quieter.
PLAY_SIZE, LOOP_SIZE, STEP_SIZE, LIST_SIZE = 90, 68, 72, 72
# The row under the player: previous, list and next hang 2 units below their
# points (clear of the seek bar's press strip just above), and the track
# screen places them at x 120, 217 and 310; these left edges centre the row
# under the title card (x 240) with 24 units between the buttons.
BACK_LEFT, LIST_LEFT, NEXT_LEFT = 108, 204, 300
ROW_POINTS = {"spr_back": 120, "object7": 217, "object7e": 217, "spr_next": 310}


def disc_button(size, face, glyph):
    """A flat disc with its glyph drawn in a 40-unit box, scaled to the size."""
    k = size / 40
    return svg(size, size, group([circle(20, 20, 19.5, face, None), glyph], "scale(%g)" % k))


def square_button(size, face, glyph):
    k = size / 44
    return svg(size, size, group([rect(1, 1, 42, 42, face, 12, None), glyph], "scale(%g)" % k))


def play_glyph():
    return path("M16 12 L29 20 L16 28 Z", GLYPH, GLYPH, 3)


def pause_glyph():
    return rect(12.5, 11, 5.5, 18, GLYPH, 2, None) + rect(22, 11, 5.5, 18, GLYPH, 2, None)


def loop_glyph():
    arrow = {"fill": "none", "stroke": GLYPH, "width": 3.2}
    return (path("M11 24 V19 A5 5 0 0 1 16 14 H25", **arrow) +
            path("M24 9.5 L30 14 L24 18.5 Z", GLYPH, GLYPH, 1.5) +
            path("M29 16 V21 A5 5 0 0 1 24 26 H15", **arrow) +
            path("M16 21.5 L10 26 L16 30.5 Z", GLYPH, GLYPH, 1.5))


def step_glyph(forward):
    """A bar and a triangle pointing at it: |< for previous, >| for next."""
    if forward:
        return rect(28.5, 13, 4.5, 18, GLYPH, 1.8, None) + path("M12 13 L26 22 L12 31 Z", GLYPH, GLYPH, 2.5)
    return rect(11, 13, 4.5, 18, GLYPH, 1.8, None) + path("M32 13 L18 22 L32 31 Z", GLYPH, GLYPH, 2.5)


def list_glyph():
    dots = "".join(circle(13, cy, 2.6, GLYPH, None) for cy in (15, 22.5, 30))
    return dots + path("M19 15 H33 M19 22.5 H33 M19 30 H28", "none", GLYPH, 3)


def track_controls():
    """The player's toggles, previous, next and the list buttons, with their
    manifest lines (size and origin)."""
    write("spr_play_0", disc_button(PLAY_SIZE, PLAY_FACE, play_glyph()))
    write("spr_play_1", disc_button(PLAY_SIZE, PLAY_FACE, pause_glyph()))
    write("spr_loop_0", disc_button(LOOP_SIZE, LOOP_OFF_FACE, loop_glyph()))
    write("spr_loop_1", disc_button(LOOP_SIZE, PLAY_FACE, loop_glyph()))
    write("spr_back", square_button(STEP_SIZE, STEP_FACE, step_glyph(False)))
    write("spr_next", square_button(STEP_SIZE, STEP_FACE, step_glyph(True)))
    for name, face in LIST_FACE.items():
        write(name, square_button(LIST_SIZE, face, list_glyph()))
    set_manifest_line("spr_play", PLAY_SIZE, PLAY_SIZE, PLAY_SIZE / 2, PLAY_SIZE / 2, 2)
    set_manifest_line("spr_loop", LOOP_SIZE, LOOP_SIZE, LOOP_SIZE / 2, LOOP_SIZE / 2, 2)
    set_manifest_line("spr_back", STEP_SIZE, STEP_SIZE, ROW_POINTS["spr_back"] - BACK_LEFT, -2)
    set_manifest_line("spr_next", STEP_SIZE, STEP_SIZE, ROW_POINTS["spr_next"] - NEXT_LEFT, -2)
    for name in LIST_FACE:
        set_manifest_line(name, LIST_SIZE, LIST_SIZE, ROW_POINTS[name] - LIST_LEFT, -2)


# The figures, hand-drawn and rescaled here: NAME W H XORIGIN YORIGIN. Their
# points are fixed (the cat at x -60, the egg at 48, the star at 407; the
# bunting at 40, 0); the origins draw them whole inside the room, clear of
# the loop and play toggles, the seek bar's times and the title card, in
# both display classes.
FIGURES = [
    # The rainbow and bunting: between the stage curtain (down to y 34) and
    # the title card (from y 116), and clear of the top-right corner (x 432 on).
    ("obint", 272, 75, -64, -37),
    # The cat: whole from x 2, ending 16 units above the loop toggle.
    ("ucing", 96, 80, -62, 0),
    # The egg beside the cat's right paw, above the elapsed time.
    ("oendog", 30, 36, -52, 55),
    # The star above the play toggle.
    ("bintang", 50, 50, 25, 40),
]

# The other hand-drawn controls: NAME W H XORIGIN YORIGIN FRAMES.
CONTROLS = [
    ("object7awal", 72, 72, 0, 0, 1),
    ("o_share", 64, 64, 0, 0, 1),
    ("exit_game", 56, 56, 0, 0, 1),
    ("exit_promo", 44, 44, 0, 0, 1),  # above the English lists' first rows (y 46)
    ("exit_iklan", 56, 56, 0, 0, 1),
]


def main():
    face = Face()
    background_cover()
    background_menu()
    background_indonesian()
    write("o_main", house_icon(96))
    write("spr_home", house_icon(72))
    label_size = menu_label_size(face, ["Lagu Indonesia", "English songs"])
    menu_button(face, "o_indo", MENU_FACE["o_indo"], flag_indonesian(), "Lagu Indonesia", label_size)
    menu_button(face, "o_english", MENU_FACE["o_english"], flag_english(), "English songs", label_size)
    english_header(face)
    entry_pill("spr_entry_id", 224, 23, INDONESIAN)
    entry_pill("spr_entry_en", 232, 29, ENGLISH)
    more_apps_strip(face)
    track_controls()
    for name, w, h, ox, oy in FIGURES:
        rescale(name, w, h)
        set_manifest_line(name, w, h, ox, oy)
    for name, w, h, ox, oy, frames in CONTROLS:
        files = [name] if frames == 1 else ["%s_%d" % (name, i) for i in range(frames)]
        for f in files:
            rescale(f, w, h)
        set_manifest_line(name, w, h, ox, oy, frames)
    # Sizes and origins of the pictures drawn here.
    set_manifest_line("o_main", 96, 96, 0, 0)
    # One home sprite for both lists' home buttons (at 432, 0 and 427, 2):
    # drawn at the bottom middle, under the entries and above the English
    # list's sign (from y 666); 72 units, as previous and next.
    set_manifest_line("spr_home", 72, 72, 228, -590)
    set_manifest_line("o_indo", 168, 200, 0, 0)
    set_manifest_line("o_english", 168, 200, 0, 0)
    # At the room origin: a sign on the stage floor, below the entries and the
    # home button (y 666-706) and above the no-sound notice (from y 716); on
    # English track screens it stays there, under the controls and clear of
    # the figures' bunting.
    set_manifest_line("object77", 300, 40, -90, -666)
    update_manifest("make_room_art.py", [
        "# Room backgrounds, from above the room's top to below its bottom.",
        "bg_cover %d %d 0 %d 1" % (ROOM_W, BG_H, BG_ABOVE),
        "bg_menu %d %d 0 %d 1" % (ROOM_W, BG_H, BG_ABOVE),
        "bg_indo %d %d 0 %d 1" % (ROOM_W, BG_H, BG_ABOVE),
        "more_apps 464 150 0 0 1",
        "# List entries' pills: Indonesian rows are 25 apart at the closest, English 31.",
        "spr_entry_id 224 23 0 0 1",
        "spr_entry_en 232 29 0 0 1",
    ])
    print("room pictures and control sizes written to assets/sprites/")


if __name__ == "__main__":
    main()
