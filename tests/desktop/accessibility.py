#!/usr/bin/env python3
"""Accessibility acceptance test: what a blind user hears from the installed program.

    accessibility.py --build BUILD_DIR --program-state built|missing --shots DIR [--program PATH]
                     [--emulator COMMAND]

Starts, on a private Xvfb with JWM (see acceptance.py), a session D-Bus, the AT-SPI bus launcher
and the Orca screen reader with a private preferences folder, then the program with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. It drives the program only with real key presses (xdotool)
and checks what Orca says, read from Orca's debug file, where every utterance is a line
"SPEECH OUTPUT: '...'":
  - as Tab reaches each of the four fields, the field's own label, then its unit;
  - on Next Bottle, the bar's new figure in per mille;
  - when the Result window appears, "Result dialog" and the whole verdict;
  - when the error box appears, "alert Tipplomat2000." and the error's text.
Orca's log also shows the events it received: the bar's value and description changes on Next
Bottle, the verdict label's name change on Calculate now. What a user finds only by exploring is
read from the accessibility bus with pyatspi (Debian's python3-pyatspi under /usr/bin/python3,
see accessible_tree.py): the bar's name, description and value range, the hidden total's
absence, and the names of the pictures of the Result and Info windows. The program ends by
Alt+C with exit code 0.

Orca gets a silent speech server (silent_speech.py): the test machine has no sound device.
Every wait is on a condition with a generous timeout, for a busy machine. --emulator runs the
program through that command (qemu-user, for a program built for another CPU). Exits 77 when a tool
is missing or the program is not part of the tree yet, so that CTest reports a skip.
"""

import contextlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

# The harness runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
from acceptance import (ERROR_TITLE, MAIN_TITLE, Desktop, Failure, Program, install, keys,
                        type_text, wait_until)
from harness import SKIP, Harness

HERE = os.path.dirname(os.path.abspath(__file__))
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TOOLS = ["Xvfb", "jwm", "xdotool", "xprop", "import", "dbus-launch", "orca", BUS_LAUNCHER,
         SYSTEM_PYTHON]
# Orca and the accessibility bus are slow to react on a busy machine; none of these waits
# costs anything when things go well.
SPEECH_TIMEOUT = 45

FIELD_LABELS = [
    ("Please enter your weight:", "kg"),
    ("Please enter the consummation duration:", "hours"),
    ("Please enter the alcool pourcentage of the bottle:", "%"),
    ("Please enter how much did you drink from this bottle:", "litre(s)"),
]


class SessionBus:
    """A private session D-Bus with the AT-SPI bus launcher on it; exports its address."""

    def __init__(self, workdir):
        output = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True,
                                check=True).stdout
        found = dict(re.findall(r"^(DBUS_SESSION_BUS_\w+)='?([^';]*)'?;", output, re.M))
        if "DBUS_SESSION_BUS_ADDRESS" not in found:
            raise Failure("dbus-launch gave no bus address: %r" % output)
        self.pid = int(found["DBUS_SESSION_BUS_PID"])
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = found["DBUS_SESSION_BUS_ADDRESS"]
        self.launcher = subprocess.Popen(
            [BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(workdir, "at-spi-bus.log"), "w"))
        wait_until(self.accessibility_bus_is_up, 30, "the AT-SPI bus launcher")

    @staticmethod
    def accessibility_bus_is_up():
        # The launcher announces the accessibility bus on the root window once it runs.
        return "AT_SPI_BUS" in subprocess.run(["xprop", "-root", "AT_SPI_BUS"],
                                             capture_output=True, text=True).stdout and \
            "not found" not in subprocess.run(["xprop", "-root", "AT_SPI_BUS"],
                                              capture_output=True, text=True).stdout

    def close(self):
        self.launcher.terminate()
        try:
            self.launcher.wait(5)
        except subprocess.TimeoutExpired:
            self.launcher.kill()
            self.launcher.wait()
        try:
            os.kill(self.pid, 15)
        except ProcessLookupError:
            pass


def pyatspi_missing():
    """Why the walks cannot read the accessibility bus here, or None if they can."""
    if subprocess.run([SYSTEM_PYTHON, "-c", "import pyatspi"],
                      capture_output=True).returncode != 0:
        return "missing pyatspi under %s (scripts/setup-tests.sh installs it)" % SYSTEM_PYTHON
    return None


