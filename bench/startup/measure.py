#!/usr/bin/env python3
"""Start-up time and peak memory of X11 programs, measured from outside the process.

    measure.py --runs N --title TITLE NAME=COMMAND [NAME=COMMAND ...]

Needs DISPLAY to name a running X server, with or without a window manager (bench/startup.sh
starts one of each). For every run it starts the command, takes the time from just before the
exec to the moment the X server announces that a top-level window of that process with the
given title is mapped (under a window manager: that the frame holding it is mapped, which is
when it appears), lets the window paint, closes it the way a window manager's close box does
(WM_DELETE_WINDOW), and reads the process's peak resident set size from wait4().

Why this way:
- The map is seen through a SubstructureNotify selection on the root window, read by blocking
  on the X connection's socket, so the time is taken when the server's MapNotify arrives: the
  resolution is that of the monotonic clock plus one socket wake-up, well under a millisecond,
  with no polling interval.
- Without a window manager a top-level window is mapped straight on the root window, so the
  MapNotify is the program's own map request taking effect and nothing else adds to it. A
  window manager puts the window into a frame of its own and maps that frame on the root window:
  the time then includes the window manager's work, as a user sees it, and the window is found
  inside the mapped frame.
- Runs are interleaved (ABBA order) after one untimed warm-up run of each command, so drift in
  the machine's load and a cold file cache hit every command alike.

Prints one line per run and then, per command, the median time, peak RSS and CPU time (the
whole process, user and system: less noisy than the wall clock, so it helps find what costs),
and the ratios of each command's medians to the last command's, with the median of the
ratios within each round.
Standard library only (ctypes for libX11).
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import signal
import statistics
import subprocess
import sys
import time

# ---- the few Xlib declarations this needs --------------------------------------------------

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CLIENT_MESSAGE = 33
ANY_PROPERTY_TYPE = 0


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XEvent(ctypes.Union):
    _fields_ = [
        ("type", ctypes.c_int),
        ("xmap", XMapEvent),
        ("xclient", XClientMessageEvent),
        ("pad", ctypes.c_long * 24),
    ]


def load_xlib():
    xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
        ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XSendEvent.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XQueryTree.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
        ctypes.POINTER(ctypes.c_uint)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return xlib


class Display:
    def __init__(self):
        self.xlib = load_xlib()
        self.dpy = self.xlib.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("measure.py: cannot open display %r" % os.environ.get("DISPLAY"))
        self.fd = self.xlib.XConnectionNumber(self.dpy)
        root = self.xlib.XDefaultRootWindow(self.dpy)
        self.xlib.XSelectInput(self.dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.xlib.XSync(self.dpy, 0)

    def atom(self, name):
        return self.xlib.XInternAtom(self.dpy, name.encode(), 0)

    def property(self, window, name):
        """The raw bytes of a window property, or None where the window has none."""
        actual_type = ctypes.c_ulong()
        actual_format = ctypes.c_int()
        items = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        status = self.xlib.XGetWindowProperty(
            self.dpy, window, self.atom(name), 0, 1024, 0, ANY_PROPERTY_TYPE,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(items),
            ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data:
            return None
        try:
            # Format 32 items are C longs in Xlib's client-side copy.
            width = {8: 1, 16: 2, 32: ctypes.sizeof(ctypes.c_long)}[actual_format.value]
            return ctypes.string_at(data, items.value * width)
        finally:
            self.xlib.XFree(data)

    def pid_of(self, window):
        raw = self.property(window, "_NET_WM_PID")
        return int.from_bytes(raw[:ctypes.sizeof(ctypes.c_long)], sys.byteorder) if raw else None

    def title_of(self, window):
        raw = self.property(window, "_NET_WM_NAME") or self.property(window, "WM_NAME")
        return raw.decode("utf-8", "replace") if raw else None

    def children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.xlib.XQueryTree(self.dpy, window, ctypes.byref(root), ctypes.byref(parent),
                                    ctypes.byref(children), ctypes.byref(count)):
            return []
        try:
            return [children[i] for i in range(count.value)]
        finally:
            if children:
                self.xlib.XFree(children)

    def find_client(self, window, pid, title, depth=4):
        """`window` or the window inside it (a window manager's frame) of `pid` titled `title`."""
        if self.pid_of(window) == pid and self.title_of(window) == title:
            return window
        if depth > 0:
            for child in self.children(window):
                found = self.find_client(child, pid, title, depth - 1)
                if found:
                    return found
        return None

    def drain(self):
        event = XEvent()
        while self.xlib.XPending(self.dpy):
            self.xlib.XNextEvent(self.dpy, ctypes.byref(event))

    def wait_for_map(self, pid, title, deadline):
        """Blocks until a window of `pid` titled `title` is mapped; returns the time and window."""
        event = XEvent()
        while True:
            while self.xlib.XPending(self.dpy):
                self.xlib.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type != MAP_NOTIFY:
                    continue
                seen = time.perf_counter()
                window = self.find_client(event.xmap.window, pid, title)
                if window:
                    return seen, window
            remaining = deadline - time.perf_counter()
            if remaining <= 0:
                return None, None
            select.select([self.fd], [], [], remaining)

    def close_window(self, window):
        """Asks the window to close as a window manager's close box does."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom("WM_DELETE_WINDOW")
        event.xclient.data[1] = 0  # CurrentTime
        self.xlib.XSendEvent(self.dpy, window, 0, 0, ctypes.byref(event))
        self.xlib.XFlush(self.dpy)


# ---- one run ---------------------------------------------------------------------------------

def wait4_with_timeout(pid, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        done, status, usage = os.wait4(pid, os.WNOHANG)
        if done:
            return status, usage
        time.sleep(0.005)
    os.kill(pid, signal.SIGKILL)
    _, status, usage = os.wait4(pid, 0)
    return status, usage


def run_once(display, command, title, settle, timeout):
    """Returns (milliseconds to map, peak RSS in KiB, CPU milliseconds, exit status) of one
    start. The CPU time covers the whole process, its first paint and its exit included."""
    display.drain()
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL)
    mapped, window = display.wait_for_map(process.pid, title, start + timeout)
    if window is None:
        process.kill()
        os.wait4(process.pid, 0)
        process.returncode = -1  # reaped here: keep Popen's destructor from waiting again
        raise RuntimeError("%s: no window titled %r mapped within %.0f s"
                           % (command[0], title, timeout))
    # Let the first paint happen so that its memory counts too, then close.
    time.sleep(settle)
    display.close_window(window)
    status, usage = wait4_with_timeout(process.pid, timeout)
    process.returncode = os.waitstatus_to_exitcode(status)
    # Linux reports ru_maxrss in KiB.
    cpu = (usage.ru_utime + usage.ru_stime) * 1000.0
    return (mapped - start) * 1000.0, usage.ru_maxrss, cpu, process.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=10, help="timed runs of each command")
    parser.add_argument("--title", required=True, help="title of the window to wait for")
    parser.add_argument("--settle", type=float, default=0.3,
                        help="seconds between the map and the close (default 0.3)")
    parser.add_argument("--timeout", type=float, default=30.0)
    parser.add_argument("commands", nargs="+", metavar="NAME=COMMAND")
    args = parser.parse_args()

    commands = []
    for spec in args.commands:
        name, _, command = spec.partition("=")
        commands.append((name, command.split()))

    display = Display()
    for name, command in commands:  # warm-up, not counted
        run_once(display, command, args.title, args.settle, args.timeout)

    results = {name: [] for name, _ in commands}
    for round_number in range(args.runs):
        order = commands if round_number % 2 == 0 else list(reversed(commands))
        for name, command in order:
            ms, rss, cpu, code = run_once(display, command, args.title, args.settle,
                                          args.timeout)
            results[name].append((ms, rss, cpu))
            print("run %2d  %-8s  map %7.1f ms  peak RSS %7d KiB  CPU %6.1f ms  exit %d"
                  % (round_number + 1, name, ms, rss, cpu, code), flush=True)
            if code != 0:
                sys.exit("%s ended with exit code %d" % (name, code))

    print()
    for name, _ in commands:
        times = [ms for ms, _, _ in results[name]]
        memory = [rss for _, rss, _ in results[name]]
        cpu = [cpu for _, _, cpu in results[name]]
        print("median  %-8s  map %7.1f ms  peak RSS %7d KiB  CPU %6.1f ms  (map min %.1f, max %.1f)"
              % (name, statistics.median(times), statistics.median(memory),
                 statistics.median(cpu), min(times), max(times)))
    # Every command against the last one (the floor, as bench/startup.sh orders them). On a
    # busy machine the medians drift with the load; the paired ratio, the median of each round's
    # own ratio of two runs started one after the other, follows it less.
    b = commands[-1][0]
    for a, _ in commands[:-1]:
        def ratio(column):
            return (statistics.median(run[column] for run in results[a])
                    / statistics.median(run[column] for run in results[b]))

        paired = statistics.median(x[0] / y[0] for x, y in zip(results[a], results[b]))
        print("ratio   %s/%s  time %.3f  memory %.3f  (CPU %.3f)  paired time %.3f"
              % (a, b, ratio(0), ratio(1), ratio(2), paired))


if __name__ == "__main__":
    main()
