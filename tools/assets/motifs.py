"""The song pictures: each motif draws one subject in a 100 x 100 box, in the
same flat, round, ink-outlined style. Cards and list pictures scale them.

A motif is a function returning SVG markup; MOTIFS maps its name to it. Each
also names the scene it sits in on a title card (SCENES in make_cards.py).
"""

import math

from svgkit import INK, circle, ellipse, group, line, path, polygon, rect, star_points

WHITE = "#FFFFFF"
YELLOW = "#FFD23F"
ORANGE = "#FF9F1C"
RED = "#F25C54"
PINK = "#FF8FB1"
GREEN = "#5CC86F"
DARK_GREEN = "#3E9F52"
BLUE = "#4FB3F6"
PURPLE = "#A98BE0"
BROWN = "#B0713A"
LIGHT_BROWN = "#D9A066"
GREY = "#9AA5B1"
CREAM = "#FFF4DC"


def eyes(x1, x2, y, r=3.2):
    return circle(x1, y, r, INK, None) + circle(x2, y, r, INK, None)


def smile(cx, cy, w=8, depth=4, width=2.5):
    return path("M%g %g Q%g %g %g %g" % (cx - w, cy, cx, cy + depth, cx + w, cy), "none", INK, width)


def cheeks(x1, x2, y):
    return circle(x1, y, 3.5, "#FFB3C1", None) + circle(x2, y, 3.5, "#FFB3C1", None)


def face(cx, cy, spread=9):
    return eyes(cx - spread, cx + spread, cy) + smile(cx, cy + 7) + cheeks(cx - spread - 5, cx + spread + 5, cy + 6)


def star():
    return polygon(star_points(50, 53, 42, 19), YELLOW, width=3) + face(50, 52, 8)


def small_star(cx, cy, r, fill=YELLOW):
    return polygon(star_points(cx, cy, r, r * 0.45), fill, INK, 1.5)


def banana():
    one = "M30 30 Q26 62 50 82 Q60 88 66 84 Q44 70 42 32 Z"
    return (path("M38 22 L44 14 L50 18 L44 26 Z", BROWN) +
            group([path(one, "#FFE14D")], "rotate(-18 40 30)") +
            path(one, "#FFE14D") +
            group([path(one, "#F7D23A")], "rotate(20 40 30)") +
            path("M40 24 Q44 30 46 34", "none", BROWN, 3))


def ring():
    return (circle(50, 58, 28, "none", "#E0A100", 11) + circle(50, 58, 28, "none", "#FFD23F", 6) +
            polygon([(50, 14), (64, 28), (50, 44), (36, 28)], "#7FD6FF", INK, 2.5) +
            path("M42 27 L50 20", "none", WHITE, 2.5))


def bowl():
    return (ellipse(50, 44, 32, 18, WHITE) +
            "".join(ellipse(36 + 9 * i, 38 + (i % 2) * 5, 3, 2, "#F0EAD6", None) for i in range(4)) +
            path("M14 48 H86 Q84 82 50 84 Q16 82 14 48 Z", "#D9822B") +
            path("M24 62 Q50 70 76 62", "none", "#F5C16C", 4) +
            rect(36, 82, 28, 6, "#B5651D", 3))


def heart(fill=RED):
    d = "M50 84 C20 64 12 46 18 32 C25 18 44 18 50 34 C56 18 75 18 82 32 C88 46 80 64 50 84 Z"
    return path(d, fill, INK, 3) + path("M28 34 Q30 27 37 26", "none", WHITE, 4)


def flower(petal=PINK, centre=YELLOW):
    parts = [path("M50 60 Q48 78 52 94", "none", DARK_GREEN, 4),
             path("M51 80 Q64 70 74 74 Q64 86 51 82 Z", GREEN)]
    for i in range(6):
        a = math.radians(i * 60)
        parts.append(circle(50 + 19 * math.cos(a), 40 + 19 * math.sin(a), 13, petal))
    parts.append(circle(50, 40, 11, centre))
    parts.append(eyes(46, 54, 38, 1.8) + smile(50, 43, 3.5, 2, 1.8))
    return "".join(parts)


def drum():
    return (path("M20 36 V70 Q50 86 80 70 V36", RED) +
            path("M22 44 L32 66 L42 46 L52 68 L62 46 L72 66 L78 48", "none", YELLOW, 3) +
            ellipse(50, 36, 30, 11, CREAM) +
            line([(30, 12), (46, 32)], BROWN, 4) + circle(30, 12, 4, LIGHT_BROWN) +
            line([(74, 10), (58, 31)], BROWN, 4) + circle(74, 10, 4, LIGHT_BROWN))


def cockatoo():
    return (path("M40 26 L30 6 L44 18 L46 2 L52 18 L62 6 L58 24 Z", YELLOW) +
            ellipse(52, 66, 22, 26, WHITE) + circle(50, 36, 17, WHITE) +
            path("M56 60 Q74 66 70 90 Q60 80 52 74 Z", "#EEF2F6") +
            path("M36 36 Q26 38 28 48 Q34 44 38 46 Z", GREY) +
            circle(50, 33, 3.4, INK, None) + circle(57, 38, 3, "#FFB3C1", None) +
            line([(46, 90), (44, 96)], GREY, 3) + line([(56, 90), (58, 96)], GREY, 3))


def duck(body=YELLOW):
    return (path("M14 86 Q30 80 46 86 T80 86", "none", BLUE, 4) +
            path("M22 62 Q24 84 52 84 Q80 84 82 62 Q70 66 60 58 Q44 60 22 62 Z", body) +
            circle(64, 40, 16, body) +
            path("M78 42 Q92 42 92 48 Q84 52 76 50 Z", ORANGE) +
            path("M34 66 Q44 60 54 68 Q44 76 34 66 Z", "#FFE98A") +
            circle(67, 37, 3, INK, None) + circle(70, 45, 3, "#FFB3C1", None))


def mountain():
    return (polygon([(6, 86), (40, 24), (74, 86)], "#8E7CC3") +
            polygon([(40, 86), (66, 40), (94, 86)], "#6FA8DC") +
            path("M31 40 L40 24 L49 40 L44 37 L40 42 L35 37 Z", WHITE, INK, 2) +
            path("M60 51 L66 40 L72 51 L68 49 L66 52 L63 49 Z", WHITE, INK, 2) +
            circle(80, 18, 9, YELLOW) +
            path("M40 86 L48 74 L54 80 L60 70", "none", "#4F8F3A", 3))


def cup():
    return (path("M28 34 L34 86 H66 L72 34 Z", "#E9F6FF") +
            path("M31 46 L35 84 H65 L69 46 Z", "#C77B30", None) +
            path("M28 34 L34 86 H66 L72 34 Z", "none", INK, 3) +
            path("M52 34 Q56 14 74 12 Q72 28 52 34 Z", GREEN) +
            path("M48 34 Q40 18 26 18 Q30 32 48 34 Z", DARK_GREEN) +
            path("M40 58 Q44 54 48 58", "none", "#F5C16C", 3))


def pinwheel():
    colours = [RED, YELLOW, BLUE, GREEN]
    parts = [line([(50, 48), (50, 96)], BROWN, 4)]
    for i, c in enumerate(colours):
        parts.append(group([path("M50 44 L50 10 Q70 14 72 34 Z", c)], "rotate(%d 50 44)" % (90 * i)))
    parts.append(circle(50, 44, 5, WHITE))
    return "".join(parts)


def sun():
    parts = []
    for i in range(12):
        a = math.radians(i * 30)
        parts.append(polygon([(50 + 30 * math.cos(a - 0.18), 50 + 30 * math.sin(a - 0.18)),
                              (50 + 44 * math.cos(a), 50 + 44 * math.sin(a)),
                              (50 + 30 * math.cos(a + 0.18), 50 + 30 * math.sin(a + 0.18))], ORANGE, INK, 2))
    parts.append(circle(50, 50, 28, YELLOW, INK, 3))
    parts.append(face(50, 48, 9))
    return "".join(parts)


def boat(hull=RED, sail=WHITE):
    return (line([(50, 14), (50, 66)], BROWN, 3.5) +
            path("M53 16 Q76 40 78 62 H53 Z", sail) +
            path("M47 24 Q30 44 26 62 H47 Z", "#FFE98A") +
            path("M14 66 H86 Q80 84 68 86 H32 Q20 84 14 66 Z", hull) +
            circle(36, 75, 3.5, WHITE, INK, 2) + circle(50, 75, 3.5, WHITE, INK, 2) + circle(64, 75, 3.5, WHITE, INK, 2) +
            path("M6 92 Q17 86 28 92 T50 92 T72 92 T94 92", "none", BLUE, 4))


def fish(body=ORANGE):
    return (path("M70 50 L92 32 Q88 50 92 68 Z", body) +
            ellipse(46, 50, 30, 22, body, INK, 3) +
            path("M40 30 Q50 18 62 30", "#FFE98A") +
            path("M56 48 Q50 58 56 64", "none", INK, 2.5) +
            circle(30, 45, 4.5, WHITE, INK, 2) + circle(31, 45, 2.2, INK, None) +
            smile(24, 56, 4, 2) +
            circle(18, 22, 4, "#D6F0FF", INK, 1.5) + circle(26, 12, 3, "#D6F0FF", INK, 1.5))


def hat():
    return (ellipse(50, 70, 44, 14, RED) +
            path("M24 68 Q24 26 50 26 Q76 26 76 68 Q50 76 24 68 Z", RED) +
            path("M25 58 Q50 66 75 58 L76 66 Q50 74 24 66 Z", YELLOW) +
            circle(66, 40, 6, WHITE, INK, 2) + path("M36 40 Q40 32 48 31", "none", "#FF9A93", 4))


def moon():
    return (path("M60 12 A38 38 0 1 0 88 70 A30 30 0 1 1 60 12 Z", "#FFE066", INK, 3) +
            path("M34 54 Q38 58 42 54", "none", INK, 2.5) + cheeks(32, 46, 62) +
            small_star(78, 24, 7) + small_star(88, 44, 5) + small_star(66, 38, 4))


