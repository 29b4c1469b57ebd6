#!/usr/bin/env python3
"""Checks the built data folder against what the game will ask of it.

usage: check_data.py DATA_DIR [unittest options]
"""

import json
import re
import sys
import unicodedata
import unittest
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parents[2]

# Name in the level files: puzzle count, and how Unicode starts the names of the script's characters.
LANGUAGES = {
    "English": (1000, "LATIN"),
    "Hindi": (3000, "DEVANAGARI"),
    "Marathi": (2500, "DEVANAGARI"),
    "Kannada": (3000, "KANNADA"),
    "Tamil": (1000, "TAMIL"),
    "Telugu": (3000, "TELUGU"),
    "Malayalam": (3000, "MALAYALAM"),
    "Bangla": (3000, "BENGALI"),
    "Gujarati": (3000, "GUJARATI"),
    "Odia": (3000, "ORIYA"),
    "Punjabi": (3000, "GURMUKHI"),
}
# The word sources, and the game in its listing's description, keep their Latin names in every language.
TAGS_WITH_LATIN_NAMES = {"SpecialThanks", "DesktopAbout"}
# These live in the player's folder.
WRITTEN_FILES = {"screenshot.png", "StatsData.json", "AchievementData.json"}
# A condition only counts events of its own value type.
CONDITION = re.compile(
    r"int_(Word|Puzzle|Session|Coins|CCoins|Hint|XpLevel|AskCount|Jackpot)_Greater_0_[1-9]\d*"
    r"|float_Time_Greater_0\.0+_[1-9]\d*\.\d+"
)

COMMENT_OR_LITERAL = re.compile(r"""//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])'""", re.DOTALL)
ASSET_NAME = re.compile(r'(\+\s*)?"([^"\s]*\.(?:png|mp3|json|xml|ttf))"')
PLACEHOLDER = re.compile(r"%\d*[ds]|\{[^}]*\}")
TAG_LOOKUP = re.compile(
    r'\b(?:translate|getTranslatorStringWithTag)\(\s*(?:"([^"]+)"|[^?;"]+\?\s*"([^"]+)"\s*:\s*"([^"]+)")\s*\)'
)


def scripts_of(text):
    return {unicodedata.name(char).split()[0] for char in text if unicodedata.category(char)[0] in "LM"}


def game_sources():
    """Yields (file name, code without its comments) for everything under Classes/."""
    for path in sorted((ROOT / "Classes").rglob("*")):
        if path.suffix in (".cpp", ".h"):
            code = path.read_text(encoding="utf-8")
            yield path.name, COMMENT_OR_LITERAL.sub(lambda found: "" if found[0][0] == "/" else found[0], code)


def puzzle_fault(words, script):
    tiles = words[0].split(",")
    if len(tiles) != 4 or not all(tiles):
        return "is not four letters"
    if any(unicodedata.category(tile[0])[0] != "L" for tile in tiles):
        return "has a tile that starts with a mark or a sign"
    if scripts_of(words[0]) != {script}:
        return "is in another script"
    if words[0] != words[0].upper():
        return "is not in capitals"
    if any(sorted(word.split(",")) != sorted(tiles) for word in words):
        return "lists a word that cannot be laid from its tiles"
    return None


