#!/usr/bin/env python3
"""Collect the texts a user meets in Vellaro Simulator's window, with file and line.

Usage:
    extract.py [--root DIR] [--json]          list the texts found
    extract.py [--root ...] --compare dictionary.json  what is new, gone or moved

The scan reads C++ sources as tokens (comments skipped, adjacent string
literals joined, escapes such as \\u2026 decoded), keeps every literal that
reads as words, and drops what is not shown to a user by the rules in
SKIP_CALLS, SKIP_TEXT and SKIP_EXACT below (object names, settings keys, SQL,
file names, vellaro-table's help, the results table's and files' headings,
bare unit symbols). The desktop file and the AppStream metainfo are read for
their name, summary, comment, keywords and description paragraphs.

Only the standard library is used; the script changes nothing it reads.
"""

from pathlib import Path
import argparse
import fnmatch
import glob
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

# Where the window's texts are made (relative to the repository's root).
SOURCES = [
    "ui/*.cpp",
    "app/*.cpp",
    "model/parameters.cpp",
    "model/unitfields.cpp",
    "model/pointmasssettings.cpp",
    "model/dragfit.cpp",
    "model/pointblank.cpp",
    "model/quantity.cpp",
    "model/stability.cpp",
    "model/airsettings.cpp",
    "model/hitfields.cpp",
    "report/pointblanksentences.cpp",
    "report/hitsentences.cpp",
    "report/rangecard.cpp",
    "card/*.cpp",
    "chart/*.cpp",
    "book/*.cpp",
    "report/report.cpp",
]
# Outside ui/ and app/ the code marks every text it translates
# (QT_TRANSLATE_NOOP or QCoreApplication::translate); the other literals there
# are vellaro-table's, the results table's and the files' words, names and keys.
MARKED_ONLY = {pattern for pattern in SOURCES if not pattern.startswith(("ui/", "app/"))}
DESKTOP = "packaging/io.github.vellaro.Vellaro.desktop"
METAINFO = "packaging/io.github.vellaro.Vellaro.metainfo.xml"

# A literal passed straight to one of these is never shown to a user.
SKIP_CALLS = {
    "setObjectName", "fromLatin1", "newLayout", "newAction", "addEntry", "addEntryRow",
    "addLeftPackedRow", "distanceBox", "analysisBox", "addDatabase", "exec", "prepare",
    "static_assert", "qDebug", "qWarning", "qCritical", "qInfo", "setOrganizationName",
    "setApplicationName", "setDesktopFileName", "QRegularExpression", "setValue", "value",
    "QSettings", "save", "horizontalAdvance", "setCreator",
}

# Texts that are not words for a user: identifiers, SQL, file names, patterns.
SKIP_TEXT = [
    r"^\s*$",
    r"^[^A-Za-z]*$",                         # no letter: "%1 %2", ", ", "0000"
    r"^(SELECT|INSERT|DELETE|PRAGMA|ALTER|BEGIN|COMMIT|ROLLBACK)\b",
    r"^;?QSQLITE_",
    r"^\s*(WHERE|AND|LIMIT)\b",
    r"^[a-z]+[A-Z]\w*$",                     # camelCase identifiers
    r"^\w+_\d+$",                            # horizontalLayout_11
    r"^[\w.-]*\.(png|svg|pdf|json|csv|tsv)$",  # default file names
    r"^\.?(png|svg|pdf|tsv|PNG)$",
    r"^(?!foot-pound)[a-z0-9]+(-[a-z0-9]+)+$",  # option and column names: sight-height
    r"^[a-z]+/[a-z]+$",                      # settings keys
    r"^\^",                                  # regular expressions
    r"^:/",                                  # the program's resources: ":/LICENSE"
    r"^c%1_w%2",
    r"^vellaro",
    r"^io\.github",
    r"^\s*sampled-",
    r"^\s*[{}\[\]\"]",                      # pieces of the JSON file's frame
    r"^[a-z]+(_[a-z]+)+$",                   # SQL columns: muzzle_velocity
    r"\b(NOT NULL|CREATE TABLE|COLLATE|DEFAULT)\b",
    r"^[a-z]+-$",                            # TSV column prefixes: path-, drift-
    r"^/vellaro/",
]

