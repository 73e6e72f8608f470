#!/usr/bin/python3
"""Draws the 70 title cards on one sheet, in catalogue order, ten a row.

    /usr/bin/python3 tools/assets/contact_sheet.py OUT.png [SCALE]

The cards are nested in one SVG (each one's ids made its own, since every
card names its sky gradient alike) and rendered with rsvg-convert
(librsvg2-bin). SCALE is the size of a card on the sheet (default 0.5).
"""

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from catalogue import read_rows  # noqa: E402
from svgkit import SPRITES  # noqa: E402

COLUMNS = 10
GAP = 8
BACKDROP = "#9EC5E8"


def starter_of(index):
    return "o_%d" % (index + 1) if index < 40 else "o_%de" % (index - 39)


def own_ids(text, prefix):
    """The card's ids and their uses, prefixed so cards do not share them."""
    ids = re.findall(r'\bid="([^"]+)"', text)
    for name in ids:
        text = text.replace('id="%s"' % name, 'id="%s%s"' % (prefix, name))
        text = text.replace("url(#%s)" % name, "url(#%s%s)" % (prefix, name))
    return text


def sheet(scale):
    cards = []
    for index, _, _ in read_rows():
        with open(os.path.join(SPRITES, starter_of(index) + ".svg")) as f:
            cards.append(own_ids(f.read(), "c%d_" % index))
    w, h = 280 * scale, 276 * scale
    rows = (len(cards) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * (w + GAP) + GAP, rows * (h + GAP) + GAP
    body = ['<rect width="%g" height="%g" fill="%s"/>' % (width, height, BACKDROP)]
    for i, card in enumerate(cards):
        x, y = GAP + (i % COLUMNS) * (w + GAP), GAP + (i // COLUMNS) * (h + GAP)
        inner = re.sub(r"<svg[^>]*>", "", card, count=1).rsplit("</svg>", 1)[0]
        body.append('<svg x="%g" y="%g" width="%g" height="%g" viewBox="0 0 280 276">%s</svg>' %
                    (x, y, w, h, inner))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g">%s</svg>' %
            (width, height, "".join(body)))


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    scale = float(sys.argv[2]) if len(sys.argv) > 2 else 0.5
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(sheet(scale))
    try:
        subprocess.run(["rsvg-convert", f.name, "-o", sys.argv[1]], check=True)
    finally:
        os.unlink(f.name)
    print("70 title cards on", sys.argv[1])


if __name__ == "__main__":
    main()
