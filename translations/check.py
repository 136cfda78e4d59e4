#!/usr/bin/env python3
"""Check dictionary.json: every entry whole, placeholders and markup kept, no duplicates.

Usage: check.py [dictionary.json]     (exit status 0 when every check passes)

Checks, for each entry and each of de, fr, it:
  - the entry is an object with "source", "where" (a non-empty list of
    "file:line"), "context" and the three translations, each a non-empty string;
  - placeholders (%1..%99, %n, %L1) are the same set, each as often;
  - markup tags (<b>, </b>, any <tag>) are the same set, each as often;
  - "&" accelerators: one in the translation when the source has one, none
    when it has none ("&&" is a literal ampersand);
  - an ellipsis "…" stays an ellipsis, a leading or trailing space stays,
    line breaks and tabs are as many, ";;" file-type separators as many;
  - unit symbols and numbers of the source appear in the translation;
and across the file: no source twice, and no two sources in one menu or
dialog whose translations share an accelerator letter (see MENUS below).
"""

import json
import re
import sys
from collections import Counter

LANGS = ("de", "fr", "it")
PLACEHOLDER = re.compile(r"%(?:L?[1-9][0-9]?|n)")
TAG = re.compile(r"</?[A-Za-z][^>]*>")
NUMBER = re.compile(r"(?<![\w%.])-?\d+(?:\.\d+)?(?![\w])")
# Unit symbols that must survive as written when the source has them.
SYMBOLS = ["ft\u00b7lb", "ft/s", "m/s", "\u00b0C", "\u00b0F", "MOA", "mil", "mph", "fps",
           "mm", "cm", "yd", "gr", "in", "ft", "J", "m", "g", "s"]
SYMBOL = re.compile(r"(?<![\w\u00b0/\u00b7])(" + "|".join(re.escape(s) for s in SYMBOLS) +
                    r")(?![\w/\u00b7])")

# Texts shown together, whose accelerators must differ: (where-prefix, sources).
MENUS = {
    "chart window": ["&Range:", "&Clear", "&Save Image\u2026"],
    "fit dialog": ["&Measurement:", "&Distance:", "&Value:", "&Fit", "&Use"],
    "point-blank window": ["&Use This Sight-In", "Show on &Chart"],
    "point-mass window": ["Drag &Table:", "&Form Factor:", "&Ballistic Coefficient:",
                          "Shooting &Angle:", "&Wind From:", "Fit to a &Measurement\u2026"],
    "range card dialog": ["&Distances:", "&Click:", "&Vital zone:", "Minimum &energy:",
                          "&Print\u2026", "&Save\u2026"],
    "hit probability window": ["&Group:", "Ve&locity SD:", "W&ind SD:", "&Hold:", "&Range SD:",
                               "&Vital Zone:", "&Threshold:", "Minimum &Energy:", "&Distances:"],
    "manual window": ["&Find:", "&Previous", "&Next"],
}


def accelerators(text):
    return re.findall(r"&([^&\s])", text.replace("&&", ""))


def units_in(text):
    # Symbols as words: "12 in." but not the English word "in" before a letter group.
    found = Counter()
    for m in SYMBOL.finditer(text):
        before = text[:m.start()].rstrip()
        after = text[m.end():]
        if m.group(1) in ("in", "m", "g", "s", "J", "mil") and (
                not re.search(r"[\d%]$", before) or after.startswith(" UTC")):
            continue  # a word ("years 1 to 9999 in UTC"), not a unit after a number
        found[m.group(1)] += 1
    return found


def check(path):
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    problems = []
    if not isinstance(entries, list):
        return ["the file is not a list"]
    seen = Counter(e.get("source") for e in entries if isinstance(e, dict))
    for source, count in seen.items():
        if count > 1:
            problems.append("source twice: %r" % source)
    by_source = {}
    for n, e in enumerate(entries):
        label = "entry %d (%r)" % (n, e.get("source", "")[:50] if isinstance(e, dict) else e)
        if not isinstance(e, dict):
            problems.append(label + ": not an object")
            continue
        for key in ("source", "context") + LANGS:
            value = e.get(key)
            # A %n text may give its language's plural forms as a list.
            forms = value if key in LANGS and isinstance(value, list) and "%n" in str(
                e.get("source")) else [value]
            if not forms or not all(isinstance(f, str) and f.strip() for f in forms):
                problems.append("%s: %s missing or empty" % (label, key))
        where = e.get("where")
        if not isinstance(where, list) or not where or not all(
                isinstance(w, str) and re.match(r"^[\w./-]+:\d+( \(built\))?$", w) for w in where):
            problems.append("%s: where is not a list of file:line" % label)
        source = e.get("source")
        if not isinstance(source, str):
            continue
        by_source[source] = e
        for lang, text in ((lang, form) for lang in LANGS for form in (
                e.get(lang) if isinstance(e.get(lang), list) else [e.get(lang)])):
            if not isinstance(text, str):
                continue
            tag = "%s [%s]" % (label, lang)
            if Counter(PLACEHOLDER.findall(source)) != Counter(PLACEHOLDER.findall(text)):
                problems.append("%s: placeholders %s against %s" % (
                    tag, sorted(PLACEHOLDER.findall(text)), sorted(PLACEHOLDER.findall(source))))
            if Counter(TAG.findall(source)) != Counter(TAG.findall(text)):
                problems.append("%s: markup differs" % tag)
            if len(accelerators(source)) != len(accelerators(text)):
                problems.append("%s: accelerator count differs" % tag)
            if source.endswith("\u2026") != text.endswith("\u2026"):
                problems.append("%s: ellipsis differs" % tag)
            for edge, test in (("leading space", str.startswith), ("trailing space", str.endswith)):
                if test(source, " ") != test(text, " "):
                    problems.append("%s: %s differs" % (tag, edge))
            for mark in ("\n", "\t", ";;"):
                if source.count(mark) != text.count(mark):
                    problems.append("%s: count of %r differs" % (tag, mark))
            for number in NUMBER.findall(source):
                if not re.search(r"(?<![\w.])" + re.escape(number) + r"(?![\w])", text):
                    problems.append("%s: number %s missing" % (tag, number))
            missing = units_in(source) - units_in(text)
            if missing:
                problems.append("%s: unit symbols missing %s" % (tag, dict(missing)))
    for group, sources in MENUS.items():
        for lang in LANGS:
            letters = []
            for source in sources:
                if source not in by_source:
                    problems.append("%s: %r not in the dictionary" % (group, source))
                    continue
                letters += [c.lower() for c in accelerators(str(by_source[source][lang]))]
            twice = [c for c, k in Counter(letters).items() if k > 1]
            if twice:
                problems.append("%s [%s]: accelerator used twice: %s" % (group, lang, twice))
    return problems


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "dictionary.json"
    try:
        problems = check(path)
    except (OSError, json.JSONDecodeError) as error:
        print("%s: %s" % (path, error))
        return 1
    for p in problems:
        print(p)
    with open(path, encoding="utf-8") as f:
        count = len(json.load(f))
    print("%d entries, %d problems" % (count, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
