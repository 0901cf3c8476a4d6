#!/usr/bin/env python3
"""The translations of the menu entry, of the AppStream file and of the Windows installer's
pages: one gettext catalogue per language in po/, for every language of the program's list
(translations/languages.txt), made from the English sources tipplomat.desktop.in,
org.example.tipplomat.metainfo.xml.in and windows/installer_texts.py. The build merges them in
with msgfmt (CMakeLists.txt) and writes the installer's languages with this script.

    translations.py update                the template po/tipplomat.pot made anew from the
                                          sources, and each catalogue merged with it
    translations.py check-catalogues      each catalogue complete (no untranslated or fuzzy
                                          entry) and in step with the sources
    translations.py check-desktop FILE    the built menu entry valid, with every language
    translations.py check-metainfo FILE   the built AppStream file valid, with every language
    translations.py linguas FILE          the list's codes written as gettext's LINGUAS file
    translations.py installer FILE        the installer's languages and LangStrings (an NSIS
                                          include, UTF-8) from the catalogues
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
PO_DIR = os.path.join(HERE, "po")
TEMPLATE = os.path.join(PO_DIR, "tipplomat.pot")
LANGUAGES = os.path.join(HERE, os.pardir, "translations", "languages.txt")
SOURCES = ["tipplomat.desktop.in", "org.example.tipplomat.metainfo.xml.in",
           "windows/installer_texts.py"]
# The menu entry's keys that are translated; Name is the program's name, the same everywhere.
DESKTOP_KEYS = ["GenericName", "Comment", "Keywords"]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"

failures = []


def fail(message):
    print(f"FAIL: {message}")
    failures.append(message)


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, **kwargs)


def language_names():
    """(code, NSIS's name) of every language of the list, in its order."""
    names = []
    with open(LANGUAGES, encoding="utf-8") as listed:
        for number, line in enumerate(listed, 1):
            words = line.split("#")[0].split()
            if not words:
                continue
            if len(words) != 2 or not re.fullmatch(r"[a-z]{2}(_[A-Z]{2})?", words[0]):
                sys.exit(f"translations/languages.txt:{number}: not a code and a name: {line!r}")
            names.append((words[0], words[1]))
    return names


def languages():
    return [code for code, _ in language_names()]


def make_template(output):
    """xgettext over the sources, from this folder: references read tipplomat.desktop.in:5."""
    # Each source's own keywords: the menu entry's keys, and _() of the installer's texts.
    keywords = ["-k", "-k_"] + [f"-k{key}" for key in DESKTOP_KEYS]
    result = run(["xgettext", "--from-code=UTF-8", "--add-comments=Translators:",
                  "--package-name=tipplomat", "--copyright-holder=The Tipplomat developers",
                  *keywords, "-o", output, *SOURCES], cwd=HERE)
    if result.returncode != 0:
        sys.exit(f"xgettext failed:\n{result.stderr}")


def without_creation_date(path):
    with open(path, encoding="utf-8") as template:
        return [line for line in template if not line.startswith('"POT-Creation-Date:')]


def update():
    # The template is replaced only when its messages change: a new date alone would leave
    # every catalogue's header changed too, and the tree dirty after each refresh.
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "tipplomat.pot")
        make_template(fresh)
        if (not os.path.exists(TEMPLATE)
                or without_creation_date(fresh) != without_creation_date(TEMPLATE)):
            shutil.copyfile(fresh, TEMPLATE)
    for language in languages():
        catalogue = os.path.join(PO_DIR, f"{language}.po")
        if os.path.exists(catalogue):
            command = ["msgmerge", "--quiet", "--update", "--backup=none", catalogue, TEMPLATE]
        else:
            command = ["msginit", "--no-translator", f"--locale={language}", "-i", TEMPLATE,
                       "-o", catalogue]
        result = run(command)
        if result.returncode != 0:
            sys.exit(f"{' '.join(command)} failed:\n{result.stderr}")
        print(f"{language}.po: {statistics(catalogue)[1]}")


