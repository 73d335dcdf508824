#!/usr/bin/env python3
"""Renames German source texts in all nine dictionaries (dict/<Code>.json), in "all" and in every
context, so that a changed source text keeps its translations.

Usage:
    python3 install/translations-src/rename_keys.py OLD NEW [OLD NEW ...]
    python3 install/translations-src/rename_keys.py --map renames.json   {"OLD": "NEW", ...}

A key that a dictionary does not have is left alone; renaming onto a key that already exists
with another translation is refused (nothing is written). Then run scripts/update-translations
and fill_translations.py as usual.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DICT_DIR = os.path.join(HERE, "dict")
LANGS = ["En", "Fr", "It", "Pt", "Es", "Ru", "Pl", "Cn", "Ko"]


def umbenennen(tabelle, paare, wo):
    neu = {}
    for alt, wert in tabelle.items():
        schluessel = paare.get(alt, alt)
        if schluessel in neu and neu[schluessel] != wert:
            sys.exit(f"{wo}: '{schluessel}' exists with another translation")
        neu[schluessel] = wert
    return neu


def main(argv):
    if len(argv) == 2 and argv[0] == "--map":
        with open(argv[1], encoding="utf-8") as f:
            paare = json.load(f)
    elif argv and len(argv) % 2 == 0:
        paare = dict(zip(argv[0::2], argv[1::2]))
    else:
        sys.exit(__doc__)
    dateien = {}
    for code in LANGS:
        pfad = os.path.join(DICT_DIR, code + ".json")
        with open(pfad, encoding="utf-8") as f:
            d = json.load(f)
        d["all"] = umbenennen(d.get("all", {}), paare, f"{code} all")
        for kontext, tabelle in d.get("contexts", {}).items():
            d["contexts"][kontext] = umbenennen(tabelle, paare, f"{code} {kontext}")
        dateien[pfad] = d
    for pfad, d in dateien.items():
        with open(pfad, "w", encoding="utf-8") as f:
            json.dump(d, f, ensure_ascii=False, indent=1)
            f.write("\n")
    print(f"{len(paare)} source texts renamed in {len(dateien)} dictionaries")


if __name__ == "__main__":
    main(sys.argv[1:])
