#!/usr/bin/env python3
"""Checks the program's catalogues (translations/tipplomat_<language>.ts).

    check_catalogues.py <ts files...> -- <lupdate command, up to and including -ts>

Complete: every message has its translation, none is unfinished, vanished or obsolete.
Faithful: a translation keeps its source's placeholders (%1, %n) and, where the source has an
Alt+letter (one '&'), has exactly one of its own: a letter of the script the caption is written
in, as each language's desktop has them (Cyrillic in Russian, Greek in Greek), never a digit or
a sign.
In step: refreshing copies of the catalogues from the code (the update_translations target's
lupdate command) changes nothing, so no text of the code is missing from them.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9])")


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def script(letter):
    """The script of a letter by its Unicode name: LATIN, CYRILLIC, GREEK ..."""
    return unicodedata.name(letter, "UNKNOWN").split()[0]


def alt_letter_fault(form):
    """Why the Alt+letter of FORM is not the language's own, or None."""
    match = re.search(r"&([^&])", form.replace("&&", ""))
    if not match:
        return None
    letter = match.group(1)
    if not letter.isalpha():
        return f"Alt+{letter} is no letter"
    letters = [character for character in form.replace("&", "") if character.isalpha()]
    scripts = [script(character) for character in letters]
    caption_script = max(set(scripts), key=scripts.count)
    if script(letter) != caption_script:
        return f"Alt+{letter} is {script(letter)}, the caption is written in {caption_script}"
    return None


def faults_of(path):
    faults = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{os.path.basename(path)}: {name}: {source!r}"
            translation = message.find("translation")
            if translation is None:
                faults.append(f"{where}: no translation")
                continue
            kind = translation.get("type")
            if kind:
                faults.append(f"{where}: {kind}")
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    faults.append(f"{where}: empty translation")
                    continue
                if sorted(PLACEHOLDER.findall(form)) != sorted(PLACEHOLDER.findall(source)):
                    faults.append(f"{where}: placeholders differ in {form!r}")
                if mnemonics(source) and mnemonics(form) != 1:
                    faults.append(f"{where}: {form!r} needs exactly one Alt+letter")
                elif mnemonics(source) and alt_letter_fault(form):
                    faults.append(f"{where}: {form!r}: {alt_letter_fault(form)}")
    return faults


def out_of_step(catalogues, lupdate):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for catalogue in catalogues:
            copy = os.path.join(folder, os.path.basename(catalogue))
            shutil.copyfile(catalogue, copy)
            copies.append(copy)
        subprocess.run(lupdate + copies, check=True, stdout=subprocess.DEVNULL)
        for catalogue, copy in zip(catalogues, copies):
            with open(catalogue, "rb") as before, open(copy, "rb") as after:
                if before.read() != after.read():
                    faults.append(f"{os.path.basename(catalogue)}: out of step with the code; "
                                  "run the update_translations target")
    return faults


def main():
    split = sys.argv.index("--")
    catalogues, lupdate = sys.argv[1:split], sys.argv[split + 1:]
    faults = []
    for catalogue in catalogues:
        faults += faults_of(catalogue)
    faults += out_of_step(catalogues, lupdate)
    for fault in faults:
        print(fault)
    print(f"{len(catalogues)} catalogues, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
