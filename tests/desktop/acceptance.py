#!/usr/bin/env python3
"""Acceptance test on a real X server: the installed program, driven by real key presses.

    acceptance.py --build BUILD_DIR --program-state built|missing --shots DIR [--scale N]
                  [--wm jwm|icewm] [--desktop NAME]
                  [--session x11|wayland|xwayland --keyboard PROGRAM]
                  [--program PATH] [--emulator COMMAND]
                  [--frame-slack PIXELS] [--tolerated-output REGEX]...

Installs the build tree into a scratch prefix (`cmake --install`), starts a private Xvfb with a
small window manager (JWM, configured by jwmrc beside this file, or IceWM, configured by
icewm-preferences; both click to focus, Alt+F4 closes), starts <prefix>/bin/tipplomat and
drives it only through the X server: key presses and typing with xdotool (XTEST), window
activation through the window manager. Everything is checked from outside the process: window
titles, sizes, frames and which window is active (xdotool, xwininfo, xprop), and whether the
process runs and how it ended.

Two runs:
  1. The main window maps with its title and size; weight, hours, a bottle by Tab and typing,
     Enter for Next Bottle, another bottle and Alt+A give the "Result" window; Alt+I the "Info"
     window; a weight of "abc" and Enter give the error box "Tipplomat2000", Enter closes it, the
     main window is active again and the program runs on; the desktop details of DETAILS, a
     table row each, hold; Alt+C ends it with exit code 0.
  2. With Result and Info shown, Alt+F4 on the main window (the window manager's close) ends the
     program with exit code 0.

A screenshot of the screen is written to --shots at every step, and one of each window with its
frame, for a person to look at; nothing compares their pixels. --scale sets QT_SCALE_FACTOR
(the main window's expected size scales with it). --desktop sets XDG_CURRENT_DESKTOP for the
program, by which Qt picks that desktop's platform theme (GNOME: the GTK theme, else Qt's own
GNOME theme); without it the program sees no desktop. --program runs that binary instead of
installing (for trying the harness on another build). --emulator runs the program through that
command (qemu-user, for a program built for another CPU; X11 is a socket, so it reaches the
Xvfb all the same). Exits 77 when a tool is missing or the program is not part of the tree yet,
so that CTest reports a skip.

For the Windows program under Wine (--emulator tests/wine/run.sh): --frame-slack allows that
many more pixels off centre, since the frame the program centres is Wine's stand-in for a
Windows frame while the one on screen is the window manager's; --tolerated-output names lines
that the program may print, each a regular expression for a whole line, for what Wine lacks;
--wine-x-error-exit lets the window manager's close end with exit code 1 where all that is left
of the output is Xlib's report of a failed request, which Wine 10's X11 driver makes as the
program's windows go (the program prints that it let it through).

--session wayland and --session xwayland run the same walk on a Wayland session instead: a
headless sway (sway_session.py), without and with Xwayland, driven by the persistent virtual
keyboard --keyboard (virtual_keyboard.c), windows read from sway's tree. The program is started
with the session's displays and no QT_QPA_PLATFORM, so it runs where it chooses to: natively on
Wayland alone, on Xwayland where there is one; the walk checks that it did. sway places every
window itself, so the centring detail does not apply there. In every session the program prints
nothing: no warning from Qt.
"""

import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

# The harness runs from the source tree, which it leaves as it found it.
sys.dont_write_bytecode = True
from harness import SKIP, Harness
from sway_session import SessionFailure, SwaySession, wait_until
import sway_session

MAIN_TITLE = "Tipplomat 2000"
ERROR_TITLE = "Tipplomat2000"
MAIN_CLIENT_SIZE = (298, 274)
SCREEN_SIZE = (1280, 1024)
TOOLS = ["Xvfb", "xdotool", "xwininfo", "xprop", "import"]


# A failure of the session (sway, the keyboard) fails the walk like any other.
Failure = SessionFailure

