#!/usr/bin/env python3
"""Runs a window test on a private X server, for what only a real X11 platform has: the platform
themes of a desktop (KDE's and GNOME's are built into Qt's xcb platform, and the GTK theme needs
a display).

    on_xvfb.py COMMAND [ARGUMENT...]

Starts Xvfb on a display number of its own choice (so that parallel runs do not meet), runs the
command with DISPLAY set to it and exits with the command's exit code. Exits 77 (a skip for
CTest) where Xvfb is not installed.
"""

import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if shutil.which("Xvfb") is None:
        print("Xvfb is missing (scripts/setup-tests.sh installs it)")
        return SKIP
    with tempfile.TemporaryFile(mode="w+") as log:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        try:
            if not number:
                log.seek(0)
                print("Xvfb did not start:\n" + log.read())
                return 1
            env = dict(os.environ, DISPLAY=":" + number)
            return subprocess.run(sys.argv[1:], env=env).returncode
        finally:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