def sprout():
    return (path("M14 84 Q50 62 86 84 Z", "#A8743F") +
            path("M50 78 Q50 56 50 42", "none", DARK_GREEN, 4) +
            path("M50 48 Q30 50 22 30 Q44 24 50 48 Z", GREEN) +
            path("M50 42 Q62 16 84 20 Q80 44 50 42 Z", GREEN) +
            path("M30 34 Q40 38 46 46", "none", DARK_GREEN, 2))


def butterfly():
    return (ellipse(32, 38, 20, 18, PINK) + ellipse(68, 38, 20, 18, PINK) +
            ellipse(34, 66, 15, 14, PURPLE) + ellipse(66, 66, 15, 14, PURPLE) +
            circle(30, 38, 6, YELLOW, None) + circle(70, 38, 6, YELLOW, None) +
            ellipse(50, 52, 6, 26, "#5B4B8A") +
            path("M48 28 Q42 12 34 10", "none", INK, 2.5) + path("M52 28 Q58 12 66 10", "none", INK, 2.5) +
            circle(50, 30, 7, "#5B4B8A") + eyes(47, 53, 29, 1.5))


def ant():
    body = "#D35445"
    legs = "".join(line([(x, 58), (x + dx, 78)], INK, 3) for x, dx in ((40, -12), (50, 0), (60, 12)))
    legs += "".join(line([(x, 56), (x + dx, 38)], INK, 3) for x, dx in ((42, -10), (58, 10)))
    return (legs + ellipse(74, 58, 16, 13, body) + circle(50, 58, 10, body) + circle(26, 52, 14, body) +
            path("M22 40 Q18 24 10 22", "none", INK, 2.5) + path("M30 40 Q32 24 40 20", "none", INK, 2.5) +
            circle(21, 50, 3, INK, None) + circle(31, 50, 3, INK, None) + smile(26, 57, 5, 3))


def bird(body=BLUE):
    return (ellipse(50, 56, 30, 26, body) + circle(50, 36, 18, body) +
            path("M52 56 Q74 50 80 66 Q66 74 52 66 Z", "#2E8FD6") +
            polygon([(62, 38), (76, 42), (62, 46)], ORANGE) +
            circle(54, 32, 3, INK, None) + circle(58, 42, 3, "#FFB3C1", None) +
            line([(42, 82), (40, 94)], ORANGE, 3) + line([(58, 82), (60, 94)], ORANGE, 3))


def horse(coat=LIGHT_BROWN):
    return (path("M18 90 V70", "none", INK, 5) + path("M34 90 V72", "none", INK, 5) +
            path("M62 90 V70", "none", INK, 5) + path("M76 90 V70", "none", INK, 5) +
            ellipse(48, 62, 34, 16, coat) +
            path("M14 56 Q2 62 6 78", "none", "#7A4A22", 5) +
            path("M64 60 L70 30 Q72 18 84 18 Q96 20 96 34 Q92 40 84 40 L76 64 Z", coat) +
            path("M70 30 Q66 22 74 14 Q76 24 82 20 Q76 28 78 34 Z", "#7A4A22") +
            polygon([(78, 18), (80, 8), (86, 16)], coat) +
            circle(84, 28, 2.8, INK, None) + circle(92, 36, 2, INK, None))


def coconut():
    return (path("M12 54 Q14 88 50 88 Q86 88 88 54 Z", "#8B5A2B") +
            path("M18 54 Q20 82 50 82 Q80 82 82 54 Z", WHITE, None) +
            ellipse(50, 54, 38, 8, "#F5F1E6") +
            path("M20 70 L28 74 M72 74 L80 70", "none", "#6B4420", 2) +
            path("M30 40 Q40 20 60 24 Q50 30 44 44", "none", GREEN, 4) +
            path("M56 44 Q66 26 84 30", "none", DARK_GREEN, 4))


def fruit():
    return (path("M32 30 Q14 50 20 72 Q28 90 44 86 Q60 80 56 56 Q52 40 32 30 Z", "#8C4B2F") +
            path("M28 50 L34 56 M36 44 L42 50 M26 64 L32 70 M40 60 L46 66 M36 76 L42 80", "none", "#5E2F1B", 2) +
            ellipse(68, 60, 18, 24, "#9CCB5A") + path("M62 48 Q66 44 72 46", "none", WHITE, 3) +
            path("M34 30 Q36 16 46 12", "none", DARK_GREEN, 3) + path("M68 36 Q70 24 80 18 Q82 30 68 36 Z", GREEN))


def palm():
    leaves = "".join(group([path("M50 30 Q70 16 92 30 Q72 26 50 34 Z", GREEN)], "rotate(%d 50 32)" % a)
                     for a in (0, 60, 150, 210, 250))
    return (path("M10 92 Q50 76 90 92 Z", "#F3D9A4") +
            path("M46 90 Q40 60 48 32 L54 32 Q48 60 54 90 Z", "#A0673A") +
            leaves + circle(46, 38, 5, "#8B5A2B") + circle(55, 38, 5, "#8B5A2B"))


def animal_face(fur, ears, muzzle=None, inner="#FFB3C1", cx=50, cy=54, r=30):
    parts = []
    if ears == "pointed":
        parts.append(polygon([(cx - 26, cy - 12), (cx - 24, cy - 40), (cx - 6, cy - 26)], fur, INK, 3))
        parts.append(polygon([(cx + 26, cy - 12), (cx + 24, cy - 40), (cx + 6, cy - 26)], fur, INK, 3))
        parts.append(polygon([(cx - 21, cy - 18), (cx - 20, cy - 32), (cx - 11, cy - 25)], inner, None))
        parts.append(polygon([(cx + 21, cy - 18), (cx + 20, cy - 32), (cx + 11, cy - 25)], inner, None))
    elif ears == "round":
        for s in (-1, 1):
            parts.append(circle(cx + s * 22, cy - 24, 11, fur, INK, 3))
            parts.append(circle(cx + s * 22, cy - 24, 5.5, inner, None))
    elif ears == "big":
        for s in (-1, 1):
            parts.append(circle(cx + s * 24, cy - 22, 16, fur, INK, 3))
            parts.append(circle(cx + s * 24, cy - 22, 9, inner, None))
    parts.append(circle(cx, cy, r, fur, INK, 3))
    if ears == "floppy":
        for s in (-1, 1):
            parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
                cx + s * 18, cy - 24, cx + s * 42, cy - 20, cx + s * 36, cy + 12,
                cx + s * 28, cy + 4, cx + s * 22, cy - 14), "#8B5A2B", INK, 3))
    if muzzle:
        parts.append(ellipse(cx, cy + 12, 14, 10, muzzle, None))
    parts.append(eyes(cx - 11, cx + 11, cy - 4, 3.4))
    parts.append(ellipse(cx, cy + 6, 4.5, 3.2, INK, None))
    parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g" % (
        cx - 8, cy + 12, cx - 4, cy + 16, cx, cy + 11, cx + 4, cy + 16, cx + 8, cy + 12), "none", INK, 2.2))
    parts.append(cheeks(cx - 19, cx + 19, cy + 8))
    return "".join(parts)


def cat():
    whiskers = "".join(line([(50 + s * 14, 62 + d), (50 + s * 34, 58 + 2 * d)], INK, 1.8)
                       for s in (-1, 1) for d in (0, 6))
    return animal_face("#FFA94D", "pointed") + whiskers


def bear():
    return animal_face("#A86B3C", "round", "#E8C39E", "#E8C39E")


def dog():
    return animal_face("#E6B47A", "floppy", "#FFF1DC")


def mouse():
    def one(cx, cy, s):
        return group([animal_face("#B8C0CC", "big", None, "#FFB3C1", 50, 54, 26),
                      rect(30, 44, 16, 10, INK, 4, None), rect(54, 44, 16, 10, INK, 4, None),
                      line([(46, 49), (54, 49)], INK, 2)],
                     "translate(%g %g) scale(%g) translate(-50 -54)" % (cx, cy, s))
    return one(24, 38, 0.5) + one(76, 38, 0.5) + one(50, 66, 0.6)


def weasel():
    return (path("M14 92 Q50 70 86 92 Z", "#A8743F") +
            path("M36 86 Q32 52 40 38 H60 Q68 52 64 86 Z", "#C98A4B") +
            animal_face("#C98A4B", "round", "#FFF1DC", "#F2C79E", 50, 36, 20))


def sheep(wool=WHITE, head="#5B4B5C"):
    parts = [line([(x, 70), (x, 88)], INK, 5) for x in (30, 42, 60, 72)]
    for x, y in ((28, 52), (40, 42), (56, 40), (70, 48), (74, 62), (60, 70), (42, 70), (26, 64), (50, 56)):
        parts.append(circle(x, y, 14, wool, INK, 2.5))
    parts.append(ellipse(22, 48, 12, 14, head))
    parts.append(ellipse(12, 40, 6, 4, head))
    parts.append(circle(18, 46, 2.6, WHITE, None) + circle(26, 46, 2.6, WHITE, None))
    parts.append(circle(24, 38, 7, wool, INK, 2))
    return "".join(parts)


def lamb():
    """Mary and her little lamb, white as snow, following her."""
    little = group([sheep(WHITE, "#F3C9B8"), path("M30 58 L22 66 L30 66 Z", PINK, INK, 2)],
                   "translate(40 44) scale(.58)")
    return (person(26, 18, "#4FB3F6", "#E0A100", girl=True, hands=((-14, 20), (14, 18)),
                   legs=((-5, 42), (5, 42))) + little)


def cow():
    return (polygon([(20, 30), (10, 14), (28, 24)], CREAM) + polygon([(80, 30), (90, 14), (72, 24)], CREAM) +
            ellipse(16, 40, 10, 6, WHITE) + ellipse(84, 40, 10, 6, WHITE) +
            ellipse(50, 48, 30, 30, WHITE, INK, 3) +
            path("M30 30 Q40 26 42 38 Q34 46 26 40 Z", INK, None) +
            path("M66 54 Q76 50 78 60 Q72 66 64 62 Z", INK, None) +
            ellipse(50, 72, 20, 12, "#FFB3C1") + circle(43, 72, 3, INK, None) + circle(57, 72, 3, INK, None) +
            eyes(40, 60, 46, 3.4))