# Pixels that a window may stand off centre beyond rounding, and the lines that the program may
# print (compiled regular expressions), both from the command line.
frame_slack = 0
tolerated_output = []
wine_x_error_exit = False

# The Wayland session that the walk runs on (a SwaySession), or None on the X server; the window
# and key operations below ask it where it is set.
session = None


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, text=True)
    if check and result.returncode != 0:
        raise Failure("%s failed (%d): %s" % (" ".join(command), result.returncode,
                                              result.stderr.strip()))
    return result.stdout.strip()


class Desktop:
    """A private Xvfb with a window manager on it (JWM or IceWM); sets DISPLAY for every tool run
    from here on."""

    def __init__(self, workdir, wm):
        self.workdir = workdir
        read_end, write_end = os.pipe()
        # -noreset: an X server resets when its last client leaves, and drops any client still
        # connecting. The xprop that polls for the window manager below is such a last client
        # while the window manager connects, which then ends: "Can't open display".
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN_SIZE,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(workdir, "xvfb.log"), "w"))
        os.close(write_end)
        # Xvfb writes the display number it chose once it accepts clients.
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start; see %s/xvfb.log" % workdir)
        os.environ["DISPLAY"] = ":" + number
        here = os.path.dirname(os.path.abspath(__file__))
        if wm == "icewm":
            # Its own configuration only, none of the user's (ICEWM_PRIVCFG).
            command = ["icewm", "--config=" + os.path.join(here, "icewm-preferences")]
            env = dict(os.environ, ICEWM_PRIVCFG=os.path.join(workdir, "icewm"))
        else:
            command = ["jwm", "-f", os.path.join(here, "jwmrc")]
            env = None
        self.wm_name = wm
        self.wm = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(workdir, wm + ".log"), "w"))
        # On a busy machine the window manager has taken more than 10 s to start.
        try:
            wait_until(self.wm_is_running, 60, "the window manager to take over the screen")
        except Failure as failure:
            state = self.state_of_servers()
            # Nobody else holds the desktop yet to close it.
            self.close()
            raise Failure("%s\n%s" % (failure, state)) from None

    def wm_is_running(self):
        # Neither server comes back once it has ended: waiting on would only hide why.
        if self.wm.poll() is not None or self.xvfb.poll() is not None:
            raise Failure("a server ended before the window manager took over the screen")
        # An EWMH window manager announces itself on the root window.
        return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run("xprop", "-root", check=False)

    def state_of_servers(self):
        lines = []
        for name, process, log in (("Xvfb", self.xvfb, "xvfb.log"),
                                   (self.wm_name, self.wm, self.wm_name + ".log")):
            code = process.poll()
            lines.append("%s (pid %d): %s" % (name, process.pid, "running" if code is None
                                              else "ended with exit code %d" % code))
            with open(os.path.join(self.workdir, log), errors="replace") as text:
                tail = text.read()[-2000:].strip()
            if tail:
                lines.append("  its log: " + tail.replace("\n", "\n  "))
        # Whether the display takes a client now, after the window manager gave up on it.
        now = subprocess.run(["xprop", "-root", "_XKB_RULES_NAMES"], capture_output=True,
                             text=True)
        lines.append("DISPLAY=%s; xprop now: %s" % (
            os.environ.get("DISPLAY"), (now.stdout + now.stderr).strip() or "no output"))
        return "\n".join(lines)

    def close(self):
        for process in (self.wm, self.xvfb):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class Program:
    """The program under test, as a person's desktop sees it."""

    def __init__(self, command, workdir, shots, scale, run_name, desktop=None):
        self.shots = shots
        self.run_name = run_name
        self.step = 0
        # Title -> outer frame (left, top, width, height) of each window when it first appeared.
        self.first_frames = {}
        # No platform named: the program chooses from the session's displays.
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        if session:
            env = session.program_environment(env)
        else:
            env.pop("WAYLAND_DISPLAY", None)
        env.pop("XDG_CURRENT_DESKTOP", None)
        if desktop:
            env["XDG_CURRENT_DESKTOP"] = desktop
        runtime = os.path.join(workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update(HOME=workdir, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(workdir, "config"))
        if scale != 1:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.log_path = os.path.join(workdir, run_name + ".log")
        self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL,
                                        stderr=open(self.log_path, "w"))

    def log(self):
        with open(self.log_path) as log:
            return log.read().strip()

    def untolerated_log(self):
        """What the program printed, without the lines that --tolerated-output allows."""
        return "\n".join(line for line in self.log().splitlines()
                         if not any(pattern.fullmatch(line) for pattern in tolerated_output))

    def assert_running(self, when):
        code = self.process.poll()
        if code is not None:
            raise Failure("the program ended (exit code %d) %s; its output:\n%s"
                          % (code, when, self.log()))

    def windows(self, title):
        """Visible windows of this process titled exactly `title`."""
        if session:
            return session.windows(self.process.pid, title)
        found = run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                    str(self.process.pid), "--name", "^%s$" % re.escape(title), check=False)
        return found.split()

    def wait_for_window(self, title, timeout=15):
        def shown():
            self.assert_running("while waiting for the window %r" % title)
            found = self.windows(title)
            return found[0] if found else None

        window = wait_until(shown, timeout, "a window titled %r" % title)
        if title not in self.first_frames:
            self.first_frames[title] = outer_frame(window)
        return window

    def wait_until_gone(self, title, timeout=10):
        wait_until(lambda: not self.windows(title), timeout, "the window %r to go" % title)

    def wait_until_active(self, window, title, timeout=10):
        wait_until(lambda: active_window() == window, timeout,
                   "the window %r to be active (active: %r)" % (title, active_title()))

    def wait_for_exit(self, timeout=15):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs %d s after it was told to end; its windows: "
                          "%s; active: %r; its output:\n%s"
                          % (timeout, ", ".join(map(repr, self.window_titles())) or "none",
                             active_title(), self.log()))

    def window_titles(self):
        """Titles of this process's visible windows, for a report."""
        if session:
            return [node.get("name") for node in session.views()
                    if node["pid"] == self.process.pid]
        found = run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                    str(self.process.pid), check=False).split()
        return [run("xdotool", "getwindowname", window, check=False) for window in found]

    def screenshot(self, name, window=None):
        """The whole screen, and the window with its frame if one is named."""
        self.step += 1
        base = os.path.join(self.shots, "%s-%02d-%s" % (self.run_name, self.step, name))
        # Let the last key's repaint reach the X server before the picture is taken.
        time.sleep(0.3)
        if session:
            session.screenshot(base + ".png")
            if window:
                session.screenshot(base + "-window.png", window)
            return
        run("import", "-window", "root", base + ".png")
        if window:
            run("import", "-frame", "-window", window, base + "-window.png")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def active_window():
    if session:
        return session.active_window()
    return run("xdotool", "getactivewindow", check=False)


