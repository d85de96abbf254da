#!/usr/bin/env python3
"""A file that a document shows whole (a paragraph saying "The whole of `PATH`", then an indented
or fenced block) is shown exactly as it is in the tree.
   docs_quotes.py SOURCE_DIR DOCUMENT..."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
quotes, failures = 0, []
for document in sys.argv[2:]:
    lines = (root / document).read_text().splitlines()
    paragraph = ""
    for i, line in enumerate(lines):
        if line.startswith("    ") or not line.strip():
            continue
        paragraph = paragraph + " " + line if i > 0 and lines[i - 1].strip() else line
        named = re.search(r"The whole of `([^`]+)`", paragraph)
        if not named or i + 2 >= len(lines) or lines[i + 1].strip():
            continue
        expected = (root / named.group(1)).read_text().splitlines()
        if lines[i + 2].startswith("```"):
            shown = lines[i + 3 : i + 3 + len(expected)]
            good = lines[i + 3 + len(expected) : i + 4 + len(expected)] == ["```"]
        else:
            shown = [text[4:] for text in lines[i + 2 : i + 2 + len(expected)]]
            after = lines[i + 2 + len(expected) : i + 3 + len(expected)]
            good = not any(text.strip() for text in after)
        if shown != expected or not good:
            failures.append(f"{document}:{i + 3}: the block is not {named.group(1)}")
        quotes += 1
        paragraph = ""
if quotes == 0:
    failures.append("no file shown whole in " + " ".join(sys.argv[2:]))
for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