def statistics(catalogue):
    result = run(["msgfmt", "--check", "--statistics", "-o", os.devnull, catalogue])
    return result.returncode, " ".join(result.stderr.split())


def same_messages(first, second, what):
    """msgcmp both ways: every msgid of each file is in the other (translated or not)."""
    for definitions, references in ((first, second), (second, first)):
        result = run(["msgcmp", "--no-fuzzy-matching", "--use-untranslated", "--use-fuzzy",
                      definitions, references])
        if result.returncode != 0:
            fail(f"{what}: {os.path.basename(references)} has messages that "
                 f"{os.path.basename(definitions)} lacks:\n{result.stderr.strip()}")


def check_catalogues():
    listed = languages()
    if not listed:
        fail("translations/languages.txt lists no language")
    present = sorted(name[:-3] for name in os.listdir(PO_DIR) if name.endswith(".po"))
    for language in sorted(set(present) - set(listed)):
        fail(f"po/{language}.po is not listed in translations/languages.txt, "
             "so the build leaves it out")
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "sources.pot")
        make_template(fresh)
        same_messages(TEMPLATE, fresh, "po/tipplomat.pot against the sources")
        for language in listed:
            catalogue = os.path.join(PO_DIR, f"{language}.po")
            if not os.path.exists(catalogue):
                fail(f"po/{language}.po missing")
                continue
            code, counts = statistics(catalogue)
            print(f"{language}.po: {counts}")
            if code != 0:
                fail(f"msgfmt --check refuses po/{language}.po: {counts}")
            elif not re.fullmatch(r"\d+ translated messages?\.", counts):
                fail(f"po/{language}.po is not fully translated: {counts}")
            with open(catalogue, encoding="utf-8") as text:
                if f'"Language: {language}\\n"' not in text.read():
                    fail(f"po/{language}.po does not name {language} as its Language")
            same_messages(catalogue, fresh, f"po/{language}.po against the sources")


def desktop_entries(path):
    entries = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entries[key] = value
    return entries


def check_desktop(path):
    result = run(["desktop-file-validate", path])
    output = (result.stdout + result.stderr).strip()
    if result.returncode != 0 or output:
        fail(f"desktop-file-validate: {output or 'exit code ' + str(result.returncode)}")
    entries = desktop_entries(path)
    listed = languages()
    for key in DESKTOP_KEYS:
        for language in listed:
            value = entries.get(f"{key}[{language}]", "")
            if not value.strip(";").strip():
                fail(f"no {key}[{language}]")
            elif value == entries.get(key):
                fail(f"{key}[{language}] is the English text")
    for language in listed:
        keywords = entries.get(f"Keywords[{language}]", "")
        # A list: each word ends with a semicolon, the last one too, and none is empty.
        if keywords and (not keywords.endswith(";") or ";;" in keywords):
            fail(f"Keywords[{language}] is no list of words each ending with ';': {keywords}")
    localized = {key for key in entries if "[" in key}
    stray = sorted(key for key in localized
                   if key.split("[")[0] not in DESKTOP_KEYS
                   or key.split("[")[1].rstrip("]") not in listed)
    if stray:
        fail(f"translated keys that should not be there: {', '.join(stray)}")
    if entries.get("Name") != "Tipplomat 2000":
        fail(f"Name is {entries.get('Name')!r}, not 'Tipplomat 2000'")
    print(f"{path}: {len(localized)} translated keys for {' '.join(listed)}")


def texts(elements):
    return [" ".join("".join(element.itertext()).split()) for element in elements]