class BuiltData(unittest.TestCase):
    folder = None

    def load(self, name):
        return json.loads((self.folder / name).read_text(encoding="utf-8"))

    def assert_no_faults(self, faults):
        if faults:
            self.fail(f"{len(faults)} faults:\n" + "\n".join(faults[:50]))

    def test_every_reachable_puzzle_can_be_solved(self):
        faults = []
        for language, (count, script) in LANGUAGES.items():
            files = {}
            for number in range(count + 1):
                name = f"LevelData/F_{language}_{6 if number == 3000 else number // 500 + 1}.json"
                if name not in files:
                    files[name] = self.load(name)
                self.assertLess(number % 500, len(files[name]), f"{language} has no puzzle {number}")
                words = files[name][number % 500]["Words"]
                if fault := puzzle_fault(words, script):
                    faults.append(f"{language} puzzle {number} {words} {fault}")
        self.assert_no_faults(faults)

    def test_every_tag_has_eleven_texts_each_in_its_own_script(self):
        faults = []
        for tag, texts in self.load("LanguageData/LanguageData.json").items():
            for language, (_, script) in LANGUAGES.items():
                text = texts.get(language.upper(), "")
                expected = {script, "LATIN"} if tag in TAGS_WITH_LATIN_NAMES else {script}
                if scripts_of(text) != expected:
                    faults.append(f"{tag} in {language} is {text!r}")
        self.assert_no_faults(faults)

    def test_a_free_hint_says_that_it_is_free(self):
        table = self.load("LanguageData/LanguageData.json")
        for language, hint in table["Hint"].items():
            free_hint = table["FreeHint"][language]
            self.assertTrue(hint in free_hint and free_hint != hint, f"{language} calls a free hint {free_hint!r}")

    def test_every_tag_that_the_code_names_exists(self):
        table = self.load("LanguageData/LanguageData.json")
        self.assert_no_faults([
            f"{source} asks for the tag {tag}"
            for source, code in game_sources()
            for tags in TAG_LOOKUP.findall(code)
            for tag in tags
            if tag and tag not in table
        ])

    def test_every_asset_that_the_code_names_exists(self):
        assets = [path.relative_to(self.folder).as_posix() for path in self.folder.rglob("*") if path.is_file()]
        faults = []
        for source, code in game_sources():
            for appended, name in ASSET_NAME.findall(code):
                # A name that is completed at run time has to fit at least one file.
                start = ".*" if appended or name.startswith(".") else ""
                pattern = re.compile(start + ".+".join(map(re.escape, PLACEHOLDER.split(name))))
                if name not in WRITTEN_FILES and not any(map(pattern.fullmatch, assets)):
                    faults.append(f"{source} names {name}")
        self.assert_no_faults(faults)

    def test_the_question_counts_fill_their_windows(self):
        levels = ElementTree.parse(self.folder / "LevelData.xml").iter("LevelInfo")
        counts = [[int(level.get(f"Section{section}")) for section in range(1, 6)] for level in levels]
        self.assertEqual(counts, [[5, 5, 5, 6, 5]])

    def test_opponents_have_a_hundred_different_short_names(self):
        names = {entry["NAME"] for entry in self.load("LevelData/name.json")}
        self.assertEqual(len(names), 100)
        self.assert_no_faults([name for name in names if not 0 < len(name) <= 8])

    def test_every_face_has_many_names_that_suit_it(self):
        entries = self.load("LevelData/name.json")
        for avatar in range(1, 13):
            suited = [entry["NAME"] for entry in entries if avatar in entry["Avatars"]]
            self.assertGreater(len(suited), 40, f"Avatar{avatar}.png")

    def test_a_new_player_has_no_clue_tutorial_pending(self):
        # Nothing ever clears the flag, and while it is set the language picker has no close button.
        self.assertIs(self.load("StatsData/StatsData.json")["Stats"]["TutorialClue"], False)

    def test_achievements_start_locked_and_count_events_that_are_posted(self):
        for achievement in self.load("AchievementData/AchievementData.json")["Achievements"]:
            with self.subTest(achievement["AchievementName"]):
                self.assertIs(achievement["Completed"], False)
                self.assertTrue(achievement["AcceptanceConditions"])
                conditions = achievement["AcceptanceConditions"] + achievement["DisapproveConditions"]
                self.assert_no_faults([text for text in conditions if not CONDITION.fullmatch(text)])


if __name__ == "__main__":
    if len(sys.argv) < 2 or not Path(sys.argv[1]).is_dir():
        sys.exit(__doc__.strip().splitlines()[-1])
    BuiltData.folder = Path(sys.argv.pop(1))
    unittest.main()