def bridge():
    return (path("M4 90 Q27 84 50 90 T96 90", "none", BLUE, 4) +
            rect(16, 22, 16, 62, GREY) + rect(68, 22, 16, 62, GREY) +
            polygon([(14, 22), (24, 8), (34, 22)], "#6FA8DC") + polygon([(66, 22), (76, 8), (86, 22)], "#6FA8DC") +
            path("M4 60 H96 V68 H4 Z", "#F2A65A") +
            path("M32 60 Q50 40 68 60", "none", INK, 2.5) +
            rect(21, 34, 6, 10, "#FFE98A", 2, INK, 1.5) + rect(73, 34, 6, 10, "#FFE98A", 2, INK, 1.5))


def banjo():
    return (group([rect(45, 4, 10, 54, "#A0673A", 3), rect(43, 2, 14, 12, "#7A4A22", 3)], "rotate(30 50 60)") +
            circle(50, 64, 26, CREAM, INK, 3) + circle(50, 64, 26, "none", "#C0C8D2", 5) +
            circle(50, 64, 26, "none", INK, 2) +
            group([line([(48, 10), (48, 82)], "#8A8A8A", 1.2), line([(52, 10), (52, 82)], "#8A8A8A", 1.2)],
                  "rotate(30 50 60)") +
            rect(42, 74, 16, 5, "#7A4A22", 2))


def bell_at(cx, cy, s, fill=YELLOW):
    return group([path("M30 70 Q30 30 50 26 Q70 30 70 70 L76 78 H24 Z", fill, INK, 3),
                  circle(50, 82, 6, ORANGE), circle(50, 22, 5, "none", INK, 3),
                  path("M38 40 Q40 34 46 32", "none", WHITE, 3)],
                 "translate(%g %g) scale(%g) translate(-50 -50)" % (cx, cy, s))


def bells():
    return (bell_at(34, 58, 0.78) + bell_at(66, 58, 0.78) +
            path("M34 22 Q50 30 66 22 L60 14 L50 22 L40 14 Z", RED, INK, 2.5) + circle(50, 22, 5, RED))


def bell():
    return bell_at(50, 50, 1.05)


def bun():
    return (ellipse(50, 74, 40, 10, "#E8D5B5") +
            path("M14 70 Q14 32 50 30 Q86 32 86 70 Z", "#D9904A") +
            path("M30 44 Q50 56 70 44 M50 34 Q46 52 50 70", "none", WHITE, 5) +
            path("M24 52 Q28 40 38 36", "none", "#F2B674", 3))


def bush():
    parts = [rect(44, 66, 12, 24, BROWN, 3)]
    for x, y in ((30, 54), (50, 40), (70, 54), (40, 64), (60, 64), (50, 56)):
        parts.append(circle(x, y, 18, GREEN, INK, 2.5))
    for x, y in ((34, 48), (52, 34), (66, 50), (44, 62), (62, 66), (28, 62), (56, 52)):
        parts.append(circle(x, y, 4, "#8E44AD", INK, 1.5))
    return "".join(parts)


def barn():
    return (path("M14 44 L50 14 L86 44 V88 H14 Z", RED, INK, 3) +
            path("M10 46 L50 12 L90 46", "none", WHITE, 4) +
            rect(36, 56, 28, 32, CREAM) + path("M36 56 L64 88 M64 56 L36 88", "none", RED, 3) +
            circle(50, 36, 6, CREAM) + path("M4 92 H96", "none", DARK_GREEN, 4))


def trumpet():
    return (path("M14 46 H58 L84 30 V70 L58 54 H14 Z", YELLOW, INK, 3) +
            rect(8, 44, 8, 12, "#E0A100", 2) +
            rect(28, 34, 6, 12, "#E0A100", 2) + rect(38, 34, 6, 12, "#E0A100", 2) + rect(48, 34, 6, 12, "#E0A100", 2) +
            path("M24 54 Q40 68 56 54", "none", INK, 3) +
            note(78, 84, 0.5) + note(88, 20, 0.45))


def note(x, y, s, fill=PURPLE):
    return group([ellipse(0, 0, 9, 7, fill, INK, 2.5), path("M8 -1 V-34 Q14 -28 20 -26", "none", INK, 3)],
                 "translate(%g %g) scale(%g)" % (x, y, s))


def notes():
    return (path("M30 70 V24 L76 14 V60", "none", INK, 4) + path("M30 24 L76 14 V24 L30 34 Z", INK, INK, 2) +
            ellipse(22, 70, 11, 8, RED, INK, 3) + ellipse(68, 60, 11, 8, BLUE, INK, 3) +
            small_star(82, 82, 8) + small_star(14, 20, 6, PINK))


def spider():
    legs = ""
    for s in (-1, 1):
        for i, dy in enumerate((-12, -4, 4, 12)):
            legs += path("M%g %g Q%g %g %g %g" % (50 + s * 12, 60 + dy, 50 + s * 30, 44 + dy * 1.6,
                                               50 + s * 40, 66 + dy * 1.8), "none", INK, 3)
    return (line([(50, 2), (50, 40)], GREY, 1.8) + legs + circle(50, 60, 20, "#7E57C2", INK, 3) +
            circle(43, 56, 6, WHITE, INK, 1.8) + circle(57, 56, 6, WHITE, INK, 1.8) +
            circle(44, 57, 3, INK, None) + circle(58, 57, 3, INK, None) + smile(50, 67, 6, 3))


def house():
    return (path("M18 48 V86 H82 V48", CREAM, INK, 3) +
            path("M10 50 L50 18 L90 50 Z", RED, INK, 3) +
            rect(42, 60, 16, 26, "#A0673A", 3) + rect(24, 56, 12, 12, "#BFE6FF", 2) +
            rect(64, 56, 12, 12, "#BFE6FF", 2) + rect(66, 20, 8, 16, "#A0673A", 1) +
            path("M0 90 H100", "none", DARK_GREEN, 4))


def rain():
    drops = "".join(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x, y, x + 5, y + 8, x, y + 11, x - 5, y + 8, x, y),
                         "#7FC8FF", INK, 1.8) for x, y in ((28, 72), (46, 80), (64, 72), (80, 82), (36, 88)))
    return (circle(34, 46, 16, "#DDE6F0") + circle(54, 38, 20, "#DDE6F0") + circle(72, 48, 14, "#DDE6F0") +
            rect(20, 46, 66, 16, "#DDE6F0", 8) +
            path("M22 52 H84", "none", "#DDE6F0", 10) +
            eyes(46, 62, 46, 2.6) + path("M48 55 Q54 51 60 55", "none", INK, 2.2) + drops)


def pot():
    steam = "".join(path("M%g 22 Q%g 14 %g 8 Q%g 2 %g -4" % (x, x - 5, x, x + 5, x), "none", GREY, 3)
                    for x in (38, 50, 62))
    return (steam + rect(20, 40, 60, 8, "#5D6D7E", 4) + rect(46, 30, 8, 10, "#5D6D7E", 3) +
            path("M22 48 H78 V72 Q78 88 62 88 H38 Q22 88 22 72 Z", "#7F8C9D") +
            rect(8, 54, 14, 8, "#5D6D7E", 4) + rect(78, 54, 14, 8, "#5D6D7E", 4) +
            path("M30 58 Q32 52 38 52", "none", "#C9D3DE", 3))


def egg_on_wall():
    bricks = "".join(rect(x, y, 22, 11, "#D9774A", 1, INK, 1.5)
                     for y, xs in ((66, (4, 27, 50, 73)), (77, (15, 38, 61)), (88, (4, 27, 50, 73)))
                     for x in xs)
    return (rect(4, 66, 92, 33, "#C7653A", 2, INK, 2.5) + bricks +
            ellipse(50, 38, 22, 28, CREAM, INK, 3) +
            rect(28, 44, 44, 7, RED, 3, INK, 2) +
            line([(32, 56), (24, 70)], INK, 3) + line([(68, 56), (76, 70)], INK, 3) +
            face(50, 32, 8))


def clock():
    ticks = "".join(line([(50 + 24 * math.cos(math.radians(a)), 50 + 24 * math.sin(math.radians(a))),
                          (50 + 28 * math.cos(math.radians(a)), 50 + 28 * math.sin(math.radians(a)))], INK, 2.5)
                    for a in range(0, 360, 30))
    tiny = group([animal_face("#B8C0CC", "big", None, "#FFB3C1", 50, 54, 26)],
                 "translate(76 14) scale(0.34) translate(-50 -54)")
    return (rect(34, 78, 32, 18, BROWN, 4, INK, 2.5) +
            circle(50, 50, 34, "#A0673A", INK, 3) + circle(50, 50, 28, CREAM, INK, 2.5) + ticks +
            line([(50, 50), (50, 30)], INK, 3.5) + line([(50, 50), (64, 56)], INK, 3.5) +
            circle(50, 50, 3.5, RED, None) + tiny)


def cake():
    flames = "".join(path("M%g 20 Q%g 12 %g 6 Q%g 12 %g 20 Z" % (x - 4, x - 4, x, x + 4, x + 4), ORANGE, INK, 1.5)
                     for x in (34, 50, 66))
    candles = "".join(rect(x - 3, 20, 6, 18, c, 2, INK, 1.5) for x, c in ((34, BLUE), (50, PINK), (66, GREEN)))
    return (flames + candles + ellipse(50, 90, 44, 6, "#E0E6EE", INK, 2) +
            rect(12, 58, 76, 30, PINK, 6, INK, 3) + rect(20, 38, 60, 22, CREAM, 6, INK, 3) +
            path("M20 46 Q26 54 32 46 Q38 54 44 46 Q50 54 56 46 Q62 54 68 46 Q74 54 80 46", "none", RED, 3) +
            path("M12 68 Q20 76 28 68 Q36 76 44 68 Q52 76 60 68 Q68 76 76 68 Q82 74 88 68", "none", WHITE, 3))


def pig():
    return (polygon([(26, 34), (22, 12), (42, 26)], "#FF9EB5", INK, 3) +
            polygon([(74, 34), (78, 12), (58, 26)], "#FF9EB5", INK, 3) +
            circle(50, 54, 32, "#FFB7C8", INK, 3) +
            ellipse(50, 64, 14, 10, "#FF8FAB", INK, 2.5) +
            ellipse(45, 64, 2.6, 3.6, INK, None) + ellipse(55, 64, 2.6, 3.6, INK, None) +
            eyes(38, 62, 46, 3.4) + cheeks(28, 72, 58))


