#!/usr/bin/env python3
"""Writes the pseudo-language used by the tests: every source text of a .ts file accented,
bracketed and made about 40 % longer, its %1, %n and line breaks kept, so that a text that
escapes translation, or one that does not fit, shows on every page.
Usage: pseudo_language.py SOURCE_TS PSEUDO_TS"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "aceinorsuyzACEINORSUYZ",
    "áçéîñöŕšüýžÁÇÉÎÑÖŔŠÜÝŽ")
# Placeholders and mnemonics stay as they are, so that arg() and the shortcuts still work.
KEPT = re.compile(r"(%L?\d|%n|&&|&)")


def pseudo(text):
    parts = KEPT.split(text)
    accented = "".join(p if KEPT.fullmatch(p) else p.translate(ACCENTED) for p in parts)
    letters = len(text)
    padding = "·" * max(2, (letters * 2 + 4) // 5)
    return "⟦" + accented + " " + padding + "⟧"


def main(source_path, pseudo_path):
    tree = ET.parse(source_path)
    root = tree.getroot()
    root.set("language", "en_XA")
    for message in root.iter("message"):
        source = message.findtext("source", default="")
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.clear()
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(pseudo_path, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
