#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;
class QRect;
class QStyle;
class QStyleOptionViewItem;
class QWidget;

namespace pelquin {

// Draws the string grid's cells that the grid draws itself: the plain cells of normal rows, neither
// selected nor the focused current one, which are nearly every cell in view, and in styles that
// draw items as Qt's common style does, the selected and focused ones too. A plain cell is its text
// alone, as Qt's item delegate draws it (in the middle of the cell's height, a margin from either
// edge, elided at the right where it does not fit), with no style option and no roles but the
// text's; the others add the style's item panel and focus frame. A cell's shaped text is kept while
// its row is in view and drawn again while its text, the cell's width and the font stay the same,
// so a row drawn again costs no shaping.
class StringGridCells
{
public:
    // For the cells a paint draws: their font, the margin each side of the text, and how many
    // cells the view shows.
    void Begin(const QFont &font, int textMargin, qsizetype cellsInView);
    // Draws the cell's text within `rect` in that colour; `cell` tells the cells apart (row ×
    // columns + column).
    void Draw(QPainter &painter, const QRect &rect, qsizetype cell, const QString &text,
              const QColor &colour);
    // Draws a selected or focused cell as Qt's common style draws an item that shows text alone:
    // the style's item panel, the text in that colour, and the style's focus frame where the
    // option has the focus. The option is the cell's, its text included.
    void DrawItem(QPainter &painter, const QStyle &style, const QWidget *widget,
                  const QStyleOptionViewItem &option, qsizetype cell, const QColor &colour);

private:
    struct Shaped
    {
        qsizetype cell = -1;
        int width = 0; // of the room the text was shaped for
        QString text;
        std::unique_ptr<QTextLayout> shaped;
    };

    // The slot a cell's shaped text is kept in: twice as many slots as cells in view, so that the
    // cells in view never share one.
    Shaped &Slot(qsizetype cell) { return m_kept[static_cast<std::size_t>(cell) % m_kept.size()]; }
    void Shape(Shaped &slot) const;

    QFont m_font;
    int m_textMargin = 0;
    int m_lineHeight = 0; // of a line of text in the font, as Qt's delegate lays it out
    std::vector<Shaped> m_kept;
};

} // namespace pelquin
