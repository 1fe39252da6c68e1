#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Make the built-in quotations table and its review file from the Unicode sources.

src/collections/quotations/ holds the quotations in Unicode, in three files
read in this order (a file not yet written is skipped):

  verse.txt     the poets
  prose-a.txt   prose thinkers and writers
  prose-b.txt   the Bible, maxims, fables and proverbs

Each entry is a block of lines, blocks separated by one blank line; lines
starting with '#' are comments:

  greek: ἓν οἶδα ὅτι οὐδὲν οἶδα        (1 to 3 lines, NFC, as the critical text)
  english: One thing I know, that I know nothing.
  origin: Plato, Apology 21d
  checked: Perseus tlg0059.tlg002 (Burnet)   or   not checked: REASON

A quotation's last word is written as it stands before a pause: where the
quotation stops in mid-sentence and the edition gives that word a grave
because its sentence goes on, the quotation gives it the acute (Ἴλιος ἱρή,
where Iliad 6.448 prints ἱρὴ). The script refuses a last word with a grave.

This script converts the Greek to SPIonic with spionic.py and writes

  src/collections/QuotationsData.cpp   the table the program compiles in
  docs/quotations-review.md            every entry in Unicode for readers

    quotations.py [--dir PATH] [--cpp PATH] [--review PATH] [--check]

It refuses (status 2) a malformed file or an entry outside the table's
limits. With --check nothing is written: the exit status is 1 (and the stale
files are named) when either file differs from what the sources make.
"""

import argparse
import pathlib
import sys
import unicodedata

sys.dont_write_bytecode = True  # keep tools/ free of __pycache__
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import generated  # noqa: E402
import spionic  # noqa: E402
from passages import c_literal, parse_cpp  # noqa: E402,F401  (parse_cpp: for the tests)

REPO = pathlib.Path(__file__).resolve().parents[1]
DEFAULT_DIR = REPO / "src" / "collections" / "quotations"
DEFAULT_CPP = REPO / "src" / "collections" / "QuotationsData.cpp"
DEFAULT_REVIEW = REPO / "docs" / "quotations-review.md"
FILES = ("verse.txt", "prose-a.txt", "prose-b.txt")

ENTRY_COUNT = 200
BREAK = "\r\n"
GREEK_LIMITS = (11, 195)        # SPIonic characters, line breaks included
TRANSLATION_LIMITS = (13, 227)
ORIGIN_LIMITS = (5, 37)
MAX_LINES = 3
NOT_CHECKED = "not checked: "
GRAVE = "\u0300"


class Quotation:
    """One entry as its source file gives it; greek_spionic is the converted text."""

    def __init__(self, where):
        self.where = where  # "file:line" of the entry's first line
        self.greek = []
        self.english = self.origin = self.checked = None

    @property
    def greek_spionic(self):
        return BREAK.join(spionic.to_spionic(line) for line in self.greek)

    @property
    def is_checked(self):
        return not self.checked.startswith(NOT_CHECKED)


def limit_faults(quotation):
    """What in one entry lies outside the table's limits ([] when nothing)."""
    faults = []
    greek = quotation.greek_spionic
    for name, value, (low, high) in (("Greek", greek, GREEK_LIMITS),
                                     ("translation", quotation.english, TRANSLATION_LIMITS),
                                     ("origin", quotation.origin, ORIGIN_LIMITS)):
        if not low <= len(value) <= high:
            faults.append("%s has %d characters, not %d to %d" % (name, len(value), low, high))
    if not 1 <= len(quotation.greek) <= MAX_LINES:
        faults.append("%d Greek lines, not 1 to %d" % (len(quotation.greek), MAX_LINES))
    return faults


def parse_source(text, name="<text>"):
    """[Quotation] from the text of one source file; ValueError on any fault."""
    quotations = []
    current = None
    for number, line in enumerate(text.split("\n"), start=1):
        def fail(message):
            raise ValueError("%s:%d: %s" % (name, number, message))

        if line.endswith("\r"):
            fail("CR LF line ending: the sources use LF")
        if line.startswith("#"):
            continue
        if not line.strip():
            if line:
                fail("blank line with spaces")
            current = None
            continue
        key, sep, value = line.partition(": ")
        if not sep or key not in ("greek", "english", "origin", "checked"):
            fail("expected 'greek: ', 'english: ', 'origin: ' or 'checked: ', got %r" % line)
        if value != value.strip() or not value:
            fail("empty value or spaces around it")
        if current is None:
            current = Quotation("%s:%d" % (name, number))
            quotations.append(current)
        if key == "greek":
            if current.english is not None:
                fail("Greek after the translation")
            if unicodedata.normalize("NFC", value) != value:
                fail("Greek not in NFC")
            try:
                spionic.to_spionic(value)
            except spionic.NoCodeError as error:
                fail(str(error))
            current.greek.append(value)
        else:
            if getattr(current, key) is not None:
                fail("second '%s:'" % key)
            if (key == "checked" and value.lower().startswith(NOT_CHECKED[:11])
                    and not (value.startswith(NOT_CHECKED) and value[len(NOT_CHECKED):])):
                fail("write 'not checked: REASON'")
            setattr(current, key, value)
    for quotation in quotations:
        for key in ("english", "origin", "checked"):
            if getattr(quotation, key) is None:
                raise ValueError("%s: no '%s:'" % (quotation.where, key))
        if not quotation.greek:
            raise ValueError("%s: no 'greek:'" % quotation.where)
        last_word = quotation.greek[-1].split()[-1]
        if GRAVE in unicodedata.normalize("NFD", last_word):
            raise ValueError("%s: the last word %s has a grave: a quotation ends at a pause,"
                             " so write the acute" % (quotation.where, last_word))
    return quotations


