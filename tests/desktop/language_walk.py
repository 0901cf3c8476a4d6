#!/usr/bin/env python3
"""The installed program in a user's language, driven by real key presses.

    language_walk.py --build BUILD_DIR --program-state built|missing --shots DIR
                     --language de --locale de_DE.UTF-8 [--layout us,ru]
                     [--program PATH] [--emulator COMMAND]

Starts, on a private Xvfb with IceWM (see acceptance.py) and a session D-Bus with the AT-SPI
bus (see accessibility.py), the program under LANG and LC_ALL of --locale, and walks it as a
user of that language would, with xdotool's key presses only:
  - the figures typed with the locale's decimal comma ("0,5") are taken: Enter in the litres
    field runs Next Bottle without an error box;
  - the Alt+letters are the language's own: Calculate now brings up the Result window under its
    translated title, whose verdict is the catalogue's, with the figure written with a comma;
    Info brings up the Info window under its translated title; New Tipplomat starts again;
  - Enter in the percent and litres fields, each holding "x", and "abc" as the weight bring up
    the error box with the catalogue's message quoting the typed text;
  - the language's Alt+letter of Close ends the program with exit code 0, and it printed nothing.
With --layout (setxkbmap's layouts, "us,ru"), the X server's keyboard has those layouts, as a
Russian user's has: the figures and the Latin "x" and "abc" are typed in the first, and an
Alt+letter of another script (Cyrillic, Greek) is pressed as the user presses it: the layout
that has the letter switched to (its keyboard group locked), Alt with the letter's key (the
keycode that has its X keysym, Cyrillic_de, in that group; XTEST, as xdotool presses keys),
and the first layout back.
The texts are read from the accessibility bus, as a screen reader reads them (pyatspi under
Debian's own Python, accessible_tree.py); what is expected comes from the language's catalogue
(translations/tipplomat_<language>.ts). Exits 77 when a tool, the program or the locale is
missing, so that CTest reports a skip.
"""

import ctypes
import ctypes.util
import os
import re
import shlex
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

# The harness runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
from acceptance import (ERROR_TITLE, MAIN_TITLE, Desktop, Failure, Program, install, keys,
                        type_text)
from accessibility import TOOLS, accessible_desktop, nodes, pyatspi_missing, window_tree
from harness import SKIP, Harness

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUES = os.path.join(HERE, "..", "..", "translations")


class Catalogue:
    """The translations of one language's catalogue, by context and source text."""

    def __init__(self, language):
        root = ElementTree.parse(os.path.join(CATALOGUES, "tipplomat_%s.ts" % language)).getroot()
        self.texts = {}
        for context in root.iter("context"):
            for message in context.iter("message"):
                self.texts[(context.findtext("name"), message.findtext("source"))] = \
                    message.findtext("translation")

    def __call__(self, context, source):
        return self.texts[(context, source)]

    def alt_letter(self, context, source):
        return re.search(r"&([^&])", self(context, source)).group(1).lower()


# The X keysyms of the lower case Cyrillic and Greek letters (X11/keysymdef.h), which the
# Russian, Ukrainian, Bulgarian and Greek layouts of xkb-data put on their keys.
KEYSYMS = dict(zip(
    "абвгдеёжзийклмнопрстуфхцчшщъыьэюяіїєґ",
    ["Cyrillic_" + name for name in (
        "a be ve ghe de ie io zhe ze i shorti ka el em en o pe er es te u ef ha tse che sha "
        "shcha hardsign yeru softsign e yu ya").split()] +
    ["Ukrainian_i", "Ukrainian_yi", "Ukrainian_ie", "Ukrainian_ghe_with_upturn"]))
KEYSYMS.update(zip(
    "αβγδεζηθικλμνξοπρστυφχψωάέήίόύώ",
    ["Greek_" + name for name in (
        "alpha beta gamma delta epsilon zeta eta theta iota kappa lamda mu nu xi omicron pi "
        "rho sigma tau upsilon phi chi psi omega alphaaccent epsilonaccent etaaccent "
        "iotaaccent omicronaccent upsilonaccent omegaaccent").split()]))


def with_full_stop(text):
    return text + "." if text and text[-1] > "." else text


def names_in(tree):
    return [node["name"] for node in nodes(tree)]


