#!/usr/bin/env python3
"""Writes the notes, readme and help texts of the installation as RTF.

Sources: text/<Name>.txt (UTF-8), one per RTF file; the output is ../notes/<Name>.rtf
(Info1De.rtf, Readme-De.rtf, Qo_De.rtf, Qo1_De.rtf ... for the ten language codes).
The build copies install/notes/* (top level only) into the installation folder; this folder
is not copied.

Markup of a source, line by line:
    # Title          title: bold, larger, blue
    ## Heading       heading: bold, blue
    - Item           bulleted paragraph (bullet, tab, text)
    (empty line)     empty paragraph
    any other line   one paragraph
Inside a line: **bold**, //italic//, a TAB character becomes \\tab.

The RTF is plain RTF 1: ASCII only, Latin-1 letters as \\'hh (code page 1252 agrees with
Latin-1 there), every other character as \\uN? (N = UTF-16 code unit as signed 16-bit number).
After writing, each file is read back by a small independent decoder and compared with the
text of its source; any difference stops the script with an error.

Usage: python3 make_rtf.py          (writes all files and checks them)
       python3 make_rtf.py --check  (only checks the existing RTF files against the sources)
Standard library only.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "text")
OUT = os.path.join(HERE, "..", "notes")

HEADER = ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}"
          "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green90\\blue160;}\\uc1\\f0\\fs20 ")
BULLET = "\u2022"
INLINE = re.compile(r"(\*\*.+?\*\*|//.+?//)")


def escape(text):
    """Plain text -> RTF text (no markup)."""
    out = []
    for ch in text:
        o = ord(ch)
        if ch == "\\" or ch == "{" or ch == "}":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\tab ")
        elif 0x20 <= o < 0x7F:
            out.append(ch)
        elif 0xA0 <= o <= 0xFF:
            out.append("\\'%02x" % o)
        else:
            data = ch.encode("utf-16-le")
            for i in range(0, len(data), 2):
                unit = data[i] | (data[i + 1] << 8)
                if unit >= 0x8000:
                    unit -= 0x10000
                out.append("\\u%d?" % unit)
    return "".join(out)


def inline(line):
    """A line with **bold** and //italic// -> (RTF, plain text)."""
    rtf, plain = [], []
    for part in INLINE.split(line):
        if not part:
            continue
        if part.startswith("**") and part.endswith("**") and len(part) > 4:
            inner = part[2:-2]
            rtf.append("{\\b " + escape(inner) + "}")
        elif part.startswith("//") and part.endswith("//") and len(part) > 4:
            inner = part[2:-2]
            rtf.append("{\\i " + escape(inner) + "}")
        else:
            inner = part
            rtf.append(escape(inner))
        plain.append(inner)
    return "".join(rtf), "".join(plain)


def convert(source):
    """Source text -> (RTF document, expected plain text with one line per paragraph)."""
    body, plain = [], []
    for line in source.splitlines():
        line = line.rstrip(" \r")
        if line.startswith("# "):
            r, p = inline(line[2:].strip())
            body.append("{\\fs24\\b\\cf2 " + r + "}\\par")
        elif line.startswith("## "):
            r, p = inline(line[3:].strip())
            body.append("{\\b\\cf2 " + r + "}\\par")
        elif line.startswith("- "):
            r, p = inline(line[2:].strip())
            body.append("\\fi-240\\li240 " + escape(BULLET) + "\\tab " + r + "\\par\\pard ")
            p = BULLET + "\t" + p
        elif line == "":
            r, p = "", ""
            body.append("\\par")
        else:
            r, p = inline(line)
            body.append(r + "\\par")
        plain.append(p)
    # No \par after the last paragraph: the text would end with an empty one.
    if body and body[-1].endswith("\\par"):
        body[-1] = body[-1][:-4]
    elif body and body[-1].endswith("\\par\\pard "):
        body[-1] = body[-1][:-len("\\par\\pard ")]
    rtf = HEADER + "\\pard " + "\n".join(body) + "\n}\n"
    return rtf, "\n".join(plain)


SKIP_DESTINATIONS = {"fonttbl", "colortbl", "stylesheet", "info", "pict"}


