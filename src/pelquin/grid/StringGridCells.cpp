#include "StringGridCells_p.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>

namespace pelquin {
namespace {

// A line of text unwrapped, its shaped glyphs kept after the layout, so that drawing it again
// shapes nothing.
std::unique_ptr<QTextLayout> LaidOut(const QString &text, const QFont &font)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    return layout;
}

} // namespace

void StringGridCells::Begin(const QFont &font, int textMargin, qsizetype cellsInView)
{
    if (font != m_font || textMargin != m_textMargin) {
        m_font = font;
        m_textMargin = textMargin;
        const QFontMetricsF metrics(font);
        m_lineHeight = qCeil(metrics.ascent() + metrics.descent());
        for (Shaped &slot : m_kept)
            slot.cell = -1;
    }
    const auto slots = static_cast<std::size_t>(std::max<qsizetype>(1, 2 * cellsInView));
    if (m_kept.size() < slots) { // the cells change slots: what was kept goes
        m_kept.clear();
        m_kept.resize(slots);
    }
}

void StringGridCells::Draw(QPainter &painter, const QRect &rect, qsizetype cell,
                           const QString &text, const QColor &colour)
{
    if (text.isEmpty())
        return;
    Shaped &slot = Slot(cell);
    const int width = rect.width() - 2 * m_textMargin;
    if (slot.cell != cell || slot.width != width || slot.text != text) {
        slot.cell = cell;
        slot.width = width;
        slot.text = text;
        Shape(slot);
    }
    // The line's height centred in the cell's, as Qt's delegate places a single line.
    const int top = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignVCenter, QSize(1, m_lineHeight),
                                        QRect(0, 0, 1, rect.height()))
                        .top();
    painter.setPen(colour);
    slot.shaped->draw(&painter, QPointF(rect.left() + m_textMargin, rect.top() + top));
}

void StringGridCells::DrawItem(QPainter &painter, const QStyle &style, const QWidget *widget,
                               const QStyleOptionViewItem &option, qsizetype cell,
                               const QColor &colour)
{
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, widget);
    Draw(painter, option.rect, cell, option.text, colour);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(option);
        frame.rect = style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, widget);
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        // What the frame is drawn over, for a style that draws it to stand out from that.
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        frame.backgroundColor = option.palette.color(
            group, option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, widget);
    }
}

// As Qt's delegate lays a single line out: its natural width, elided at the right once wider than
// the room.
void StringGridCells::Shape(Shaped &slot) const
{
    slot.shaped = LaidOut(slot.text, m_font);
    if (slot.shaped->lineAt(0).naturalTextWidth() > slot.width) {
        const QString elided =
            QFontMetrics(m_font).elidedText(slot.text, Qt::ElideRight, slot.width);
        slot.shaped = LaidOut(elided, m_font);
    }
}

} // namespace pelquin