def goat():
    horns = (path("M34 30 Q28 12 40 6 Q34 18 42 28", "#E0D2B8", INK, 2.5) +
             path("M66 30 Q72 12 60 6 Q66 18 58 28", "#E0D2B8", INK, 2.5))
    beard = path("M44 84 Q50 98 56 84 Z", "#E8E2D6", INK, 2)
    return horns + animal_face(WHITE, "floppy", "#F3E6D8", "#FFB3C1", 50, 54, 30) + beard


def cow_over_moon():
    small_cow = group([cow()], "translate(34 40) scale(0.5) translate(-50 -50)")
    return (path("M72 44 A30 30 0 1 0 94 86 A24 24 0 1 1 72 44 Z", "#FFE066", INK, 3) +
            small_star(18, 82, 6) + small_star(88, 14, 5) +
            path("M10 62 Q34 30 64 18", "none", "#FFF6C8", 2, stroke_dasharray="4 5") + small_cow)


def lassie():
    """A girl twirling this way and that: bell skirt, arms out, a bow in her hair."""
    swirl = "".join(path("M%g 84 Q%g 92 %g 84" % (x, x + 6, x + 12), "none", WHITE, 2) for x in (26, 44, 62))
    return (line([(30, 52), (12, 40)], INK, 4) + line([(70, 52), (88, 40)], INK, 4) +
            circle(11, 39, 4, "#FFD9B8", INK, 2) + circle(89, 39, 4, "#FFD9B8", INK, 2) +
            line([(42, 86), (40, 96)], INK, 4) + line([(58, 86), (60, 96)], INK, 4) +
            path("M38 48 H62 L84 88 Q50 96 16 88 Z", PINK, INK, 3) + swirl +
            rect(40, 46, 20, 8, RED, 3, INK, 2) +
            path("M30 30 Q28 8 50 6 Q72 8 70 30 Q70 42 64 44 H36 Q30 42 30 30 Z", BROWN, INK, 3) +
            circle(50, 28, 15, "#FFD9B8", INK, 3) +
            polygon([(62, 10), (74, 4), (74, 18)], RED, INK, 2) + polygon([(62, 10), (52, 2), (52, 16)], RED, INK, 2) +
            face(50, 27, 6))


SKIN = "#FFD9B8"


def old_man():
    """An old man with a white beard and a flat cap, playing knick-knack on a little drum."""
    little_drum = group([drum()], "translate(56 50) scale(.44)")
    return (line([(28, 86), (26, 96)], INK, 5) + line([(44, 86), (46, 96)], INK, 5) +
            path("M22 50 H50 L56 88 H16 Z", BLUE, INK, 3) +
            path("M36 50 V88", "none", "#2E8FD6", 2) +
            line([(24, 58), (14, 74)], INK, 5) + circle(14, 76, 4, SKIN, INK, 2) +
            little_drum +
            line([(48, 58), (64, 62)], INK, 5) + circle(66, 62, 4, SKIN, INK, 2) +
            circle(36, 32, 15, SKIN, INK, 3) +
            path("M22 34 Q22 56 36 58 Q50 56 50 34 Q44 44 36 44 Q28 44 22 34 Z", WHITE, INK, 2.5) +
            path("M29 43 Q36 38 43 43", "none", WHITE, 4) +
            path("M20 27 Q21 13 37 13 Q51 14 52 24 Q60 24 61 28 H20 Z", BROWN, INK, 3) +
            eyes(31, 41, 31, 2.6) + cheeks(26, 46, 37) + circle(36, 37, 2.6, "#F2B08A", None))


def farmer():
    """A farmer in a straw hat and blue overalls, his pitchfork beside him."""
    return (line([(84, 20), (84, 94)], BROWN, 4) +
            path("M76 8 V22 H92 V8 M84 8 V22", "none", GREY, 3) +
            rect(36, 80, 11, 14, BLUE, 3, INK, 2.5) + rect(53, 80, 11, 14, BLUE, 3, INK, 2.5) +
            ellipse(40, 95, 8, 4, BROWN, INK, 2) + ellipse(60, 95, 8, 4, BROWN, INK, 2) +
            path("M30 52 Q50 44 70 52 L72 82 H28 Z", RED, INK, 3) +
            path("M38 52 V82 M50 48 V82 M62 52 V82", "none", "#D94841", 2) +
            path("M36 60 H64 V86 H36 Z", BLUE, INK, 3) + rect(44, 64, 12, 9, "#2E8FD6", 2, INK, 2) +
            line([(38, 50), (38, 60)], BLUE, 4) + line([(62, 50), (62, 60)], BLUE, 4) +
            circle(38, 61, 2, YELLOW, None) + circle(62, 61, 2, YELLOW, None) +
            line([(30, 56), (20, 74)], RED, 7) + circle(20, 76, 4.5, SKIN, INK, 2) +
            line([(70, 56), (82, 60)], RED, 7) + circle(84, 60, 4.5, SKIN, INK, 2) +
            circle(50, 36, 13, SKIN, INK, 3) +
            ellipse(50, 26, 26, 6, YELLOW, INK, 2.5) +
            path("M37 26 Q38 10 50 10 Q62 10 63 26 Z", YELLOW, INK, 2.5) +
            path("M38 22 H62", "none", RED, 3) +
            face(50, 37, 5))


def skipping_pair():
    """Two children skipping hand in hand, each with a foot kicked up."""
    def child(cx, clothes, girl, lead):
        bend = 1 if lead else -1
        legs = (line([(cx - 4, 70), (cx - 6, 88)], INK, 4) +
                line([(cx + 4, 70), (cx + 4 + 10 * bend, 78), (cx + 2 + 12 * bend, 86)], INK, 4))
        if girl:
            body = path("M%g 44 H%g L%g 74 H%g Z" % (cx - 7, cx + 7, cx + 16, cx - 16), clothes, INK, 3)
            hair = (path("M%g 30 Q%g 12 %g 14 Q%g 12 %g 30 Z" % (cx - 12, cx - 10, cx, cx + 10, cx + 12),
                         BROWN, INK, 2.5) +
                    circle(cx - 13, 30, 5, BROWN, INK, 2) + circle(cx + 13, 30, 5, BROWN, INK, 2))
        else:
            body = (rect(cx - 9, 44, 18, 18, clothes, 5, INK, 3) +
                    rect(cx - 9, 60, 18, 12, BLUE, 3, INK, 2.5))
            hair = path("M%g 28 Q%g 14 %g 16 Q%g 14 %g 28 Q%g 22 %g 22 Z" % (
                cx - 11, cx - 8, cx, cx + 8, cx + 11, cx, cx - 11), "#7A4A22", INK, 2.5)
        outer = cx - 8 if cx < 50 else cx + 8
        return (legs + body +
                line([(outer, 48), (outer + (cx - 50) * 0.5, 34)], INK, 4) +
                circle(outer + (cx - 50) * 0.5, 32, 3.5, SKIN, INK, 2) +
                line([(cx + (7 if cx < 50 else -7), 48), (50, 58)], INK, 4) +
                circle(cx, 30, 11, SKIN, INK, 3) + hair + face(cx, 30, 4.5))
    hop = "".join(path("M%g 94 Q%g 89 %g 94" % (x, x + 5, x + 10), "none", WHITE, 2.5) for x in (20, 66))
    return (hop + child(30, PINK, True, False) + child(70, GREEN, False, True) +
            circle(50, 58, 4, SKIN, INK, 2))


def nona():
    """A girl in a white kebaya and a batik sarong, a red flower in her hair bun."""
    dots = "".join(circle(x, y, 2.2, YELLOW) for x, y in ((34, 80), (46, 84), (58, 80), (66, 88), (40, 90), (52, 92)))
    return (line([(36, 52), (22, 66)], INK, 4) + line([(64, 52), (78, 66)], INK, 4) +
            circle(21, 67, 4, "#E8B48A", INK, 2) + circle(79, 67, 4, "#E8B48A", INK, 2) +
            path("M34 70 H66 L70 96 H30 Z", "#8C4B2F", INK, 3) + dots +
            path("M36 46 H64 Q70 60 66 72 H34 Q30 60 36 46 Z", WHITE, INK, 3) +
            circle(50, 28, 15, "#E8B48A", INK, 3) +
            path("M35 26 Q36 10 50 10 Q64 10 65 26 Q58 18 50 18 Q42 18 35 26 Z", "#2E2233", INK, 2) +
            circle(66, 16, 8, "#2E2233", INK, 2) + flower_at(70, 10, 6) +
            face(50, 29, 6))


def flower_at(cx, cy, r):
    petals = "".join(circle(cx + r * math.cos(a * math.pi / 3), cy + r * math.sin(a * math.pi / 3), r * 0.6, RED)
                     for a in range(6))
    return petals + circle(cx, cy, r * 0.5, YELLOW)


def jackfruit():
    """A cempedak on its stem, bumpy and green, and a split one showing its yellow pods."""
    bumps = "".join(circle(x, y, 2.4, "#7DAA3E") for x, y in
                    ((30, 40), (40, 34), (26, 54), (38, 50), (48, 44), (30, 70), (42, 64), (52, 58), (38, 80), (50, 76)))
    pods = "".join(ellipse(x, 70, 5, 8, ORANGE, INK, 1.5) for x in (66, 76, 86))
    return (path("M40 10 Q44 20 40 26", "none", "#6B4420", 4) +
            path("M42 14 Q56 6 62 16 Q52 20 42 14 Z", GREEN, INK, 2) +
            ellipse(40, 58, 20, 34, "#9CCB5A", INK, 3) + bumps +
            path("M58 70 Q58 48 76 46 Q94 48 94 70 Q94 90 76 92 Q58 90 58 70 Z", "#C7E08A", INK, 3) +
            pods)