def load(directory):
    """All entries of the source files present in directory, in table order.

    ValueError for a malformed file, an entry outside the limits or Greek
    that stands twice."""
    quotations = []
    for name in FILES:
        path = directory / name
        if path.exists():
            quotations += parse_source(path.read_text(encoding="utf-8"), name)
    seen = {}
    for q in quotations:
        faults = limit_faults(q)
        if faults:
            raise ValueError("%s: %s" % (q.where, "; ".join(faults)))
        if q.greek_spionic in seen:
            raise ValueError("%s: the same Greek as %s" % (q.where, seen[q.greek_spionic]))
        seen[q.greek_spionic] = q.where
    if len(quotations) > ENTRY_COUNT:
        raise ValueError("%d entries, more than %d" % (len(quotations), ENTRY_COUNT))
    return quotations


# The editions the quotations' Greek is taken from ('checked:' names each entry's).
EDITIONS = ["perseus-opensource", "canonical-greekLit", "First1KGreek", "SBLGNT"]


def render_cpp(quotations):
    out = [
        "// QuotationsData.cpp",
        "// Generated by tools/quotations.py from src/collections/quotations/; do not edit by hand.",
        "// Translations and origins are UTF-8; the Greek is SPIonic ASCII.",
    ] + ["// " + line for line in generated.licence_lines(EDITIONS)] + [
        "#include \"QuotationsData.h\"",
        "",
        "namespace Quotations {",
        "",
        "// Fewer initialisers than EntryCount would leave null texts at the end.",
        "static_assert(%d == EntryCount, \"the table must fill every entry\");" % len(quotations),
        "",
        "const Quotation Entries[EntryCount] = {",
    ]
    for number, q in enumerate(quotations, start=1):
        indent = " " * 5
        greek = [c_literal(spionic.to_spionic(line)) for line in q.greek]
        out.append("    // %d" % number)
        for i, literal in enumerate(greek):
            lead = "    {" if i == 0 else indent
            out.append(lead + (literal[:-1] + '\\r\\n"' if i + 1 < len(greek) else literal + ","))
        out.append(indent + c_literal(q.english) + ",")
        out.append(indent + c_literal(q.origin) + "},")
    out += ["};", "", "}", ""]
    return "\n".join(out)


def _review_text(text):
    return text.replace("<", "&lt;")


def render_review(quotations):
    unchecked = [n for n, q in enumerate(quotations, start=1) if not q.is_checked]
    out = [
        "# Quotations and sayings: review",
        "",
        "Generated by `tools/quotations.py` from `src/collections/quotations/`; do not",
        "edit by hand. The Greek below is the program's SPIonic text turned back into",
        "Unicode, line for line. Each entry names the edition its Greek was compared",
        "with word for word, or why it was not.",
        "",
    ] + generated.attribution_lines(EDITIONS) + [
        "",
        "Entries: %d. Not checked against an edition: %s." % (
            len(quotations),
            ("entry " if len(unchecked) == 1 else "entries ") + ", ".join(map(str, unchecked))
            if unchecked else "none"),
    ]
    for number, q in enumerate(quotations, start=1):
        greek = spionic.to_unicode(q.greek_spionic).split(BREAK)
        out += [
            "",
            "## %d. %s" % (number, _review_text(q.origin)),
            "",
            "```",
        ] + greek + [
            "```",
            "",
            "> " + _review_text(q.english),
            "",
            "- Checked: %s" % _review_text(q.checked),
        ]
    return "\n".join(out) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", type=pathlib.Path, default=DEFAULT_DIR)
    parser.add_argument("--cpp", type=pathlib.Path, default=DEFAULT_CPP)
    parser.add_argument("--review", type=pathlib.Path, default=DEFAULT_REVIEW)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if a generated file is stale")
    args = parser.parse_args(argv[1:])
    try:
        quotations = load(args.dir)
    except ValueError as error:
        sys.stderr.write("quotations.py: %s: %s\n" % (args.dir, error))
        return 2
    made = {args.cpp: render_cpp(quotations), args.review: render_review(quotations)}
    return generated.write_or_check("quotations.py", made, args.check)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
