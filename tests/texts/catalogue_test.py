#!/usr/bin/env python3
"""tools/textos/catalogue.py on small catalogues: what it writes, and what it refuses."""
import os
import subprocess
import sys
import tempfile

GENERATOR = sys.argv[1]

HEADER = '''msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\\n"
"Plural-Forms: {plural}\\n"

'''
SPANISH = "nplurals=2; plural=(n != 1);"


def run(body, plural=SPANISH, tables=("ui:AppText,AppList,AppPlural",)):
    with tempfile.TemporaryDirectory() as out:
        po = os.path.join(out, "xx.po")
        with open(po, "w", encoding="utf-8") as f:
            f.write(HEADER.format(plural=plural) + body)
        r = subprocess.run([sys.executable, GENERATOR, po, out, *tables], capture_output=True,
                           text=True)
        files = {}
        for root, _, names in os.walk(out):
            for name in names:
                if name.endswith(".inc"):
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        lines = f.read().split("\n")
                    # A table's entries, and what it defines (the line after the first).
                    files[os.path.relpath(os.path.join(root, name), out)] = "".join(
                        line + "\n" for line in lines[1:] if line.startswith(("{", "template"))
                        or name == "PluralForm.inc" and line)
        return r.returncode, r.stderr, files


failures = []


def expect(name, condition, detail=""):
    if not condition:
        failures.append(f"{name}: {detail}")


# What it writes: the translation, or the source text where msgstr is empty; lists in order;
# texts that need escapes in C++; plural forms and the rule that picks them.
code, err, files = run('''msgctxt "AppText.Uno"
msgid "Uno"
msgstr "One"

msgctxt "AppText.Dos"
msgid ""
"línea «1»\\n"
"y \\"2\\"\\t\\\\"
msgstr ""

msgctxt "AppList.Lista[1]"
msgid "b"
msgstr ""

msgctxt "AppList.Lista[0]"
msgid "a"
msgstr ""

msgctxt "AppPlural.Fichas"
msgid "{1} ficha"
msgid_plural "{1} fichas"
msgstr[0] ""
msgstr[1] ""
''')
expect("writes", code == 0, err)
expect("text", files.get("ui/texts/AppText.inc") ==
       "template <> const TextTable<AppText>& catalogueTexts<AppText>() {\n"
       '{AppText::Uno, "One"},\n{AppText::Dos, "línea «1»\\ny \\"2\\"\\t\\\\"},\n',
       files.get("ui/texts/AppText.inc"))
expect("list", files.get("ui/texts/AppList.inc") ==
       "template <> const TextListTable<AppList>& catalogueLists<AppList>() {\n"
       '{AppList::Lista, {"a", "b"}},\n',
       files.get("ui/texts/AppList.inc"))
expect("plural", files.get("ui/texts/AppPlural.inc") ==
       "template <> const PluralTable<AppPlural>& cataloguePlurals<AppPlural>() {\n"
       '{AppPlural::Fichas, {"{1} ficha", "{1} fichas"}},\n', files.get("ui/texts/AppPlural.inc"))
expect("rule", files.get("base/texts/PluralForm.inc") ==
       "return static_cast<std::size_t>((n != 1));\n", files.get("base/texts/PluralForm.inc"))

# A language of three forms brings its own.
code, err, files = run('''msgctxt "AppPlural.Fichas"
msgid "{1} ficha"
msgid_plural "{1} fichas"
msgstr[0] "{1} karta"
msgstr[1] "{1} karty"
msgstr[2] "{1} kart"
''', plural="nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);")
expect("three forms", code == 0 and files.get("ui/texts/AppPlural.inc") ==
       "template <> const PluralTable<AppPlural>& cataloguePlurals<AppPlural>() {\n"
       '{AppPlural::Fichas, {"{1} karta", "{1} karty", "{1} kart"}},\n', err + str(files))

