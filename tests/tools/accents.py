# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A check of built-in Greek: an oxytone before a following word writes its accent grave.

Digital texts now and then keep the acute there (ἀστήρ ἐμός, τό σύμβολον). The acute stands
rightly before punctuation, before an enclitic (πατήρ ἐστι, ὅς χ’), on the interrogative τίς
and τί, and at the end of a line; those are not reported.
"""

import unicodedata

ACUTE = "\u0301"
APOSTROPHES = "\u2019\u02bc\u1fbd"
VOWELS = set("αεηιουω")

# The enclitics, written without accents, lower case, σ for ς.
ENCLITICS = set("""
    με μου μοι σε σου σοι ἑ οὑ οἱ μιν νιν σφι σφιν σφισι σφισιν σφε
    τισ τι τινοσ τινι τινα τινεσ τινων τισι τισιν τινασ του τῳ τευ τεο τεῳ
    που ποι πη πῃ πω ποθι ποθεν ποτε πωσ κωσ
    γε τε τοι περ νυν νυ θην κε κεν ρα ῥα
    εἰμι ἐστι ἐστιν ἐσμεν ἐστε εἰσι εἰσιν ἐστον ἐσσι
    φημι φησι φησιν φαμεν φατε φασι φασιν φατον
""".split())

# Before a rough breathing an elided τ, π, κ is written θ, φ, χ.
_DEASPIRATE = str.maketrans("θφχ", "τπκ")


def _bare(word):
    """The word's letters without accents or diaeresis, lower case, σ for ς."""
    decomposed = unicodedata.normalize("NFD", word.lower())
    kept = "".join(c for c in decomposed
                   if not unicodedata.combining(c) or c in "\u0313\u0314\u0345")
    return unicodedata.normalize("NFC", kept).replace("ς", "σ")


def _letters(word):
    return "".join(c for c in unicodedata.normalize("NFD", word.lower())
                   if not unicodedata.combining(c)).replace("ς", "σ")


def _acute_on_last_syllable(word):
    decomposed = unicodedata.normalize("NFD", word.lower())
    at = decomposed.rfind(ACUTE)
    return at >= 0 and not any(c in VOWELS for c in _letters(decomposed[at + 1:]))


def _is_enclitic(word):
    core = word.rstrip(".,;:·\u0387\u037e!")
    if core and core[-1] in APOSTROPHES:
        stem = _bare(core[:-1]).translate(_DEASPIRATE)
        return any(e.startswith(stem) and len(e) == len(stem) + 1 for e in ENCLITICS)
    return _bare(core) in ENCLITICS


def acute_before_a_word(line):
    """Each "word next" in the line where an oxytone keeps its acute before another word."""
    words = line.split()
    found = []
    for word, following in zip(words, words[1:]):
        if not word[-1].isalpha() or word[-1] in APOSTROPHES:
            continue  # punctuation or elision follows the word
        if _letters(word) in ("τισ", "τι") or not _acute_on_last_syllable(word):
            continue
        if not _is_enclitic(following):
            found.append("%s %s" % (word, following))
    return found