# Exact texts left out, with the reason (see README.md).
UNIT_SYMBOLS = {
    "in", "mm", "cm", "m", "yd", "ft", "gr", "g", "lb", "N", "J", "s", "mph", "ft/s", "m/s",
    "fps", "mps", "ftlb", "inHg", "hPa", "MOA", "mil", "moa", "ft\u00b7lb", "\u00b0F",
    "\u00b0C", "\u00b0", "lb/in\u00b2", "%1 in", "%1 mm", "%1 gr", "%1 g", "%1 ft/s", "%1 m/s",
    "%1 ft", "%1 m", "%1 \u00b0F", "%1 \u00b0C", "%1\u00b0",
    "%1 inHg", "%1 hPa", "%1 kg/m\u00b3",
}
SKIP_EXACT = {
    # the languages' own names in the language choice, each written in its language
    "English", "Deutsch", "Fran\u00e7ais", "Italiano",
    # and their codes
    "en", "de", "fr", "it",
    # the bullet length's option, the pressure sources' names (book values) and a file suffix
    "length", "standard", "station", "sea-level", "_m",
    # vellaro-table's own texts and names (cli/ stays English)
    "caliber", "weight", "velocity", "sight-distance", "wind", "altitude", "temperature",
    "point-blank", "min-energy", "bc", "angle", "wind-from", "form-factor", "sphere", "g1",
    "g7", "classic", "point-mass", "model", "name", "notes", "saved", "form_factor",
    # headings of files and of the results table (the same in every language)
    "Yards", "Metres", "Fpe", "Joules", "Title", "Description",
    # internal names and programs' names
    "PNG", "x\n", "VellaroClass", "HitProbability", "label",
    # the web's schemes, which the manual's links are followed by
    "http", "https",
    # refusals only vellaro-table gives (--range-card's FROM:TO:STEP, --click)
    "give FROM:TO:STEP in whole %1, such as 25:300:25.",
    "give a click and its unit, such as 0.25moa or 0.1mil.",
    # SQLite's words and JSON keys, never shown
    "SQLite format 3", "ro", "ro&immutable=1", "rw", "rwc", "ok", "wal", "-wal", "?mode=",
    "sqlite3*", ";QSQLITE_OPEN_READONLY", "drag", "format", "version", "loads", "\\u",
    # the shooter's dispersion in the book and the document: an SQL value and keys
    "NULL", "zone", "threshold", "hold", "dispersion",
}
# The help lines of vellaro-table in the parameter table (third member of a row).
CLI_HELP = re.compile(r"^(Calibre in inches|Weight in grains|Muzzle velocity in ft/s|"
                      r"Front sight above|Sight-in distance in yards|Cross wind in mph, %1|"
                      r"Altitude in feet|Temperature in degrees F|Station pressure in inHg|"
                      r"Relative humidity in percent|Scales the point-mass model's|"
                      r"The G1 or G7 ballistic|The point-mass model's shooting angle|"
                      r"Where the point-mass model's wind|"
                      r"The bullet's length in inches, %1; with --|The barrel's twist)")