# A method's own table: its texts and its lists under one enumeration, and the build stops
# unless every id has its entry; plural texts stay in the shared tables.
UNIT = ("calculators:XYZ=XYZText",)
code, err, files = run('''msgctxt "XYZ.Titulo"
msgid "Título"
msgstr ""

msgctxt "XYZ.Tipos[0]"
msgid "Caja"
msgstr ""
''', tables=UNIT)
expect("unit table", code == 0 and files.get("calculators/texts/XYZ.inc") ==
       "template <> const TextTable<XYZText>& catalogueTexts<XYZText>() {\n"
       '{XYZText::Titulo, "Título"},\n'
       "template <> const TextListTable<XYZText>& catalogueLists<XYZText>() {\n"
       '{XYZText::Tipos, {"Caja"}},\n',
       err + str(files))
code, err, files = run('msgctxt "XYZ.P"\nmsgid "a"\nmsgid_plural "as"\nmsgstr[0] ""\nmsgstr[1] ""\n',
                       tables=UNIT)
expect("no plural in a unit table", code != 0 and "xx.po" in err, f"exit {code}: {err!r}")

# What it refuses, each with a message that names the place.
THREE = "nplurals=3; plural=(n==1 ? 0 : 2);"
refused = [
    ("no context", 'msgid "a"\nmsgstr ""\n', SPANISH),
    ("unknown table", 'msgctxt "Otra.A"\nmsgid "a"\nmsgstr ""\n', SPANISH),
    ("twice", 'msgctxt "AppText.A"\nmsgid "a"\nmsgstr ""\n\nmsgctxt "AppText.A"\nmsgid "b"\nmsgstr ""\n',
     SPANISH),
    ("list with a gap", 'msgctxt "AppList.L[1]"\nmsgid "a"\nmsgstr ""\n', SPANISH),
    ("text and list", 'msgctxt "AppList.L"\nmsgid "a"\nmsgstr ""\n\nmsgctxt "AppList.L[0]"\nmsgid "b"\nmsgstr ""\n',
     SPANISH),
    ("code in the rule", 'msgctxt "AppText.A"\nmsgid "a"\nmsgstr ""\n', "nplurals=2; plural=system(n);"),
    ("plural left in Spanish", 'msgctxt "AppPlural.P"\nmsgid "a"\nmsgid_plural "as"\nmsgstr[0] ""\nmsgstr[1] ""\n',
     THREE),
    ("forms missing", 'msgctxt "AppPlural.P"\nmsgid "a"\nmsgid_plural "as"\nmsgstr[0] "x"\nmsgstr[1] "y"\n',
     THREE),
    ("a form left empty", 'msgctxt "AppPlural.P"\nmsgid "a"\nmsgid_plural "as"\nmsgstr[0] "x"\nmsgstr[1] ""\n',
     SPANISH),
    ("two kinds in a table", 'msgctxt "AppList.A"\nmsgid "a"\nmsgstr ""\n\nmsgctxt "AppList.L[0]"\nmsgid "b"\nmsgstr ""\n',
     SPANISH),
    ("no PO", 'msgctxt "AppText.A"\nmsgid a\nmsgstr ""\n', SPANISH),
    ("bad escape", 'msgctxt "AppText.A"\nmsgid "\\q"\nmsgstr ""\n', SPANISH),
]
for name, body, plural in refused:
    code, err, files = run(body, plural)
    expect(name, code != 0 and "xx.po" in err, f"exit {code}: {err!r}")


# The page's texts: filled into the site's copied files, escaped for each file's kind, from the
# catalogue's own Language; the core's tables leave them alone.
PAGE = '''msgctxt "PageText.Nombre"
msgid "Trinca"
msgstr "Trinca <\\"1\\"> & co"

msgctxt "PageText.Vacio"
msgid "Cargando…"
msgstr ""
'''


def fill(body, files, language="xx"):
    with tempfile.TemporaryDirectory() as out:
        po = os.path.join(out, "xx.po")
        with open(po, "w", encoding="utf-8") as f:
            f.write(HEADER.format(plural=SPANISH).replace(
                '"Content-Type', f'"Language: {language}\\n"\n"Content-Type') + body)
        paths = []
        for name, text in files.items():
            paths.append(os.path.join(out, name))
            with open(paths[-1], "w", encoding="utf-8") as f:
                f.write(text)
        r = subprocess.run([sys.executable, GENERATOR, "--page", po, *paths], capture_output=True,
                           text=True)
        filled = {}
        for name, path in zip(files, paths):
            with open(path, encoding="utf-8") as f:
                filled[name] = f.read()
        return r.returncode, r.stderr, filled