def expect_error_box(program, pid, expected, what, check):
    """The error box is up, says `expected`, and Enter closes it."""
    box = program.wait_for_window(ERROR_TITLE)
    program.wait_until_active(box, ERROR_TITLE)
    tree = window_tree(pid, ERROR_TITLE)
    check(expected in names_in(tree), "%s: the error box says %r, expected %r"
          % (what, [name for name in names_in(tree) if name], expected))
    program.screenshot("error-" + re.sub(r"\W+", "-", what), box)
    keys("Return")
    program.wait_until_gone(ERROR_TITLE)


def walk(command, workdir, shots, language, check):
    tr = Catalogue(language)
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    program = Program(command, workdir, shots, 1, "language-" + language)
    pid = program.process.pid
    try:
        main = program.wait_for_window(MAIN_TITLE, 45)
        program.wait_until_active(main, MAIN_TITLE, 45)
        tree = window_tree(pid, MAIN_TITLE)
        for prompt in ("Please enter your weight:", "Please enter the consummation duration:"):
            check(tr("MainWindow", prompt) in names_in(tree),
                  "the main window has no field named %r" % tr("MainWindow", prompt))
        program.screenshot("start", main)

        # 70 kg, 2 hours, then 0,5 litres at 5 % by Enter (Next Bottle), and 0,1 litres at 40 %
        # by Calculate now: 0,398 + 0,6367 taken in, 0,3 gone after two hours.
        type_text("70")
        keys("Tab")
        type_text("2")
        keys("Tab")
        type_text("5")
        keys("Tab")
        type_text("0,5")
        keys("Return")
        time.sleep(0.5)
        program.assert_running("after Enter (Next Bottle)")
        check(not program.windows(ERROR_TITLE),
              "Enter (Next Bottle) refused \"0,5\" litres with the error box")
        if program.windows(ERROR_TITLE):
            keys("Return")
            program.wait_until_gone(ERROR_TITLE)
        type_text("40")
        keys("Tab")
        type_text("0,1")
        press_alt(tr.alt_letter("MainWindow", "C&alculate now"))
        result_title = tr("ResultWindow", "Result")
        result = program.wait_for_window(result_title)
        tree = window_tree(pid, result_title)
        verdict = tr("Verdict", "You already have too much alcool in the blood to drive a car. "
                     "But you can still take your bike to drive in town and to drink more. You "
                     "have already %1 for thousand.").replace("%1", "0,7347")
        check(verdict in names_in(tree), "the %r window says %r, expected %r"
              % (result_title, [name for name in names_in(tree) if name], verdict))
        program.screenshot("result", result)
        keys("Return")  # OK
        program.wait_until_active(main, MAIN_TITLE)

        press_alt(tr.alt_letter("MainWindow", "&Info"))
        info_title = tr("InfoWindow", "Info")
        info = program.wait_for_window(info_title)
        program.wait_until_active(info, info_title)
        program.screenshot("info", info)
        keys("Return")  # OK
        program.wait_until_active(main, MAIN_TITLE)

        # Enter in each bottle field runs Next Bottle, which refuses "x" in the language.
        refused = tr("Error", "'%1' is not a valid floating point value")
        new_test = tr.alt_letter("MainWindow", "&New Tipplomat")
        for tabs, field in ((2, "percent"), (3, "litres")):
            press_alt(new_test)
            keys(*["Tab"] * tabs)
            type_text("x")
            keys("Return")
            expect_error_box(program, pid, with_full_stop(refused.replace("%1", "x")),
                             "Enter in the %s field" % field, check)
            program.wait_until_active(main, MAIN_TITLE)

        press_alt(new_test)
        type_text("abc")
        keys("Return")
        expect_error_box(program, pid, with_full_stop(refused.replace("%1", "abc")),
                         "abc as the weight", check)
        program.wait_until_active(main, MAIN_TITLE)

        press_alt(tr.alt_letter("tipplomat::GlyphButton", "&Close"))
        code = program.wait_for_exit()
        check(code == 0, "Close: exit code %d, expected 0; output:\n%s" % (code, program.log()))
        check(not program.log().strip(), "the program printed:\n%s" % program.log())
    except Failure as failure:
        program.screenshot("failure")
        program.assert_running("before this failure: %s" % failure)
        raise
    finally:
        program.stop()