def active_title():
    window = active_window()
    if session:
        return session.window_title(window) if window else None
    return run("xdotool", "getwindowname", window, check=False) if window else None


def client_size(window):
    if session:
        return session.client_size(window)
    info = run("xwininfo", "-id", window)
    width = int(re.search(r"^\s*Width: (\d+)", info, re.M).group(1))
    height = int(re.search(r"^\s*Height: (\d+)", info, re.M).group(1))
    return width, height


def outer_frame(window):
    """(left, top, width, height) of the window with the frame that the window manager drew
    around it, by the extents it announces (none counts as no frame)."""
    if session:
        return session.outer_frame(window)
    wait_until(lambda: "_NET_FRAME_EXTENTS(CARDINAL)" in run("xprop", "-id", window,
                                                               "_NET_FRAME_EXTENTS", check=False),
               5, "the window manager to frame the window")
    info = run("xwininfo", "-id", window)
    left, top = (int(re.search(r"^\s*Absolute upper-left %s:\s+(-?\d+)" % axis, info, re.M)
                     .group(1)) for axis in "XY")
    width, height = client_size(window)
    extents = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    frame_left, frame_right, frame_top, frame_bottom = (
        int(number) for number in re.findall(r"\d+", extents.split("=", 1)[1]))
    return (left - frame_left, top - frame_top, width + frame_left + frame_right,
            height + frame_top + frame_bottom)


