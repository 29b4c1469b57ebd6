"""What a desktop's menus and software centre, and a distribution, read from an installed copy."""

import datetime
import re
import struct
import os
import subprocess
import tempfile
import unicodedata
import unittest
from pathlib import Path
from xml.etree import ElementTree

from game import BUILD

SOURCE = BUILD.parent
APP_ID = "org.example.quillo"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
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
# The licences of the copyright file and their names in the listing.
LISTED_LICENCES = {
    "LicenseRef-proprietary": "LicenseRef-proprietary",
    "SCOWL": "LicenseRef-SCOWL",
    "ISC": "ISC",
    "GPL-3": "GPL-3.0-only",
}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path):
    """Width and height from the header, which a PNG starts with."""
    header = path.read_bytes()[:24]
    if header[:8] != PNG_SIGNATURE or header[12:16] != b"IHDR":
        raise AssertionError(f"{path} is no PNG")
    return struct.unpack(">II", header[16:24])


def scripts_of(text):
    """The scripts of a text's letters, leaving out the game's name, which every language writes alike."""
    return {unicodedata.name(char).split()[0] for char in text.replace("Quillo", "") if unicodedata.category(char)[0] in "LM"}


def paragraphs(path):
    """The paragraphs of a file of fields (a copyright file), each a dict of field and value. A continued line starts
    with a blank, and a line that holds only a full stop is an empty line of the value."""
    found = []
    for block in re.split(r"\n\s*\n", path.read_text(encoding="utf-8").strip()):
        fields = {}
        for line in block.splitlines():
            if line[0] in " \t":
                fields[name] += "\n" + ("" if line.strip() == "." else line.strip())
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        found.append(fields)
    return found


def entry_values(path):
    """The keys of the entry's one group, with their values."""
    lines = path.read_text(encoding="utf-8").splitlines()
    return dict(line.split("=", 1) for line in lines if "=" in line)


class ListingTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        # As a distribution's package is made: for /usr, into a folder of its own.
        self.root = Path(folder.name)
        prefix = self.root / "usr"
        # As an older copy left it.
        older_entry = prefix / "share/applications/quillo.desktop"
        older_entry.parent.mkdir(parents=True)
        older_entry.touch()
        subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr"], check=True, stdout=subprocess.DEVNULL,
                       env={**os.environ, "DESTDIR": str(self.root)})
        self.launcher = prefix / "bin/quillo"
        self.share = prefix / "share"
        self.docs = self.share / "doc/quillo"
        self.entry = self.share / f"applications/{APP_ID}.desktop"
        self.listing = self.share / f"metainfo/{APP_ID}.metainfo.xml"

    def test_the_menu_entry_and_the_listing_pass_their_validators(self):
        entry = subprocess.run(["desktop-file-validate", self.entry], capture_output=True, text=True)
        # It fails only on errors, and prints its warnings and hints.
        self.assertEqual((entry.returncode, entry.stdout, entry.stderr), (0, "", ""))
        # The check of the tree also finds the entry that the listing launches. Pedantic, it fails on the least hint.
        for command in (["validate", self.listing], ["validate-tree", self.root]):
            with self.subTest(command[0]):
                listing = subprocess.run(["appstreamcli", *command, "--no-net", "--pedantic"], capture_output=True,
                                         text=True)
                self.assertEqual(listing.returncode, 0, listing.stdout + listing.stderr)
                self.assertNotRegex(listing.stdout, r"(?m)^[EWIP]: ")

    def test_the_listing_names_what_is_installed(self):
        self.assertEqual(list(self.entry.parent.iterdir()), [self.entry])
        listing = ElementTree.parse(self.listing).getroot()
        self.assertEqual(listing.findtext("provides/binary"), self.launcher.name)
        # The newest release comes first, and is the one that was built.
        version = subprocess.run([self.launcher, "--version"], capture_output=True, text=True, check=True).stdout
        newest = listing.find("releases/release")
        self.assertEqual(f"Quillo {newest.get('version')}\n", version)
        # The man page is dated, and no later than the newest release.
        title = (self.share / "man/man6/quillo.6").read_text(encoding="utf-8").splitlines()[0].split()
        self.assertLessEqual(datetime.date.fromisoformat(title[3]), datetime.date.fromisoformat(newest.get("date")))
        # The menu shows the entry only while its command is there, and offers no second window.
        values = entry_values(self.entry)
        self.assertEqual((values["TryExec"], values["Exec"]), (self.launcher.name, self.launcher.name))
        self.assertEqual(values["X-GNOME-SingleWindow"], "true")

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
                    self.assertEqual(scripts_of(value), {script}, value)

    def test_appstream_reads_the_listing_of_a_distributions_install_in_every_language(self):
        # A namespace of its own shows AppStream the installed share folder as /usr/share, where it reads listings and
        # menu entries; a cache of its own keeps it from the system's.
        cache = self.root / "cache"
        script = f"mount --bind {self.share} /usr/share && appstreamcli refresh-cache --force --cachepath {cache}"
        for locale in ("C", *SCRIPTS):
            script += f" && echo '= {locale}' && LANGUAGE={locale} appstreamcli get {APP_ID} --details --cachepath {cache}"
        found = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script],
                               capture_output=True, text=True, env={**os.environ, "LC_ALL": "C.UTF-8"})
        self.assertEqual(found.returncode, 0, found.stdout + found.stderr)
        details = dict(re.findall(r"(?ms)^= (\S+)\n(.*?)(?=^= |\Z)", found.stdout))
        for locale, script in {"C": "LATIN", **SCRIPTS}.items():
            # AppStream 0.16 reads no translation for a language whose code starts with a b, Bangla's among them: it
            # gives them English. The listing's own Bangla is checked below.
            if locale == "bn" and script not in scripts_of(details[locale]):
                continue
            with self.subTest(locale):
                fields = dict(re.findall(r"(?ms)^(\w[\w ]*): ?(.*?)(?=^\w|\Z)", details[locale]))
                self.assertEqual(fields["Identifier"].strip(), f"{APP_ID} [desktop-application]")
                # The icon is the menu entry's, so AppStream has read that too.
                self.assertEqual((fields["Name"].strip(), fields["Icon"].strip()), ("Quillo", "quillo"))
                for name in ("Summary", "Description"):
                    self.assertEqual(scripts_of(fields[name]), {script}, fields[name])
                self.assertEqual(fields["Description"].count("•"), 3)

    def test_the_listing_describes_the_game_in_each_indian_language_in_its_own_script(self):
        description = ElementTree.parse(self.listing).getroot().find("description")
        # Each paragraph and list item in English, then its translations, each marked with its language.
        groups = []
        for element in (*description.iterfind("p"), *description.iterfind("ul/li")):
            if XML_LANG in element.attrib:
                groups[-1][1][element.get(XML_LANG)] = element.text
            else:
                groups.append((element.text, {}))
        self.assertEqual(len(groups), 6)
        for english, translations in groups:
            self.assertEqual(set(translations), set(SCRIPTS), english)
            for locale, text in translations.items():
                with self.subTest(f"{english[:20]} [{locale}]"):
                    self.assertEqual(scripts_of(text), {SCRIPTS[locale]}, text)

    def test_the_copyright_file_names_every_part_with_its_licence(self):
        header, *rest = paragraphs(self.docs / "copyright")
        self.assertEqual(header["Format"], "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        parts = [fields for fields in rest if "Files" in fields]
        licences = {fields["License"].split("\n")[0]: fields["License"] for fields in rest if "Files" not in fields}
        named = set()
        for fields in parts:
            with self.subTest(fields["Files"]):
                self.assertTrue(fields.get("Copyright"))
                named.update(re.split(r" and | or ", fields["License"]))
                # A pattern that matches nothing names a part that is gone.
                for pattern in fields["Files"].split():
                    self.assertTrue(list(SOURCE.glob(pattern)), pattern)
        # Each licence has its text, and the listing names the same ones.
        self.assertEqual(named, set(licences))
        for name, text in licences.items():
            self.assertGreater(len(text.split("\n", 1)[-1]), 100, name)
        listing = ElementTree.parse(self.listing).getroot()
        self.assertEqual({LISTED_LICENCES[name] for name in named}, set(listing.findtext("project_license").split(" AND ")))

        # Every word list has its own paragraph, and the notices of their sources are installed with it.
        own = {pattern for fields in parts for pattern in fields["Files"].split()}
        for words in (SOURCE / "assets/words").glob("*.txt"):
            self.assertIn(f"assets/words/{words.name}", own)
        notices = sorted(path.name for path in (SOURCE / "assets/words/licenses").iterdir())
        self.assertEqual(sorted(path.name for path in (self.docs / "licenses").iterdir()), notices)
        self.assertTrue((self.docs / "SOURCES.md").is_file())
        for text in re.findall(r"licenses/[\w.-]+\.txt", (self.docs / "copyright").read_text(encoding="utf-8")):
            self.assertTrue((self.docs / text).is_file(), text)


if __name__ == "__main__":
    unittest.main()
