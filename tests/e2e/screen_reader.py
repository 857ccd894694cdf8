"""The program as a screen reader sees it, through the accessibility bus (AT-SPI)."""

from stage import wait_until


def atspi():
    # Imported late: the bus address must be in the environment first (Stage sets it).
    import pyatspi
    return pyatspi


class ScreenReader:
    """Reads one running program: the one with that process id."""

    def __init__(self, program):
        self.pyatspi = atspi()
        pid = program.process.pid
        self.application = wait_until(lambda: self._application(pid), timeout=20,
                                      what="the program on the accessibility bus")

    def _application(self, pid):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            child = desktop.getChildAtIndex(index)
            try:
                if child is not None and child.get_process_id() == pid:
                    return child
            except Exception:  # an application that has just gone
                continue
        return None

    def find(self, name=None, role=None, within=None):
        """The first accessible below `within` (the application) with that name and role name."""
        def matches(node):
            return ((name is None or node.name == name)
                    and (role is None or node.getRoleName() == role))
        found = self.pyatspi.findDescendant(within or self.application, matches)
        return found

    def wait_for(self, name=None, role=None, timeout=10):
        return wait_until(lambda: self.find(name, role), timeout=timeout,
                          what=f"{role or 'an accessible'} named {name!r}")

    def has_state(self, node, state):
        return node.getState().contains(getattr(self.pyatspi, f"STATE_{state.upper()}"))

    def focused(self):
        """The name of the control that has the keyboard focus, or None."""
        node = self.pyatspi.findDescendant(
            self.application, lambda n: self.has_state(n, "focused"))
        return node.name if node is not None else None

    def value(self, node):
        return node.queryValue().currentValue

    def cell(self, table, row, column=0):
        return table.queryTable().getAccessibleAt(row, column).name

    def rows(self, table):
        return table.queryTable().nRows
