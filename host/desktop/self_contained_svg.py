#!/usr/bin/env python3
"""Copies an SVG picture with the parts that it uses from other files put inside it, for a place without those files.

usage: self_contained_svg.py SOURCE TARGET
"""

import copy
import sys
from pathlib import Path
from xml.etree import ElementTree

SVG = "http://www.w3.org/2000/svg"
HREFS = ("href", "{http://www.w3.org/1999/xlink}href")


def inline_parts(root, folder):
    defs = ElementTree.SubElement(root, f"{{{SVG}}}defs")
    copied = {}
    pending = list(root.iter())
    while pending:
        element = pending.pop()
        for attribute in HREFS:
            file, _, name = element.get(attribute, "").partition("#")
            if not file or not name:
                continue
            local = f"{Path(file).stem}-{name}"
            if local not in copied:
                part = next(found for found in ElementTree.parse(folder / file).iter() if found.get("id") == name)
                copied[local] = copy.deepcopy(part)
                copied[local].set("id", local)
                defs.append(copied[local])
                # A part's own references are to its file.
                for inner in copied[local].iter():
                    for inner_attribute in HREFS:
                        if inner.get(inner_attribute, "").startswith("#"):
                            inner.set(inner_attribute, file + inner.get(inner_attribute))
                pending.extend(copied[local].iter())
            element.set(attribute, f"#{local}")


def main(source, target):
    ElementTree.register_namespace("", SVG)
    ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")
    tree = ElementTree.parse(source)
    inline_parts(tree.getroot(), Path(source).parent)
    tree.write(target, encoding="unicode", xml_declaration=False)


if __name__ == "__main__":
    main(*sys.argv[1:])
