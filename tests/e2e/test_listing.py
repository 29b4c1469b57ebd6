"""What a desktop's menus and software centre read from an installed copy."""

import struct
import subprocess
import tempfile
import unicodedata
import unittest
from pathlib import Path
from xml.etree import ElementTree

from game import BUILD

APP_ID = "org.example.quillo"
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
# The locale of each Indian language, and how Unicode starts the names of its script's characters.
SCRIPTS = {
    "hi": "DEVANAGARI",
    "mr": "DEVANAGARI",
    "kn": "KANNADA",
    "ta": "TAMIL",
    "te": "TELUGU",
    "ml": "MALAYALAM",
    "bn": "BENGALI",
    "gu": "GUJARATI",
    "or": "ORIYA",
    "pa": "GURMUKHI",
}
TRANSLATED_KEYS = ("GenericName", "Comment", "Keywords")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path):
    """Width and height from the header, which a PNG starts with."""
    header = path.read_bytes()[:24]
    if header[:8] != PNG_SIGNATURE or header[12:16] != b"IHDR":
        raise AssertionError(f"{path} is no PNG")
    return struct.unpack(">II", header[16:24])


def entry_values(path):
    """The keys of the entry's one group, with their values."""
    lines = path.read_text(encoding="utf-8").splitlines()
    return dict(line.split("=", 1) for line in lines if "=" in line)


class ListingTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        prefix = Path(folder.name)
        # As an older copy left it.
        older_entry = prefix / "share/applications/quillo.desktop"
        older_entry.parent.mkdir(parents=True)
        older_entry.touch()
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        self.launcher = prefix / "bin/quillo"
        self.share = prefix / "share"
        self.entry = self.share / f"applications/{APP_ID}.desktop"
        self.listing = self.share / f"metainfo/{APP_ID}.metainfo.xml"

    def test_the_menu_entry_and_the_listing_pass_their_validators(self):
        entry = subprocess.run(["desktop-file-validate", self.entry], capture_output=True, text=True)
        # It fails only on errors, and prints its warnings and hints.
        self.assertEqual((entry.returncode, entry.stdout, entry.stderr), (0, "", ""))
        # The check of the tree also finds the entry that the listing launches.
        for command in (["validate", self.listing], ["validate-tree", self.share.parent]):
            with self.subTest(command[0]):
                listing = subprocess.run(["appstreamcli", *command, "--no-net"], capture_output=True, text=True)
                self.assertEqual(listing.returncode, 0, listing.stdout + listing.stderr)

    def test_the_listing_names_what_is_installed(self):
        self.assertEqual(list(self.entry.parent.iterdir()), [self.entry])
        listing = ElementTree.parse(self.listing).getroot()
        self.assertEqual(listing.findtext("provides/binary"), self.launcher.name)
        # The newest release comes first, and is the one that was built.
        version = subprocess.run([self.launcher, "--version"], capture_output=True, text=True, check=True).stdout
        self.assertEqual(f"Quillo {listing.find('releases/release').get('version')}\n", version)

        images = [Path(image.text).name for image in listing.iterfind("screenshots/screenshot/image")]
        self.assertEqual(len(images), 4)
        for name in images:
            with self.subTest(name):
                self.assertEqual(png_size(self.share / "quillo/screenshots" / name), (768, 1024))

    def test_the_icons_open_at_their_stated_sizes(self):
        icon = entry_values(self.entry)["Icon"]
        for size in ICON_SIZES:
            with self.subTest(size):
                self.assertEqual(png_size(self.share / f"icons/hicolor/{size}x{size}/apps/{icon}.png"), (size, size))

    def test_the_menu_entry_speaks_each_indian_language_in_its_own_script(self):
        values = entry_values(self.entry)
        self.assertEqual(values["Name"], "Quillo")
        self.assertNotIn("Name[hi]", values)
        for key in TRANSLATED_KEYS:
            self.assertEqual({name for name in values if name.startswith(f"{key}[")},
                             {f"{key}[{locale}]" for locale in SCRIPTS})
            for locale, script in SCRIPTS.items():
                with self.subTest(f"{key}[{locale}]"):
                    value = values.get(f"{key}[{locale}]", "")
                    letters = {unicodedata.name(char).split()[0] for char in value
                               if unicodedata.category(char)[0] in "LM"}
                    self.assertEqual(letters, {script}, value)


if __name__ == "__main__":
    unittest.main()