def muffin(cx, cy, s=1.0):
    """One muffin: a ridged paper cup and a round top."""
    return (path("M%g %g L%g %g H%g L%g %g Z" % (cx - 9 * s, cy, cx - 6 * s, cy + 10 * s, cx + 6 * s, cx + 9 * s, cy),
                 LIGHT_BROWN, INK, 2) +
            path("M%g %g V%g M%g %g V%g" % (cx - 3 * s, cy + 1, cy + 9 * s, cx + 3 * s, cy + 1, cy + 9 * s),
                 "none", BROWN, 1.5) +
            path("M%g %g Q%g %g %g %g Z" % (cx - 11 * s, cy + 1, cx, cy - 16 * s, cx + 11 * s, cy + 1),
                 "#9C6B3E", INK, 2) +
            circle(cx - 3 * s, cy - 5 * s, 1.4 * s, CREAM, None) + circle(cx + 4 * s, cy - 3 * s, 1.4 * s, CREAM, None))


def muffin_man():
    """The muffin man in a baker's hat and apron, a tray of muffins held out."""
    return (line([(30, 86), (28, 96)], INK, 5) + line([(46, 86), (48, 96)], INK, 5) +
            path("M22 50 H52 L56 88 H18 Z", BLUE, INK, 3) +
            path("M27 56 H47 L50 88 H24 Z", WHITE, INK, 2.5) +
            line([(24, 58), (14, 76)], INK, 5) + circle(14, 78, 4, SKIN, INK, 2) +
            line([(50, 58), (62, 62)], INK, 5) +
            rect(54, 62, 42, 6, GREY, 3, INK, 2.5) + circle(62, 66, 4, SKIN, INK, 2) +
            muffin(64, 50, 0.9) + muffin(85, 50, 0.9) + muffin(75, 46, 0.9) +
            circle(37, 34, 14, SKIN, INK, 3) +
            rect(25, 18, 24, 8, WHITE, 2, INK, 2.5) +
            circle(29, 12, 7, WHITE, INK, 2.5) + circle(37, 9, 8, WHITE, INK, 2.5) + circle(45, 12, 7, WHITE, INK, 2.5) +
            rect(26, 16, 22, 6, WHITE, 2, None) +
            face(37, 35, 5) + path("M31 41 Q34 38 37 41 Q40 38 43 41", "none", BROWN, 2.5))


def cradle():
    """A baby asleep in a rocking cradle, a mockingbird singing on its hood."""
    return (path("M12 82 Q50 100 88 82", "none", BROWN, 5) +
            path("M20 52 H82 Q84 80 64 84 H38 Q18 80 20 52 Z", LIGHT_BROWN, INK, 3) +
            path("M20 52 Q18 26 44 22 L46 52 Z", BROWN, INK, 3) +
            path("M30 60 H74", "none", "#C38A50", 2) +
            circle(40, 50, 9, SKIN, INK, 2.5) +
            path("M35 49 Q37 51 39 49 M42 49 Q44 51 46 49", "none", INK, 2) +
            circle(36, 53, 2.2, "#FFB3C1", None) + circle(45, 53, 2.2, "#FFB3C1", None) +
            path("M46 50 Q60 42 80 50 Q80 60 60 62 Q48 60 46 50 Z", PINK, INK, 2.5) +
            path("M56 48 Q62 50 66 46 M66 50 Q72 52 76 48", "none", WHITE, 2) +
            # the mockingbird
            ellipse(38, 16, 9, 6, GREY, INK, 2) + circle(45, 12, 5, GREY, INK, 2) +
            path("M29 14 L20 10 L24 18 Z", GREY, INK, 2) +
            path("M34 14 Q38 18 42 14", "none", WHITE, 2) +
            polygon([(49, 11), (55, 12), (49, 14)], ORANGE, INK, 1) + circle(46, 11, 1.3, INK, None) +
            note(62, 26, 0.45) + note(76, 34, 0.4))


def bear_on_mountain():
    """A bear walking over the top of a snowy mountain to see what he can see."""
    return (path("M2 96 L32 54 Q50 40 68 54 L98 96 Z", "#8E7CC3", INK, 3) +
            path("M32 54 Q50 40 68 54 L61 58 L55 53 L49 59 L43 53 L38 58 Z", WHITE, INK, 2) +
            circle(16, 18, 8, YELLOW) +
            rect(36, 36, 6, 12, "#7A4A22", 3, INK, 2) + rect(58, 36, 6, 12, "#7A4A22", 3, INK, 2) +
            ellipse(48, 32, 18, 11, "#A86B3C", INK, 3) +
            circle(68, 26, 10, "#A86B3C", INK, 3) + circle(64, 17, 3.5, "#A86B3C", INK, 2) +
            circle(73, 17, 3.5, "#A86B3C", INK, 2) +
            ellipse(75, 29, 5, 4, "#E8C39E", None) + circle(78, 28, 1.8, INK, None) +
            circle(69, 23, 1.8, INK, None) + circle(70, 29, 2, "#FFB3C1", None))


def lit_ship():
    """A ship at night, a string of lamps from mast to bow and stern, twinkling."""
    lamps = "".join(circle(x, y, 3.2, YELLOW, INK, 1.5) for x, y in
                    ((22, 50), (30, 40), (40, 30), (60, 30), (70, 40), (78, 50)))
    glow = "".join(circle(x, y, 6, "#FFF6C8", None) for x, y in ((30, 40), (60, 30), (78, 50)))
    return (line([(50, 16), (50, 64)], BROWN, 3.5) +
            path("M16 60 L50 18 L84 60", "none", INK, 1.5) + glow + lamps +
            path("M40 46 H60 V64 H40 Z", "#FFE98A", INK, 2.5) +
            path("M10 64 H90 Q82 84 68 86 H32 Q18 84 10 64 Z", BLUE) +
            circle(30, 74, 3.5, YELLOW, INK, 2) + circle(50, 74, 3.5, YELLOW, INK, 2) + circle(70, 74, 3.5, YELLOW, INK, 2) +
            small_star(16, 14, 5) + small_star(86, 18, 4) +
            path("M6 92 Q17 86 28 92 T50 92 T72 92 T94 92", "none", "#9CD4F8", 4))


def lenso_dancer():
    """A dancer of the Maluku lenso dance, a handkerchief waving from each hand."""
    return (line([(36, 50), (18, 34)], INK, 4) + line([(64, 50), (82, 34)], INK, 4) +
            path("M18 34 Q8 22 14 12 Q22 20 26 16 Q24 28 18 34 Z", WHITE, INK, 2) +
            path("M82 34 Q92 22 86 12 Q78 20 74 16 Q76 28 82 34 Z", PINK, INK, 2) +
            circle(18, 35, 4, "#C98A5B", INK, 2) + circle(82, 35, 4, "#C98A5B", INK, 2) +
            path("M34 68 H66 L72 96 H28 Z", RED, INK, 3) +
            path("M30 82 Q50 88 70 82", "none", YELLOW, 3) +
            path("M36 46 H64 Q68 58 66 70 H34 Q32 58 36 46 Z", YELLOW, INK, 3) +
            circle(50, 28, 15, "#C98A5B", INK, 3) +
            path("M35 26 Q36 10 50 10 Q64 10 65 26 Q58 18 50 18 Q42 18 35 26 Z", "#2E2233", INK, 2) +
            flower_at(38, 14, 5) + face(50, 29, 6))


def person(cx, top, shirt, hair=BROWN, skin=SKIN, girl=False, hands=((-16, 18), (16, 18)),
           legs=((-5, 40), (5, 40)), s=1.0, mood="smile"):
    """A small person, head at the top: `hands` and `legs` are the ends of the
    arms and legs from the neck (cx, top + 20), in units before the scale."""
    def at(dx, dy):
        return (cx + dx * s, top + 20 * s + dy * s)
    parts = []
    for dx, dy in legs:
        parts.append(line([at(dx * 0.6, 16), at(dx, dy)], INK, 4 * s))
    for dx, dy in hands:
        parts.append(line([at(dx * 0.35, 4), at(dx, dy)], INK, 4 * s))
        parts.append(circle(*at(dx, dy), 3.2 * s, skin, INK, 1.6 * s))
    if girl:
        parts.append(polygon([at(-6, 2), at(6, 2), at(13, 26), at(-13, 26)], shirt, INK, 2.5 * s))
    else:
        parts.append(rect(cx - 8 * s, top + 21 * s, 16 * s, 21 * s, shirt, 5 * s, INK, 2.5 * s))
    hx, hy, r = cx, top + 10 * s, 10 * s
    parts.append(circle(hx, hy, r, skin, INK, 2.5 * s))
    parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z" % (
        hx - r, hy, hx - r, hy - r * 1.2, hx, hy - r, hx + r, hy - r * 1.2, hx + r, hy,
        hx, hy - r * 0.55, hx - r, hy), hair, INK, 1.8 * s))
    if girl:
        parts.append(circle(hx - r, hy + 1 * s, 3.6 * s, hair, INK, 1.5 * s) +
                     circle(hx + r, hy + 1 * s, 3.6 * s, hair, INK, 1.5 * s))
    parts.append(circle(hx - 3.5 * s, hy + 1 * s, 1.5 * s, INK, None) +
                 circle(hx + 3.5 * s, hy + 1 * s, 1.5 * s, INK, None))
    if mood == "asleep":
        parts.append(path("M%g %g q2 1.5 4 0 M%g %g q2 1.5 4 0" % (hx - 5.5 * s, hy, hx + 1.5 * s, hy),
                          "none", INK, 1.4 * s))
    else:
        parts.append(path("M%g %g Q%g %g %g %g" % (hx - 3 * s, hy + 4.5 * s, hx, hy + 7 * s,
                                                  hx + 3 * s, hy + 4.5 * s), "none", INK, 1.5 * s))
    return "".join(parts)


def kangkung():
    """Water spinach: long hollow stems with arrow-shaped leaves, swaying in the water."""
    parts = []
    for x0, bend, lean in ((30, -8, -1), (46, 6, 1), (62, -4, -1), (74, 8, 1)):
        parts.append(path("M%g 86 Q%g 60 %g 30" % (x0, x0 + bend, x0 + bend * 1.6), "none", "#7FBF4D", 4))
        for y, side in ((62, -1), (46, 1), (32, -1)):
            lx = x0 + bend * (86 - y) / 56 * 1.2
            parts.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
                lx, y, lx + side * 10, y - 12, lx + side * 20, y - 6, lx + side * 12, y + 2, lx, y),
                GREEN, INK, 2))
    parts.append(path("M8 88 Q20 82 32 88 T56 88 T80 88 T96 88", "none", WHITE, 3))
    return "".join(parts)


