#!/usr/bin/env python3
"""Compiles a gettext PO catalogue into the core's text tables, at build time.

Each entry's context names its table and id: "CalcText.CaptionMasa" is the text of
CalcText::CaptionMasa; "CalcList.Superficies[3]" the fourth entry of a list; an entry with a
msgid_plural gives a table of plural forms, one text a form, chosen at run time by the
catalogue's Plural-Forms. An empty msgstr keeps the source text (Spanish), as gettext does.

  catalogue.py PO OUT LAYER:TABLE[,TABLE...]...

writes OUT/LAYER/texts/TABLE.inc for each table (the definition of its catalogueTexts,
catalogueLists or cataloguePlurals, base/TextTable.h, after what its entries are) and
OUT/base/texts/PluralForm.inc (the body of the function that picks a plural form).

A table given as UNIT=TYPE is a method's own: its entries "UNIT.ID" are the texts and lists of
the enumeration TYPE (texts UNIT.ID, lists UNIT.ID[N], no plural texts), and its file
OUT/LAYER/texts/UNIT.inc defines both catalogueTexts<TYPE> and catalogueLists<TYPE>, and stops
the build unless every id of TYPE has its entry.

  catalogue.py --page PO FILE...

fills the page's texts into the web site's copied files, in place: each {{PageText.ID}} becomes
that entry's text, escaped for the file's kind (.html, .webmanifest or .json), and
{{PageText.Idioma}} the catalogue's Language. These are the few
texts the page shows before the core has started (or when it cannot start); every other text the
page shows comes from the core. The core's build leaves the PageText entries alone.
"""
import html
import json
import os
import re
import sys

# The page's own table: filled into the site's files by --page, not compiled into the core.
PAGE_TABLE = "PageText"


def fail(where, message):
    sys.exit(f"{where}: {message}")


