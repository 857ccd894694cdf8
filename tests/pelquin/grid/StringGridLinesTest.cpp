#include "pelquin/grid/StringGridLines_p.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>

namespace {

struct Ratio
{
    const char *what;
    qreal ratio;
    friend void PrintTo(const Ratio &row, std::ostream *out) { *out << row.what; }
};

class StringGridLines : public testing::TestWithParam<Ratio>
{
};

// A grid's worth of lines, across the clip, ending inside it and ending outside it, drawn at the
// ratio by the given means into a clip that starts at odd places too.
QImage Drawn(qreal ratio, QRect clip, const std::function<void(QPainter &, QPoint, QPoint)> &line)
{
    QImage image(static_cast<int>(std::ceil(200 * ratio)), static_cast<int>(std::ceil(200 * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setClipRect(clip);
    for (const auto &[from, to] : {std::pair{3, 121}, {0, 190}, {11, 50}}) {
        for (int y = 0; y < 190; y += 23)
            line(painter, {from, y}, {to, y});
        for (int x = 0; x < 190; x += 37)
            line(painter, {x, to}, {x, from}); // either way round
    }
    return image;
}

// Filling what a line covers leaves the pixels a cosmetic pen would, at every ratio: rounding
// either way would move a line a device pixel, or make it two wide.
TEST_P(StringGridLines, coverWhatACosmeticPenDraws)
{
    const qreal ratio = GetParam().ratio;
    const QColor colour(0xd0d0d0);
    for (const QRect clip : {QRect(0, 0, 200, 200), QRect(3, 5, 147, 160), QRect(7, 1, 101, 33)}) {
        const QImage stroked = Drawn(ratio, clip, [&](QPainter &painter, QPoint from, QPoint to) {
            painter.setPen(QPen(colour, 0));
            painter.drawLine(from, to);
        });
        const QImage filled = Drawn(ratio, clip, [&](QPainter &painter, QPoint from, QPoint to) {
            painter.fillRect(pelquin::StringGridLineCover(from, to, ratio), colour);
        });
        EXPECT_EQ(filled, stroked) << "clipped to " << clip.x() << "," << clip.y() << " "
                                   << clip.width() << "x" << clip.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, StringGridLines,
                         testing::Values(Ratio{"one", 1}, Ratio{"one and a quarter", 1.25},
                                         Ratio{"one and a half", 1.5},
                                         Ratio{"one and three quarters", 1.75}, Ratio{"two", 2},
                                         Ratio{"two and a half", 2.5}, Ratio{"three", 3}),
                         support::RowNamed());

} // namespace
