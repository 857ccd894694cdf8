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

// Lays out the controls of a window designed at a fixed size: as the window grows or shrinks
// from its design size, each control keeps its distance to the edges it is anchored to (and
// stretches when anchored to both opposite edges), and a control aligned to an edge spans it.
class AnchorLayout : public QLayout
{
public:
    AnchorLayout(QWidget &window, QSize designSize);
    ~AnchorLayout() override;

    // Takes the control with its present geometry as its design geometry.
    void AddControl(QWidget *control, Anchoring::Anchors anchors, Anchoring::Align align);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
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