def earring():
    """Two suweng, round gold ear studs with a red stone, one hidden in a cupped hand."""
    def stud(cx, cy, r):
        return (circle(cx, cy, r, "#FFD23F", INK, 3) + circle(cx, cy, r * 0.62, "#E0A100", INK, 2) +
                circle(cx, cy, r * 0.36, RED, INK, 1.5) + circle(cx - r * 0.12, cy - r * 0.14, r * 0.1, WHITE, None))
    hand = (path("M52 80 Q50 62 62 58 H88 Q94 60 92 68 L90 82 Q80 92 64 90 Q54 88 52 80 Z", SKIN, INK, 3) +
            path("M64 58 V70 M74 58 V70 M84 58 V68", "none", INK, 2))
    return stud(32, 42, 22) + hand + stud(72, 48, 10)


def rosy_child():
    """A sweet child whose cheeks are rosy red, a kiss mark floating beside."""
    return (circle(50, 54, 32, SKIN, INK, 3) +
            path("M18 50 Q16 20 50 18 Q84 20 82 50 Q74 34 50 32 Q28 34 18 50 Z", BROWN, INK, 2.5) +
            eyes(38, 62, 52, 3.6) + path("M42 68 Q50 75 58 68", "none", INK, 3) +
            circle(30, 64, 8, "#FF6F8E", None, opacity=0.8) + circle(70, 64, 8, "#FF6F8E", None, opacity=0.8) +
            heart_at(86, 22, 0.22, RED))


def heart_at(cx, cy, s, fill):
    d = "M50 84 C20 64 12 46 18 32 C25 18 44 18 50 34 C56 18 75 18 82 32 C88 46 80 64 50 84 Z"
    return group([path(d, fill, INK, 3 / s)], "translate(%g %g) scale(%g) translate(-50 -50)" % (cx, cy, s))


def well():
    """A well in the field: a stone ring, a little roof and a bucket on its rope."""
    stones = "".join(rect(20 + 12 * i, 62 + (i % 2) * 0, 12, 10, "#C9C2B8", 2, INK, 1.8) for i in range(5))
    stones += "".join(rect(26 + 12 * i, 72, 12, 10, "#B5ADA2", 2, INK, 1.8) for i in range(4))
    return (line([(26, 62), (26, 26)], BROWN, 5) + line([(74, 62), (74, 26)], BROWN, 5) +
            polygon([(16, 28), (50, 8), (84, 28)], RED, INK, 3) +
            line([(26, 36), (74, 36)], BROWN, 4) + line([(50, 36), (50, 48)], INK, 1.8) +
            path("M43 48 H57 L55 58 H45 Z", "#4FB3F6", INK, 2) +
            ellipse(50, 62, 32, 7, "#3B6FA0", INK, 2.5) + stones +
            path("M6 92 Q30 84 50 90 T94 90", "none", GREEN, 5))


def candlenuts():
    """Candlenuts falling from their tree into the yard, round and creamy in cracked shells."""
    def nut(cx, cy, r, open_=False):
        shell = circle(cx, cy, r, "#8C6239", INK, 2.5)
        if open_:
            return shell + circle(cx + r * 0.15, cy - r * 0.1, r * 0.62, "#F3E6C8", INK, 1.8)
        return shell + path("M%g %g Q%g %g %g %g" % (cx - r * 0.5, cy - r * 0.5, cx, cy - r * 0.1,
                                                    cx + r * 0.4, cy - r * 0.6), "none", "#B88A5A", 2)
    leaves = "".join(path("M%g 12 Q%g 2 %g 10 Q%g 22 %g 12 Z" % (x, x + 8, x + 18, x + 8, x), GREEN, INK, 2)
                     for x in (8, 30, 56, 76))
    falls = "".join(line([(x, y), (x, y + 8)], "#B88A5A", 2, stroke_dasharray="2 3") for x, y in ((30, 24), (62, 30)))
    return (path("M0 12 Q50 22 100 12", "none", BROWN, 5) + leaves + falls +
            nut(30, 44, 9) + nut(62, 52, 8) + path("M4 86 Q50 74 96 86 V98 H4 Z", "#C9A46A", None) +
            nut(24, 80, 11, True) + nut(50, 84, 10) + nut(76, 80, 11, True))


def handshake():
    """Two children meeting and shaking hands, a tuft of grass (ramba) between them."""
    grass = "".join(path("M%g 94 Q%g 84 %g 76" % (x, x + d, x + 2 * d), "none", DARK_GREEN, 3)
                    for x, d in ((44, -3), (49, 0), (54, 3)))
    return (person(28, 18, "#4FB3F6", "#2E2233", hands=((-12, 20), (20, 10)), legs=((-6, 42), (6, 42))) +
            person(72, 18, ORANGE, BROWN, girl=True, hands=((-20, 10), (12, 20)), legs=((-6, 42), (6, 42))) +
            circle(50, 48, 4.5, SKIN, INK, 2) + grass + small_star(50, 16, 6))


def gambang():
    """A gambang: wooden keys on a boat-shaped frame, two beaters, as the Betawi band plays it."""
    keys = "".join(rect(16 + 9 * i, 40 + i * 1.2, 7, 26 - i * 2, "#E0A45A", 1.5, INK, 1.8) for i in range(8))
    return (path("M8 64 L92 64 L84 82 H16 Z", "#B0503A", INK, 3) + path("M12 66 H88", "none", YELLOW, 2) + keys +
            line([(30, 30), (46, 14)], BROWN, 3) + circle(29, 31, 5, RED, INK, 2) +
            line([(70, 28), (56, 12)], BROWN, 3) + circle(71, 29, 5, RED, INK, 2) +
            note(80, 10, 0.5, PURPLE) + note(14, 16, 0.45, PINK))


def hen_and_egg():
    """A black hen and the white egg she has laid."""
    return (ellipse(44, 58, 30, 24, "#3A3440", INK, 3) +
            path("M18 50 Q6 40 12 26 Q20 34 24 44 Z", "#3A3440", INK, 2.5) +
            circle(66, 34, 13, "#3A3440", INK, 3) +
            path("M60 21 Q62 14 66 20 Q68 13 72 21", RED, INK, 2) +
            polygon([(78, 34), (88, 37), (78, 40)], ORANGE, INK, 2) +
            path("M72 42 Q74 50 70 50 Q67 46 72 42 Z", RED, INK, 1.5) +
            circle(69, 31, 2.6, WHITE, None) + circle(69.5, 31, 1.3, INK, None) +
            path("M30 56 Q44 48 56 58", "none", "#6B6470", 3) +
            line([(40, 80), (38, 92)], ORANGE, 3) + line([(50, 80), (52, 92)], ORANGE, 3) +
            ellipse(80, 80, 11, 14, WHITE, INK, 3))


def grandparents():
    """Grandma and grandpa, white-haired, waving a handkerchief goodbye."""
    def elder(cx, shirt, bun):
        hair = (circle(cx, 26, 15, WHITE, INK, 2.5) +
                (circle(cx, 11, 7, WHITE, INK, 2) if bun else ""))
        return (path("M%g 48 H%g L%g 94 H%g Z" % (cx - 12, cx + 12, cx + 18, cx - 18), shirt, INK, 3) +
                hair + circle(cx, 30, 12, SKIN, INK, 2.5) + eyes(cx - 4.5, cx + 4.5, 29, 1.8) +
                smile(cx, 35, 4, 2.5, 2))
    lenso = path("M82 8 L96 14 L90 28 L78 22 Z", WHITE, INK, 2)
    return (elder(30, PURPLE, True) + elder(64, "#2E8FD6", False) +
            line([(74, 56), (84, 26)], INK, 4) + circle(84, 25, 3.4, SKIN, INK, 1.6) + lenso)


def traveller():
    """A boy setting out for a far land, his bundle on a stick, the road ahead."""
    return (path("M0 96 Q40 80 60 70 Q76 62 100 60 V100 H0 Z", "#E7C38A", None) +
            path("M62 58 Q74 40 90 46 Q96 54 100 52 V60 Q80 58 62 58 Z", GREEN, None) +
            person(40, 20, ORANGE, "#2E2233", hands=((-14, 20), (14, -6)), legs=((-10, 40), (8, 40))) +
            line([(54, 14), (70, 2)], BROWN, 3) + circle(72, 6, 9, RED, INK, 2.5) +
            path("M66 4 Q72 0 78 6", "none", WHITE, 2))


def campfire():
    """A cooking fire of logs, its smoke curling up, a tear for the smoke in the eyes."""
    return (line([(20, 86), (80, 70)], BROWN, 9) + line([(20, 70), (80, 86)], "#8C5A2B", 9) +
            path("M34 74 Q30 52 44 40 Q44 54 52 50 Q50 36 60 28 Q62 46 70 52 Q74 66 66 74 Z", ORANGE, INK, 3) +
            path("M44 72 Q42 60 50 54 Q54 62 58 60 Q62 66 58 72 Z", YELLOW, INK, 2) +
            path("M56 24 Q48 16 56 10 Q64 4 58 -2", "none", "#B8C0CC", 5) +
            path("M40 30 Q34 22 40 16", "none", "#CFD6DE", 4) +
            path("M84 26 Q90 38 84 42 Q78 38 84 26 Z", "#4FB3F6", INK, 2))


def bracelet():
    """A gelang: a round bangle of gold and coloured beads, a butterfly alighting on it."""
    beads = "".join(circle(50 + 32 * math.cos(math.radians(a)), 56 + 20 * math.sin(math.radians(a)), 6,
                           (RED, YELLOW, BLUE, GREEN)[i % 4], INK, 1.8) for i, a in enumerate(range(0, 360, 30)))
    wings = (ellipse(66, 18, 9, 8, PINK, INK, 2) + ellipse(80, 18, 9, 8, PINK, INK, 2) +
             ellipse(73, 20, 2.5, 9, "#5B4B8A", None))
    return (ellipse(50, 56, 32, 20, "none", "#E0A100", 7) + ellipse(50, 56, 32, 20, "none", "#FFD23F", 3) +
            beads + wings)