# What a text is, from the call it is handed to (first match wins).
CONTEXT_OF_CALL = {
    "setStatusTip": "status tip",
    "setToolTip": "tooltip",
    "setWindowTitle": "window title",
    "setTitle": "title",
    "setPlaceholderText": "placeholder",
    "addRow": "form label",
    "addButton": "button",
    "QPushButton": "button",
    "QLabel": "label",
    "addItem": "list choice",
    "setAccessibleName": "accessible name",
    "Failure": "refusal sentence",
    "getSaveFileName": "file dialog",
    "getOpenFileName": "file dialog",
    "confirm": "confirmation dialog",
    "QMessageBox": "message box",
    "showInPassing": "status bar message",
    "showMessage": "message",
    "setText": "text",
    "errorLine": "error line",
    "addUnitField": "form label / unit / tip",
}
CONTEXT_OF_FILE = {
    "model/parameters.cpp": "refusal sentence of a field",
    "model/unitfields.cpp": "refusal sentence of a metric field",
    "model/pointmasssettings.cpp": "point-mass settings' text",
    "model/dragfit.cpp": "drag fit's refusal sentence",
    "model/quantity.cpp": "unit name in a sentence",
    "model/stability.cpp": "stability factor's word",
    "model/airsettings.cpp": "measured air's words",
    "model/hitfields.cpp": "hit probability field's refusal",
    "report/pointblanksentences.cpp": "point-blank sentence",
    "report/hitsentences.cpp": "hit probability sentence",
    "report/rangecard.cpp": "range card's words",
    "card/rangecardpainter.cpp": "range card's column heading / note",
    "card/rangecardfile.cpp": "range card file's refusal",
    "chart/chartlayout.cpp": "chart axis title",
    "chart/chartpainter.cpp": "chart drawing's words",
    "chart/trajectorychart.cpp": "chart legend / readout",
    "chart/chartfile.cpp": "chart file's refusal",
    "book/bookdatabase.cpp": "load book refusal (after \u201ccannot be used:\u201d)",
    "book/load.cpp": "load refusal",
    "book/loadbook.cpp": "load book refusal",
    "book/loadexchange.cpp": "import refusal (after \u201cholds no loads to import:\u201d)",
    "book/loadfilter.cpp": "load book refusal",
    "report/report.cpp": "stability line of the card and the point-mass window",
}

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "0": "\0", "r": "\r"}


