/*
 * Places a window's controls by measuring how far the client area has moved from its design size.
 * AnchorChildren() reads each child's properties and hands those that need it to an AnchorLayout,
 * which records their geometry at that moment; setGeometry() then runs every record through
 * AnchoredRect() at each resize. Records and design size must come from the same moment, so the
 * container has to stand at its design size when the layout is made.
 */
#include "AnchorLayout_p.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

namespace pelquin {

using Anchoring::akBottom;
using Anchoring::akLeft;
using Anchoring::akRight;
using Anchoring::akTop;

QRect AnchoredRect(QRect design, Anchoring::Anchors anchors, Anchoring::Align align,
                   QSize designSize, QSize client)
{
    QRect r = design;
    // Bottom alignment wins over the anchors and the designed x, y and width; only the height
    // survives.
    if (align == Anchoring::alBottom)
        return {0, client.height() - r.height(), client.width(), r.height()};
    const int dw = client.width() - designSize.width();
    const int dh = client.height() - designSize.height();
    // With a design 300 wide and a client 400 wide, dw is 100: a control at x 210, width 80,
    // becomes 180 wide when anchored left and right, or moves to x 310 when anchored right only.
    // Otherwise x and width stay as designed.
    if (anchors.testFlags(akLeft | akRight))
        r.setWidth(std::max(0, r.width() + dw));
    else if (anchors.testFlag(akRight))
        r.translate(dw, 0);
    if (anchors.testFlags(akTop | akBottom))
        r.setHeight(std::max(0, r.height() + dh));
    else if (anchors.testFlag(akBottom))
        r.translate(0, dh);
    return r;
}

void AnchorChildren(QWidget &container, bool always)
{
    AnchorLayout *layout = always ? new AnchorLayout(container, container.size()) : nullptr;
    for (QWidget *control : container.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QVariant anchors = control->property("Anchors");
        const QVariant align = control->property("Align");
        const auto kept =
            anchors.isValid() ? Anchoring::Anchors::fromInt(anchors.toInt()) : akLeft | akTop;
        const auto spanned =
            align.isValid() ? static_cast<Anchoring::Align>(align.toInt()) : Anchoring::alNone;
        if (control->isWindow() || (kept == (akLeft | akTop) && spanned == Anchoring::alNone))
            continue;
        // Made at the first child that needs it, so a container without one gets no layout unless
        // always is set.
        if (!layout)
            layout = new AnchorLayout(container, container.size());
        layout->AddControl(control, kept, spanned);
    }
}

AnchorLayout::AnchorLayout(QWidget &window, QSize designSize)
    : QLayout(&window), m_designSize(designSize)
{
    setContentsMargins(0, 0, 0, 0);
    // The window may be made smaller than its design; controls then shrink or slide out of view.
    setSizeConstraint(QLayout::SetNoConstraint);
}

AnchorLayout::~AnchorLayout()
{
    // Only the items belong to the layout; the controls are children of the window and outlive
    // this loop.
    for (const Placed &placed : m_placed)
        delete placed.item;
}

void AnchorLayout::AddControl(QWidget *control, Anchoring::Anchors anchors, Anchoring::Align align)
{
    addChildWidget(control);
    m_placed.push_back({new QWidgetItem(control), control->geometry(), anchors, align});
    invalidate();
}

void AnchorLayout::addItem(QLayoutItem *item)
{
    m_placed.push_back({item, item->geometry(), akLeft | akTop, Anchoring::alNone});
}

QLayoutItem *AnchorLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_placed[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem *AnchorLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    const auto placed = m_placed.begin() + index;
    QLayoutItem *item = placed->item;
    m_placed.erase(placed);
    return item;
}

int AnchorLayout::count() const
{
    return static_cast<int>(m_placed.size());
}

QSize AnchorLayout::sizeHint() const
{
    return m_designSize;
}

void AnchorLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Straight to the widget: a widget item would fit the rectangle to the widget's size policy,
    // and a control keeps exactly the size its design and anchors give it.
    for (const Placed &placed : m_placed) {
        // Computed from the design rectangle, not the present one, so nothing is lost over
        // repeated resizes: a width of 80 clamped to 0 at dw -100 is 80 again at dw 0.
        const QRect r =
            AnchoredRect(placed.design, placed.anchors, placed.align, m_designSize, rect.size())
                .translated(rect.topLeft());
        if (QWidget *control = placed.item->widget())
            control->setGeometry(r);
        else
            placed.item->setGeometry(r);
    }
}

} // namespace pelquin
