#!/usr/bin/env python3
"""A short walk of an installed program with real key presses, on a release it was not built on.

    package_walk.py --build BUILD_DIR --program-state built|missing --shots DIR --program PATH
                    [--emulator COMMAND]

packaging/check_on_debian13.sh runs it inside a Debian 13 root where the package was installed
with apt, with that release's X server, window manager and Qt. On a private Xvfb with JWM and the
accessibility bus (as accessibility.py has them, without a screen reader), it types a weight, a
duration, a bottle's percentage and litres, presses Enter (Next Bottle) and Alt+A (Calculate
now); the Result window's verdict and picture are read from the accessibility bus, as a screen
reader reads them; Alt+O (OK) closes it. Then a weight that is no number and Enter give the
error box, whose text is read the same way; Enter closes it, and Alt+C (Close) ends the program
with exit code 0, having printed nothing. Exits 77 when a tool is missing.
"""

import os
import shlex
import sys

# The harness runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
from acceptance import (ERROR_TITLE, MAIN_TITLE, Failure, Program, keys, start_main_window,
                        type_text)
from accessibility import (BUS_LAUNCHER, SPEECH_TIMEOUT, SYSTEM_PYTHON, accessible_desktop,
                           nodes, picture_checks, pyatspi_missing, window_tree)
from harness import SKIP, Harness

TOOLS = ["Xvfb", "jwm", "xdotool", "xwininfo", "xprop", "import", "dbus-launch", BUS_LAUNCHER,
         SYSTEM_PYTHON]
# 80 kg, 3 hours, one bottle of 40 % and 0.7 litres: 3.9 per mille taken in, 3.45 left.
INPUTS = ["80", "3", "40", "0.7"]
VERDICT = "You have 3.45 for thousand."


def labels(tree):
    return [node["name"] for node in nodes(tree) if node["role"] == "label"]


def walk(command, workdir, shots, check):
    program = Program(command, workdir, shots, 1, "package")
    try:
        main = start_main_window(program, 1, check)
        # The focus starts in the weight field; typing replaces each field's selected text.
        for index, text in enumerate(INPUTS):
            if index:
                keys("Tab")
            type_text(text)
        keys("Return")
        program.assert_running("after Enter (Next Bottle)")
        keys("alt+a")
        result = program.wait_for_window("Result")
        program.wait_until_active(result, "Result")
        texts = labels(window_tree(program.process.pid, "Result"))
        print("Result window: %r" % texts)
        check(any(VERDICT in text for text in texts),
              "the Result window does not say %r: %r" % (VERDICT, texts))
        picture_checks(program.process.pid, "Result", {"Warning"}, check)
        program.screenshot("result", result)
        keys("alt+o")
        program.wait_until_gone("Result")
        program.wait_until_active(main, MAIN_TITLE)

        # Back to the weight field (backwards from the percent field, where Next Bottle left the
        # focus): a weight that is no number.
        keys("shift+Tab", "shift+Tab")
        type_text("abc")
        keys("Return")
        box = program.wait_for_window(ERROR_TITLE)
        program.wait_until_active(box, ERROR_TITLE)
        texts = labels(window_tree(program.process.pid, ERROR_TITLE))
        print("error box: %r" % texts)
        check(any(text.strip() for text in texts), "the error box has no text: %r" % texts)
        program.screenshot("error", box)
        keys("Return")
        program.wait_until_gone(ERROR_TITLE)
        program.wait_until_active(main, MAIN_TITLE)

        keys("alt+c")
        code = program.wait_for_exit(SPEECH_TIMEOUT)
        check(code == 0, "Alt+C: exit code %d, expected 0; output:\n%s" % (code, program.log()))
        check(not program.log(), "the program printed:\n%s" % program.log())
    except Failure as failure:
        program.screenshot("failure")
        program.assert_running("before this failure: %s" % failure)
        raise
    finally:
        program.stop()


def main():
    harness = Harness(__doc__)
    args, check = harness.args, harness.check
    if not harness.ready(TOOLS):
        return SKIP
    missing = pyatspi_missing()
    if missing:
        print(missing)
        return SKIP
    command = shlex.split(args.emulator) + [args.program]
    try:
        with accessible_desktop("tipplomat-package-", "jwm",
                                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1") as workdir:
            walk(command, workdir, os.path.abspath(args.shots), check)
            print("walk: done")
    except Failure as failure:
        check(False, str(failure))
    return harness.exit_code()


if __name__ == "__main__":
    sys.exit(main())