@contextlib.contextmanager
def accessible_desktop(prefix, window_manager, **environment):
    """A desktop with WINDOW_MANAGER and the accessibility bus, for the body of a with: the
    program, the buses and Orca share one temporary home and runtime folder, which it yields.
    ENVIRONMENT is set for all of them."""
    with tempfile.TemporaryDirectory(prefix=prefix) as workdir:
        runtime = os.path.join(workdir, "runtime")
        os.makedirs(runtime, mode=0o700)
        os.environ.update(HOME=workdir, XDG_RUNTIME_DIR=runtime,
                          XDG_CONFIG_HOME=os.path.join(workdir, "config"), **environment)
        desktop = bus = None
        try:
            desktop = Desktop(workdir, window_manager)
            bus = SessionBus(workdir)
            yield workdir
        finally:
            if bus:
                bus.close()
            if desktop:
                desktop.close()


class ScreenReader:
    """Orca with a private preferences folder, its utterances read back from its debug file."""

    # The utterance, then (for most) the voice it was spoken in: "SPEECH OUTPUT: 'text'{...}".
    # "hh:mm:ss.ffffff - EVENT MANAGER: <event> for [role | name] in ... (detail, detail, data)"
    EVENT_PREFIX = "EVENT MANAGER: "
    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*)?$")

    def __init__(self, workdir):
        prefs = os.path.join(workdir, "orca-prefs")
        os.makedirs(prefs)
        settings = {"speechServerFactory": "silent_speech", "enableBraille": False}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as conf:
            json.dump({"general": settings, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"]}}}, conf)
        # Orca buffers its debug file; the test reads it while Orca runs.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write("from orca import debug\n"
                                 "if debug.debugFile:\n"
                                 "    debug.debugFile.reconfigure(line_buffering=True)\n")
        self.log_path = os.path.join(workdir, "orca-debug.log")
        self.stderr_path = os.path.join(workdir, "orca.log")
        env = dict(os.environ, PYTHONPATH=HERE, PYTHONDONTWRITEBYTECODE="1")
        # Orca refuses to start while another process named "orca" runs for the same user (as
        # another test's Orca may, on a shared machine). Run by the interpreter, it is named
        # after that and does not block others; it is started again while others block it.
        command = [SYSTEM_PYTHON, shutil.which("orca"), "-u", prefs, "--debug-file",
                   self.log_path]
        deadline = time.monotonic() + 4 * SPEECH_TIMEOUT
        while True:
            with open(self.stderr_path, "w") as output:
                self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                                stdout=output, stderr=subprocess.STDOUT)
            wait_until(lambda: self.process.poll() is not None or
                       "About to launch Orca" in self.log(), SPEECH_TIMEOUT, "Orca to launch")
            if self.process.poll() is None or "already running" not in self.output():
                break
            if time.monotonic() > deadline:
                raise Failure("another Orca kept running for this user:\n" + self.output())
            time.sleep(1)
        try:
            self.wait_for(0, "Screen reader on", what="Orca to start")
        except Failure as failure:
            self.close()
            raise Failure("%s\nthe end of Orca's debug file:\n%s\nOrca's output:\n%s"
                          % (failure, self.log()[-3000:], self.output()[-3000:]))

    def output(self):
        with open(self.stderr_path, errors="replace") as output:
            return output.read()

    def log(self):
        try:
            with open(self.log_path, errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        """A position in the log: what Orca says from now on lies after it."""
        return len(self.log())

    def said(self, since):
        return [match.group(1) for match in
                (self.SPEECH.search(line) for line in self.log()[since:].splitlines()) if match]

    def wait_for(self, since, *texts, what=None, timeout=SPEECH_TIMEOUT):
        """Waits until Orca has said each text (in one utterance or another) after `since`."""
        what = what or "Orca to say %r" % (texts,)

        def heard():
            if self.process.poll() is not None:
                raise Failure("Orca ended (exit code %d)" % self.process.returncode)
            spoken = " | ".join(self.said(since))
            return all(text in spoken for text in texts)

        try:
            wait_until(heard, timeout, what)
        except Failure as failure:
            raise Failure("%s; Orca said: %r" % (failure, self.said(since)))
        return self.said(since)

    def wait_for_event(self, since, event, role, name):
        """Whether Orca received `event` after `since` from an object of `role` whose name begins
        with `name`. Orca's log writes the object as [role | name] up to Orca 43 (Debian 12) and
        as [role: 'name'] from Orca 48 (Debian 13) on."""
        sources = ("[%s | %s" % (role, name), "[%s: '%s" % (role, name))

        def received():
            return any(event + " for " in line and any(source in line for source in sources)
                       for line in self.log()[since:].splitlines()
                       if line.startswith(self.EVENT_PREFIX, 18))

        try:
            return wait_until(received, SPEECH_TIMEOUT, event)
        except Failure:
            return False

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def accessible_tree(pid):
    """The program's accessibility tree as a screen reader sees it (accessible_tree.py)."""
    result = subprocess.run([SYSTEM_PYTHON, os.path.join(HERE, "accessible_tree.py"), str(pid)],
                            capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        return None
    return json.loads(result.stdout)


def nodes(tree):
    yield tree
    for child in tree["children"]:
        yield from nodes(child)


def window_tree(pid, title):
    """The tree of the program's window titled `title`, once it is on the bus and showing."""
    def found():
        tree = accessible_tree(pid)
        for window in (tree or {"children": []})["children"]:
            if window["name"] == title and window["showing"]:
                return window
        return None

    return wait_until(found, SPEECH_TIMEOUT, "the window %r on the accessibility bus" % title)


def report(step, utterances):
    print("%s:" % step)
    for text in utterances:
        print("    SPEECH OUTPUT: '%s'" % text)


def expect_speech(reader, since, step, texts, check):
    """Reports what Orca said after `since`; a check fails unless it includes every text."""
    try:
        said = reader.wait_for(since, *texts, what="%s: Orca to say %r" % (step, texts))
    except Failure as failure:
        check(False, str(failure))
        said = reader.said(since)
    report(step, said)


def run_calculation(command, workdir, shots, check):
    reader = ScreenReader(workdir)
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    program = Program(command, workdir, shots, 1, "accessibility")
    try:
        since = reader.mark()
        main = program.wait_for_window(MAIN_TITLE, SPEECH_TIMEOUT)
        program.wait_until_active(main, MAIN_TITLE, SPEECH_TIMEOUT)
        window_tree(program.process.pid, MAIN_TITLE)
        # Qt joins the accessibility bus a moment after the program starts; when its window was
        # activated before that, Orca has nothing to announce. That race lies outside the
        # program, so it is reported here, not failed; the checks start with the first Tab.
        try:
            said = reader.wait_for(since, MAIN_TITLE + " dialog", timeout=15)
        except Failure as failure:
            print("note: %s" % failure)
            said = reader.said(since)
        report("main window appears", said)

        # The focus starts in the weight field; Tab runs hours, percent, litres, weight, and
        # typing replaces each field's selected text: 3 hours, a bottle of 40 % and 0.7 litres,
        # 80 kg.
        for index, text in enumerate(["3", "40", "0.7", "80"]):
            label, unit = FIELD_LABELS[(index + 1) % len(FIELD_LABELS)]
            since = reader.mark()
            keys("Tab")
            expect_speech(reader, since, "Tab into %r" % label, (label, unit), check)
            type_text(text)

        since = reader.mark()
        keys("Return")  # Next Bottle: 3.9 per mille taken in, 3.45 left after 3 hours
        bar_checks(reader, since, program.process.pid, check)
        # The figure in per mille, which Orca's own word for the bar (a percentage of its
        # range) is not.
        expect_speech(reader, since, "Enter (Next Bottle)", ("3.45 per mille",), check)

        since = reader.mark()
        keys("alt+a")  # Calculate now, with an empty bottle
        result = program.wait_for_window("Result", SPEECH_TIMEOUT)
        expect_speech(reader, since, "Alt+A (Calculate now)",
                      ("Result dialog", "You have 3.45 for thousand."), check)
        # The verdict's new text is reported as a change of the label's name, also when the
        # window is shown already and so is not read out afresh.
        check(reader.wait_for_event(since, "object:property-change:accessible-name", "label",
                                    "Hey, you can not know"),
              "no name change of the verdict label reached Orca")
        picture_checks(program.process.pid, "Result", {"Warning"}, check)
        program.screenshot("result", result)

        since = reader.mark()
        keys("Return")  # OK
        program.wait_until_active(main, MAIN_TITLE, SPEECH_TIMEOUT)
        report("Enter (OK)", reader.wait_for(since, MAIN_TITLE + " dialog"))

        since = reader.mark()
        keys("alt+i")
        program.wait_for_window("Info", SPEECH_TIMEOUT)
        expect_speech(reader, since, "Alt+I (Info)", (
            "Info dialog Tipplomat 2000 is a freeware program to show you how fast you could "
            "get drunk.",), check)
        picture_checks(program.process.pid, "Info", {"Program icon"}, check)
        since = reader.mark()
        keys("Return")
        program.wait_until_active(main, MAIN_TITLE, SPEECH_TIMEOUT)
        reader.wait_for(since, MAIN_TITLE + " dialog")

        # A bad weight: the focus is back in the percent field; the ring runs backwards through
        # hours to the weight.
        since = reader.mark()
        keys("shift+Tab", "shift+Tab")
        expect_speech(reader, since, "Shift+Tab twice", FIELD_LABELS[0], check)
        type_text("abc")
        since = reader.mark()
        keys("Return")
        box = program.wait_for_window(ERROR_TITLE, SPEECH_TIMEOUT)
        expect_speech(reader, since, "Enter with a weight of 'abc'",
                      ("alert Tipplomat2000.", "'abc' is not a valid floating point value."),
                      check)
        program.screenshot("error", box)
        keys("Return")
        program.wait_until_gone(ERROR_TITLE, SPEECH_TIMEOUT)
        program.assert_running("after the error box was closed")

        # The program ends as usual with a screen reader attached (and, in a sanitizer build,
        # with nothing leaked or corrupted; lsan-screen-reader.supp names the one leak of Qt's
        # accessibility bridge that is passed over, and why).
        keys("alt+c")
        code = program.wait_for_exit(SPEECH_TIMEOUT)
        check(code == 0, "Alt+C: exit code %d, expected 0; output:\n%s" % (code, program.log()))
    except Failure:
        program.screenshot("failure")
        raise
    finally:
        program.stop()
        reader.close()
        # Orca's whole log beside the screenshots, for a person to read after a failure.
        shutil.copy(reader.log_path, os.path.join(shots, "orca-debug.log"))


def bar_checks(reader, since, pid, check):
    """After a bottle of 40 % and 0.7 litres at 80 kg in 3 hours: 3.45 per mille, position 34."""
    def moved():
        window = window_tree(pid, MAIN_TITLE)
        bars = [node for node in nodes(window) if node["role"] == "progress bar"]
        return (window, bars) if bars and bars[0].get("value", [0])[0] != 0 else None

    window, bars = wait_until(moved, SPEECH_TIMEOUT, "the bar to move")
    check(len(bars) == 1, "one progress bar in the main window, found %d" % len(bars))
    bar = bars[0]
    print("bar: %r" % {key: bar.get(key) for key in ("name", "description", "value")})
    check(bar["name"] == "Blood alcohol", "bar's name %r" % bar["name"])
    check(bar["description"] == "3.45 per mille", "bar's description %r" % bar["description"])
    check(bar.get("value") == [34, 0, 50],
          "bar's value (current, minimum, maximum) %r" % bar.get("value"))
    hidden = [node for node in nodes(window) if node["role"] == "text" and not node["showing"]]
    check(not hidden, "hidden text fields in the tree: %r" % hidden)
    # A screen reader that follows the bar hears of both changes.
    for change in ("description", "value"):
        check(reader.wait_for_event(since, "object:property-change:accessible-" + change,
                                    "progress bar", "Blood alcohol"),
              "no %s change of the bar reached Orca" % change)


def picture_checks(pid, title, expected, check):
    window = window_tree(pid, title)
    pictures = [node for node in nodes(window) if node["role"] == "image" and node["showing"]]
    names = {node["name"] for node in pictures}
    print("%s window pictures: %r" % (title, [node["name"] for node in pictures]))
    check(names == expected, "%s window's showing pictures named %r, expected %r"
          % (title, names, expected))


def main():
    harness = Harness(__doc__)
    args, check = harness.args, harness.check
    if not harness.ready(TOOLS):
        return SKIP
    if pyatspi_missing():
        print(pyatspi_missing())
        return SKIP
    try:
        with accessible_desktop("tipplomat-accessibility-", "jwm") as workdir:
            command = shlex.split(args.emulator) + [args.program or install(args.build, workdir)]
            run_calculation(command, workdir, args.shots, check)
    except Failure as failure:
        check(False, str(failure))
    return harness.exit_code()


if __name__ == "__main__":
    sys.exit(main())
