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

    def role(self, role):
        """The role constant for a role such as "push button".

        Roles are compared by constant: AT-SPI's own names for them change between releases
        ("button" where older ones said "push button")."""
        return getattr(self.pyatspi, "ROLE_" + role.upper().replace(" ", "_"))

    def find(self, name=None, role=None, within=None):
        """The first accessible below `within` (the application) with that name and role."""
        wanted = None if role is None else self.role(role)

        def matches(node):
            return ((name is None or node.name == name)
                    and (wanted is None or node.getRole() == wanted))
        return self.pyatspi.findDescendant(within or self.application, matches)

    def wait_for(self, name=None, role=None, timeout=10):
        return wait_until(lambda: self.find(name, role), timeout=timeout,
                          what=f"{role or 'an accessible'} named {name!r}")

    def has_state(self, node, state):
        return node.getState().contains(getattr(self.pyatspi, f"STATE_{state.upper()}"))

    def focused(self):
        """The name of the control that has the keyboard focus, or None.

        An entry of a list or table counts only while its list or table has the focus: newer Qt
        marks the current entry of every item view focused, the drop-down list's and the grid's
        included, wherever the focus is."""
        views = {self.role(role) for role in ("list", "list box", "table", "tree table")}

        def has_focus(node):
            if not self.has_state(node, "focused"):
                return False
            view = node.parent
            return view is None or view.getRole() not in views or self.has_state(view, "focused")
        node = self.pyatspi.findDescendant(self.application, has_focus)
        return node.name if node is not None else None

    def value(self, node):
        return node.queryValue().currentValue

    def cell(self, table, row, column=0):
        return table.queryTable().getAccessibleAt(row, column).name

    def rows(self, table):
        """The table's rows below its column headers."""
        return table.queryTable().nRows

    def column_header(self, table, column):
        return table.queryTable().getColumnHeader(column).name
