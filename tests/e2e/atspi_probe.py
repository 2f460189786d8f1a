#!/usr/bin/python3
"""Looks at the running papirel as a screen reader does, through the AT-SPI bus.

Usage: atspi_probe.py COMMAND [ARGUMENT...]
  tree             the accessible tree of papirel's windows, one "depth|role|name" line each
  text             the note's text as the Text interface gives it, as a JSON string
  focus KEYS...    presses each key with xdotool and prints the name of the object that each
                   focus event that follows names, one per line
  insert OFFSET TEXT
                   inserts TEXT (a JSON string) at OFFSET ("end": after the last character)
                   through EditableText
Ends with status 1 when papirel cannot be found on the bus.
"""
import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 15


def papirel():
    """The application papirel as the bus lists it, waited for."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == "papirel":
                if application.childCount > 0:
                    return application
        time.sleep(0.2)
    sys.exit("papirel is not on the accessibility bus")


def walk(accessible, depth, out):
    out.append(f"{depth}|{accessible.getRoleName()}|{accessible.name}")
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, out)


def find(accessible, role):
    if accessible.getRoleName() == role:
        return accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        found = find(child, role) if child is not None else None
        if found is not None:
            return found
    return None


def note():
    found = find(papirel(), "text")
    if found is None:
        sys.exit("papirel shows no text on the accessibility bus")
    return found


def tree():
    out = []
    application = papirel()
    for index in range(application.childCount):
        walk(application.getChildAtIndex(index), 0, out)
    print("\n".join(out))


def text():
    text_interface = note().queryText()
    print(json.dumps(text_interface.getText(0, -1), ensure_ascii=False))


def focus(keys):
    papirel()
    names = []

    def on_focus(event):
        if event.detail1 == 1:
            names.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    loop = GLib.MainLoop()
    pending = list(keys)

    def press_next():
        if not pending:
            GLib.timeout_add(1000, loop.quit)
            return False
        subprocess.run(["xdotool", "key", pending.pop(0)], check=True)
        return True

    GLib.timeout_add(700, press_next)
    GLib.timeout_add_seconds(WAIT_SECONDS, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    print("\n".join(names))


def insert(offset, inserted):
    found = note()
    if offset == "end":
        offset = found.queryText().characterCount
    editable = found.queryEditableText()
    if not editable.insertText(int(offset), inserted, len(inserted)):
        sys.exit("the note refused the insertion")


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    command = argv[1]
    if command == "tree":
        tree()
    elif command == "text":
        text()
    elif command == "focus":
        focus(argv[2:])
    elif command == "insert" and len(argv) == 4:
        insert(argv[2], json.loads(argv[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
