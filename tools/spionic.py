#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Convert between SPIonic ASCII and Unicode polytonic Greek.

SPIonic is the ASCII encoding the SPIonic font draws as Greek; all Greek in
Mnemora's data is stored in it.  This module turns it into NFC Unicode (for
reviewing data or drawing charts) and back.

Command line:
    spionic.py to-unicode [TEXT...]
    spionic.py to-spionic [TEXT...]
With no TEXT the whole of stdin is converted (line endings are kept).
to-spionic refuses text holding a character that has no SPIonic code (see
to_spionic): it names each such character on stderr, writes nothing and
exits with status 1.
"""

import os
import sys
import unicodedata

# The code table lives with the program (src/data/SPIonicTable.txt), which converts word lists
# with it; this tool reads the same file so that the two cannot disagree.
TABLE_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "data",
                          "SPIonicTable.txt")

SMOOTH = "\u0313"
ROUGH = "\u0314"
ACUTE = "\u0301"
GRAVE = "\u0300"
CIRCUMFLEX = "\u0342"
DIAERESIS = "\u0308"
IOTA_SUBSCRIPT = "\u0345"


def _chars(field):
    return "".join(chr(int(code, 16)) for code in field.split("+"))


def _read_table(path):
    table = {"letter": [], "mark": [], "subscript": [], "punct": [], "also": [],
             "markalias": [], "nocapital": [], "wide": [], "plain": []}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            kind, *fields = line.split("\t")
            table[kind].append(fields)
    return table


_TABLE = _read_table(TABLE_PATH)

LOWER_LETTERS = {code: _chars(char) for code, char in _TABLE["letter"]}
_NO_CAPITAL = set("".join(f[0] for f in _TABLE["nocapital"]))
# Capitals are the same letters in upper case; there is no capital final sigma.
UPPER_LETTERS = {
    code.upper(): greek.upper()
    for code, greek in LOWER_LETTERS.items()
    if code not in _NO_CAPITAL
}

# (narrow code, wide code or None, combining marks)
_MARK_TABLE = [(narrow, None if wide == "-" else wide, _chars(marks))
               for narrow, wide, marks in _TABLE["mark"]]

MARK_CODES = {}
for _narrow, _wide, _marks in _MARK_TABLE:
    MARK_CODES[_narrow] = _marks
    if _wide is not None:
        MARK_CODES[_wide] = _marks
for _code, _mark in _TABLE["subscript"]:
    MARK_CODES[_code] = _chars(_mark)

PUNCTUATION = {code: _chars(char) for code, char in _TABLE["punct"]}

# Combining marks that word lists use for the ones of the table.
MARK_ALIASES = {_chars(a): _chars(b) for a, b in _TABLE["markalias"]}

# Letters after which the wide variant of a mark code is used.
WIDE_LETTERS = set("".join(f[0] for f in _TABLE["wide"]))


def to_unicode(text):
    """SPIonic ASCII -> NFC Unicode Greek.  Unknown characters pass through."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        ch = text[i]
        if ch in LOWER_LETTERS:
            # A lower-case letter takes every mark code that follows it.
            out.append(LOWER_LETTERS[ch])
            i += 1
            while i < n and text[i] in MARK_CODES:
                out.append(MARK_CODES[text[i]])
                i += 1
            continue
        if ch in MARK_CODES:
            # Marks stand before a capital; anywhere else they are plain
            # characters (digits, brackets, slashes in ordinary text).
            j = i
            while j < n and text[j] in MARK_CODES and text[j] != "|":
                j += 1
            if j > i and j < n and text[j] in UPPER_LETTERS:
                out.append(UPPER_LETTERS[text[j]])
                out.extend(MARK_CODES[c] for c in text[i:j])
                i = j + 1
                if i < n and text[i] == "|":
                    out.append(IOTA_SUBSCRIPT)
                    i += 1
                continue
            out.append(ch)
            i += 1
            continue
        if ch in UPPER_LETTERS:
            out.append(UPPER_LETTERS[ch])
            i += 1
            if i < n and text[i] == "|":
                out.append(IOTA_SUBSCRIPT)
                i += 1
            continue
        out.append(PUNCTUATION.get(ch, ch))
        i += 1
    return unicodedata.normalize("NFC", "".join(out))


_REVERSE_LOWER = {}
for _code, _greek in LOWER_LETTERS.items():
    _REVERSE_LOWER.setdefault(_greek, _code)  # the first code of a letter is written back
_REVERSE_UPPER = {greek: code for code, greek in UPPER_LETTERS.items()}
_REVERSE_PUNCTUATION = {char: code for code, char in PUNCTUATION.items()}
# NFC turns the ano teleia into the middle dot and the Greek question mark into the semicolon.
_REVERSE_PUNCTUATION.update({_chars(char): code for code, char in _TABLE["also"]})
# ASCII characters that mean the same in SPIonic as in Unicode text.
_PLAIN = set("".join(_chars(c) for c in _TABLE["plain"][0][0].split(" ")))
# combined marks -> (narrow, wide); looked up by the set of marks present
_REVERSE_MARKS = {
    marks: (narrow, wide if wide is not None else narrow)
    for narrow, wide, marks in _MARK_TABLE
}
_KNOWN_MARKS = set(SMOOTH + ROUGH + ACUTE + GRAVE + CIRCUMFLEX + DIAERESIS + IOTA_SUBSCRIPT)