code, err, filled = fill(PAGE, {
    "index.html": '<html lang="{{PageText.Idioma}}"><b title="{{PageText.Nombre}}">{{PageText.Vacio}}</b>',
    "m.webmanifest": '{"name": "{{PageText.Nombre}}", "lang": "{{PageText.Idioma}}"}'})
expect("page", code == 0, err)
expect("page html", filled["index.html"] ==
       '<html lang="xx"><b title="Trinca &lt;&quot;1&quot;&gt; &amp; co">Cargando…</b>', filled)
expect("page manifest", filled["m.webmanifest"] == '{"name": "Trinca <\\"1\\"> & co", "lang": "xx"}',
       filled)
code, err, files = run(PAGE)
expect("core skips the page", code == 0 and not any("PageText" in k for k in files), err + str(files))
for name, site in [("unknown page id", {"index.html": "{{PageText.Otro}}"}),
                   ("not an id", {"index.html": "{{PageText.}}"}),
                   ("unknown kind", {"a.js": "{{PageText.Nombre}}"})]:
    code, err, _ = fill(PAGE, site)
    expect(name, code != 0, f"exit {code}: {err!r}")

# A second language is a second PO file and nothing else: every entry of the real catalogue,
# translated, gives each table of the build the same ids in the same order, every text changed,
# and the page's files without a placeholder left.
if len(sys.argv) > 2:
    source, tables, site = sys.argv[2], sys.argv[3].split(";"), sys.argv[4:]
    with open(source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    translated, past_header = [], False  # the header is the one entry before any msgctxt
    for line in lines:
        past_header = past_header or line.startswith("msgctxt")
        if line.startswith("msgstr") and past_header:
            head, _, _ = line.partition(" ")
            line = f'{head} "~traducido~"'
        if line.startswith('"Language: '):
            line = '"Language: xx\\n"'
        translated.append(line)
    with tempfile.TemporaryDirectory() as out:
        xx = os.path.join(out, "xx.po")
        with open(xx, "w", encoding="utf-8") as f:
            f.write("\n".join(translated))
        outputs = {}
        for po, sub in [(source, "es"), (xx, "xx")]:
            r = subprocess.run([sys.executable, GENERATOR, po, os.path.join(out, sub), *tables],
                               capture_output=True, text=True)
            expect(f"second language {sub}", r.returncode == 0, r.stderr)
            for root, _, names in os.walk(os.path.join(out, sub)):
                for name in names:
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        rel = os.path.relpath(os.path.join(root, name), os.path.join(out, sub))
                        outputs.setdefault(rel, {})[sub] = f.read().split("\n")[1:]
        expect("second language tables", len(outputs) == len(",".join(tables).split(",")) + 1,
               str(sorted(outputs)))
        for rel, both in outputs.items():
            if rel.endswith("PluralForm.inc"):
                continue
            es_ids = [l.split(",")[0] for l in both.get("es", [])]
            xx_ids = [l.split(",")[0] for l in both.get("xx", [])]
            expect(f"same ids in {rel}", es_ids == xx_ids and es_ids, rel)
            expect(f"all translated in {rel}", all(
                l.count('"') == 2 * l.count("~traducido~") for l in both.get("xx", []) if l), rel)
        copies = {}
        for path in site:
            copies[os.path.basename(path)] = os.path.join(out, os.path.basename(path))
            with open(path, encoding="utf-8") as f, open(copies[os.path.basename(path)], "w",
                                                         encoding="utf-8") as g:
                g.write(f.read())
        r = subprocess.run([sys.executable, GENERATOR, "--page", xx, *copies.values()],
                           capture_output=True, text=True)
        expect("second language page", r.returncode == 0, r.stderr)
        for name, path in copies.items():
            with open(path, encoding="utf-8") as f:
                text = f.read()
            expect(f"page {name} filled", "{{" not in text and "~traducido~" in text
                   and ('lang="xx"' in text or '"lang": "xx"' in text), text)

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
