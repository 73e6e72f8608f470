#!/usr/bin/env python3
"""Checks every #include of the app's code against the layers' arrows.

Each folder below may include its own headers and those of the folders it
builds on (and theirs, and so on); nothing may include a folder above it or
beside it. The CMake libraries link the same way (CMakeLists.txt). Only the
platform folders that implement a system's services include SDL or the
browser's headers. tests/ and bench/ may include anything.

    check_layers.py [ROOT]    ROOT: the source tree (default: this one)

Prints one line per include that runs against the arrows and exits 1, or
prints nothing and exits 0.
"""

import pathlib
import re
import sys

# folder: the folders it builds on directly.
ARROWS = {
    "runtime": [],
    "audio": ["runtime"],
    "playback": ["runtime"],
    "screens": ["runtime", "playback"],
    "outreach": ["runtime"],
    "assembly": ["runtime", "audio", "playback", "screens", "outreach"],
    "platform/common": ["assembly"],
    "platform/headless": ["platform/common"],
    "platform/sdl": ["platform/common"],
    "platform/web": ["platform/common"],
    "app": ["platform/sdl"],
    "tools/sim": ["platform/headless", "platform/sdl"],
    "tools/sound_index": ["audio", "playback"],
}

# System headers only these folders may include (the scenario runner's PNG
# writer renders through SDL).
SYSTEM_OWNERS = [
    (re.compile(r"^(SDL2/)?SDL"), ["platform/sdl", "tools/sim"]),
    (re.compile(r"^emscripten"), ["platform/web"]),
]

SOURCE_SUFFIXES = {".c", ".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def reachable(folder):
    """The folder and every folder its arrows reach."""
    seen, todo = set(), [folder]
    while todo:
        f = todo.pop()
        if f not in seen:
            seen.add(f)
            todo.extend(ARROWS.get(f, []))
    return seen


def folder_of(path):
    """The layer a root-relative path belongs to: the longest named prefix."""
    parts = pathlib.PurePosixPath(path).parts
    for n in (2, 1):
        if len(parts) > n and "/".join(parts[:n]) in ARROWS:
            return "/".join(parts[:n])
    return None


def system_owners(header):
    for pattern, owners in SYSTEM_OWNERS:
        if pattern.match(header):
            return owners
    return None


def included_folder(root, rel, header):
    """The folder a quoted include reaches, or None for one beside the file."""
    if header.startswith("."):
        resolved = (root / rel).parent.joinpath(header).resolve()
        try:
            header = resolved.relative_to(root.resolve()).as_posix()
        except ValueError:
            return header  # outside the tree: never below anything
    target = folder_of(header)
    if target is None and "/" in header and (root / header.split("/")[0]).is_dir():
        target = header.split("/")[0]  # tests/, bench/, tools/...: no layer builds on them
    return target


def check(root):
    root = pathlib.Path(root)
    faults = []
    paths = sorted({p for folder in ARROWS for p in (root / folder).rglob("*")})
    for path in paths:
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        rel = path.relative_to(root).as_posix()
        folder = folder_of(rel)
        if folder is None:
            continue
        allowed = reachable(folder)
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quote, header = m.groups()
            if quote == '"':
                target = included_folder(root, rel, header)
                if target is not None and target not in allowed:
                    faults.append(f"{rel}:{number}: {folder} includes {header} ({target} is not"
                                  f" below {folder})")
            else:
                owners = system_owners(header)
                if owners and folder not in owners:
                    faults.append(f"{rel}:{number}: {folder} includes <{header}> (only"
                                  f" {', '.join(owners)} may)")
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    faults = check(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