def butet():
    """A little Batak girl, Butet, wrapped in an ulos cloth of red, black and white."""
    stripes = "".join(path("M%g 60 V96" % x, "none", c, 3) for x, c in ((34, WHITE), (44, "#2E2233"),
                                                                     (56, WHITE), (66, "#2E2233")))
    return (path("M26 58 Q50 48 74 58 L80 96 H20 Z", "#B3261E", INK, 3) + stripes +
            path("M22 60 L78 60", "none", YELLOW, 3) +
            circle(50, 34, 17, "#E8B48A", INK, 3) +
            path("M33 34 Q30 14 50 14 Q70 14 67 34 Q60 22 50 22 Q40 22 33 34 Z", "#2E2233", INK, 2.5) +
            line([(34, 34), (28, 56)], "#2E2233", 5) + line([(66, 34), (72, 56)], "#2E2233", 5) +
            circle(28, 57, 3, RED, None) + circle(72, 57, 3, RED, None) + face(50, 35, 6))


def kole_kole():
    """A kole-kole, the small Maluku canoe with its outrigger float, and its paddle."""
    return (path("M4 84 Q26 78 48 84 T96 84", "none", BLUE, 4) +
            line([(22, 48), (30, 70)], BROWN, 3) + line([(78, 48), (70, 70)], BROWN, 3) +
            ellipse(50, 46, 36, 4, "#E0C08A", INK, 2) +
            path("M10 64 Q50 60 90 64 Q86 78 70 80 H30 Q14 78 10 64 Z", "#2E9E4C", INK, 3) +
            path("M16 66 Q50 63 84 66", "none", YELLOW, 2.5) +
            line([(60, 20), (46, 86)], "#8C5A2B", 3.5) + ellipse(44, 90, 5, 8, "#8C5A2B", INK, 2))


def tug_of_war():
    """Children pulling a long rattan rope, one side against the other."""
    rope = path("M8 49 Q50 53 92 49", "none", "#C9A46A", 5)
    return (path("M0 90 H100", "none", "#A8743F", 4) +
            person(18, 28, RED, hands=((10, 4), (14, 6)), legs=((-12, 40), (2, 42)), s=0.8) +
            person(36, 30, ORANGE, girl=True, hands=((8, 3), (12, 5)), legs=((-10, 40), (2, 42)), s=0.8) +
            person(64, 30, BLUE, hands=((-8, 3), (-12, 5)), legs=((10, 40), (-2, 42)), s=0.8) +
            person(82, 28, GREEN, girl=True, hands=((-10, 4), (-14, 6)), legs=((12, 40), (-2, 42)), s=0.8) +
            rope + line([(50, 42), (50, 60)], RED, 3))


def janger():
    """Janger dancers: a girl and a boy of Bali in gold headdresses, arms raised."""
    def crown(cx, top):
        return polygon([(cx - 10, top + 4), (cx - 6, top - 8), (cx, top), (cx + 6, top - 8), (cx + 10, top + 4)],
                       YELLOW, INK, 2)
    return (person(30, 22, "#2E9E4C", "#2E2233", girl=True, hands=((-18, -8), (16, -4)), legs=((-5, 40), (5, 40))) +
            crown(30, 20) +
            person(70, 22, RED, "#2E2233", hands=((-16, -4), (18, -8)), legs=((-8, 40), (8, 40))) +
            crown(70, 20) + flower_at(12, 14, 4) + flower_at(88, 14, 4))


def bantam():
    """A proud little bantam rooster, and the toy arrow that missed him."""
    tail = "".join(path("M34 52 Q%g %g %g %g" % (22 - i * 4, 30 - i * 6, 14 - i * 2, 40 - i * 8), "none", c, 5)
                   for i, c in enumerate((GREEN, BLUE, "#5B4B8A")))
    return (tail + ellipse(48, 60, 20, 16, "#E0702A", INK, 3) +
            circle(62, 40, 10, "#E0702A", INK, 3) +
            path("M56 31 Q58 24 62 30 Q64 23 68 31", RED, INK, 2) +
            polygon([(71, 40), (79, 42), (71, 45)], YELLOW, INK, 2) +
            circle(64, 38, 2.2, WHITE, None) + circle(64.5, 38, 1.1, INK, None) +
            line([(44, 75), (42, 88)], ORANGE, 3) + line([(52, 75), (54, 88)], ORANGE, 3) +
            line([(72, 74), (98, 64)], BROWN, 2.5) + polygon([(98, 64), (90, 62), (92, 70)], GREY, INK, 1.5) +
            path("M72 74 L66 70 M72 74 L68 80", "none", RED, 2))


def sasando():
    """A sasando of Rote: a bamboo tube with strings, set in a fan of lontar leaf."""
    fan = path("M50 92 L8 44 Q12 14 50 8 Q88 14 92 44 Z", "#E3C27A", INK, 3)
    ribs = "".join(line([(50, 90), (50 + 44 * math.cos(math.radians(a)), 50 - 42 * math.sin(math.radians(a)))],
                        "#C9A04E", 1.5) for a in range(20, 170, 18))
    strings = "".join(line([(x, 22), (x, 84)], "#6B6470", 1.2) for x in (43, 47, 51, 55, 59))
    return (fan + ribs + rect(40, 18, 22, 70, "#9BC46A", 6, INK, 3) + strings +
            rect(38, 18, 26, 6, "#7A4A22", 2, INK, 2) + rect(38, 82, 26, 6, "#7A4A22", 2, INK, 2))


def weasel_pop():
    """A weasel, long and slender, popping out of a box, a monkey's cap flying off."""
    return (rect(18, 62, 44, 32, RED, 4, INK, 3) + rect(18, 62, 44, 8, YELLOW, 2, INK, 2) +
            path("M40 66 Q30 40 46 26 Q56 18 60 26 Q58 40 52 66 Z", "#C98A4B", INK, 3) +
            path("M44 58 Q46 44 52 40 Q52 52 50 60 Z", "#FFF1DC", None) +
            ellipse(58, 20, 14, 9, "#C98A4B", INK, 3) + circle(50, 12, 3.5, "#C98A4B", INK, 2) +
            circle(62, 18, 2, INK, None) + circle(72, 21, 2.2, INK, None) +
            path("M52 66 Q78 76 84 56 Q88 46 80 44", "none", "#8C5A2B", 6) +
            path("M62 62 H88 M66 70 L86 82", "none", "#FFD23F", 2.5, stroke_dasharray="3 3") +
            polygon([(76, 6), (90, 2), (88, 14)], BLUE, INK, 2))


def rowing_boat():
    """A rowing boat with a child at the oars, going gently down the stream."""
    return (path("M0 84 Q25 78 50 84 T100 84 V100 H0 Z", "#7FC8F8", None) +
            path("M4 92 Q16 88 28 92 T52 92 T76 92 T100 92", "none", WHITE, 2.5) +
            line([(10, 56), (40, 66)], BROWN, 3.5) + ellipse(8, 56, 8, 3, BROWN, INK, 1.5) +
            line([(90, 56), (60, 66)], BROWN, 3.5) + ellipse(92, 56, 8, 3, BROWN, INK, 1.5) +
            person(50, 30, YELLOW, hands=((-12, 14), (12, 14)), legs=((-4, 30), (4, 30)), s=0.8) +
            path("M14 66 H86 Q80 84 66 86 H34 Q20 84 14 66 Z", "#E0702A", INK, 3) +
            path("M20 70 H80", "none", WHITE, 2))


def sailor():
    """A young sailor with yellow hair, silver buckles at his knees, his ship behind."""
    return (path("M62 40 H96 L90 50 H66 Z", "#8C5A2B", INK, 2) + line([(78, 10), (78, 40)], BROWN, 2) +
            path("M80 12 L94 36 H80 Z", WHITE, INK, 1.5) +
            person(40, 14, WHITE, "#FFD23F", hands=((-16, 20), (16, 20)), legs=((-7, 46), (7, 46)), s=1.0) +
            path("M32 35 L40 42 L48 35", "none", BLUE, 3) +
            rect(28, 54, 24, 12, "#2F5DA8", 3, INK, 2) +
            rect(29, 68, 6, 5, "#D9DEE5", 1, INK, 1.5) + rect(45, 68, 6, 5, "#D9DEE5", 1, INK, 1.5) +
            ellipse(40, 12, 12, 3.5, WHITE, INK, 2))


def circle_dance():
    """Children in a ring, hand in hand, dancing round: looby loo."""
    parts = [ellipse(50, 62, 34, 14, "none", "#FFD23F", 3, stroke_dasharray="5 4")]
    ring = [(18, 54, RED, False), (34, 44, BLUE, True), (66, 44, GREEN, False), (82, 54, PURPLE, True),
            (50, 62, ORANGE, True)]
    for cx, top, shirt, girl in ring:
        parts.append(person(cx, top - 24, shirt, BROWN if girl else "#2E2233", girl=girl,
                            hands=((-14, 6), (14, 6)), legs=((-5, 34), (5, 34)), s=0.62))
    return "".join(parts)


def dream_tree():
    """The dreamland tree, shaken so that little dreams fall down like stars."""
    leaves = "".join(circle(x, y, r, "#6FAF6B", INK, 2.5) for x, y, r in
                     ((36, 36, 18), (58, 28, 20), (72, 44, 16), (46, 50, 16)))
    fruit = "".join(small_star(x, y, 4, "#FFF1A8") for x, y in ((40, 32), (60, 22), (70, 44), (50, 50)))
    falling = "".join(small_star(x, y, 5, YELLOW) for x, y in ((20, 62), (84, 70), (30, 84)))
    return (path("M46 94 Q50 70 48 52 H60 Q56 70 60 94 Z", BROWN, INK, 3) + leaves + fruit + falling +
            path("M8 94 H92", "none", "#5B4B8A", 3))


