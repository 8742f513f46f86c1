#!/usr/bin/python3
"""Drives the installer through the accessibility bus by names and actions alone, with no
pointer, keys or screen coordinates (Wayland gives a client none of those).

    desktop_walk.py install          from any page before the build to Install, pressed
    desktop_walk.py press NAME       presses the showing button NAME
    desktop_walk.py wait-heading T   waits until a heading T shows
    desktop_walk.py wait-gone        waits until the installer has left the bus

Needs Debian's python3-pyatspi and the accessibility bus the installer is on.
"""
import sys
import time

import pyatspi

# The keyboard walk's way of finding the installer and its accessible objects.
from a11y_walk import APP_NAME, application, has, nodes

ACCEPT = "I accept the terms of this notice"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find(role, name):
    app = application()
    if not app:
        return None
    try:
        for node in nodes(app):
            if node.getRole() == role and node.name == name and has(node, pyatspi.STATE_SHOWING):
                return node
    except Exception:  # the tree changed under us: ask again
        return None
    return None


def wait_for(what, predicate, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = predicate()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def act(node):
    node.queryAction().doAction(0)


def enabled_button(name):
    node = find(pyatspi.ROLE_PUSH_BUTTON, name)
    return node if node is not None and has(node, pyatspi.STATE_ENABLED) else None


def install():
    wait_for("the installer on the bus", application, 60)
    end = time.monotonic() + 180
    while time.monotonic() < end:
        button = enabled_button("Install")
        if button:
            act(button)
            wait_for("the build page", lambda: find(pyatspi.ROLE_HEADING, "Installing"))
            return
        accept = find(pyatspi.ROLE_RADIO_BUTTON, ACCEPT)
        if accept is not None and not has(accept, pyatspi.STATE_CHECKED):
            act(accept)
            wait_for("the notice accepted", lambda: has(accept, pyatspi.STATE_CHECKED), 60)
            continue
        button = enabled_button("Next")
        if button:
            heading = [n.name for n in nodes(application()) if n.getRole() == pyatspi.ROLE_HEADING]
            act(button)
            # On to the next page before looking again.
            wait_for("a page after %r" % heading, lambda: heading != [
                n.name for n in nodes(application()) if n.getRole() == pyatspi.ROLE_HEADING], 60)
            continue
        time.sleep(0.1)
    fail("never reached Install")


def main(argv):
    if argv[0] == "install":
        install()
    elif argv[0] == "press":
        act(wait_for("a button %r" % argv[1], lambda: enabled_button(argv[1])))
    elif argv[0] == "wait-heading":
        wait_for("a heading %r" % argv[1], lambda: find(pyatspi.ROLE_HEADING, argv[1]), 60)
    elif argv[0] == "wait-gone":
        wait_for("the installer to leave the bus", lambda: application() is None, 60)
    else:
        fail("unknown command " + argv[0])


if __name__ == "__main__":
    main(sys.argv[1:])
