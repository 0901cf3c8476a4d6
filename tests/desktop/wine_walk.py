#!/usr/bin/env python3
"""The Windows program under Wine on a real X server, driven by real key presses, its state read
back from Wine: what every key did, not only which windows came.

    wine_walk.py --build BUILD_DIR --program-state built|missing --shots DIR
                 --program PATH.exe --emulator tests/wine/run.sh --probe session_probe.exe
                 [--tolerated-output REGEX]...

A private Xvfb with IceWM (as acceptance.py's first run), and a Wine session of its own on it: a
prefix made afresh in a scratch folder with its own Wine server, so that Wine's desktop, its
clipboard and every window of the walk live on this one X server (the tree's session of
tests/wine/session.sh has its desktop on another). Keys are typed with xdotool (XTEST) into the
window that both the X server and Wine count as the active one. session_probe.exe, a Windows
program in the same session, reports what Wine knows: each field is read through its own Copy
(Ctrl+A, Ctrl+C, and the text that Wine's clipboard then holds), the error box by the texts of
its controls, and which window Wine has in the foreground. The Result windows are compared with
one another as pictures: the same figure twice shows the same picture, another figure another.

The walk: weight, hours and a bottle typed, Tab between them, each field read back; Enter (Next
Bottle); a second bottle; Alt+A and the Result window; the main window brought to the front by
the window manager and typed into; Alt+I and the Info window, closed by Alt+O; the Result window
brought to the front and closed by Enter; "abc" for the weight and Enter: the error box with its
text, closed by Enter, the weight field still "abc"; Alt+N clears the fields; the same test again
with Alt+E for Next Bottle, its Result the same picture, closed by Alt+O; a third bottle and a
Result of another picture; Info again, closed by Enter; Alt+C ends the program with exit code 0
and nothing printed but --tolerated-output. Before every key the window it is meant for is the
active one for the X server and for Wine alike; nothing is tried twice.

Exits 77 (a skip for CTest) when a tool is missing or the program is not built.
"""

import os
import re
import shlex
import subprocess
import sys
import tempfile
import threading

# The harness runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
import acceptance
from acceptance import (ERROR_TITLE, MAIN_TITLE, Desktop, Program, active_title,
                        active_window, keys, type_text)
from harness import SKIP, Harness
from sway_session import SessionFailure, wait_until

Failure = SessionFailure
TOOLS = acceptance.TOOLS + ["icewm", "wine", "wineserver", "wineboot", "compare"]


def unescaped(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "r": "\r"}.get(m.group(1), m.group(1)), text)


