"""Checks the kit's inner layers: every include inside src/components goes to a piece on the same
level or below, and no two pieces include each other. With --print, lists the include graph.

Usage: include_levels.py SRC_COMPONENTS_DIR [--print]
"""
import pathlib
import re
import sys

# Lowest first. A piece may include pieces of its own level or of levels below it.
LEVELS = [
    ("foundation", """Anchoring AnchorLayout BalloonPlacement ClassRegistry FormLoader
                      FrameExtentsWatch HintStateMachine KitClock Layout LayoutBuilder
                      LayoutReader MessageBox ModalResultTarget
                      ReadableColour RunHandler StringGridModel StringGridRows VisualStyles
                      WindowPlacement"""),
    ("controls", """TBalloonHint TButton TCheckBox TComboBox TLabel TLabeledEdit TLinkLabel
                    TProgressBar TStringGrid TTaskDialog TTrackBar"""),
    ("assembly", "BalloonHintController StandardClasses"),
    ("form", "TForm"),
    ("application", "TApplication"),
]
LEVEL = {piece: rank for rank, (_, pieces) in enumerate(LEVELS) for piece in pieces.split()}
INCLUDE = re.compile(r'^#include "(?:components/)?([A-Za-z]+)\.h"', re.M)


def graph(folder):
    edges = {}
    for source in sorted(folder.glob("*.[hc]pp")) + sorted(folder.glob("*.h")):
        piece = source.stem
        for target in INCLUDE.findall(source.read_text()):
            if target != piece and (folder / f"{target}.h").exists():
                edges.setdefault(piece, set()).add(target)
    return edges


def main():
    folder = pathlib.Path(sys.argv[1])
    edges = graph(folder)
    pieces = {p.stem for p in folder.glob("*.h")}
    faults = [f"{p} is on no level" for p in sorted(pieces - LEVEL.keys())]
    for piece, targets in sorted(edges.items()):
        for target in sorted(targets):
            if LEVEL.get(target, -1) > LEVEL.get(piece, -1):
                faults.append(f"{piece} ({LEVELS[LEVEL[piece]][0]}) includes {target}, "
                              f"which is higher ({LEVELS[LEVEL[target]][0]})")
            if piece in edges.get(target, ()) and piece < target:
                faults.append(f"{piece} and {target} include each other")
    if "--print" in sys.argv:
        for name, members in reversed(LEVELS):
            print(f"{name}:")
            for piece in members.split():
                print(f"  {piece} -> {', '.join(sorted(edges.get(piece, ()))) or '-'}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
