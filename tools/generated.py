"""Writes the files a tool generates from its sources, or checks that they are current."""

import sys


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
