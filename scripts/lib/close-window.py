#!/usr/bin/python3
"""Asks an X11 window to close, as a window manager's close box does: a WM_DELETE_WINDOW message."""

import sys

from Xlib import X, display
from Xlib.protocol import event


def main():
    screen = display.Display()
    window = screen.create_resource_object("window", int(sys.argv[1], 0))
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    message = event.ClientMessage(window=window, client_type=protocols,
                                  data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    # A round trip, not a flush: a server that sees the connection end may drop the requests it
    # has not read yet, and a message sent just before the end then never arrives.
    screen.sync()


if __name__ == "__main__":
    main()
