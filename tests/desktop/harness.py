"""The start and the end that the desktop harnesses share (acceptance.py, accessibility.py): their
common command line, the skip when the program or a tool is missing, the screenshot folder, and
the list of failed checks that decides the exit code."""

import argparse
import os
import shutil

SKIP = 77


class Harness:
    def __init__(self, doc, add_arguments=None):
        parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
        parser.add_argument("--build", required=True)
        parser.add_argument("--program-state", choices=["built", "missing"], required=True)
        parser.add_argument("--shots", required=True)
        parser.add_argument("--program")
        parser.add_argument("--emulator", default="",
                            help="command that runs the program, such as qemu-aarch64")
        if add_arguments:
            add_arguments(parser)
        self.args = parser.parse_args()
        self.failures = []

    def ready(self, tools):
        """False, having said why, when there is nothing to drive or a tool is missing; else
        empties the screenshot folder and returns True."""
        if self.args.program_state != "built" and not self.args.program:
            print("the program target does not exist in this tree yet: nothing to drive")
            return False
        missing = [tool for tool in tools if shutil.which(tool) is None]
        if missing:
            print("missing tools (scripts/setup-tests.sh installs them): " + ", ".join(missing))
            return False
        shutil.rmtree(self.args.shots, ignore_errors=True)
        os.makedirs(self.args.shots)
        return True

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAIL: " + message)

    def exit_code(self):
        print("screenshots in " + self.args.shots)
        if self.failures:
            print("%d check(s) failed" % len(self.failures))
            return 1
        print("all checks passed")
        return 0
