"""The window as its stored layout describes it: the one place these tests take the controls'
places, hints and texts from, so that moving a control is one change in the layout file."""

import functools
import xml.etree.ElementTree as ElementTree
from pathlib import Path
from typing import NamedTuple, Optional

LAYOUT = Path(__file__).resolve().parents[2] / "src" / "app" / "ufrmPelquinMagicMain.ui"


class Rect(NamedTuple):
    left: int
    top: int
    width: int
    height: int

    def centre(self):
        return self.left + self.width // 2, self.top + self.height // 2

    def contains(self, x, y):
        return self.left <= x < self.left + self.width and self.top <= y < self.top + self.height


class Control(NamedTuple):
    name: str
    rect: Optional[Rect]      # in the window's client coordinates; None for a non-visual component
    hint: Optional[str]       # None: the control has no hint at all
    properties: dict          # every other plain property, by name: strings and numbers


def _value(property_element):
    value = property_element[0]
    if value.tag == "rect":
        return Rect(*(int(value.findtext(side)) for side in ("x", "y", "width", "height")))
    if value.tag == "number":
        return int(value.text)
    return value.text


@functools.cache
def _read():
    form = ElementTree.parse(LAYOUT).getroot().find("widget")
    controls = {}
    for element in [form, *form.findall("widget")]:
        properties = {p.get("name"): _value(p) for p in element.findall("property")}
        controls[element.get("name")] = Control(element.get("name"), properties.pop("geometry", None),
                                                properties.pop("Hint", None), properties)
    return form.get("name"), controls


def window():
    """The window itself: its rect is its client area."""
    name, controls = _read()
    return controls[name]


def control(name):
    return _read()[1][name]


def controls():
    """Every control placed in the window, the window itself left out."""
    name, found = _read()
    return [c for c in found.values() if c.name != name and c.rect is not None]


def empty_point():
    """A point of the client area that no control covers: a click there only brings the window
    (or whatever it is waiting for) to the front."""
    area, placed = window().rect, controls()
    return next((x, y) for y in range(8, area.height, 8) for x in range(8, area.width, 8)
                if not any(c.rect.contains(x, y) for c in placed))
