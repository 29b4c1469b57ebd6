#!/usr/bin/env python3
"""Writes the desktop entry and the software centre's metainfo, with their texts from the game's translation table.

usage: desktop_files.py ID ENTRY_TEMPLATE METAINFO_TEMPLATE FOLDER

A template names a text as @Tag@. The entry gets it in English and, as Key[code]=, in each Indian language; the metainfo
gets one element for each language, marked with xml:lang.
"""

import re
import sys
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from build_data import SourceError, translation_table  # noqa: E402

# The table's name of a language, and its locale.
LOCALES = {
    "HINDI": "hi",
    "MARATHI": "mr",
    "KANNADA": "kn",
    "TAMIL": "ta",
    "TELUGU": "te",
    "MALAYALAM": "ml",
    "BANGLA": "bn",
    "GUJARATI": "gu",
    "ODIA": "or",
    "PUNJABI": "pa",
}
PLACEHOLDER = re.compile(r"@(\w+)@")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def texts_of(table, tag):
    """(locale, text) in English first, whose locale is None. A list of keywords is split at its semicolons."""
    if tag not in table:
        raise SourceError("english.txt", f"has no tag {tag}")
    for language, locale in (("ENGLISH", None), *LOCALES.items()):
        text = table[tag][language]
        if any(char < " " for char in text):
            raise SourceError(f"{language.lower()}.txt", f"{tag} holds a control character, which a menu entry cannot")
        yield locale, [word.strip() for word in text.split(";")] if tag.endswith("Keywords") else text


def desktop_entry(template, table):
    lines = []
    for line in template.splitlines():
        key, _, value = line.partition("=")
        found = PLACEHOLDER.fullmatch(value)
        if not found:
            lines.append(line)
            continue
        for locale, text in texts_of(table, found[1]):
            # A list ends with a semicolon, and a backslash starts an escape.
            value = "".join(f"{word};" for word in text) if isinstance(text, list) else text
            lines.append(f"{key}[{locale}]=" if locale else f"{key}=")
            lines[-1] += value.replace("\\", "\\\\")
    return "\n".join(lines) + "\n"


def metainfo(template, table, app_id):
    root = ElementTree.fromstring(template.replace("@ID@", app_id))
    for parent in list(root.iter()):
        for element in list(parent):
            found = PLACEHOLDER.fullmatch(element.text or "")
            if not found:
                continue
            texts = list(texts_of(table, found[1]))
            if isinstance(texts[0][1], list):
                # Keywords go into the one list, each marked with its language.
                element.text = None
                for locale, words in texts:
                    for word in words:
                        ElementTree.SubElement(element, "keyword", {XML_LANG: locale} if locale else {}).text = word
                continue
            element.text = texts[0][1]
            index = list(parent).index(element)
            for offset, (locale, text) in enumerate(texts[1:], 1):
                translation = ElementTree.Element(element.tag, {**element.attrib, XML_LANG: locale})
                translation.text = text
                parent.insert(index + offset, translation)
    for languages in root.iter("languages"):
        for locale in ("en", *LOCALES.values()):
            ElementTree.SubElement(languages, "lang").text = locale
    ElementTree.indent(root)
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + ElementTree.tostring(root, encoding="unicode") + "\n"


def main(app_id, entry_template, metainfo_template, folder):
    try:
        table = translation_table()
        entry = desktop_entry(Path(entry_template).read_text(encoding="utf-8"), table)
        listing = metainfo(Path(metainfo_template).read_text(encoding="utf-8"), table, app_id)
        folder = Path(folder)
        (folder / f"{app_id}.desktop").write_text(entry, encoding="utf-8")
        (folder / f"{app_id}.metainfo.xml").write_text(listing, encoding="utf-8")
    except (SourceError, OSError, ElementTree.ParseError) as error:
        sys.exit(f"desktop_files: {error}")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip().split("\n\n")[1])
    main(*sys.argv[1:])