def decode(rtf):
    """An independent reader: RTF -> plain text (paragraphs joined by newlines).
    Raises ValueError when the braces do not balance or the text is not pure ASCII."""
    if not rtf.startswith("{\\rtf1"):
        raise ValueError("does not start with {\\rtf1")
    if any(ord(c) > 0x7E and c not in "\r\n" for c in rtf):
        raise ValueError("non-ASCII byte in the RTF")
    out = []
    units = []  # pending UTF-16 code units
    stack = []
    skip_group = False
    uc = 1
    skip = 0
    depth = 0
    i, n = 0, len(rtf)

    def flush():
        if units:
            out.append(b"".join(u.to_bytes(2, "little") for u in units).decode("utf-16-le"))
            units.clear()

    def emit(text):
        flush()
        if not skip_group:
            out.append(text)

    while i < n:
        c = rtf[i]
        if c == "{":
            stack.append((skip_group, uc))
            depth += 1
            skip = 0
            i += 1
        elif c == "}":
            if not stack:
                raise ValueError("unbalanced '}' at %d" % i)
            skip_group, uc = stack.pop()
            depth -= 1
            skip = 0
            i += 1
            if depth == 0:
                if rtf[i:].strip():
                    raise ValueError("text after the closing brace")
                break
        elif c in "\r\n":
            i += 1
        elif c == "\\":
            i += 1
            c = rtf[i]
            if c.isalpha():
                m = re.match(r"([a-zA-Z]+)(-?\d+)? ?", rtf[i:])
                word, param = m.group(1), m.group(2)
                i += m.end()
                if skip > 0:
                    skip -= 1
                    continue
                if word in SKIP_DESTINATIONS:
                    skip_group = True
                elif word == "u":
                    v = int(param)
                    if v < 0:
                        v += 0x10000
                    if not skip_group:
                        units.append(v)
                    skip = uc
                elif word == "uc":
                    uc = int(param)
                elif word == "par":
                    emit("\n")
                elif word == "tab":
                    emit("\t")
                elif word == "line":
                    emit("\u2028")
            elif c == "'":
                v = int(rtf[i + 1:i + 3], 16)
                i += 3
                if skip > 0:
                    skip -= 1
                    continue
                emit(bytes([v]).decode("cp1252"))
            else:
                i += 1
                if skip > 0:
                    skip -= 1
                    continue
                if c in "\\{}":
                    emit(c)
                elif c == "*":
                    skip_group = True
        else:
            i += 1
            if skip > 0:
                skip -= 1
                continue
            emit(c)
    if depth != 0:
        raise ValueError("unbalanced braces: depth %d at the end" % depth)
    flush()
    return "".join(out)


def main():
    only_check = "--check" in sys.argv[1:]
    names = sorted(f[:-4] for f in os.listdir(SRC) if f.endswith(".txt"))
    if not names:
        sys.exit("no sources in " + SRC)
    errors = 0
    for name in names:
        with open(os.path.join(SRC, name + ".txt"), encoding="utf-8") as f:
            source = f.read()
        rtf, expected = convert(source)
        path = os.path.join(OUT, name + ".rtf")
        if only_check:
            with open(path, "r", encoding="ascii", newline="") as f:
                rtf = f.read()
        else:
            with open(path, "w", encoding="ascii", newline="\r\n") as f:
                f.write(rtf)
            with open(path, "r", encoding="ascii", newline="") as f:
                rtf = f.read()
        try:
            back = decode(rtf)
        except ValueError as e:
            print("%s.rtf: %s" % (name, e))
            errors += 1
            continue
        if back != expected:
            errors += 1
            for k, (a, b) in enumerate(zip(back, expected)):
                if a != b:
                    break
            else:
                k = min(len(back), len(expected))
            print("%s.rtf: decodes differently from its source at character %d: %r / %r"
                  % (name, k, back[k:k + 30], expected[k:k + 30]))
        else:
            print("%s.rtf: ok (%d characters)" % (name, len(back)))
    if errors:
        sys.exit("%d file(s) failed" % errors)


if __name__ == "__main__":
    main()
