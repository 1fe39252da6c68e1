# SPDX-FileCopyrightText: 2026 The Mnemora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the files a tool generates from its sources, or checks that they are current."""

import sys

# The digital editions whose Greek the built-in tables carry, with the licence each file
# states and the credit it asks for; a table names those it draws on.
EDITIONS = {
    "perseus-opensource": ("LicenseRef-CC-BY-SA-3.0-US",
                           "Perseus Digital Library, Trustees of Tufts University (older texts)"),
    "canonical-greekLit": ("CC-BY-SA-4.0",
                           "Perseus Digital Library, Tufts University: canonical-greekLit"),
    "First1KGreek": ("CC-BY-SA-4.0",
                     "Open Greek and Latin, University of Leipzig: First1KGreek"),
    "SBLGNT": ("LicenseRef-SBLGNT",
               "SBL Greek New Testament, 2010 Society of Biblical Literature and Logos Bible Software"),
}


def licence_lines(editions):
    """Copyright and licence lines for a file made of our code and translations and of the
    Greek of the named editions (keys of EDITIONS), without comment markers."""
    # Spelled in pieces so that this file's own text is not read as a licence tag.
    copyright_tag, licence_tag = "SPDX-" + "FileCopyrightText", "SPDX-" + "License-Identifier"
    licences = ["GPL-3.0-or-later"]
    lines = ["%s: 2026 The Mnemora developers (code, translations, notes)" % copyright_tag]
    for key in editions:
        licence, credit = EDITIONS[key]
        lines.append("%s: Greek text from %s" % (copyright_tag, credit))
        if licence not in licences:
            licences.append(licence)
    lines.append("%s: %s" % (licence_tag, " AND ".join(licences)))
    return lines


LICENCE_NAMES = {
    "LicenseRef-CC-BY-SA-3.0-US": "CC BY-SA 3.0 United States",
    "CC-BY-SA-4.0": "CC BY-SA 4.0",
    "LicenseRef-SBLGNT": "the SBLGNT End-User License Agreement",
}


def attribution_lines(editions):
    """A paragraph for a review file: whose Greek it is and under which licence."""
    credits = ["%s (%s)" % (EDITIONS[key][1], LICENCE_NAMES[EDITIONS[key][0]]) for key in editions]
    return ["Licences: the translations, origins and notes are the Mnemora developers' "
            "(GPL-3.0-or-later); the Greek is taken from " + "; ".join(credits) +
            ". The texts of these licences are in `LICENSES/`."]


def write_or_check(tool, made, check):
    """made: {path: text}. With check, write nothing and return 1 if any file differs from
    what would be written (naming each on stderr); otherwise write them all and return 0."""
    if check:
        stale = [path for path, text in made.items()
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            sys.stderr.write("%s: %s is stale: run tools/%s\n" % (tool, path, tool))
        return 1 if stale else 0
    for path, text in made.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8", newline="\n")
    return 0
