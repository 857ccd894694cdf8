#pragma once

#include <QObject>

/// How a control keeps its place when its window is resized: the Anchors and Align properties any
/// control of a layout may carry. Registered with Qt's meta-object system so that a layout's
/// values are checked by name when it is read.
namespace pelquin::Anchoring {
Q_NAMESPACE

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

namespace pelquin {

/// The Anchors and Align a control of a form carries. Each control class declares the two as Qt
/// properties of its own, so that Qt Designer offers them for editing and QUiLoader sets them:
///     Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
///     Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
class Anchorable
{
public:
    /** @{ */
    /// The window edges the control keeps its design distance to; akLeft | akTop unless set.
    Anchoring::Anchors Anchors() const { return m_anchors; }
    void SetAnchors(Anchoring::Anchors anchors) { m_anchors = anchors; }
    /** @} */
    /** @{ */
    /// The window edge the control spans; alNone unless set.
    Anchoring::Align Align() const { return m_align; }
    void SetAlign(Anchoring::Align align) { m_align = align; }
    /** @} */

private:
    Anchoring::Anchors m_anchors = Anchoring::akLeft | Anchoring::akTop;
    Anchoring::Align m_align = Anchoring::alNone;
};

} // namespace pelquin
