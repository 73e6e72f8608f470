#!/usr/bin/env python3
"""docs/limits.md against the code: every `NAME = VALUE` in its tables must be
how NAME is defined in the file the row names.

    limits_doc_test.py SOURCE_ROOT
"""

import pathlib
import re
import sys

ROW = re.compile(r"^\|(?P<cells>.*)\|\s*$")
DEFINITION = re.compile(r"`([A-Za-z_][A-Za-z0-9_]*) = ([^`]+)`")


def defined_as(text, name, value):
    """Whether `text` defines `name` as `value` (C++ or Python, spaces aside)."""
    pattern = (r"\b" + re.escape(name) + r"\s*=\s*" + r"\s*".join(map(re.escape, value.split()))
               + r"\s*(;|#|$)")
    return re.search(pattern, text, re.MULTILINE) is not None


def main(argv):
    root = pathlib.Path(argv[1])
    faults, checked = [], 0
    for number, line in enumerate((root / "docs/limits.md").read_text().splitlines(), 1):
        m = ROW.match(line)
        if not m:
            continue
        cells = [c.strip() for c in m.group("cells").split("|")]
        if len(cells) < 3 or not cells[2].startswith("`"):
            continue  # a header or a rule
        where = cells[2].strip("`")
        path = root / where
        if not path.is_file():
            faults.append(f"docs/limits.md:{number}: no file {where}")
            continue
        text = path.read_text()
        for name, value in DEFINITION.findall(cells[1]):
            checked += 1
            if not defined_as(text, name, value):
                faults.append(f"docs/limits.md:{number}: {where} does not define {name} = {value}")
    for fault in faults:
        print(fault)
    if not checked:
        print("docs/limits.md: no limits found")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
