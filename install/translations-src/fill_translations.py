#!/usr/bin/env python3
"""Fills the Qt Linguist files install/translations/Selkon32_<Code>.ts from the
per-language dictionaries in install/translations-src/dict/<Code>.json.

Usage (from anywhere):
    python3 install/translations-src/fill_translations.py          fill all nine files
    python3 install/translations-src/fill_translations.py --check  only report, change nothing
    python3 install/translations-src/fill_translations.py --missing print the source texts that
                                                                   have no translation yet

Run `bash scripts/update-translations` first, so that the .ts files hold the current source
texts; then run this script. It is safe to run it again at any time.

Dictionary format (UTF-8 JSON):
    {
      "all":      { "<German source>": "<translation>", ... },
      "contexts": { "<Context name>": { "<German source>": "<translation>", ... }, ... }
    }
A translation in "contexts" wins over the one in "all" for that context (the same German word
can need different translations in different windows). A source text with a disambiguation
comment is looked up first as "<source>\\u0004<comment>", then as "<source>". For a message with
plural forms (numerus="yes") the translation may be a list with one entry per plural form of the
language; a plain string is used for every form.

The .ts files are edited as text: only the <translation> elements change, so the layout that
lupdate writes stays as it is. Messages that the dictionaries do not know keep whatever they had.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TS_DIR = os.path.normpath(os.path.join(HERE, "..", "translations"))
DICT_DIR = os.path.join(HERE, "dict")
LANGS = ["En", "Fr", "It", "Pt", "Es", "Ru", "Pl", "Cn", "Ko"]
# Plural forms that Qt expects per language.
NUMERUS = {"En": 2, "Fr": 2, "It": 2, "Pt": 2, "Es": 2, "Ru": 3, "Pl": 3, "Cn": 1, "Ko": 1}

CONTEXT_RE = re.compile(r"<context>(.*?)</context>", re.S)
NAME_RE = re.compile(r"<name>(.*?)</name>", re.S)
MESSAGE_RE = re.compile(r"(<message\b[^>]*>)(.*?)(</message>)", re.S)
SOURCE_RE = re.compile(r"<source>(.*?)</source>", re.S)
COMMENT_RE = re.compile(r"<comment>(.*?)</comment>", re.S)
TRANSLATION_RE = re.compile(r"<translation\b[^>]*?(?:/>|>.*?</translation>)", re.S)
TRANSLATION_PARTS_RE = re.compile(r"<translation\b([^>]*?)(?:/>|>(.*?)</translation>)", re.S)
NUMERUSFORM_RE = re.compile(r"<numerusform\b[^>]*>(.*?)</numerusform>", re.S)


def xml_unescape(s):
    def num(m):
        t = m.group(1)
        return chr(int(t[1:], 16)) if t[0] in "xX" else chr(int(t))

    s = re.sub(r"&#([xX][0-9a-fA-F]+|[0-9]+);", num, s)
    return (s.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
            .replace("&apos;", "'").replace("&amp;", "&"))


def xml_escape(s):
    return (s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def load_dict(lang):
    path = os.path.join(DICT_DIR, lang + ".json")
    with open(path, encoding="utf-8") as f:
        d = json.load(f)
    return d.get("all", {}), d.get("contexts", {})


def lookup(lang_dict, context, source, comment):
    common, contexts = lang_dict
    keys = ([source + "\u0004" + comment] if comment else []) + [source]
    for key in keys:
        if key in contexts.get(context, {}):
            return contexts[context][key]
        if key in common:
            return common[key]
    return None


def check_translation(lang, context, source, text, warnings):
    """Cheap consistency checks between source and translation."""
    where = "%s [%s] %r" % (lang, context, source)
    for ph in sorted(set(re.findall(r"%(?:\d+|n)", source))):
        if ph not in text:
            warnings.append("%s: placeholder %s missing" % (where, ph))
    lead = len(source) - len(source.lstrip(" "))
    trail = len(source) - len(source.rstrip(" "))
    if lead and len(text) - len(text.lstrip(" ")) != lead:
        warnings.append("%s: leading blanks differ" % where)
    if trail and len(text) - len(text.rstrip(" ")) != trail:
        warnings.append("%s: trailing blanks differ" % where)
    if re.search(r"&[^&\s]", source.replace("&&", "")) and not re.search(
            r"&[^&\s]", text.replace("&&", "")):
        warnings.append("%s: accelerator '&' missing" % where)
    if "!!" in source and "!!" not in text and "！！" not in text:
        warnings.append("%s: '!!' missing" % where)
    if not text.strip() and source.strip():
        warnings.append("%s: empty translation" % where)


def fill_file(lang, write=True):
    path = os.path.join(TS_DIR, "Selkon32_%s.ts" % lang)
    with open(path, encoding="utf-8") as f:
        original = f.read()
    lang_dict = load_dict(lang)
    missing, warnings = [], []
    counts = {"messages": 0, "filled": 0}

    def do_message(m, context):
        head, body, tail = m.group(1), m.group(2), m.group(3)
        counts["messages"] += 1
        sm = SOURCE_RE.search(body)
        source = xml_unescape(sm.group(1)) if sm else ""
        cm = COMMENT_RE.search(body)
        comment = xml_unescape(cm.group(1)) if cm else ""
        numerus = 'numerus="yes"' in head
        tm = TRANSLATION_RE.search(body)
        attrs, inner = ("", "")
        if tm:
            pm = TRANSLATION_PARTS_RE.match(tm.group(0))
            attrs, inner = pm.group(1) or "", pm.group(2) or ""
        if 'type="vanished"' in attrs or 'type="obsolete"' in attrs:
            return m.group(0)
        value = lookup(lang_dict, context, source, comment)
        if value is None:
            done = tm and 'type="unfinished"' not in attrs and (
                NUMERUSFORM_RE.search(inner) or inner.strip() or not source.strip())
            if not done:
                missing.append((context, source, comment))
            return m.group(0)
        counts["filled"] += 1
        if numerus:
            forms = value if isinstance(value, list) else [value] * NUMERUS[lang]
            if len(forms) != NUMERUS[lang]:
                warnings.append("%s [%s] %r: %d plural forms, %d expected"
                                % (lang, context, source, len(forms), NUMERUS[lang]))
            for form in forms:
                check_translation(lang, context, source, form, warnings)
            indent = "            "
            new = "<translation>\n" + "".join(
                "%s<numerusform>%s</numerusform>\n" % (indent, xml_escape(x)) for x in forms
            ) + "        </translation>"
        else:
            if isinstance(value, list):
                value = value[0]
            check_translation(lang, context, source, value, warnings)
            new = "<translation>%s</translation>" % xml_escape(value)
        if tm:
            body = body[:tm.start()] + new + body[tm.end():]
        else:
            body = body.rstrip() + "\n        " + new + "\n    "
        return head + body + tail

    def do_context(m):
        block = m.group(1)
        nm = NAME_RE.search(block)
        context = xml_unescape(nm.group(1)) if nm else ""
        block = MESSAGE_RE.sub(lambda mm: do_message(mm, context), block)
        return "<context>" + block + "</context>"

    result = CONTEXT_RE.sub(do_context, original)
    changed = result != original
    if write and changed:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(result)
    return counts, missing, warnings, changed


def main(argv):
    check = "--check" in argv
    show_missing = "--missing" in argv
    write = not (check or show_missing)
    total_missing = 0
    all_missing = {}
    for lang in LANGS:
        counts, missing, warnings, changed = fill_file(lang, write=write)
        total_missing += len(missing)
        state = ("changed" if changed else "unchanged") if write else ("would change" if changed else "up to date")
        print("%s: %d messages, %d from the dictionary, %d missing, %s"
              % (lang, counts["messages"], counts["filled"], len(missing), state))
        for w in warnings:
            print("  warning: " + w)
        for ctx, src, com in missing:
            all_missing.setdefault((ctx, src, com), []).append(lang)
    if all_missing and (show_missing or check or write):
        print("\nMissing translations:")
        for (ctx, src, com), langs in sorted(all_missing.items()):
            print("  [%s] %s%s  (%s)" % (ctx, json.dumps(src, ensure_ascii=False),
                                         ("  comment " + json.dumps(com, ensure_ascii=False)) if com else "",
                                         " ".join(langs)))
    return 1 if total_missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
