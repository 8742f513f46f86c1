#!/usr/bin/python3
"""Reads what dbus-monitor recorded of the installer's notices and dock signals, and checks it.

    desktop_signals.py check-success LOG   one "ready to play" notice; the dock's progress rose
                                           from 0 to 1, a few times a second at most, then cleared
    desktop_signals.py check-failure LOG   one notice naming the step the build stopped at
"""
import re
import sys

APP_ID = "io.github.kestrune.KestruneNativeInstaller"
HEADER = re.compile(r"^(signal|method call|method return|error) time=([0-9.]+) .*?member=(\w+)")


def messages(path):
    """(kind, time, member, [lines of the body]) for each recorded message."""
    found = []
    for line in open(path, encoding="utf-8", errors="replace"):
        header = HEADER.match(line)
        if header:
            found.append((header.group(1), float(header.group(2)), header.group(3), []))
        elif found and re.match(r"^(signal|method|error) ", line) is None:
            found[-1][3].append(line.strip())
    return found


def strings(body):
    return [m.group(1) for m in (re.match(r'^string "(.*)"$', l) for l in body) if m]


def entry(body, key):
    """The value line of a{sv} entry `key` (e.g. 'double 0.5'), or None."""
    for i, line in enumerate(body):
        if line == 'string "%s"' % key and i + 1 < len(body):
            return re.sub(r"^variant\s+", "", body[i + 1])
    return None


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def one_notice(log):
    notices = [m for m in messages(log) if m[2] == "Notify"]
    if len(notices) != 1:
        fail("%d notices, not one" % len(notices))
    body = notices[0][3]
    texts = strings(body)
    if texts[:2] != ["Kestrune Native Installer", APP_ID]:
        fail("the notice's application name and icon: %r" % texts[:2])
    if entry(body, "desktop-entry") != 'string "%s"' % APP_ID:
        fail("the desktop-entry hint: %r" % entry(body, "desktop-entry"))
    if entry(body, "urgency") != "byte 1":
        fail("the urgency hint: %r" % entry(body, "urgency"))
    if body[-1] != "int32 0":
        fail("the notice expires: %r" % body[-1])
    return texts


def check_success(log):
    texts = one_notice(log)
    if "Kestrune Native is ready to play" not in texts:
        fail("the notice says %r" % texts)
    if "default" not in texts or texts[texts.index("play") + 1] != "Play":
        fail("the notice's actions: %r" % texts)
    updates = [m for m in messages(log) if m[2] == "Update"]
    if not updates or any(strings(m[3])[0] != "application://%s.desktop" % APP_ID for m in updates):
        fail("no dock signal for the application's entry")
    progress = [(m[1], float(entry(m[3], "progress").split()[1])) for m in updates if entry(m[3], "progress")]
    values = [v for _, v in progress]
    if not values or values[0] != 0 or values[-1] != 1 or values != sorted(values):
        fail("the dock's progress did not rise from 0 to 1: %r" % values)
    times = [t for t, _ in progress]
    busiest = max(sum(1 for u in times if t <= u < t + 1) for t in times)
    if busiest > 5:
        fail("%d dock updates within one second" % busiest)
    last_progress = max(i for i, m in enumerate(updates) if entry(m[3], "progress"))
    hidden = [i for i, m in enumerate(updates) if entry(m[3], "progress-visible") == "boolean false"]
    if not hidden or hidden[-1] < last_progress:
        fail("the dock's progress was not cleared after the build")
    if not any(entry(m[3], "urgent") == "boolean true" for m in updates):
        fail("the dock's icon was not made urgent")
    print("ok: progress %s" % " ".join("%.2f" % v for v in values))


def check_failure(log):
    texts = one_notice(log)
    if "Kestrune Native could not be built" not in texts:
        fail("the notice says %r" % texts)
    if not any("Step 3 of " in t for t in texts):
        fail("the notice does not name the step: %r" % texts)
    if "show" not in texts:
        fail("the notice's actions: %r" % texts)


if __name__ == "__main__":
    {"check-success": check_success, "check-failure": check_failure}[sys.argv[1]](sys.argv[2])
