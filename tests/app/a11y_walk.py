#!/usr/bin/python3
"""Walks the installer with the keyboard alone (xdotool) and checks what the desktop's
accessibility bus says on the way: where the focus is, names, roles, states and events.

    a11y_walk.py finish   welcome -> licence -> source -> components -> build -> Finish
    a11y_walk.py failed   ... -> Install -> failed screen -> Try Again -> failed -> < Back
    a11y_walk.py remove   (after a build) welcome -> Remove… -> the removal page -> Return

Writes the install page's tree and its events to $A11Y_DUMP when that is set. Needs Debian's
python3-pyatspi, the accessibility bus and an X display with the installer's window focused.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Kestrune Native Installer"
LINK = "github.com/kestrune/kestrune-native"
events = []  # (seconds, kind, role, name, detail1, data)
started = time.monotonic()


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("events seen:", file=sys.stderr)
    for event in events[-40:]:
        print("  %.2f %s [%s] %r %s %r" % event, file=sys.stderr)
    sys.exit(1)


def on_event(event):
    try:
        role, name = event.source.getRoleName(), event.source.name
    except Exception:  # the object went away before we asked
        role, name = "?", "?"
    events.append((time.monotonic() - started, event.type, role, name, event.detail1,
                   event.any_data if isinstance(event.any_data, (str, int, float)) else None))


def pump(seconds=0.0):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, predicate, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        found = predicate()
        if found:
            return found
    fail("timed out waiting for " + what)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    pump(0.25)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def has(node, state):
    return node.getState().contains(state)


def focused():
    app = application()
    if not app:
        return None
    for node in nodes(app):
        if has(node, pyatspi.STATE_FOCUSED) and node.getRole() != pyatspi.ROLE_FRAME:
            return node
    return None


def focused_name():
    node = focused()
    return node.name if node else None


def find(role, name=None):
    app = application()
    if not app:
        return None
    for node in nodes(app):
        if node.getRole() == role and (name is None or node.name == name) and has(node, pyatspi.STATE_SHOWING):
            return node
    return None


def focus_event_on(name, since):
    return any(e[1] == "object:state-changed:focused" and e[4] == 1 and e[3] == name
               for e in events if e[0] >= since)


def expect_focus(name, since, seconds=10, told=True):
    """The focus lands on the named control, and the bus says so with an event (unless it came
    before this client listened)."""
    wait_for("focus on %r (now %r)" % (name, focused_name()),
             lambda: focused_name() == name and (not told or focus_event_on(name, since)), seconds)


def expect_heading(text):
    wait_for("a heading %r" % text, lambda: find(pyatspi.ROLE_HEADING, text))


def tab_to(name, limit=8):
    for _ in range(limit):
        if focused_name() == name:
            return
        key("Tab")
    if focused_name() != name:
        fail("Tab never reached %r" % name)


def press(name):
    tab_to(name)
    node = focused()
    if not has(node, pyatspi.STATE_ENABLED):
        fail("%r is not enabled" % name)
    mark = now()
    key("space")
    return mark


def now():
    return time.monotonic() - started


def state_event(kind, name, since, value=None):
    return any(e[1] == kind and e[3] == name and value in (None, e[4]) for e in events if e[0] >= since)


def dump_tree(node, depth=0, lines=None):
    lines = [] if lines is None else lines
    shown = ["focusable", "focused", "checkable", "checked", "enabled", "is-default"]
    states = [pyatspi.stateToString(s) for s in node.getState().getStates()]
    states = [s for s in states if s in shown]
    extra = ""
    if node.getRole() == pyatspi.ROLE_PROGRESS_BAR:
        extra = " value=%g" % node.queryValue().currentValue
    lines.append("%s[%s] %r %s%s" % ("  " * depth, node.getRoleName(), node.name, " ".join(states), extra))
    for child in node:
        if child is not None:
            dump_tree(child, depth + 1, lines)
    return lines


def existing_game_choice():
    """The radio button for the game already on this machine, in this platform's words."""
    radio = wait_for("the choice of the game already here",
                     lambda: next((n for n in nodes(application()) if n.getRole() == pyatspi.ROLE_RADIO_BUTTON
                                   and n.name.startswith("Use the game already on this")), None))
    return radio.name


def walk_to_components():
    app = wait_for("the installer on the bus", application, 60)
    mark = 0
    # Welcome: the focus opens on the first control, the link; then the default button.
    expect_focus(LINK, mark, 15, told=False)
    expect_heading("Welcome to the Kestrune Native Setup Wizard")
    key("Tab")
    if focused_name() != "Next":
        fail("Tab from the link reached %r, not Next" % focused_name())
    if not has(focused(), pyatspi.STATE_IS_DEFAULT):
        fail("Next is not marked default")
    mark = now()
    key("Return")  # Return presses the focused button

    # Licence: opens on the notice, which is read out; then the chosen radio button; an arrow
    # chooses the other, and Next turns on.
    wait_for("the focus on the notice",
             lambda: (focused_name() or "").startswith("For educational") and
             focus_event_on(focused_name(), mark))
    expect_heading("License Agreement")
    key("Tab")
    expect_focus("I do not accept the terms of this notice", mark)
    next_button = find(pyatspi.ROLE_PUSH_BUTTON, "Next")
    if has(next_button, pyatspi.STATE_ENABLED):
        fail("Next is enabled before the notice is accepted")
    mark = now()
    key("Up")
    expect_focus("I accept the terms of this notice", mark)
    wait_for("a checked event on the accept radio",
             lambda: state_event("object:state-changed:checked", "I accept the terms of this notice", mark, 1))
    wait_for("an enabled event on Next",
             lambda: state_event("object:state-changed:enabled", "Next", mark, 1))
    mark = press("Next")

    # Source: the game already here is chosen; the keyboard can take it.
    expect_focus(existing_game_choice(), mark)
    expect_heading("Select Game Source")
    radio = focused()
    if not has(radio, pyatspi.STATE_CHECKED):
        fail("the game already here is not the chosen source")
    mark = now()
    key("Return")  # with a radio button focused, Return presses the default button

    # Components: the movies box toggles with Space and says so.
    expect_focus("Intro movies: download ffmpeg (about 28 MB)", mark)
    mark = now()
    key("space")
    wait_for("a checked event on the movies box",
             lambda: state_event("object:state-changed:checked", "Intro movies: download ffmpeg (about 28 MB)", mark))
    key("space")
    return press("Install")


