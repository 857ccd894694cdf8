#pragma once

#include "pelquin/KitExport.h"

#include <QObject>

/// How a control keeps its place when its window is resized: the Anchors and Align properties any
/// control of a layout may carry. Registered with Qt's meta-object system so that a layout's
/// values are checked by name when it is read.
namespace pelquin::Anchoring {
Q_NAMESPACE_EXPORT(PELQUIN_KIT_EXPORT)

/// The window edges a control keeps its design distance to; without anchors, the left and the top.
enum AnchorKind { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };
/// A set of AnchorKind.
Q_DECLARE_FLAGS(Anchors, AnchorKind)
Q_FLAG_NS(Anchors)

/// An edge a control spans, at its design height; the alignments the kit honours.
enum Align { alNone, alBottom };
Q_ENUM_NS(Align)

} // namespace pelquin::Anchoring

Q_DECLARE_OPERATORS_FOR_FLAGS(pelquin::Anchoring::Anchors)