def keys(*names):
    if session:
        return session.keys(*names)
    # --clearmodifiers would release keys the harness never pressed; plain XTEST input is what
    # a keyboard sends.
    run("xdotool", "key", "--delay", "40", *names)


def type_text(text):
    if session:
        return session.type_text(text)
    run("xdotool", "type", "--delay", "40", text)


def activate(window):
    """Brings a window to the front and gives it the focus, as a click on its taskbar entry."""
    if session:
        return session.activate(window)
    run("xdotool", "windowactivate", "--sync", window)


def start_main_window(program, scale, check):
    main = program.wait_for_window(MAIN_TITLE)
    program.wait_until_active(main, MAIN_TITLE)
    expected = (MAIN_CLIENT_SIZE[0] * scale, MAIN_CLIENT_SIZE[1] * scale)
    size = client_size(main)
    check(size == expected, "main window client size %dx%d, expected %dx%d" % (size + expected))
    if session:
        # Where Xwayland runs the program prefers it; without one it runs on Wayland itself.
        shell, expected_shell = session.shell(main), "xwayland" if session.xwayland else "xdg_shell"
        check(shell == expected_shell, "the main window is a %s window, expected %s"
              % (shell, expected_shell))
    program.screenshot("start", main)
    return main


def enter_test_and_calculate(program, main):
    """Weight, hours and a bottle by typing and Tab, Enter for Next Bottle, then a second
    bottle and Alt+A for Calculate now; returns the result window."""
    # The focus starts in the weight field with its text selected: typing replaces it, and so
    # does typing after every Tab.
    type_text("70")
    keys("Tab")
    type_text("2")
    keys("Tab")
    type_text("5")
    keys("Tab")
    type_text("0.5")
    program.screenshot("first-bottle-typed", main)
    keys("Return")
    # Next Bottle leaves the focus in the percent field, selected, with no box in the way.
    time.sleep(0.3)
    program.assert_running("after Enter (Next Bottle)")
    if program.windows(ERROR_TITLE):
        raise Failure("Enter (Next Bottle) on good inputs showed the error box")
    type_text("40")
    keys("Tab")
    type_text("0.1")
    keys("alt+a")
    result = program.wait_for_window("Result")
    program.screenshot("result", result)
    return result


