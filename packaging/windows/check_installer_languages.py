#!/usr/bin/env python3
"""Checks the languages of the Windows installer: installer.nsi with the include of its languages
and strings that the build writes (packaging/translations.py installer).

    check_installer_languages.py INSTALLER.nsi LANGUAGES.nsh strings PO_DIR
    check_installer_languages.py INSTALLER.nsi LANGUAGES.nsh compile REPOSITORY

strings: English is the first language inserted (NSIS falls back to it), the others are exactly
those of the program's list (translations/languages.txt), in its order and under a name that
NSIS has a language file for; every LangString of ours is set once in each of them and in no
other, each is used, and none is left in English; and each says what the language's catalogue
in PO_DIR says: SHORTCUT_COMMENT the menu entry's Comment, FINISH_TEXT the installer's two
paragraphs (windows/installer_texts.py) with a blank line between them. A missing LangString
would otherwise show as an empty text in that language only.

compile: makensis builds the installer around a stand-in for the program, with every warning
an error: among them a LangString missing in a language, or a $(NAME) that no LangString sets.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir))
sys.dont_write_bytecode = True
import translations  # noqa: E402  (the list of languages, the installer's English texts)
from installer_texts import FINISH_TEXT  # noqa: E402

# The LangStrings and the English texts each is made of, joined by a blank line: the menu
# entry's Comment (tipplomat.desktop.in), and the finish page's two paragraphs.
PARAGRAPH_BREAK = "$\\r$\\n$\\r$\\n"

failures = []


def fail(message):
    print(f"FAIL: {message}")
    failures.append(message)


def nsis_text(value):
    """What an NSIS string in double quotes says: $$ and $\\" undone, the break kept."""
    return value.replace("$$", "\0").replace('$\\"', '"').replace("\0", "$")


def language_files():
    """The language names of NSIS's installed language files, or None where none are found."""
    makensis = shutil.which("makensis")
    for folder in ("/usr/share/nsis/Contrib/Language files",
                   os.path.join(os.path.dirname(makensis or "/"), os.pardir, "share", "nsis",
                                "Contrib", "Language files")):
        if os.path.isdir(folder):
            return {name[:-4] for name in os.listdir(folder) if name.endswith(".nlf")}
    return None


def check_strings(script, include, po_dir):
    with open(script, encoding="utf-8") as nsi, open(include, encoding="utf-8") as nsh:
        text = nsi.read() + "\n" + nsh.read()
    inserted = re.findall(r'^!insertmacro MUI_LANGUAGE "(\w+)"', text, re.M)
    if not inserted or inserted[0] != "English":
        fail(f"English is not the first language inserted (NSIS's fallback): {inserted}")
    names = translations.language_names()
    wanted = ["English"] + [name for _, name in names]
    if inserted != wanted:
        fail(f"the installer inserts {inserted}, the list of languages wants {wanted}")
    known = language_files()
    for name in inserted:
        if known is not None and name not in known:
            fail(f"{name}: NSIS has no language file of that name")
    codes = {name: code for code, name in names}

    constants = {f"LANG_{language.upper()}": language for language in inserted}
    strings = {}
    for name, constant, value in re.findall(
            r'^LangString\s+(\w+)\s+\$\{(\w+)\}\s+"(.*)"\s*$', text, re.M):
        language = constants.get(constant)
        if language is None:
            fail(f"LangString {name} for {constant}, a language the installer does not insert")
            continue
        if language in strings.setdefault(name, {}):
            fail(f"LangString {name} set twice for {language}")
        strings[name][language] = value
    if not strings:
        fail("no LangString found")
    used = set(re.findall(r'\$\((\w+)\)', text))
    for name in sorted(used - set(strings)):
        fail(f"$({name}) is used, but no LangString sets it")
    for name, values in sorted(strings.items()):
        if name not in used:
            fail(f"LangString {name} is set but never used")
        for language in inserted:
            if language not in values:
                fail(f"LangString {name} is missing in {language}")
            elif language != "English" and values[language] == values.get("English"):
                fail(f"LangString {name} in {language} is the English text")

    # Each string as the catalogues word it, read here by a parser of this check's own.
    desktop_entry = os.path.join(po_dir, os.pardir, "tipplomat.desktop.in")
    sources = {"SHORTCUT_COMMENT": [translations.desktop_value(desktop_entry, "Comment")],
               "FINISH_TEXT": FINISH_TEXT}
    for name in sorted(set(strings) - set(sources)):
        fail(f"LangString {name}: no catalogue text known for it")
    for name, english in sources.items():
        values = strings.get(name, {})
        for language in inserted:
            if language not in codes and language != "English":
                continue  # reported above
            if language == "English":
                texts = english
            else:
                catalogue = translations.read_catalogue(os.path.join(po_dir, f"{codes[language]}.po"))
                texts = [catalogue.get(source, "") for source in english]
            if not all(texts):
                fail(f"po/{codes[language]}.po lacks a text of {name}")
                continue
            shown = nsis_text(values.get(language, "")).split(PARAGRAPH_BREAK)
            if shown != texts:
                fail(f"LangString {name} in {language} says {shown}, "
                     f"its catalogue says {texts}")
    print(f"{len(strings)} LangStrings in {len(inserted)} languages: {' '.join(inserted)}")


def check_compile(script, include, repository):
    makensis = shutil.which("makensis")
    if not makensis:
        fail("makensis not found (scripts/setup-tests.sh installs nsis)")
        return
    pictures = os.path.join(repository, "resources", "pictures")
    with tempfile.TemporaryDirectory() as scratch:
        program = os.path.join(scratch, "tipplomat.exe")
        with open(program, "wb") as stand_in:
            stand_in.write(b"MZ stand-in for the program")
        icon = os.path.join(scratch, "tipplomat.ico")
        subprocess.run([sys.executable, os.path.join(os.path.dirname(script), "make_ico.py"), icon,
                        os.path.join(pictures, "program-16.png"),
                        os.path.join(pictures, "program-32.png")], check=True)
        output = os.path.join(scratch, "tipplomat-0.0.0-setup.exe")
        result = subprocess.run(
            [makensis, "-WX", "-V2", "-DVERSION=0.0.0", f"-DEXE={program}",
             f"-DLICENSE={os.path.join(repository, 'LICENSE')}", f"-DICON={icon}",
             f"-DLANGUAGES={include}",
             f"-DOUTFILE={output}", script], capture_output=True, text=True)
        if result.returncode != 0 or not os.path.isfile(output):
            fail(f"makensis -WX refuses {script}:\n{result.stdout}{result.stderr}")
        else:
            size = os.path.getsize(output)
            print(f"makensis built the installer without a warning ({size} bytes)")


def main():
    if len(sys.argv) != 5 or sys.argv[3] not in ("strings", "compile"):
        sys.exit(__doc__)
    # makensis reads the script's own paths from the script's folder.
    script, include, mode, argument = sys.argv[1:]
    script, include, argument = (os.path.abspath(path) for path in (script, include, argument))
    if mode == "strings":
        check_strings(script, include, argument)
    else:
        check_compile(script, include, argument)
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")


if __name__ == "__main__":
    main()