def unquote(text, where):
    out = []
    i = 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    while i < len(text):
        c = text[i]
        if c == "\\":
            if i + 1 >= len(text) or text[i + 1] not in escapes:
                fail(where, "an escape PO files do not have")
            out.append(escapes[text[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_po(path):
    """The entries of a PO file: dicts of msgctxt, msgid, msgid_plural, msgstr (a list)."""
    entries = []
    entry = {}
    field = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        line = line.strip()
        if not line:
            if entry:
                entries.append((entry, where))
            entry, field = {}, None
            continue
        if line.startswith("#"):
            continue
        m = re.fullmatch(r'(msgctxt|msgid|msgid_plural|msgstr(?:\[(\d+)\])?)\s+"(.*)"', line)
        if m:
            field = m.group(1) if m.group(2) is None else ("msgstr", int(m.group(2)))
            if field in entry:
                fail(where, f"{m.group(1)} twice in one entry")
            entry[field] = unquote(m.group(3), where)
            continue
        m = re.fullmatch(r'"(.*)"', line)
        if m and field:
            entry[field] += unquote(m.group(1), where)
            continue
        fail(where, "a line that is no PO")
    if entry:
        entries.append((entry, path))
    return entries


def plural_rule(header, where):
    m = re.search(r"Plural-Forms:\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;\n]+);?", header)
    if not m:
        fail(where, "the header has no Plural-Forms")
    expression = m.group(2).strip()
    # A C expression over n: it becomes C++ as it is, so nothing else may stand in it.
    if not re.fullmatch(r"[n0-9\s()?:%!=<>&|+\-*/]+", expression):
        fail(where, f"a plural expression with more than n and operators: {expression}")
    return int(m.group(1)), expression


def literal(text):
    out = []
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif c == "\n":
            out.append("\\n")
        elif c == "\t":
            out.append("\\t")
        elif ord(c) < 0x20:
            fail("catalogue", f"a control character in a text: {text!r}")
        else:
            out.append(c)
    return '"' + "".join(out) + '"'


def accessor(kind, enumeration, lines):
    """The definition of the table of one kind of an enumeration's texts."""
    table, function = {"text": ("TextTable", "catalogueTexts"),
                       "list": ("TextListTable", "catalogueLists"),
                       "plural": ("PluralTable", "cataloguePlurals")}[kind]
    return (f"template <> const {table}<{enumeration}>& {function}<{enumeration}>() {{\n"
            f"    static const {table}<{enumeration}> table = {{\n"
            + "".join(line + "\n" for line in lines) +
            "    };\n    return table;\n}\n")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def page_texts(po_path):
    texts = {}
    for entry, where in read_po(po_path):
        if entry.get("msgid") == "" and "msgctxt" not in entry:
            m = re.search(r"Language:\s*([\w-]+)", entry.get("msgstr", ""))
            if not m:
                fail(where, "the header has no Language")
            texts["Idioma"] = m.group(1)
            continue
        m = re.fullmatch(re.escape(PAGE_TABLE) + r"\.(\w+)", entry.get("msgctxt", ""))
        if m:
            if m.group(1) in texts:
                fail(where, f"{entry['msgctxt']} twice")
            texts[m.group(1)] = entry.get("msgstr") or entry["msgid"]
    return texts


def fill_page(po_path, files):
    texts = page_texts(po_path)
    escape = {".html": lambda t: html.escape(t, quote=True),
              ".webmanifest": lambda t: json.dumps(t, ensure_ascii=False)[1:-1],
              ".json": lambda t: json.dumps(t, ensure_ascii=False)[1:-1]}
    for path in files:
        kind = os.path.splitext(path)[1]
        if kind not in escape:
            fail(path, "the page's texts go only into .html, .webmanifest or .json files")
        with open(path, encoding="utf-8") as f:
            text = f.read()

        def text_of(m):
            if m.group(1) not in texts:
                fail(path, f"no entry {PAGE_TABLE}.{m.group(1)} in {po_path}")
            return escape[kind](texts[m.group(1)])

        filled = re.sub(r"\{\{" + re.escape(PAGE_TABLE) + r"\.(\w+)\}\}", text_of, text)
        if "{{" + PAGE_TABLE in filled:
            fail(path, f"a {{{{{PAGE_TABLE}...}}}} that is not an id")
        write(path, filled)


def main(argv):
    if len(argv) >= 2 and argv[1] == "--page":
        if len(argv) < 4:
            sys.exit(__doc__)
        fill_page(argv[2], argv[3:])
        return
    if len(argv) < 4:
        sys.exit(__doc__)
    po_path, out = argv[1], argv[2]
    layer_of = {}
    unit_type = {}  # a method's own table: its enumeration
    for spec in argv[3:]:
        layer, _, names = spec.partition(":")
        for name in names.split(","):
            name, _, enumeration = name.partition("=")
            layer_of[name] = layer
            if enumeration:
                unit_type[name] = enumeration

    header = None
    tables = {name: {} for name in layer_of}
    source_plurals = []
    for entry, where in read_po(po_path):
        if "msgid" not in entry:
            fail(where, "an entry without msgid")
        if entry["msgid"] == "" and "msgctxt" not in entry:
            header = entry.get("msgstr", "")
            continue
        context = entry.get("msgctxt")
        m = re.fullmatch(r"(\w+)\.(\w+)(?:\[(\d+)\])?", context or "")
        if not m:
            fail(where, f"the context must be TABLE.ID or TABLE.ID[N]: {context!r}")
        table, ident, index = m.group(1), m.group(2), m.group(3)
        if table == PAGE_TABLE:
            continue
        if table not in tables:
            fail(where, f"no table {table} in the build (tools/textos/catalogue.py's caller)")
        if "msgid_plural" in entry:
            forms = [entry[k] for k in sorted(k for k in entry if isinstance(k, tuple))]
            if index is not None:
                fail(where, "a plural entry in a list")
            if all(forms):
                value = ("plural", forms, where)
            elif any(forms):
                fail(where, "a plural text with some of its forms left empty")
            else:
                value = ("plural", [entry["msgid"], entry["msgid_plural"]], where)
                source_plurals.append(where)
        else:
            value = entry.get("msgstr") or entry["msgid"]
        slot = tables[table].setdefault(ident, {})
        key = None if index is None else int(index)
        if key in slot:
            fail(where, f"{context} twice")
        slot[key] = value

    if header is None:
        fail(po_path, "no header entry")
    nplurals, expression = plural_rule(header, po_path)
    for where in source_plurals:
        if nplurals != 2:
            fail(where, "a plural text left in the source language: translate its forms")

    for table, entries in tables.items():
        lines = {"text": [], "list": [], "plural": []}
        for ident, slot in entries.items():
            if None in slot and len(slot) > 1:
                fail(po_path, f"{table}.{ident} is both a text and a list")
            enumeration = unit_type.get(table, table)
            if None in slot:
                value = slot[None]
                if isinstance(value, tuple):
                    _, forms, where = value
                    if len(forms) != nplurals:
                        fail(where, f"{len(forms)} forms where the language has {nplurals}")
                    lines["plural"].append(
                        f"{{{enumeration}::{ident}, {{{', '.join(map(literal, forms))}}}}},")
                else:
                    lines["text"].append(f"{{{enumeration}::{ident}, {literal(value)}}},")
            else:
                if sorted(slot) != list(range(len(slot))):
                    fail(po_path, f"{table}.{ident}: the list's entries must be [0] to [{len(slot) - 1}]")
                items = ", ".join(literal(slot[i]) for i in range(len(slot)))
                lines["list"].append(f"{{{enumeration}::{ident}, {{{items}}}}},")
        kinds = [kind for kind in lines if lines[kind]]
        if table in unit_type:
            if lines["plural"]:
                fail(po_path, f"{table}: a method's own table holds texts and lists only")
            kinds = ["text", "list"]
        elif len(kinds) > 1:
            fail(po_path, f"{table} mixes texts, lists and plural texts: one kind a table")
        text = f"// Generated from {os.path.basename(po_path)} by tools/textos/catalogue.py.\n"
        for kind in kinds or ["text"]:
            text += accessor(kind, unit_type.get(table, table), lines[kind])
        if table in unit_type:
            # Each entry names an id of the enumeration, none twice: as many as it has, or one
            # of its ids has no text and the unit does not build.
            count = len(lines["text"]) + len(lines["list"])
            text += f"static_assert(static_cast<std::size_t>({unit_type[table]}::Count) == {count});\n"
        write(os.path.join(out, layer_of[table], "texts", table + ".inc"), text)
    write(os.path.join(out, "base", "texts", "PluralForm.inc"),
                     f"// Generated from {os.path.basename(po_path)}: nplurals={nplurals}.\n"
                     f"return static_cast<std::size_t>({expression});\n")


if __name__ == "__main__":
    main(sys.argv)
