#!/usr/bin/env python3
"""Builds the puzzles, the translation table and the default documents from their sources under assets/."""

import argparse
import json
import re
import sys
from pathlib import Path
from xml.etree import ElementTree

ASSETS = Path(__file__).resolve().parent.parent / "assets"

PUZZLE_COUNTS = {
    "English": 1000,
    "Hindi": 3000,
    "Marathi": 2500,
    "Kannada": 3000,
    "Tamil": 1000,
    "Telugu": 3000,
    "Malayalam": 3000,
    "Bangla": 3000,
    "Gujarati": 3000,
    "Odia": 3000,
    "Punjabi": 3000,
}
PUZZLES_PER_FILE = 500
# The game reads no seventh file: its puzzle 3000 is puzzle 2500 once more.
MOST_ENTRIES = 6 * PUZZLES_PER_FILE
LETTERS_PER_WORD = 4
OPPONENT_NAMES = 100
# The numbers of the avatar pictures (Avatar%d.png) that show a man or a boy, and a woman or a girl.
AVATARS_OF = {"man": [1, 3, 5, 7, 9, 11], "woman": [2, 4, 6, 8, 10, 12]}
AVATARS_OF["either"] = sorted(AVATARS_OF["man"] + AVATARS_OF["woman"])
ESCAPES = {"\\n": "\n", "\\s": " "}


class SourceError(Exception):
    """A fault in a source file, worded as one line that says where it is."""

    def __init__(self, path, message, line=None):
        super().__init__(f"{path}:{line}: {message}" if line else f"{path}: {message}")


def read_source(path):
    try:
        return path.read_text(encoding="utf-8-sig")
    except OSError as error:
        raise SourceError(path, error.strerror) from error
    except UnicodeDecodeError as error:
        raise SourceError(path, "is not UTF-8") from error


def content_lines(path):
    """Yields (line number, text) for every line that is neither blank nor a comment."""
    for number, line in enumerate(read_source(path).split("\n"), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            yield number, line


def compact(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":"))


def read_puzzles(language):
    path = ASSETS / "words" / f"{language.lower()}.txt"
    puzzles = []
    for number, line in content_lines(path):
        words = line.split()
        tiles = sorted(words[0].split(","))
        if len(tiles) != LETTERS_PER_WORD or not all(tiles):
            raise SourceError(path, f"'{words[0]}' is not four letters joined by commas", number)
        for word in words[1:]:
            if sorted(word.split(",")) != tiles:
                raise SourceError(path, f"'{word}' is not an anagram of '{words[0]}'", number)
        # On a tile, a small "l" looks like an "I". The Indian scripts have no capitals and stay as they are.
        puzzles.append({"Words": [word.upper() for word in words]})
    if not puzzles:
        raise SourceError(path, "holds no puzzle")
    return puzzles


def level_files(language, count):
    """Puzzle k is line k of the list, which starts again when it runs out. Puzzle 0, a fallback, repeats puzzle 1."""
    puzzles = read_puzzles(language)
    entries = [puzzles[0]] + [puzzles[index % len(puzzles)] for index in range(min(count, MOST_ENTRIES - 1))]
    return {
        f"LevelData/F_{language}_{number}.json": compact(entries[start:start + PUZZLES_PER_FILE])
        for number, start in enumerate(range(0, len(entries), PUZZLES_PER_FILE), 1)
    }


def read_texts(path):
    texts = {}
    for number, line in content_lines(path):
        tag, _, text = (part.strip() for part in line.partition("="))
        if not tag or not text:
            raise SourceError(path, "expected 'Tag = text'", number)
        if tag in texts:
            raise SourceError(path, f"'{tag}' is given twice", number)
        try:
            texts[tag] = re.sub(r"\\.?", lambda escape: ESCAPES[escape[0]], text)
        except KeyError as error:
            raise SourceError(path, f"unknown escape '{error.args[0]}'", number) from error
    return texts


def translation_table():
    """English names the tags; every other language has to have exactly those."""
    table = {tag: {} for tag in read_texts(ASSETS / "texts" / "english.txt")}
    for language in PUZZLE_COUNTS:
        path = ASSETS / "texts" / f"{language.lower()}.txt"
        texts = read_texts(path)
        if missing := [tag for tag in table if tag not in texts]:
            raise SourceError(path, f"no text for {', '.join(missing)}")
        if unknown := [tag for tag in texts if tag not in table]:
            raise SourceError(path, f"english.txt has no tag {', '.join(unknown)}")
        for tag, text in texts.items():
            table[tag][language.upper()] = text
    return table


def opponent_names():
    """Each name with the avatars whose face it suits."""
    path = ASSETS / "data" / "names.txt"
    entries = []
    for number, line in content_lines(path):
        name, _, face = (part.strip() for part in line.partition("="))
        if not name or face not in AVATARS_OF:
            raise SourceError(path, f"expected 'Name = {' or '.join(AVATARS_OF)}'", number)
        entries.append({"NameID": len(entries) + 1, "NAME": name, "Avatars": AVATARS_OF[face]})
    if len(entries) != OPPONENT_NAMES:
        raise SourceError(path, f"holds {len(entries)} names, but the game draws from {OPPONENT_NAMES}")
    return entries


def json_document(name):
    path = ASSETS / "data" / name
    try:
        return json.loads(read_source(path))
    except json.JSONDecodeError as error:
        raise SourceError(path, error.msg, error.lineno) from error


def xml_text(name):
    path = ASSETS / "data" / name
    text = read_source(path)
    try:
        ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise SourceError(path, str(error)) from error
    return text


def build():
    """Returns every output file by its name, so that a bad source leaves nothing half written."""
    files = {
        "LevelData.xml": xml_text("LevelData.xml"),
        "LevelData/name.json": compact(opponent_names()),
        "LanguageData/LanguageData.json": compact(translation_table()),
        "StatsData/StatsData.json": compact(json_document("StatsData.json")),
        "AchievementData/AchievementData.json": compact(json_document("AchievementData.json")),
    }
    for language, count in PUZZLE_COUNTS.items():
        files.update(level_files(language, count))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path, help="the game's data folder")
    out_dir = parser.parse_args().out_dir
    try:
        for name, text in build().items():
            path = out_dir / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(text.encode("utf-8"))
    except (SourceError, OSError) as error:
        sys.exit(f"build_data: {error}")


if __name__ == "__main__":
    main()