def decode(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        e = body[i + 1]
        if e == "u":
            out.append(chr(int(body[i + 2:i + 6], 16)))
            i += 6
        elif e == "U":
            out.append(chr(int(body[i + 2:i + 10], 16)))
            i += 10
        elif e == "x":
            j = i + 2
            while j < len(body) and body[j] in "0123456789abcdefABCDEF":
                j += 1
            out.append(chr(int(body[i + 2:j], 16)))
            i = j
        else:
            out.append(ESCAPES.get(e, e))
            i += 2
    return "".join(out)


def tokens(text):
    """Yield (kind, value, line): 'str', 'id', 'punct'. Comments and preprocessor lines skipped."""
    i, line, n = 0, 1, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r":
            i += 1
            continue
        if at_line_start and c == "#":
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 1
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            j = text.index("*/", i + 2)
            line += text.count("\n", i, j)
            i = j + 2
            continue
        m = re.match(r'(u8|u|U|L)?"', text[i:i + 3])
        if m:
            j = i + len(m.group(0))
            start = j
            while text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            yield ("str", decode(text[start:j]), line)
            i = j + 1
            continue
        if c == "'":
            j = i + 1
            while text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            yield ("punct", "char", line)
            i = j + 1
            continue
        m = re.match(r"[A-Za-z_]\w*", text[i:i + 200])
        if m:
            yield ("id", m.group(0), line)
            i += len(m.group(0))
            continue
        m = re.match(r"\d[\w.']*", text[i:i + 100])
        if m:
            yield ("num", m.group(0), line)
            i += len(m.group(0))
            continue
        yield ("punct", c, line)
        i += 1


# Calls whose literal followed by a comma is a translation context, not a text.
CONTEXT_CALLS = {"translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP", "worded"}
# The contexts of the sentences made outside a widget (see README.md), which an
# EntryRule also names as its last member.
CONTEXTS = {"Parameters", "PointMassSettings", "AirSettings", "Quantity", "Stability",
            "PointBlank", "RangeCard", "Chart", "DragFit", "LoadBook", "HitFields"}

WRAPPERS = {"QStringLiteral", "QLatin1String", "QString", "fromUtf8", "tr", "translate",
            "QByteArray", "QT_TR_NOOP", "QT_TRANSLATE_NOOP"}


def literals(path, rel):
    """Each literal group with its line, the call it is handed to and the tr() flag."""
    with open(path, encoding="utf-8") as f:
        toks = list(tokens(f.read()))
    stack = []  # (opening char, name before it)
    prev = None
    i = 0
    while i < len(toks):
        kind, value, line = toks[i]
        if kind == "punct" and value in "({[":
            name = prev[1] if prev and prev[0] == "id" else ""
            stack.append((value, name))
        elif kind == "punct" and value in ")}]":
            if stack:
                stack.pop()
        elif kind == "str":
            start = i
            parts = [value]
            while i + 1 < len(toks) and toks[i + 1][0] == "str":
                i += 1
                parts.append(toks[i][1])
            text = "".join(parts)
            names = [name for _, name in reversed(stack)]
            wrapped = [nm for nm in names if nm]
            direct = next((nm for nm in wrapped if nm not in WRAPPERS), "")
            inner = wrapped[0] if wrapped else ""
            translated = inner in ("tr", "translate")
            # QCoreApplication::translate("Context", ...), QT_TRANSLATE_NOOP("Context", "text")
            # and worded(wording, "Context", ...): the context is the first argument
            # (worded's second), so translate(context, "text", nullptr, n) keeps its text.
            first = toks[start - 1][1] == "(" or inner == "worded"
            if inner in CONTEXT_CALLS and first and i + 1 < len(toks) and toks[i + 1][1] == ",":
                prev = toks[i]
                i += 1
                continue
            yield {"text": text, "line": line, "call": direct, "inner": inner,
                   "tr": translated, "marked": inner in ("translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP")}
        prev = toks[i]
        i += 1


# (file, text) pairs whose literal there is not shown: the range card TSV's
# column words, which share their spelling with a unit's name.
SKIP_IN_FILE = {
    ("report/rangecard.cpp", "yards"), ("report/rangecard.cpp", "metres"),
    ("report/rangecard.cpp", "joules"),
    # the window's command line: its option, its refusals (English, as
    # vellaro-table's) and the translations' file names
    ("app/language.cpp", "--lang"),
    ("app/language.cpp", "--lang needs a language: de, fr, it or en"),
    ("app/language.cpp", "--lang takes de, fr, it or en, not '%1'"),
    ("app/language.cpp", ":/translations/vellaro_%1.qm"), ("app/language.cpp", "qtbase_%1"),
}


def skipped(item, rel):
    text = item["text"]
    if text in CONTEXTS:
        return "a translation context"
    # Marked for translation where it is made: a text, whatever it looks like.
    if item.get("marked"):
        return None
    if any(fnmatch.fnmatch(rel, pattern) for pattern in MARKED_ONLY):
        return "not marked for translation (files, vellaro-table, names)"
    if (rel, text) in SKIP_IN_FILE:
        return "a file's column word"
    if item["inner"] in SKIP_CALLS or (item["call"] in SKIP_CALLS and not item["tr"]):
        return "not shown (object name, key, SQL or file)"
    if text in SKIP_EXACT:
        return "name or heading kept in English"
    if text in UNIT_SYMBOLS:
        return "unit symbol, the same in every language"
    if rel == "model/parameters.cpp" and CLI_HELP.match(text):
        return "vellaro-table's help"
    for pattern in SKIP_TEXT:
        if re.search(pattern, text):
            return "not words: " + pattern
    return None


def context_of(item, rel):
    call = item["call"]
    if call in CONTEXT_OF_CALL and call not in ("setText", "Failure"):
        return CONTEXT_OF_CALL[call]
    if rel in CONTEXT_OF_FILE:
        return CONTEXT_OF_FILE[rel]
    return CONTEXT_OF_CALL.get(call, "text")


def scan_sources(root):
    found, left_out = [], []
    for pattern in SOURCES:
        for path in sorted(glob.glob(os.path.join(root, pattern))):
            rel = os.path.relpath(path, root)
            for item in literals(path, rel):
                where = "%s:%d" % (rel, item["line"])
                why = skipped(item, rel)
                entry = {"source": item["text"], "where": where, "call": item["call"],
                         "tr": item["tr"], "context": context_of(item, rel)}
                (left_out if why else found).append(dict(entry, why=why) if why else entry)
    return found, left_out


def line_of(path, needle):
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if needle in line:
                return number
    return 0


def scan_packaging(root):
    found = []
    desktop = os.path.join(root, DESKTOP)
    with open(desktop, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            key, _, value = line.rstrip("\n").partition("=")
            if key in ("Name", "GenericName", "Comment", "Keywords"):
                found.append({"source": value, "where": "%s:%d" % (DESKTOP, number),
                              "call": key, "tr": False,
                              "context": "desktop file's %s" % key})
    meta = os.path.join(root, METAINFO)
    tree = ET.parse(meta)
    component = tree.getroot()
    for tag in ("name", "summary", "developer_name"):
        node = component.find(tag)  # the first: the English
        if node is not None:
            found.append({"source": node.text.strip(),
                          "where": "%s:%d" % (METAINFO, line_of(meta, "<%s>" % tag)),
                          "call": tag, "tr": False, "context": "AppStream metainfo's %s" % tag})
    for p in component.iter("p"):
        if p.get("{http://www.w3.org/XML/1998/namespace}lang"):
            continue  # a translation
        text = " ".join(p.text.split())
        first = " ".join(p.text.split()[:4])
        found.append({"source": text, "where": "%s:%d" % (METAINFO, line_of(meta, first)),
                      "call": "p", "tr": False,
                      "context": "AppStream metainfo's description paragraph"})
    return found


# Texts the scan cannot see whole: made from pieces at run time. Each is the
# text as the window shows it; "where" names the code that builds it.
HAND_ADDED = []


def hand_added(root):
    found = []
    for text, where, context in HAND_ADDED:
        found.append({"source": text, "where": where + " (built)", "call": "", "tr": False,
                      "context": context, "built": True})
    return found


def collect(root):
    found, left_out = scan_sources(root)
    found += scan_packaging(root)
    found += hand_added(root)
    merged = {}
    for item in found:
        entry = merged.setdefault(item["source"], {"source": item["source"], "where": [],
                                                   "context": item["context"],
                                                   "tr": item["tr"]})
        entry["where"].append(item["where"])
        entry["tr"] = entry["tr"] or item["tr"]
        if item.get("built"):
            entry["built"] = True
    return list(merged.values()), left_out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=str(Path(__file__).resolve().parent.parent))
    parser.add_argument("--json", action="store_true", help="print the texts as JSON")
    parser.add_argument("--left-out", action="store_true", help="print what was left out")
    parser.add_argument("--compare", metavar="DICTIONARY",
                        help="compare with a dictionary: new, gone and moved texts")
    args = parser.parse_args()
    texts, left_out = collect(args.root)
    if args.left_out:
        for item in left_out:
            print("%-36s %-28s %r" % (item["where"], item["why"][:28], item["source"]))
        return 0
    if args.compare:
        with open(args.compare, encoding="utf-8") as f:
            dictionary = {e["source"]: e for e in json.load(f)}
        found = {t["source"]: t for t in texts}
        status = 0
        for source, t in found.items():
            if source not in dictionary:
                print("NEW   %s  %r" % (", ".join(t["where"]), source))
                status = 1
            elif sorted(t["where"]) != sorted(dictionary[source]["where"]):
                print("MOVED %s  %r" % (", ".join(t["where"]), source))
        for source, e in dictionary.items():
            if source not in found and not e.get("built"):
                print("GONE  %s  %r" % (", ".join(e["where"]), source))
                status = 1
        return status
    if args.json:
        json.dump(texts, sys.stdout, ensure_ascii=False, indent=1)
        print()
        return 0
    for t in texts:
        print("%-40s %-22s %r" % (t["where"][0], t["context"][:22], t["source"]))
    print("%d texts" % len(texts), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
