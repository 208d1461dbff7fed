#!/usr/bin/env python3
"""Makes the page's copy of the content from the desktop's, smaller, in three parts.

    web_content.py CONTENT_DIR FONT PARTS_LIST OUT_DIR CACHE_DIR

Pictures are cut to a palette where that keeps them close to the original (pngquant judges that) and then packed
losslessly; music is encoded again at a lower Vorbis quality with its tags, so that its loop points still hold;
effects stay WAV, since the game reads their length from the header. PARTS_LIST names files by shell patterns,
one a line, relative to the content, under the headings `[start]` and `[first]`: the start's go to
OUT_DIR/start, which the page loads before the game starts; the first part's are joined into OUT_DIR/first.data
and the rest into OUT_DIR/rest.data, which the game fetches in that order once it runs, both listed in
OUT_DIR/parts.json as [{"file": "chainkeep-first.data", "files": [[name, bytes], ...]}, ...].
Each result is kept in CACHE_DIR under the hash of its source and of the way it was made, so that a build again
only remakes what changed.
"""
import concurrent.futures
import fnmatch
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# Raise when a file is made differently, so that the cache does not hand out the old result.
RECIPE = "png: pngquant 80-100 speed 3, optipng -o2; ogg: q2; 1"
MUSIC_QUALITY = "2"
SKIPPED = ("CMakeFiles/*", "*.cmake", "CTestTestfile.cmake", "font.ttf")


def run(*command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def samples(ogg):
    return subprocess.run(["soxi", "-s", str(ogg)], check=True, capture_output=True, text=True).stdout.strip()


def make_png(source, target, work):
    quantised = work / "quantised.png"
    # Exit 99: no palette is close enough to the picture, and 98: the palette would be larger. Both keep it.
    done = subprocess.run(["pngquant", "--quality=80-100", "--speed", "3", "--strip", "--skip-if-larger",
                           "--output", str(quantised), "--", str(source)], stderr=subprocess.PIPE)
    if done.returncode not in (0, 98, 99):
        raise RuntimeError(f"pngquant failed on {source}: {done.stderr.decode()}")
    run("optipng", "-quiet", "-o2", "-strip", "all", "-out", str(target),
        str(quantised if done.returncode == 0 else source))


def make_ogg(source, target, work):
    wav = work / "decoded.wav"
    run("oggdec", "--quiet", "-o", str(wav), str(source))
    tags = subprocess.run(["vorbiscomment", "-l", str(source)], check=True, capture_output=True,
                          text=True).stdout.splitlines()
    command = ["oggenc", "--quiet", "-q", MUSIC_QUALITY, "-o", str(target)]
    for tag in tags:
        command += ["-c", tag]
    run(*command, str(wav))
    # The loop points count samples: the new file must hold exactly as many.
    if samples(source) != samples(target):
        raise RuntimeError(f"{source} changed its length when encoded again")


def make(source, target, cache):
    maker = {".png": make_png, ".ogg": make_ogg}.get(source.suffix)
    if maker is None:
        return shutil.copyfile(source, target)
    key = hashlib.sha256(RECIPE.encode() + source.read_bytes()).hexdigest()
    kept = cache / key[:2] / (key + source.suffix)
    if not kept.exists():
        kept.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory() as work:
            made = Path(work) / ("made" + source.suffix)
            maker(source, made, Path(work))
            os.replace(made, kept)
    shutil.copyfile(kept, target)


def read_parts(parts_list):
    """The patterns under each heading of the list."""
    parts, heading = {"start": [], "first": []}, None
    for line in Path(parts_list).read_text().splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            heading = line.strip("[]")
            if heading not in parts:
                raise ValueError(f"{parts_list}: no part is called {heading}")
        elif heading is None:
            raise ValueError(f"{parts_list}: {line} comes before the first heading")
        else:
            parts[heading].append(line)
    return parts


def main(content, font, parts_list, out, cache):
    content, out, cache = Path(content), Path(out), Path(cache)
    patterns = read_parts(parts_list)
    files = sorted(path.relative_to(content).as_posix() for path in content.rglob("*") if path.is_file())
    files = [name for name in files if not any(fnmatch.fnmatch(name, skipped) for skipped in SKIPPED)]

    made = out / "made"
    shutil.rmtree(out, ignore_errors=True)
    for name in files:
        (made / name).parent.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() // 2 or 1) as pool:
        for done in [pool.submit(make, content / name, made / name, cache) for name in files]:
            done.result()
    shutil.copyfile(font, made / "font.ttf")
    files.append("font.ttf")

    def part_of(name):
        for part in ("start", "first"):
            if any(fnmatch.fnmatch(name, pattern) for pattern in patterns[part]):
                return part
        return "rest"

    start = out / "start"
    later = {"first": [], "rest": []}
    for name in files:
        part = part_of(name)
        if part == "start":
            (start / name).parent.mkdir(parents=True, exist_ok=True)
            os.replace(made / name, start / name)
        else:
            later[part].append(name)
    listing = []
    for part, names in later.items():
        with open(out / f"{part}.data", "wb") as data:
            for name in names:
                data.write((made / name).read_bytes())
        listing.append({"file": f"chainkeep-{part}.data",
                        "files": [[name, (made / name).stat().st_size] for name in names]})
    (out / "parts.json").write_text(json.dumps(listing, separators=(",", ":")))
    shutil.rmtree(made)

    start_files = [p for p in start.rglob("*") if p.is_file()]
    megabytes = {part: (out / f"{part}.data").stat().st_size / 1e6 for part in later}
    print(f"Content for the page: {len(start_files)} files at the start "
          f"({sum(p.stat().st_size for p in start_files) / 1e6:.1f} MB), {len(later['first'])} first "
          f"({megabytes['first']:.1f} MB), {len(later['rest'])} after ({megabytes['rest']:.1f} MB)")


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
