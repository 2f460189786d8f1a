#!/usr/bin/python3
"""Listens on the X display's root window for SECONDS and prints each _NET_WM_STATE request a
client sends its window manager about window WINDOW (decimal or 0x hexadecimal), one line each:
"add", "remove" or "toggle" and the state's atom name. A window manager that does not keep a
state in the window's property (Weston's for _NET_WM_STATE_ABOVE) still hears the request.

Usage: wm_state_requests.py WINDOW SECONDS
"""
import select
import sys
import time

from Xlib import X, display

ACTIONS = {0: "remove", 1: "add", 2: "toggle"}


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    window = int(argv[1], 0)
    deadline = time.monotonic() + float(argv[2])
    connection = display.Display()
    root = connection.screen().root
    state = connection.intern_atom("_NET_WM_STATE")
    root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
    connection.sync()
    print("listening", flush=True)
    while time.monotonic() < deadline:
        if connection.pending_events() == 0:
            select.select([connection], [], [], max(0.0, deadline - time.monotonic()))
            continue
        event = connection.next_event()
        if event.type != X.ClientMessage or event.client_type != state:
            continue
        if event.window.id != window:
            continue
        action, first, second = event.data[1][:3]
        for atom in (first, second):
            if atom:
                print(ACTIONS.get(action, str(action)), connection.get_atom_name(atom), flush=True)


if __name__ == "__main__":
    main(sys.argv)
