#pragma once

#include <QColor>
#include <QFont>
#include <QStaticText>
#include <QString>

#include <vector>

class QPainter;
class QRect;

namespace pelquin {

// Draws a string grid's plain cells: the cells of normal rows that are neither selected nor the
// focused current one and that the grid's own delegate would draw, which is nearly every cell in
// view. It draws what Qt's item delegate draws for such a cell, the text alone (in the middle of
// the cell's height, a margin from either edge, elided at the right where it does not fit), and no
// more: no style option and no roles but the text's. A cell's shaped text is kept while its row is
// in view and drawn again while its text, the cell's width and the font stay the same, so a row
// drawn again costs no shaping.
class StringGridCells
{
public:
    // For the cells a paint draws: their font, their text's colour, the margin each side of the
    // text, and how many cells the view shows.
    void Begin(const QFont &font, const QColor &colour, int textMargin, qsizetype cellsInView);
    // Draws the cell's text within `rect`; `cell` tells the cells apart (row × columns + column).
    void Draw(QPainter &painter, const QRect &rect, qsizetype cell, const QString &text);

private:
    struct Shaped
    {
        qsizetype cell = -1;
        int width = 0; // of the room the text was shaped for
        QString text;
        QStaticText shaped;
    };

    // The slot a cell's shaped text is kept in: twice as many slots as cells in view, so that the
    // cells in view never share one.
    Shaped &Slot(qsizetype cell) { return m_kept[static_cast<std::size_t>(cell) % m_kept.size()]; }
    void Shape(Shaped &slot) const;

    QFont m_font;
    QColor m_colour;
    int m_textMargin = 0;
    int m_lineHeight = 0; // of a line of text in the font, as Qt's delegate lays it out
    std::vector<Shaped> m_kept;
};

} // namespace pelquin