def check_metainfo(path):
    result = run(["appstreamcli", "validate", "--no-net", "--pedantic", path])
    if result.returncode != 0:
        fail(f"appstreamcli validate --pedantic:\n{result.stdout}{result.stderr}")
    component = ElementTree.parse(path).getroot()
    listed = languages()

    def by_language(elements):
        groups = {}
        for element in elements:
            groups.setdefault(element.get(XML_LANG), []).append(element)
        return groups

    # The program's name and its release notes stay in English; everything else a software
    # centre shows is there once in English and once in each language.
    for what, elements in (("name", component.findall("name")),
                           ("release notes", component.findall("releases/release/description"))):
        translated = sorted(set(by_language(elements)) - {None})
        if translated:
            fail(f"the {what} translated into {', '.join(translated)}")
    for what, elements in (("summary", component.findall("summary")),
                           ("description paragraph", component.findall("description/p")),
                           ("keyword", component.findall("keywords/keyword"))):
        groups = by_language(elements)
        english = groups.pop(None, [])
        if not english:
            fail(f"no English {what}")
        for language in listed:
            translated = texts(groups.pop(language, []))
            if len(translated) != len(english):
                fail(f"{len(translated)} {what}(s) in {language}, {len(english)} in English")
            if any(not text for text in translated):
                fail(f"an empty {what} in {language}")
        for language in sorted(groups):
            fail(f"a {what} in {language}, which translations/languages.txt does not list")
    # The paragraph that no software centre may leave out of the English description.
    english = " ".join(texts(paragraph for paragraph in component.findall("description/p")
                             if XML_LANG not in paragraph.attrib))
    if "Never use it to decide whether you may drive" not in english:
        fail("the English description lacks the warning not to decide by it whether to drive")
    print(f"{path}: summary, description and keywords in English and {' '.join(listed)}")


def write_linguas(path):
    with open(path, "w", encoding="utf-8") as linguas:
        linguas.write("# Written by packaging/translations.py from translations/languages.txt\n")
        linguas.write(" ".join(languages()) + "\n")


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


def installer_texts():
    """The installer's strings in English: name -> the English texts it is made of."""
    sys.path.insert(0, os.path.join(HERE, "windows"))
    import installer_texts as texts
    comment = desktop_value(os.path.join(HERE, "tipplomat.desktop.in"), "Comment")
    if comment is None:
        sys.exit("tipplomat.desktop.in has no Comment")
    return {"SHORTCUT_COMMENT": [comment], "FINISH_TEXT": texts.FINISH_TEXT}


def nsis_string(text):
    """A text as an NSIS string in double quotes: $ and " escaped."""
    return '"' + text.replace("$", "$$").replace('"', '$\\"') + '"'


# The installer joins a string's texts as paragraphs, with a blank line between them.
PARAGRAPH_BREAK = "$\\r$\\n$\\r$\\n"


def write_installer(path):
    """The installer's languages, English first (NSIS takes the first one inserted where none
    matches Windows' language), and each string of ours in every one of them: a text that a
    catalogue lacks fails the build rather than show an empty page."""
    strings = installer_texts()
    lines = ["; Written by packaging/translations.py from translations/languages.txt and the",
             "; catalogues of packaging/po: edit those, not this.",
             '!insertmacro MUI_LANGUAGE "English"']
    names = language_names()
    lines += [f'!insertmacro MUI_LANGUAGE "{name}"' for _, name in names]
    missing = []
    for string, english in strings.items():
        for code, name in [(None, "English")] + names:
            translated = english
            if code:
                catalogue = read_catalogue(os.path.join(PO_DIR, f"{code}.po"))
                translated = [catalogue.get(text, "") for text in english]
                missing += [f"po/{code}.po: {text!r}" for text, done in zip(english, translated)
                            if not done]
            value = PARAGRAPH_BREAK.join(nsis_string(text)[1:-1] for text in translated)
            lines.append(f'LangString {string} ${{LANG_{name.upper()}}} "{value}"')
    if missing:
        sys.exit("the installer's texts are not translated:\n" + "\n".join(missing))
    with open(path, "w", encoding="utf-8") as include:
        include.write("\n".join(lines) + "\n")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    command, arguments = sys.argv[1], sys.argv[2:]
    actions = {"update": update, "check-catalogues": check_catalogues,
               "check-desktop": check_desktop, "check-metainfo": check_metainfo,
               "linguas": write_linguas, "installer": write_installer}
    if command not in actions:
        sys.exit(__doc__)
    actions[command](*arguments)
    if failures:
        sys.exit(f"{len(failures)} check(s) failed")


if __name__ == "__main__":
    main()
