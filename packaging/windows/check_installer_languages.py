#!/usr/bin/env python3
"""Checks the languages of the Windows installer (installer.nsi).

    check_installer_languages.py INSTALLER.nsi strings PO_DIR
    check_installer_languages.py INSTALLER.nsi compile REPOSITORY

strings: English is the first language inserted (NSIS falls back to it), the others are exactly
those of the catalogues in PO_DIR/LINGUAS, every LangString of ours is set once in each of them
and in no other, each is used, and none is left in English. A string that the menu entry also
has is worded as the catalogue words it. A missing LangString would otherwise show as an empty
text in that language only.

compile: makensis builds the installer around a stand-in for the program, with every warning
an error: among them a LangString missing in a language, or a $(NAME) that no LangString sets.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# NSIS's language names for the catalogues' language codes.
NSIS_LANGUAGES = {"German": "de", "Dutch": "nl", "Danish": "da", "Swedish": "sv",
                  "Norwegian": "nb", "Finnish": "fi", "Polish": "pl", "Czech": "cs"}
# LangStrings that say what a key of the menu entry says (tipplomat.desktop.in), in every
# language as the catalogue translates it.
SHARED_WITH_DESKTOP_ENTRY = {"SHORTCUT_COMMENT": "Comment"}

failures = []


def fail(message):
    print(f"FAIL: {message}")
    failures.append(message)


def po_string(lines):
    """The text of a PO string: the quoted pieces joined, C escapes undone."""
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    joined = "".join(re.fullmatch(r'\s*"(.*)"\s*', line).group(1) for line in lines)
    return re.sub(r'\\(.)', lambda match: escapes.get(match.group(1), match.group(0)), joined)


def read_catalogue(path):
    """msgid -> msgstr of a catalogue's live entries (obsolete and fuzzy ones left out)."""
    messages = {}
    with open(path, encoding="utf-8") as catalogue:
        for block in catalogue.read().split("\n\n"):
            lines = block.strip().split("\n")
            if "fuzzy" in "".join(line for line in lines if line.startswith("#,")):
                continue
            fields, current = {}, None
            for line in lines:
                keyword = re.match(r'(msgid|msgstr) ', line)
                if keyword:
                    current = keyword.group(1)
                    fields[current] = [line[len(current) + 1:]]
                elif line.startswith('"') and current:
                    fields[current].append(line)
            if "msgid" in fields and "msgstr" in fields:
                messages[po_string(fields["msgid"])] = po_string(fields["msgstr"])
    return messages


def desktop_value(path, key):
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith(f"{key}="):
                return line.rstrip("\n").split("=", 1)[1]
    return None


def check_strings(script, po_dir):
    with open(script, encoding="utf-8") as nsi:
        text = nsi.read()
    inserted = re.findall(r'^!insertmacro MUI_LANGUAGE "(\w+)"', text, re.M)
    if not inserted or inserted[0] != "English":
        fail(f"English is not the first language inserted (NSIS's fallback): {inserted}")
    with open(os.path.join(po_dir, "LINGUAS"), encoding="utf-8") as linguas:
        catalogues = [word for line in linguas for word in line.split("#")[0].split()]
    codes = {}
    for language in inserted[1:]:
        if language not in NSIS_LANGUAGES:
            fail(f"{language}: no catalogue language known for it")
        else:
            codes[language] = NSIS_LANGUAGES[language]
    missing = sorted(set(catalogues) - set(codes.values()))
    if missing:
        fail(f"languages of po/LINGUAS that the installer lacks: {', '.join(missing)}")
    extra = sorted(language for language, code in codes.items() if code not in catalogues)
    if extra:
        fail(f"languages of the installer that po/LINGUAS lacks: {', '.join(extra)}")
    if len(set(inserted)) != len(inserted):
        fail(f"a language inserted twice: {inserted}")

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

    desktop_entry = os.path.join(po_dir, os.pardir, "tipplomat.desktop.in")
    translations = {code: read_catalogue(os.path.join(po_dir, f"{code}.po"))
                    for code in catalogues if os.path.exists(os.path.join(po_dir, f"{code}.po"))}
    for name, key in SHARED_WITH_DESKTOP_ENTRY.items():
        values = strings.get(name, {})
        english = desktop_value(desktop_entry, key)
        if values.get("English") != english:
            fail(f"LangString {name} in English is {values.get('English')!r}, "
                 f"but the menu entry's {key} is {english!r}")
            continue
        for language, code in codes.items():
            wanted = translations.get(code, {}).get(english)
            if wanted and values.get(language) != wanted:
                fail(f"LangString {name} in {language} is {values.get(language)!r}, "
                     f"but po/{code}.po translates the menu entry's {key} as {wanted!r}")
    print(f"{len(strings)} LangStrings in {len(inserted)} languages: {' '.join(inserted)}")


def check_compile(script, repository):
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
             f"-DOUTFILE={output}", script], capture_output=True, text=True)
        if result.returncode != 0 or not os.path.isfile(output):
            fail(f"makensis -WX refuses {script}:\n{result.stdout}{result.stderr}")
        else:
            size = os.path.getsize(output)
            print(f"makensis built the installer without a warning ({size} bytes)")


def main():
    if len(sys.argv) != 4 or sys.argv[2] not in ("strings", "compile"):
        sys.exit(__doc__)
    # makensis reads the script's own paths from the script's folder.
    script, mode, argument = sys.argv[1:]
    script, argument = os.path.abspath(script), os.path.abspath(argument)
    if mode == "strings":
        check_strings(script, argument)
    else:
        check_compile(script, argument)
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")


if __name__ == "__main__":
    main()
