#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Make the built-in passages table and its review file from the Unicode source.

src/collections/PassagesSource.txt holds the 21 passages in Unicode (its top
describes the format). This script converts their Greek to SPIonic with
spionic.py and writes

  src/collections/PassagesData.cpp   the table the program compiles in
  docs/passages-review.md            every passage in Unicode for readers

    passages.py [--source PATH] [--cpp PATH] [--review PATH] [--check]

With --check nothing is written: the exit status is 1 (and the stale files are
named) when either file differs from what the source makes.
"""

import argparse
import pathlib
import re
import sys

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generated  # noqa: E402
import spionic  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[1]
DEFAULT_SOURCE = REPO / "src" / "collections" / "PassagesSource.txt"
DEFAULT_CPP = REPO / "src" / "collections" / "PassagesData.cpp"
DEFAULT_REVIEW = REPO / "docs" / "passages-review.md"

ENTRY_COUNT = 21
BREAK = "\r\n"
_FIELDS = ("heading", "origin", "source")
_LISTS = ("changed", "note")


class Passage:
    """One passage as the source gives it; greek_spionic is the converted text."""

    def __init__(self, number):
        self.number = number
        self.heading = self.origin = self.source = None
        self.changed = []
        self.note = []
        self.translation = []
        self.greek = []

    @property
    def greek_spionic(self):
        return BREAK.join(spionic.to_spionic(line) for line in self.greek)

    @property
    def line_factor(self):
        # The reading box's trailing-break arithmetic counts one past the lines.
        return len(self.greek) + 1


def parse_source(text):
    """[Passage] from the text of the source file; ValueError on any fault."""
    passages = []
    current = None
    block = None  # None, "translation" or "greek"
    for number, line in enumerate(text.split("\n"), start=1):
        def fail(message):
            raise ValueError("line %d: %s" % (number, message))

        if line.startswith("@@"):
            match = re.fullmatch(r"@@ (\d+)", line)
            if not match:
                fail("expected '@@ N'")
            if int(match.group(1)) != len(passages) + 1:
                fail("passage %s out of order" % match.group(1))
            current = Passage(len(passages) + 1)
            passages.append(current)
            block = None
            continue
        if current is None:
            if line and not line.startswith("#"):
                fail("text before the first passage")
            continue
        if block is None or block == "translation":
            key, _, value = line.partition(": ")
            if line in ("translation:", "greek:"):
                if (block is None) != (line == "translation:"):
                    fail("'translation:' must come before 'greek:'")
                block = line[:-1]
            elif block is None and key in _FIELDS:
                if getattr(current, key) is not None:
                    fail("second '%s:'" % key)
                setattr(current, key, value)
            elif block is None and key in _LISTS:
                getattr(current, key).append(value)
            elif block == "translation":
                if not line.strip():
                    fail("empty translation paragraph")
                current.translation.append(line)
            else:
                fail("unexpected line %r" % line)
            continue
        if line in ("translation:", "greek:"):
            fail("'translation:' must come before 'greek:', once each")
        current.greek.append(line)
    for passage in passages:
        while passage.greek and not passage.greek[-1].strip():
            passage.greek.pop()
        where = "passage %d" % passage.number
        for key in _FIELDS:
            if not getattr(passage, key):
                raise ValueError("%s: no %s" % (where, key))
        if not passage.translation or not passage.greek:
            raise ValueError("%s: no translation or no Greek" % where)
        if any(not line.strip() for line in passage.greek):
            raise ValueError("%s: empty Greek line" % where)
        try:
            passage.greek_spionic
        except spionic.NoCodeError as error:
            raise ValueError("%s: %s" % (where, error)) from None
    return passages


def c_literal(text):
    """A C string literal for text (UTF-8 kept as it is)."""
    if "??" in text:
        raise ValueError("'??' would need escaping: %r" % text)
    body = text.replace("\\", "\\\\").replace('"', '\\"')
    if "\n" in body or "\r" in body:
        raise ValueError("line break inside a literal: %r" % text)
    return '"%s"' % body


def _joined(lines, indent):
    """Lines joined by CR LF as adjacent literals, one line of C++ each."""
    parts = [c_literal(line) for line in lines]
    out = []
    for i, part in enumerate(parts):
        out.append(indent + (part[:-1] + '\\r\\n"' if i + 1 < len(parts) else part))
    return "\n".join(out)


# The editions the passages' Greek is taken from ('source:' names each passage's).
EDITIONS = ["canonical-greekLit", "First1KGreek"]


def render_cpp(passages):
    out = [
        "// PassagesData.cpp",
        "// Generated by tools/passages.py from PassagesSource.txt; do not edit by hand.",
        "// Headings, origins and translations are UTF-8; the Greek is SPIonic ASCII.",
    ] + ["// " + line for line in generated.licence_lines(EDITIONS)] + [
        "#include \"PassagesData.h\"",
        "",
        "namespace Passages {",
        "",
        "const Passage Entries[EntryCount] = {",
    ]
    for p in passages:
        indent = " " * 5
        greek = [spionic.to_spionic(line) for line in p.greek]
        out.append("    // %d" % p.number)
        out.append("    {" + c_literal(p.heading) + ",")
        out.append(indent + c_literal(p.origin) + ",")
        out.append(_joined(p.translation, indent) + ",")
        out.append(_joined(greek, indent) + ",")
        out.append(indent + "%d}," % p.line_factor)
    out += ["};", "", "}", ""]
    return "\n".join(out)


_TOKEN = re.compile(r'\s+|//[^\n]*|"((?:[^"\\\n]|\\.)*)"|(\d+)|([{},])')
_ESCAPES = {"\\": "\\", '"': '"', "r": "\r", "n": "\n"}


def _unescape(body):
    return re.sub(r"\\(.)", lambda m: _ESCAPES[m.group(1)], body)


def parse_cpp(text):
    """[(heading, origin, translation, greek, lineFactor)] from PassagesData.cpp."""
    start = text.index("Entries[EntryCount] = {") + len("Entries[EntryCount] = ")
    entries, fields, literal = [], None, None
    depth = 0
    pos = start
    while True:
        match = _TOKEN.match(text, pos)
        if not match:
            raise ValueError("cannot read the table at offset %d" % pos)
        pos = match.end()
        string, integer, sign = match.groups()
        if string is not None:
            literal = (literal or "") + _unescape(string)
            continue
        if literal is not None and (sign or integer):
            fields.append(literal)
            literal = None
        if integer:
            fields.append(int(integer))
        elif sign == "{":
            depth += 1
            if depth == 2:
                fields = []
        elif sign == "}":
            depth -= 1
            if depth == 1:
                entries.append(tuple(fields))
            elif depth == 0:
                return entries


def _review_text(text):
    return text.replace("<", "&lt;")


def render_review(passages):
    out = [
        "# Passages: review",
        "",
        "Generated by `tools/passages.py` from `src/collections/PassagesSource.txt`;",
        "do not edit by hand. The Greek below is the program's SPIonic text turned",
        "back into Unicode, line for line as the reading box shows it. Each passage",
        "lists the places where it differs from its critical text.",
        "",
    ] + generated.attribution_lines(EDITIONS) + [
    ]
    for p in passages:
        greek = spionic.to_unicode(p.greek_spionic).split(BREAK)
        out += [
            "",
            "## %d. %s" % (p.number, _review_text(p.heading)),
            "",
            "- Origin: %s" % _review_text(p.origin),
            "- Source: %s" % _review_text(p.source),
            "- Greek lines: %d (line factor %d)" % (len(greek), p.line_factor),
        ]
        if p.changed:
            out.append("- Changed from the critical text:")
            out += ["  - " + _review_text(c) for c in p.changed]
        else:
            out.append("- Changed from the critical text: nothing")
        out += ["- Note: " + _review_text(n) for n in p.note]
        out += ["", "```"] + greek + ["```", ""]
        for i, paragraph in enumerate(p.translation):
            out += ([">"] if i else []) + ["> " + _review_text(paragraph)]
    return "\n".join(out) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", type=pathlib.Path, default=DEFAULT_SOURCE)
    parser.add_argument("--cpp", type=pathlib.Path, default=DEFAULT_CPP)
    parser.add_argument("--review", type=pathlib.Path, default=DEFAULT_REVIEW)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if a generated file is stale")
    args = parser.parse_args(argv[1:])
    try:
        passages = parse_source(args.source.read_text(encoding="utf-8"))
        if len(passages) != ENTRY_COUNT:
            raise ValueError("%d passages, expected %d" % (len(passages), ENTRY_COUNT))
    except ValueError as error:
        sys.stderr.write("passages.py: %s: %s\n" % (args.source, error))
        return 2
    made = {args.cpp: render_cpp(passages), args.review: render_review(passages)}
    return generated.write_or_check("passages.py", made, args.check)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