class WineSession:
    """A Wine prefix and server of the walk's own on the walk's X server, and the probe in it."""

    def __init__(self, workdir):
        self.prefix = os.path.join(workdir, "wine")
        self.probe = None

    def start(self, probe):
        os.makedirs(self.prefix)
        # Every Wine program from here on, the tree's run.sh among them, uses this prefix.
        os.environ.update(WINEPREFIX=self.prefix, TIPPLOMAT_WINEPREFIX=self.prefix,
                          WINEDEBUG=os.environ.get("WINEDEBUG", "-all"))
        os.environ["WINEDLLOVERRIDES"] = "mscoree,mshtml="
        # Started here, with no pipe of the test's: a server started by the first program would
        # keep its output open after the test (see tests/wine/session.sh).
        set_up("wineserver", "-p")
        set_up("wineboot", "-i")
        # As in the tree's session: the program's windows take the focus as ordinary X clients'
        # do, which IceWM hands on (tests/wine/session.sh says why).
        set_up("wine", "reg", "add", r"HKCU\Software\Wine\AppDefaults\tipplomat.exe\X11 Driver",
               "/v", "UseTakeFocus", "/t", "REG_SZ", "/d", "N", "/f")
        self.answers = []
        self.changed = threading.Condition()
        self.probe = subprocess.Popen(["wine", probe], stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                      text=True, encoding="utf-8")
        threading.Thread(target=self._read, daemon=True).start()
        self._wait_for_answers(1, "the probe to start")
        if self.answers[0] != "ready":
            raise Failure("the probe answered %r instead of ready" % self.answers[0])

    def _read(self):
        for line in self.probe.stdout:
            with self.changed:
                self.answers.append(line.rstrip("\n"))
                self.changed.notify_all()

    def _wait_for_answers(self, count, what, timeout=30):
        with self.changed:
            if not self.changed.wait_for(lambda: len(self.answers) >= count, timeout):
                raise Failure("timed out after %d s waiting for %s" % (timeout, what))

    def ask(self, question):
        count = len(self.answers)
        self.probe.stdin.write(question + "\n")
        self.probe.stdin.flush()
        # The clipboard may report in between: the answer is the first line of another kind.
        while True:
            self._wait_for_answers(count + 1, "the probe's answer to %r" % question)
            answer = self.answers[count]
            count += 1
            if not answer.startswith("clipboard "):
                return answer

    def copies(self):
        """How many clipboard texts have come so far."""
        return sum(1 for answer in self.answers if answer.startswith("clipboard "))

    def copy_after(self, count, what, timeout=10):
        """The first clipboard text after the first `count`."""
        def next_copy():
            texts = [a for a in self.answers if a.startswith("clipboard ")]
            return texts[count] if len(texts) > count else None
        text = wait_until(next_copy, timeout, "a copy of %s on the clipboard" % what)
        return unescaped(text[len("clipboard "):])

    def foreground(self):
        """(Wine's foreground window's title, whether its thread has a focus window)."""
        answer = self.ask("foreground")
        focused, _, title = answer[len("foreground "):].partition(" ")
        return unescaped(title), focused == "1"

    def texts(self, title):
        answer = self.ask("texts " + title)
        return None if answer == "no-window" else unescaped(answer[len("texts "):])

    def close(self):
        if self.probe and self.probe.poll() is None:
            self.probe.stdin.close()
            try:
                self.probe.wait(10)
            except subprocess.TimeoutExpired:
                self.probe.kill()
                self.probe.wait()
        subprocess.run(["wineserver", "-k"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Walk:
    def __init__(self, program, wine):
        self.program = program
        self.wine = wine
        self.pictures = {}

    def focused(self, window, title):
        """Waits until `window` is the active window of the X server (the window manager's
        _NET_ACTIVE_WINDOW) and Wine's foreground window with a focus in it. Keys typed before
        Wine has taken the window for its foreground would go to the window it had before: Wine
        sends a key to its own foreground window's focus, whichever X window has the X focus.
        Wine follows the X focus itself, in the order of the X events, so the wait is met at
        once where the window manager has moved the focus; it is never met where only Wine
        moved it (see activated)."""
        def both():
            self.program.assert_running("while waiting for %r to be active" % title)
            if active_window() != window:
                return False
            foreground, focus = self.wine.foreground()
            return foreground == title and focus

        try:
            wait_until(both, 15, "%r to be active on the X server and in Wine" % title)
        except Failure as failure:
            raise Failure("%s (active then: %r for the X server, %r for Wine)"
                          % (failure, active_title(), self.wine.foreground()[0])) from None

    def activated(self, window, title):
        """Brings an open window to the front by the window manager, as a click on its taskbar
        entry does. A window that is open already goes to the front this way only: where the
        program itself brings it back (Alt+A with the Result window open behind the main
        window, Alt+I with the Info window), Wine 8 takes it for its foreground window but does
        not ask the window manager for it: the X server keeps the focus, and the screen shows
        active, the window that had it, while the keys typed go to the one brought forward
        (docs/platforms.md). The two never come into step by themselves, so the walk does not
        do that."""
        acceptance.activate(window)
        self.focused(window, title)

    def window(self, title):
        window = self.program.wait_for_window(title)
        self.focused(window, title)
        return window

    def field(self, expected, what):
        """Reads the focused field through its Copy. Ctrl+A leaves it all selected, so it is
        read after the typing that a selection on entry would decide, not before it."""
        count = self.wine.copies()
        keys("ctrl+a", "ctrl+c")
        text = self.wine.copy_after(count, what)
        if text != expected:
            raise Failure("%s holds %r, expected %r" % (what, text, expected))

    def picture(self, window, name):
        """The window's client area, once two shots in a row agree (it has been painted)."""
        path = os.path.join(self.program.shots, "%s-%s.png" % (self.program.run_name, name))
        previous = path + ".previous.png"

        def settled():
            if os.path.exists(path):
                os.replace(path, previous)
            acceptance.run("import", "-window", window, path)
            return os.path.exists(previous) and differing_pixels(previous, path) == 0

        wait_until(settled, 15, "the %s window to be painted" % name)
        os.remove(previous)
        return path

    def result(self, name):
        window = self.window("Result")
        self.pictures[name] = self.picture(window, name)
        self.program.screenshot(name, window)
        return window

    def closed(self, title, main):
        self.program.wait_until_gone(title)
        self.focused(main, MAIN_TITLE)

    def first_bottle(self, next_bottle_key):
        type_text("70")
        self.field("70", "the weight field")
        keys("Tab")
        type_text("2")
        self.field("2", "the hours field")
        keys("Tab")
        type_text("5")
        self.field("5", "the percent field")
        keys("Tab")
        type_text("0.5")
        self.field("0.5", "the litres field")
        keys(next_bottle_key)
        # Next Bottle cleared the bottle and went to the percent field, selected: what is typed
        # replaces its "0". (A field is read after the typing, never before it: the read's Ctrl+A
        # would select it.)
        type_text("40")
        self.field("40", "the percent field of the second bottle")
        keys("Tab")
        self.field("0", "the litres field after Next Bottle")
        type_text("0.1")
        self.field("0.1", "the litres field of the second bottle")

    def run(self):
        program = self.program
        main = self.window(MAIN_TITLE)
        program.screenshot("start", main)

        self.first_bottle("Return")
        keys("alt+a")
        result = self.result("result-first")

        # A click on the main window's taskbar entry, with the Result window in front: the keys
        # typed next go to the main window, where Calculate now left the focus in the percent
        # field, selected.
        self.activated(main, MAIN_TITLE)
        type_text("40")
        self.field("40", "the percent field typed into after the activation")
        type_text("0")
        self.field("0", "the percent field typed into again")

        keys("alt+i")
        info = self.window("Info")
        program.screenshot("info", info)
        keys("alt+o")
        self.closed("Info", main)

        # The Result window, still open behind, brought back by the window manager and closed.
        self.activated(result, "Result")
        keys("Return")
        self.closed("Result", main)

        # Calculate now left the focus in the percent field; back to the weight field through
        # the hours field.
        keys("shift+Tab", "shift+Tab")
        type_text("abc")
        self.field("abc", "the weight field")
        keys("Return")
        box = self.window(ERROR_TITLE)
        texts = self.wine.texts(ERROR_TITLE)
        message = "'abc' is not a valid floating point value."
        if texts is None or message not in texts.splitlines():
            raise Failure("the error box says %r, expected %r" % (texts, message))
        program.screenshot("error", box)
        keys("Return")
        self.closed(ERROR_TITLE, main)
        self.field("abc", "the weight field after the error box")

        keys("alt+n")
        self.field("0", "the weight field after New Tipplomat")
        self.first_bottle("alt+e")
        keys("alt+a")
        self.result("result-again")
        same = differing_pixels(self.pictures["result-first"], self.pictures["result-again"])
        if same:
            raise Failure("the same test typed again shows another Result (%d pixels differ)"
                          % same)
        keys("alt+o")
        self.closed("Result", main)

        # A third bottle: a higher figure, another verdict.
        type_text("40")
        self.field("40", "the percent field of the third bottle")
        keys("Tab")
        type_text("0.5")
        self.field("0.5", "the litres field of the third bottle")
        keys("alt+a")
        self.result("result-more")
        if not differing_pixels(self.pictures["result-again"], self.pictures["result-more"]):
            raise Failure("a third bottle left the Result as it was")
        keys("alt+o")
        self.closed("Result", main)

        keys("alt+i")
        self.window("Info")
        keys("Return")
        self.closed("Info", main)

        keys("alt+c")
        code = program.wait_for_exit()
        if code != 0:
            raise Failure("Alt+C: exit code %d, expected 0; output:\n%s" % (code, program.log()))
        if program.untolerated_log():
            raise Failure("the program printed:\n%s" % program.log())


def set_up(*command):
    """Runs a command of the Wine session's set-up; its output is shown when it fails. The output
    goes to a file, not a pipe: what Wine starts in the background (its server, services.exe,
    its desktop) would keep a pipe open after the command."""
    with tempfile.TemporaryFile("w+", errors="replace") as output:
        code = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=output,
                              stderr=subprocess.STDOUT).returncode
        if code != 0:
            output.seek(0)
            raise Failure("%s failed (exit code %d): %s" % (" ".join(command), code,
                                                             output.read().strip()[-2000:]))


def differing_pixels(first, second):
    """How many pixels of two pictures differ (all of them where the sizes differ)."""
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                            capture_output=True, text=True)
    # compare exits 1 for pictures that differ, 2 for an error such as a difference in size.
    if result.returncode == 2:
        return float("inf")
    return float(result.stderr.split()[0])


def main():
    harness = Harness(__doc__, lambda parser: (
        parser.add_argument("--probe", required=True),
        parser.add_argument("--tolerated-output", action="append", default=[])))
    args, check = harness.args, harness.check
    acceptance.tolerated_output = [re.compile(pattern) for pattern in args.tolerated_output]
    if not harness.ready(TOOLS):
        return SKIP
    with tempfile.TemporaryDirectory(prefix="tipplomat-wine-walk-") as workdir:
        desktop = wine = program = None
        try:
            desktop = Desktop(workdir, "icewm")
            wine = WineSession(workdir)
            wine.start(args.probe)
            program = Program(shlex.split(args.emulator) + [args.program], workdir, args.shots,
                              1, "walk")
            Walk(program, wine).run()
            print("walk: done")
        except Failure as failure:
            if program:
                program.screenshot("failure")
            check(False, str(failure))
        finally:
            if program:
                program.stop()
            if wine:
                wine.close()
            if desktop:
                desktop.close()
    return harness.exit_code()


if __name__ == "__main__":
    sys.exit(main())