class Keyboard:
    """The X server's keyboard on one connection of its own: the layout group locked and keys
    pressed (XTEST) on the same connection, so that the server takes them in that order (a key
    of another client, such as xdotool, could still be queued when the group changes back)."""

    def __init__(self):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtest = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XkbLockGroup.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(os.environ["DISPLAY"].encode())
        if not self.display:
            raise Failure("no connection to %s" % os.environ["DISPLAY"])

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def group(self, group):
        """Locks the layout GROUP (0 the first), as the user's layout switch does."""
        use_core_keyboard = 0x100
        if not self.x11.XkbLockGroup(self.display, use_core_keyboard, group):
            raise Failure("the X server refused keyboard group %d" % group)
        self.x11.XSync(self.display, 0)

    def key(self, code, pressed):
        if not self.xtest.XTestFakeKeyEvent(self.display, code, int(pressed), 0):
            raise Failure("XTEST refused key %d" % code)
        self.x11.XSync(self.display, 0)
        time.sleep(0.04)


def key_of(keysym):
    """The keycode and the layout group (0 the first) of the key that has KEYSYM, by the X
    server's keyboard map: "keycode 46 = l L Cyrillic_de Cyrillic_DE" is group 1's l and
    group 2's Cyrillic_de."""
    table = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True,
                           check=True).stdout
    for line in table.splitlines():
        code, _, symbols = line.partition("=")
        symbols = symbols.split()
        if keysym in symbols:
            return int(code.split()[1]), symbols.index(keysym) // 2
    raise Failure("no key of the keyboard has %s: %s" % (keysym, table[:200]))


def press_alt(letter):
    """Alt with LETTER, as the user presses it: a Latin letter in the first layout; a letter
    of another script by its key, in the layout that has it, switched to and back."""
    if letter.isascii():
        keys("alt+" + letter)
        return
    code, group = key_of(KEYSYMS[letter])
    alt, _ = key_of("Alt_L")
    keyboard = Keyboard()
    try:
        keyboard.group(group)
        for key, pressed in ((alt, True), (code, True), (code, False), (alt, False)):
            keyboard.key(key, pressed)
    finally:
        keyboard.group(0)
        keyboard.close()


def use_layouts(layouts, check):
    """The X server's keyboard with LAYOUTS, the first one active, as a user's session sets it."""
    subprocess.run(["setxkbmap", "-layout", layouts], check=True)
    # What the server has now: each layout a group of its symbols.
    keymap = subprocess.run(["xkbcomp", "-xkb", os.environ["DISPLAY"], "-"], capture_output=True,
                            text=True, check=True).stdout
    symbols = re.search(r'xkb_symbols\s+"([^"]*)"', keymap)
    for layout in layouts.split(","):
        check(symbols and re.search(r"\b%s\b" % layout, symbols.group(1)),
              "the keyboard lacks the layout %s: its symbols are %r"
              % (layout, symbols and symbols.group(1)))


def locale_exists(name):
    wanted = name.lower().replace("utf-8", "utf8")
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return wanted in (entry.lower() for entry in listed)


def main():
    harness = Harness(__doc__, lambda parser: (
        parser.add_argument("--language", required=True),
        parser.add_argument("--locale", required=True),
        parser.add_argument("--layout")))
    args, check = harness.args, harness.check
    if not harness.ready(TOOLS + ["icewm"] + (["setxkbmap", "xkbcomp", "xmodmap"] if args.layout else [])):
        return SKIP
    if pyatspi_missing():
        print(pyatspi_missing())
        return SKIP
    if not locale_exists(args.locale):
        print("the locale %s is not compiled (scripts/setup-tests.sh makes it)" % args.locale)
        return SKIP
    # The user's language is the locale's alone: LANGUAGE would come before it.
    os.environ.pop("LANGUAGE", None)
    try:
        with accessible_desktop("tipplomat-language-", "icewm", LANG=args.locale,
                                LC_ALL=args.locale) as workdir:
            if args.layout:
                use_layouts(args.layout, check)
            command = shlex.split(args.emulator) + [args.program or install(args.build, workdir)]
            walk(command, workdir, args.shots, args.language, check)
            print("language walk (%s): done" % args.language)
    except Failure as failure:
        check(False, str(failure))
    return harness.exit_code()


if __name__ == "__main__":
    sys.exit(main())
