#pragma once

#include "Anchoring.h"

#include <QLayout>
#include <QRect>

#include <vector>

namespace pelquin {

// Where a control designed at `design` in a window designed at `designSize` goes in a client area
// of `client`: it keeps its distance to the edges it is anchored to, stretching when anchored to
// both opposite edges (never below nothing), and a control aligned to the bottom spans it.
QRect AnchoredRect(QRect design, Anchoring::Anchors anchors, Anchoring::Align align,
                   QSize designSize, QSize client);

// Keeps the children of \p container that are anchored other than to the left and the top, or
// aligned to an edge, in place from where they stand, the container's present size taken as its
// design size. Anchors and Align are read as the children's Qt properties, declared (the kit's
// controls) or dynamic (a plain container's, from its layout). A child anchored to the left and
// the top keeps its place by itself, so one sizing itself to its text (TLabel) keeps its own
// size; a child that is a window of its own places itself. \p always gives the container its
// anchor layout even when no child needs it, as a window has one.
void AnchorChildren(QWidget &container, bool always);

// Lays out the controls of a window designed at a fixed size: as the window grows or shrinks
// from its design size, each control keeps its distance to the edges it is anchored to (and
// stretches when anchored to both opposite edges), and a control aligned to an edge spans it.
class AnchorLayout : public QLayout
{
public:
    // Lays out \p window, whose children were designed in a client area of \p designSize.
    AnchorLayout(QWidget &window, QSize designSize);
    ~AnchorLayout() override;

    // Takes the control with its present geometry as its design geometry.
    void AddControl(QWidget *control, Anchoring::Anchors anchors, Anchoring::Align align);

    // An item added without anchors keeps its distance to the left and the top.
    void addItem(QLayoutItem *item) override;
    // The item at \p index in the order added, or nullptr.
    QLayoutItem *itemAt(int index) const override;
    // Takes the item at \p index out of the layout and hands it to the caller, or nullptr.
    QLayoutItem *takeAt(int index) override;
    // The items laid out.
    int count() const override;
    // The design size.
    QSize sizeHint() const override;
    // Places every item at its design distances from the edges it is anchored to.
    void setGeometry(const QRect &rect) override;

private:
    struct Placed
    {
        QLayoutItem *item;
        QRect design;
        Anchoring::Anchors anchors;
        Anchoring::Align align;
    };

    QSize m_designSize;
    std::vector<Placed> m_placed;
};

} // namespace pelquin