def _mark_codes(marks, wide):
    """Codes for the marks on one letter (iota subscript excluded)."""
    breathing = "".join(m for m in marks if m in (SMOOTH, ROUGH))
    diaeresis = DIAERESIS if DIAERESIS in marks else ""
    accent = "".join(m for m in marks if m in (ACUTE, GRAVE, CIRCUMFLEX))
    codes = []
    for first in (breathing, diaeresis):
        if not first:
            continue
        if accent and first + accent in _REVERSE_MARKS:
            codes.append(_REVERSE_MARKS[first + accent][1 if wide else 0])
            accent = ""
        else:
            codes.append(_REVERSE_MARKS[first][1 if wide else 0])
    if accent:
        codes.append(_REVERSE_MARKS[accent][1 if wide else 0])
    return "".join(codes)


class NoCodeError(ValueError):
    """Unicode text holds characters that SPIonic cannot write."""

    def __init__(self, faults):
        self.faults = faults  # [(index in the text, character)]
        shown = ", ".join("%r (U+%04X) at %d" % (ch, ord(ch), at) for at, ch in faults)
        super().__init__("no SPIonic code for " + shown)


def to_spionic(text):
    """Unicode Greek -> SPIonic ASCII.

    Only Greek letters with the marks of the encoding, space, line breaks and
    the punctuation that has a code can be written.  Anything else is refused
    with NoCodeError rather than passed through, because in SPIonic it would
    not stand for itself: digits, brackets and most ASCII signs are mark codes
    (a "(" draws a rough breathing), Latin letters are Greek letters, and "<"
    ">" or a macron have no code at all.  Editorial brackets therefore have to
    be removed from a text before it is converted.
    """
    text = _unalias(text)
    faults = _uncodable(text)
    if faults:
        raise NoCodeError(faults)
    decomposed = unicodedata.normalize("NFD", text)
    out = []
    i = 0
    n = len(decomposed)
    while i < n:
        ch = decomposed[i]
        j = i + 1
        while j < n and unicodedata.combining(decomposed[j]):
            j += 1
        marks = decomposed[i + 1:j]
        if ch in _REVERSE_LOWER:
            code = _REVERSE_LOWER[ch]
            out.append(code)
            out.append(_mark_codes(marks, code in WIDE_LETTERS))
            if IOTA_SUBSCRIPT in marks:
                out.append("|")
        elif ch in _REVERSE_UPPER:
            out.append(_mark_codes(marks, False))
            out.append(_REVERSE_UPPER[ch])
            if IOTA_SUBSCRIPT in marks:
                out.append("|")
        else:
            out.append(_REVERSE_PUNCTUATION.get(ch, ch))
        i = j
    return "".join(out)


def _unalias(text):
    """The text with the variant marks of word lists (a tilde for the circumflex) made standard."""
    if not any(ch in MARK_ALIASES for ch in unicodedata.normalize("NFD", text)):
        return text
    decomposed = unicodedata.normalize("NFD", text)
    return unicodedata.normalize("NFC", "".join(MARK_ALIASES.get(ch, ch) for ch in decomposed))


def _uncodable(text):
    """[(index, character)] of the characters to_spionic cannot write.

    Indexes count in the text as given: a composed letter whose mark has no
    code is named whole, a separate mark with no code on its own.
    """
    faults = []
    for at, ch in enumerate(text):
        decomposed = unicodedata.normalize("NFD", ch)
        base, marks = decomposed[0], decomposed[1:]
        if base in _REVERSE_LOWER or base in _REVERSE_UPPER:
            if all(m in _KNOWN_MARKS for m in marks):
                continue
        elif not marks and (ch in _PLAIN or ch in _REVERSE_PUNCTUATION):
            continue
        elif unicodedata.combining(ch) and ch in _KNOWN_MARKS and at > 0:
            # a decomposed mark is judged with its letter
            j = at - 1
            while j > 0 and unicodedata.combining(text[j]):
                j -= 1
            base = unicodedata.normalize("NFD", text[j])[0]
            if base in _REVERSE_LOWER or base in _REVERSE_UPPER:
                continue
        faults.append((at, ch))
    return faults


def main(argv):
    usage = "usage: spionic.py to-unicode|to-spionic [TEXT...]\n"
    if len(argv) < 2 or argv[1] not in ("to-unicode", "to-spionic"):
        sys.stderr.write(usage)
        return 2
    convert = to_unicode if argv[1] == "to-unicode" else to_spionic
    # Bytes in and out, so that UTF-8 and CR LF survive any locale.
    try:
        if len(argv) > 2:
            result = convert(" ".join(argv[2:])) + "\n"
        else:
            result = convert(sys.stdin.buffer.read().decode("utf-8"))
    except NoCodeError as error:
        sys.stderr.write("spionic.py: %s\n" % error)
        return 1
    sys.stdout.buffer.write(result.encode("utf-8"))
    sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
