#!/usr/bin/env python3
"""Prints, one a line as U+XXXX, the characters that the browser's font must hold: every character in the
game's texts and sources, and what a player may type in a name (Latin, kana, punctuation and the first level of
JIS kanji, which holds the kanji of nearly every name). The rest of the font is left out of the download."""
import pathlib
import sys

TEXT_SUFFIXES = {".json", ".txt", ".md", ".html", ".cpp", ".h", ".csv", ".yaml", ".yml", ".svg"}
RANGES = [
    (0x20, 0x7E),      # ASCII
    (0xA0, 0x17F),     # Latin-1 and Latin Extended-A
    (0x2000, 0x206F),  # general punctuation
    (0x2190, 0x21FF),  # arrows
    (0x2460, 0x24FF),  # circled numbers
    (0x25A0, 0x26FF),  # shapes and symbols
    (0x3000, 0x30FF),  # CJK punctuation, hiragana, katakana
    (0xFF00, 0xFFEF),  # full and half width forms
]


def jis_level_one_kanji():
    """Rows 16 to 47 of JIS X 0208, read through the EUC-JP codec."""
    for row in range(0xB0, 0xD0):
        for cell in range(0xA1, 0xFF):
            try:
                yield ord(bytes([row, cell]).decode("euc_jp"))
            except UnicodeDecodeError:
                pass


def main(folders):
    points = set()
    for low, high in RANGES:
        points.update(range(low, high + 1))
    points.update(jis_level_one_kanji())
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.is_file() and path.suffix in TEXT_SUFFIXES:
                points.update(ord(c) for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x20)
    print("\n".join(f"U+{point:04X}" for point in sorted(points)))


if __name__ == "__main__":
    main(sys.argv[1:])
