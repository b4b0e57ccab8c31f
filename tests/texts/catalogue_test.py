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
                        files[os.path.relpath(os.path.join(root, name), out)] = \
                            f.read().split("\n", 1)[1]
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
       '{AppText::Uno, "One"},\n{AppText::Dos, "línea «1»\\ny \\"2\\"\\t\\\\"},\n',
       files.get("ui/texts/AppText.inc"))
expect("list", files.get("ui/texts/AppList.inc") == '{AppList::Lista, {"a", "b"}},\n',
       files.get("ui/texts/AppList.inc"))
expect("plural", files.get("ui/texts/AppPlural.inc") ==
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
       '{AppPlural::Fichas, {"{1} karta", "{1} karty", "{1} kart"}},\n', err + str(files))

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
    ("no PO", 'msgctxt "AppText.A"\nmsgid a\nmsgstr ""\n', SPANISH),
    ("bad escape", 'msgctxt "AppText.A"\nmsgid "\\q"\nmsgstr ""\n', SPANISH),
]
for name, body, plural in refused:
    code, err, files = run(body, plural)
    expect(name, code != 0 and "xx.po" in err, f"exit {code}: {err!r}")

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