def sleepy_moon():
    """A crescent moon asleep in its nightcap, with roses for the good night."""
    rose = lambda cx, cy: (circle(cx, cy, 7, RED, INK, 2) + path("M%g %g q3 -4 6 0" % (cx - 3, cy), "none", "#B3261E", 1.5) +
                           ellipse(cx - 8, cy + 5, 5, 2.5, GREEN, INK, 1.2))
    return (path("M58 12 A38 38 0 1 0 88 72 A30 30 0 1 1 58 12 Z", "#FFE066", INK, 3) +
            path("M28 40 q4 3 8 0", "none", INK, 2.2) + cheeks(30, 44, 50) +
            path("M44 14 Q62 2 80 10 L70 20 Q58 14 44 14 Z", BLUE, INK, 2.5) + circle(82, 10, 4, WHITE, INK, 1.5) +
            rose(64, 74) + rose(80, 62) + rose(48, 86))


def fireworks():
    """Sparks of joy: fireworks bursting over the town."""
    parts = []
    for cx, cy, r, c in ((34, 34, 22, YELLOW), (70, 26, 18, PINK), (66, 64, 14, "#7FD6FF")):
        for i in range(12):
            a = math.radians(i * 30)
            parts.append(line([(cx + r * 0.35 * math.cos(a), cy + r * 0.35 * math.sin(a)),
                               (cx + r * math.cos(a), cy + r * math.sin(a))], c, 3))
            parts.append(circle(cx + r * 1.12 * math.cos(a), cy + r * 1.12 * math.sin(a), 1.8, WHITE, None))
    roofs = path("M0 100 V84 L12 76 L24 84 V78 H40 V86 L54 74 L68 86 V80 H84 L100 72 V100 Z", "#3D4A8C", INK, 2)
    return "".join(parts) + roofs


def feather_cap():
    """A cap with a long feather stuck in it: Yankee Doodle's macaroni."""
    return (hat() + path("M62 34 Q78 6 94 4 Q86 22 66 38 Z", "#F7F1E3", INK, 2.5) +
            path("M64 36 Q80 18 92 6", "none", "#C9B99A", 1.8))


def sleeping_baby(roses):
    """A baby asleep under a blanket: strewn with roses for a good night, or
    with a little mosquito buzzing by (sleep, or it will bite)."""
    zs = path("M70 18 H78 L70 26 H78 M82 8 H88 L82 14 H88", "none", "#5B4B8A", 2.2)
    extra = ""
    if roses:
        for cx, cy in ((56, 52), (68, 48), (80, 56), (64, 60)):
            extra += circle(cx, cy, 4.5, RED, INK, 1.5) + path("M%g %g q2 -3 4 0" % (cx - 2, cy), "none", "#B3261E", 1.2)
    else:
        extra = (line([(24, 22), (16, 16)], INK, 1.5) + ellipse(28, 24, 5, 3, GREY, INK, 1.5) +
                 ellipse(28, 18, 4, 5, "#D6F0FF", INK, 1, opacity=0.9) +
                 line([(26, 27), (22, 32)], INK, 1) + line([(30, 27), (32, 32)], INK, 1))
    blanket = "#FFF1DC" if roses else PINK
    return (rect(8, 60, 84, 22, "#B0713A", 6, INK, 3) + rect(10, 82, 8, 12, "#B0713A", 2, INK, 2) +
            rect(82, 82, 8, 12, "#B0713A", 2, INK, 2) +
            ellipse(32, 52, 16, 9, WHITE, INK, 2.5) +
            circle(34, 48, 12, SKIN, INK, 2.5) +
            path("M29 48 q2.5 2 5 0 M37 47 q2.5 2 5 0", "none", INK, 1.6) +
            path("M44 44 Q70 34 90 52 Q88 66 60 66 Q44 66 40 58 Z", blanket, INK, 3) + zs + extra)


def dewy_sprout():
    """Young leaves in the morning, dew drops shining on them, the sun coming up."""
    drops = "".join(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x, y - 5, x + 4, y + 1, x, y + 3, x - 4, y + 1, x, y - 5),
                         "#BFE9FF", INK, 1.5) for x, y in ((30, 36), (70, 22), (60, 40)))
    rays = "".join(line([(86 + 10 * math.cos(math.radians(a)), 80 - 10 * math.sin(math.radians(a))),
                         (86 + 16 * math.cos(math.radians(a)), 80 - 16 * math.sin(math.radians(a)))], ORANGE, 2.5)
                   for a in (100, 130, 160))
    return circle(86, 80, 8, YELLOW, INK, 2) + rays + sprout() + drops


def star_swing():
    """A star rocking on a swing hung from a branch."""
    return (path("M4 10 Q50 2 96 12", "none", BROWN, 6) +
            line([(34, 9), (30, 66)], "#8C5A2B", 2) + line([(68, 9), (72, 66)], "#8C5A2B", 2) +
            rect(24, 64, 54, 7, "#E0A45A", 3, INK, 2.5) +
            polygon(star_points(51, 46, 20, 9), YELLOW, INK, 3) + face(51, 46, 5) +
            path("M14 84 Q24 78 34 84 M70 88 Q80 82 90 88", "none", "#FFF1A8", 2))


def clapping_child():
    """A little one clapping hands, the claps ringing out."""
    claps = "".join(line([(50 + 12 * math.cos(math.radians(a)), 68 - 12 * math.sin(math.radians(a))),
                          (50 + 19 * math.cos(math.radians(a)), 68 - 19 * math.sin(math.radians(a)))], ORANGE, 3)
                    for a in (15, 165, -15, 195))
    # The arms come forward over the shirt, the hands meeting in front.
    arms = (line([(41, 60), (46, 68)], INK, 4.4) + line([(59, 60), (54, 68)], INK, 4.4) +
            circle(46, 68, 4, SKIN, INK, 1.8) + circle(54, 68, 4, SKIN, INK, 1.8))
    return (person(50, 34, "#2E9E4C", "#7A4A22", hands=((-3, 10), (3, 10)), legs=((-7, 44), (7, 44)), s=1.1) +
            arms + claps + small_star(16, 30, 6) + small_star(84, 30, 6))


def kitten_ball():
    """A kitten and the striped ball it plays with."""
    kitten = group([cat()], "translate(6 14) scale(.66)")
    return (kitten + circle(76, 76, 16, RED, INK, 3) +
            path("M62 70 Q76 78 90 70 M64 84 Q76 90 88 84", "none", WHITE, 3) +
            path("M40 90 Q56 96 60 86", "none", INK, 2, stroke_dasharray="3 3"))


def hornbill():
    """A hornbill of the Kalimantan forest, its great casqued beak curved."""
    return (path("M6 62 Q26 36 52 44 Q62 48 60 66 Q44 86 14 80 Z", "#2E2233", INK, 3) +
            path("M10 72 Q30 62 50 68", "none", WHITE, 4) +
            circle(58, 40, 13, "#2E2233", INK, 3) +
            path("M66 30 Q84 22 96 36 Q86 32 70 38 Z", "#F28C28", INK, 2.5) +
            path("M68 38 Q86 36 98 50 Q82 48 66 46 Z", YELLOW, INK, 2.5) +
            circle(58, 38, 3.5, WHITE, None) + circle(58.5, 38, 1.8, INK, None) +
            path("M14 80 L6 96 M22 82 L18 98", "none", "#2E2233", 5) +
            path("M30 80 L28 92 M38 78 L40 90", "none", ORANGE, 3))


MOTIFS = {
    "star": star, "banana": banana, "ring": ring, "bowl": bowl, "heart": heart, "flower": flower,
    "drum": drum, "cockatoo": cockatoo, "duck": duck, "mountain": mountain, "cup": cup,
    "pinwheel": pinwheel, "sun": sun, "boat": boat, "yellow_boat": lambda: boat(YELLOW, WHITE),
    "fish": fish, "blue_fish": lambda: fish(BLUE), "hat": hat, "moon": moon, "sprout": sprout,
    "butterfly": butterfly, "ant": ant, "bird": bird, "green_bird": lambda: bird(GREEN),
    "horse": horse, "coconut": coconut, "fruit": fruit, "palm": palm, "cat": cat,
    "pot": pot, "sheep": lambda: sheep("#6B6470", "#3E3742"), "lamb": lamb, "cow": cow,
    "bridge": bridge, "weasel": weasel, "banjo": banjo, "bells": bells, "bell": bell, "bun": bun,
    "bush": bush, "mice": mouse, "barn": barn, "trumpet": trumpet, "dog": dog, "bear": bear,
    "spider": spider, "house": house, "rain": rain, "notes": notes, "pink_heart": lambda: heart(PINK),
    "white_flower": lambda: flower(WHITE, YELLOW), "purple_flower": lambda: flower(PURPLE, YELLOW),
    "brown_horse": lambda: horse("#9C6B3E"),
    "egg_on_wall": egg_on_wall, "clock": clock, "cake": cake, "pig": pig, "goat": goat,
    "cow_over_moon": cow_over_moon, "lassie": lassie,
    "old_man": old_man, "farmer": farmer, "skipping_pair": skipping_pair,
    "muffin_man": muffin_man, "cradle": cradle, "bear_on_mountain": bear_on_mountain,
    "blue_boat": lambda: boat(BLUE, WHITE), "nona": nona, "jackfruit": jackfruit,
    "lit_ship": lit_ship, "lenso_dancer": lenso_dancer,
    "kangkung": kangkung, "earring": earring, "rosy_child": rosy_child, "well": well,
    "candlenuts": candlenuts, "handshake": handshake, "gambang": gambang, "hen_and_egg": hen_and_egg,
    "grandparents": grandparents, "traveller": traveller, "nina_bobo": lambda: sleeping_baby(False), "campfire": campfire,
    "bracelet": bracelet, "butet": butet, "kole_kole": kole_kole, "tug_of_war": tug_of_war,
    "janger": janger, "bantam": bantam, "sasando": sasando, "weasel_pop": weasel_pop,
    "rowing_boat": rowing_boat, "sailor": sailor, "circle_dance": circle_dance,
    "dream_tree": dream_tree, "sleepy_moon": sleepy_moon, "fireworks": fireworks,
    "feather_cap": feather_cap, "rose_blanket": lambda: sleeping_baby(True), "dewy_sprout": dewy_sprout,
    "star_swing": star_swing, "clapping_child": clapping_child, "kitten_ball": kitten_ball,
    "hornbill": hornbill,
}
