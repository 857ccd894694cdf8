#include "pelquin/grid/TStringGrid.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>

#include <vector>

namespace {

using pelquin::TStringGrid;

struct Text
{
    std::string what;
    QString text;
    friend void PrintTo(const Text &row, std::ostream *out) { *out << row.what; }
};

QString FromCodePoints(const std::vector<char32_t> &codePoints)
{
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

// A plane's first and last code points and one in every 257 between, surrogates aside: every
// length of UTF-8 (one to four bytes) comes up, and every plane's surrogate pairs.
QString PlaneSample(char32_t plane)
{
    std::vector<char32_t> codePoints;
    const char32_t first = plane << 16;
    const char32_t last = first | 0xFFFF;
    for (char32_t codePoint = first; codePoint <= last; codePoint += 257)
        if (codePoint < 0xD800 || codePoint > 0xDFFF)
            codePoints.push_back(codePoint);
    codePoints.push_back(last);
    return FromCodePoints(codePoints);
}

std::vector<Text> Texts()
{
    std::vector<Text> texts = {
        {"empty", QString()},
        {"a line of a log", QStringLiteral("2027-01-03 12:34:56.789 INFO worker-3: request 4711")},
        {"a byte order mark first", QStringLiteral("\uFEFFafter the mark")},
        {"a null character inside", QString::fromUtf16(u"before\0after", 12)},
        {"a lone high surrogate", QString::fromUtf16(u"\xD83D end", 5)},
        {"a lone low surrogate first", QString::fromUtf16(u"\xDE00 end", 5)},
        {"several thousand characters", QString(4000, QChar(u'\u00E9')) + QStringLiteral("!")},
        {"more than a block of text", QString(300'000, QChar(u'x')) + QChar(u'\u20AC')},
    };
    for (char32_t plane = 0; plane <= 16; ++plane)
        texts.push_back({"plane" + std::to_string(plane), PlaneSample(plane)});
    return texts;
}

class GridText : public testing::TestWithParam<Text>
{
};

// What the grid is given comes back the same, through its own API and through its model.
TEST_P(GridText, comesBackTheSame)
{
    TStringGrid grid;
    grid.setColCount(2);
    grid.setRowCount(3);
    const QString &text = GetParam().text;
    grid.SetCell(1, 2, text);
    EXPECT_EQ(grid.Cell(1, 2), text);
    EXPECT_EQ(grid.Cell(1, 2).size(), text.size());
    EXPECT_EQ(grid.model()->index(2, 1).data().toString(), text);
    EXPECT_EQ(grid.Cell(0, 2), QString());
}

INSTANTIATE_TEST_SUITE_P(Texts, GridText, testing::ValuesIn(Texts()),
                         [](const testing::TestParamInfo<Text> &info) {
                             return support::RowName(info.param.what.c_str());
                         });

QString Numbered(int cell, int round)
{
    return QStringLiteral("cell %1, round %2: %3").arg(cell).arg(round).arg(QChar(0x1F600 + round));
}

// A grid whose cells are set again and again keeps only what they hold now, and keeps it whole
// when it lets the rest go, when rows and columns are taken away too.
TEST(GridTexts, setAgainAndTakenAwayKeepEveryCellsText)
{
    constexpr int Rows = 2000;
    TStringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(Rows);
    for (int round = 0; round < 12; ++round)
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < 3; ++column)
                grid.SetCell(column, row, Numbered(row * 3 + column, round + column));
    grid.setRowCount(Rows / 2);
    grid.setColCount(2);
    for (int row = 0; row < Rows / 2; ++row)
        for (int column = 0; column < 2; ++column)
            ASSERT_EQ(grid.Cell(column, row), Numbered(row * 3 + column, 11 + column))
                << "row " << row << ", column " << column;
    grid.setRowCount(Rows);
    EXPECT_EQ(grid.Cell(0, Rows - 1), QString());
}

} // namespace
