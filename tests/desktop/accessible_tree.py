"""Prints the accessibility tree of one application as JSON, as a screen reader explores it.

    /usr/bin/python3 accessible_tree.py PID

Runs under Debian's own Python, which has pyatspi (python3-pyatspi); the accessibility test
calls it on the session's accessibility bus. Every node: role, name, description, whether it is
showing, its value interface (current, minimum, maximum) where it has one, and its children.
Prints nothing and exits 3 while no application of that process is on the bus yet.
"""

import json
import sys

import pyatspi


def describe(accessible):
    node = {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "description": accessible.description,
        "showing": accessible.getState().contains(pyatspi.STATE_SHOWING),
        "children": [],
    }
    try:
        value = accessible.queryValue()
        node["value"] = [value.currentValue, value.minimumValue, value.maximumValue]
    except NotImplementedError:
        pass
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            node["children"].append(describe(child))
    return node


def main():
    pid = int(sys.argv[1])
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            json.dump(describe(application), sys.stdout)
            return 0
    return 3


if __name__ == "__main__":
    sys.exit(main())