def windows_centred_by_outer_frame(program, main, scale):
    """The main window at start, and the result and info windows at their first showing, stand
    with their outer frames centred on the screen: half the room left over on each axis, any
    fraction dropped. Where a scale factor divides the frame into scaled pixels, a rounding of
    less than one scaled pixel is allowed. Not on sway: it places every window itself when the
    window is mapped, a native Wayland one and an X11 one on Xwayland alike, whatever the
    program asked for, so there is nothing of the program's to check."""
    if session:
        print("windows centred: placed by sway, not checked")
        return None
    problems = []
    for title in (MAIN_TITLE, "Result", "Info"):
        left, top, width, height = program.first_frames[title]
        expected = ((SCREEN_SIZE[0] - width) // 2, (SCREEN_SIZE[1] - height) // 2)
        if (abs(left - expected[0]) >= scale + frame_slack or
                abs(top - expected[1]) >= scale + frame_slack):
            problems.append("%r: outer %dx%d at %d,%d, centred would be %d,%d"
                            % ((title, width, height, left, top) + expected))
    return "; ".join(problems)


def alt_letter_without_button_types_nothing(program, main, scale):
    """In the weight field, "7" then Alt+X (no button carries X) leaves "7": Enter (Next Bottle)
    then adds a bottle of nothing, where "7x" would bring up the error box."""
    activate(main)
    keys("ctrl+a")
    type_text("7")
    keys("alt+x", "Return")
    # The error box, if it comes, comes within moments; give it two seconds.
    deadline = time.monotonic() + 2
    box = []
    while not box and time.monotonic() < deadline:
        program.assert_running("after 7, Alt+X and Enter in the weight field")
        box = program.windows(ERROR_TITLE)
        time.sleep(0.05)
    if not box:
        return None
    program.screenshot("alt-x-error", box[0])
    keys("Return")
    program.wait_until_gone(ERROR_TITLE)
    return "the weight field took Alt+X as text: Next Bottle refused it in the error box"


def enter_in_the_bottle_fields_runs_next_bottle(program, main, scale):
    """Enter in the percent field, then in the litres field, each holding "x", brings up the
    error box of Next Bottle. New test (Alt+N) before and after: the fields "0", the focus in the
    weight field."""
    activate(main)
    keys("alt+n")
    problems = []
    for tabs, field in ((2, "percent"), (3, "litres")):
        keys(*["Tab"] * tabs)
        type_text("x")
        keys("Return")
        # The box must come, and it comes when the program has built it: on a busy machine,
        # under a sanitizer, that has taken 6 s. Until the box is there, every further key would
        # go to a window that the box then blocks, and be lost.
        try:
            box = program.wait_for_window(ERROR_TITLE)
        except Failure as failure:
            problems.append("Enter in the %s field did nothing: %s" % (field, failure))
            break
        program.screenshot("enter-in-%s" % field, box)
        keys("Return")
        program.wait_until_gone(ERROR_TITLE)
        program.wait_until_active(main, MAIN_TITLE)
        keys("alt+n")
    return "; ".join(problems) or None


# Desktop details that a careful user notices, one row each: what is checked (the function's
# doc string says how), and the check, which returns what it found wrong or nothing. They run
# with the main window active and the focus in the weight field.
DETAILS = [
    ("windows centred by their outer frames", windows_centred_by_outer_frame),
    ("Alt+letter without a button types nothing", alt_letter_without_button_types_nothing),
    ("Enter in the bottle fields runs Next Bottle", enter_in_the_bottle_fields_runs_next_bottle),
]


def first_run(command, workdir, shots, scale, desktop, check):
    program = Program(command, workdir, shots, scale, "run1", desktop)
    try:
        main = start_main_window(program, scale, check)
        enter_test_and_calculate(program, main)

        activate(main)
        keys("alt+i")
        info = program.wait_for_window("Info")
        program.wait_until_active(info, "Info")
        program.screenshot("info", info)

        # A bad weight: back to the weight field (the ring runs percent, hours, weight
        # backwards), type a text that is no number and press Enter.
        activate(main)
        keys("shift+Tab", "shift+Tab")
        type_text("abc")
        keys("Return")
        box = program.wait_for_window(ERROR_TITLE)
        program.wait_until_active(box, ERROR_TITLE)
        program.screenshot("error", box)
        keys("Return")
        program.wait_until_gone(ERROR_TITLE)
        program.assert_running("after the error box was closed")
        program.wait_until_active(main, MAIN_TITLE)
        program.screenshot("after-error", main)

        for name, detail in DETAILS:
            problem = detail(program, main, scale)
            check(not problem, "%s: %s" % (name, problem))

        keys("alt+c")
        code = program.wait_for_exit()
        check(code == 0, "Alt+C: exit code %d, expected 0; output:\n%s" % (code, program.log()))
        check(not program.untolerated_log(), "the program printed:\n%s" % program.log())
    except Failure as failure:
        program.screenshot("failure")
        program.assert_running("before this failure: %s" % failure)
        raise
    finally:
        program.stop()


# Xlib's report of the one failed request seen, as its default error handler prints it before
# exit(1): an unmap of a window that is gone.
X_ERROR_EXIT = re.compile(r"X Error of failed request:  BadWindow \(invalid Window parameter\)\n"
                          r"  Major opcode of failed request:  10 \(X_UnmapWindow\)\n"
                          r"(  .*\n){2}  .*")


def second_run(command, workdir, shots, scale, desktop, check):
    program = Program(command, workdir, shots, scale, "run2", desktop)
    try:
        main = start_main_window(program, scale, check)
        enter_test_and_calculate(program, main)
        activate(main)
        keys("alt+i")
        program.wait_for_window("Info")
        activate(main)
        program.screenshot("all-three-shown", main)
        keys("alt+F4")
        code = program.wait_for_exit()
        log = program.untolerated_log()
        if code == 1 and wine_x_error_exit and X_ERROR_EXIT.fullmatch(log):
            # The Windows program makes no X request of its own: the request is Wine's, and so
            # is the exit, Xlib's default error handler's.
            print("Alt+F4: Wine's X11 driver ended the process with Xlib's error exit (1):\n%s"
                  % log)
            log = ""
        else:
            check(code == 0, "Alt+F4 (window manager's close) with Result and Info shown: exit "
                  "code %d, expected 0; output:\n%s" % (code, program.log()))
        check(not log, "the program printed:\n%s" % program.log())
    except Failure as failure:
        program.screenshot("failure")
        program.assert_running("before this failure: %s" % failure)
        raise
    finally:
        program.stop()


def install(build, workdir):
    prefix = os.path.join(workdir, "prefix")
    run("cmake", "--install", build, "--prefix", prefix)
    binary = os.path.join(prefix, "bin", "tipplomat")
    if not os.access(binary, os.X_OK):
        raise Failure("cmake --install put no program at %s" % binary)
    return binary


def main():
    global session, frame_slack, tolerated_output, wine_x_error_exit
    harness = Harness(__doc__, lambda parser: (
        parser.add_argument("--scale", type=int, default=1),
        parser.add_argument("--wm", choices=["jwm", "icewm"], default="jwm"),
        parser.add_argument("--desktop",
                            help="XDG_CURRENT_DESKTOP for the program, such as GNOME"),
        parser.add_argument("--session", choices=["x11", "wayland", "xwayland"], default="x11"),
        parser.add_argument("--keyboard", help="the virtual keyboard of a Wayland session"),
        parser.add_argument("--frame-slack", type=int, default=0),
        parser.add_argument("--tolerated-output", action="append", default=[]),
        parser.add_argument("--wine-x-error-exit", action="store_true")))
    args, check = harness.args, harness.check
    frame_slack = args.frame_slack
    wine_x_error_exit = args.wine_x_error_exit
    tolerated_output = [re.compile(pattern) for pattern in args.tolerated_output]
    on_wayland = args.session != "x11"
    if on_wayland and not (args.keyboard and os.access(args.keyboard, os.X_OK)):
        print("no virtual keyboard built (scripts/setup-tests.sh installs what it needs)")
        return SKIP
    xwayland = args.session == "xwayland"
    if not harness.ready(sway_session.tools(xwayland) if on_wayland else TOOLS + [args.wm]):
        return SKIP
    with tempfile.TemporaryDirectory(prefix="tipplomat-desktop-") as workdir:
        desktop = None
        try:
            command = shlex.split(args.emulator) + [args.program or install(args.build, workdir)]
            if on_wayland:
                desktop = session = SwaySession(workdir, xwayland, args.keyboard)
            else:
                desktop = Desktop(workdir, args.wm)
            for run_test in (first_run, second_run):
                try:
                    run_test(command, workdir, args.shots, args.scale, args.desktop, check)
                    print("%s: done" % run_test.__name__.replace("_", " "))
                except Failure as failure:
                    check(False, "%s: %s" % (run_test.__name__.replace("_", " "), failure))
        except Failure as failure:
            check(False, str(failure))
        finally:
            if desktop:
                desktop.close()
    return harness.exit_code()


if __name__ == "__main__":
    sys.exit(main())