def expect_progress_focus(mark, seconds=10):
    """The build page opens on its progress bar, named after the step."""
    told = lambda: any(e[1] == "object:state-changed:focused" and e[4] == 1 and e[2] == "progress bar"
                       for e in events if e[0] >= mark)
    wait_for("the focus on the progress bar (now %r)" % focused_name(),
             lambda: (focused_name() or "").startswith("Step ") and told(), seconds)


def check_install_page(mark):
    expect_progress_focus(mark)
    expect_heading("Installing")
    bar = wait_for("a progress bar named after the step",
                   lambda: next((n for n in nodes(application()) if n.getRole() == pyatspi.ROLE_PROGRESS_BAR
                                 and n.name.startswith("Step ")), None))
    pump(2.5)
    if os.environ.get("A11Y_DUMP"):
        with open(os.environ["A11Y_DUMP"], "w") as out:
            out.write("\n".join(dump_tree(application())) + "\n\nevents since Install:\n")
            for event in events:
                if event[0] >= mark:
                    out.write("  %.2f %s [%s] %r %s %r\n" % event)
    return bar


def walk_finish():
    mark = walk_to_components()
    check_install_page(mark)
    # The finished page: its heading, the focus on its first control.
    expect_focus("Launch Kestrune Native", mark, 60)
    expect_heading("Completing the Kestrune Native Setup Wizard")
    told = [e for e in events if e[0] >= mark and e[2] == "progress bar"
            and e[1] == "object:property-change:accessible-name"]
    # Qt's bridge also tells a new object's name once as it appears: count changes of name only.
    steps = [e for i, e in enumerate(told) if i == 0 or e[3] != told[i - 1][3]]
    if len(steps) < 2:
        fail("the progress bar told fewer than two steps: %r" % steps)
    gaps = [b[0] - a[0] for a, b in zip(steps, steps[1:])]
    if min(gaps) < 0.9:
        fail("the progress bar told steps %.2f s apart (at most one a second): %r" % (min(gaps), steps))
    values = [e for e in events if e[0] >= mark and e[2] == "progress bar" and "value" in e[1]]
    if not values:
        fail("the progress bar told no value change")
    key("space")  # untick Launch: nothing to start here
    press("Finish")


def walk_failed():
    mark = walk_to_components()
    for attempt in ("first", "again"):
        # The failure takes the focus: its report is read out.
        report = wait_for("the failure report focused (%s)" % attempt,
                          lambda: (lambda n: n if n and "asked to fail" in n.name else None)(focused()), 60)
        if report.getRole() not in (pyatspi.ROLE_ALERT, pyatspi.ROLE_NOTIFICATION):
            fail("the failure report is a %s, not an alert" % report.getRoleName())
        expect_heading("Setup failed")
        if not has(find(pyatspi.ROLE_PUSH_BUTTON, "Try Again"), pyatspi.STATE_IS_DEFAULT):
            fail("Try Again is not the default button")
        if attempt == "first":
            mark = press("Try Again")
            expect_progress_focus(mark, 20)
    mark = press("Back")
    expect_focus(existing_game_choice(), mark)


def description_with(text):
    return next((n for n in nodes(application()) if text in (n.description or "")), None)


def walk_remove():
    wait_for("the installer on the bus", application, 60)
    # With the game installed, the welcome page opens on Play, and Tab reaches Remove… beside it.
    expect_focus("Play Kestrune Native", 0, 15, told=False)
    mark = now()
    key("Tab")
    expect_focus("Remove…", mark)
    mark = now()
    key("space")
    # The removal page opens on its check box, ticked; the list and its sizes are the page's
    # description, which a screen reader speaks as the focus enters it.
    working = "The build's working files: the game copy, the downloaded tools, the logs"
    expect_focus(working, mark)
    expect_heading("Remove Kestrune Native")
    if not has(focused(), pyatspi.STATE_CHECKED):
        fail("the working files are not ticked")
    page = wait_for("the list in the page's description", lambda: description_with("The built game, Kestrune Native: "))
    if "A later build downloads the tools again." not in page.description:
        fail("the page's description lacks the working files' size: %r" % page.description)
    remove = find(pyatspi.ROLE_PUSH_BUTTON, "Remove")
    if not remove or not has(remove, pyatspi.STATE_IS_DEFAULT):
        fail("Remove is not the default button")
    key("Return")  # with the check box focused, Return presses Remove
    wait_for("the report of what went to the trash", lambda: description_with("Moved to the trash: "), 60)
    key("Escape")  # Finish, as Cancel everywhere


if __name__ == "__main__":
    for kind in ("object:state-changed:focused", "object:state-changed:checked", "object:state-changed:enabled",
                 "object:state-changed:sensitive", "object:state-changed:is-default",
                 "object:property-change:accessible-name", "object:property-change:accessible-value",
                 "object:value-changed", "object:announcement"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    {"finish": walk_finish, "failed": walk_failed, "remove": walk_remove}[sys.argv[1]]()
    print("ok: %s walk" % sys.argv[1])
