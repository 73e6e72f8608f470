#!/usr/bin/env python3
"""Stamps a put-together web page with its versions: stamp_site.py SITE SW_TEMPLATE.

- Each song's URL is named by its content (sounds/NAME.ogg?v=HASH, in
  preload.json's "songs"), so the service worker keeps a song for offline
  use across updates until the song itself changes.
- The service worker (sw.js, from SW_TEMPLATE) is versioned by a hash of
  every file of the site, so any change at all reaches installed pages; it
  lists the app's files to keep and the songs' current URLs.
- Each file but the songs and icons (already compressed) also as FILE.gz,
  which the server sends to browsers that take gzip, as a web host would.

Run again after changing any file of SITE (the browser test does, to make
an update).
"""
import gzip
import hashlib
import json
import os
import sys

HASH_CHARS = 12


def site_files(site):
    """Every file of the site but what this stamps from them, by relative path."""
    out = []
    for folder, _, names in os.walk(site):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if rel != "sw.js" and not rel.endswith(".gz"):
                out.append(rel)
    return sorted(out)


def content_hash(paths_and_bytes):
    h = hashlib.sha256()
    for rel, data in paths_and_bytes:
        h.update(rel.encode() + b"\0" + str(len(data)).encode() + b"\0" + data)
    return h.hexdigest()[:HASH_CHARS]


def read(site, rel):
    with open(os.path.join(site, rel), "rb") as f:
        return f.read()


def main():
    site, template = sys.argv[1], sys.argv[2]
    songs = {rel: f"{rel}?v={content_hash([('', read(site, rel))])}"
             for rel in site_files(site) if rel.startswith("sounds/") and rel.endswith(".ogg")}
    with open(os.path.join(site, "preload.json"), encoding="utf-8") as f:
        preload = json.load(f)
    preload["songs"] = songs
    with open(os.path.join(site, "preload.json"), "w", encoding="utf-8") as f:
        json.dump(preload, f, indent=1, sort_keys=True)

    files = site_files(site)
    version = content_hash([(rel, read(site, rel)) for rel in files])
    app_files = ["./"] + [rel for rel in files if rel not in songs]
    with open(template, encoding="utf-8") as f:
        sw = f.read()
    sw = sw.replace("__VERSION__", version).replace("__APP_FILES__", json.dumps(app_files))
    sw = sw.replace("__SONG_URLS__", json.dumps(sorted(songs.values())))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(sw)

    for folder, _, names in os.walk(site):
        for name in names:
            if name.endswith(".gz"):
                os.remove(os.path.join(folder, name))
    for rel in site_files(site) + ["sw.js"]:
        if rel.endswith((".ogg", ".png")):
            continue
        with open(os.path.join(site, rel + ".gz"), "wb") as raw:
            with gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as z:
                z.write(read(site, rel))
    print(version)


if __name__ == "__main__":
    main()
