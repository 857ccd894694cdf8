/*
 * Checks the grid's own layout and painting against QTableView's. The same steps are run on a
 * TStringGrid and on a subclass that goes past its overrides, and the picture on the screen and
 * the scrolling figures of the two must agree exactly. Fill() gives both the same contents,
 * LookOf() shows the grid, applies the case's change, waits and records the result. The comparison
 * means something only while both grids get identical sizes, contents and input.
 */
#include "components/TStringGrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

// The same grid laid out and drawn by QTableView itself, which asks the vertical header where each
// row is.
class TableViewGrid : public components::TStringGrid
{
public:
    TableViewGrid()
    {
        // Drops the connections from this header signal to the grid before making the one to
        // rowCountChanged(). If one were left, it would run beside the new one on every change of
        // the row count.
        disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
        connect(verticalHeader(), SIGNAL(sectionCountChanged(int, int)), this,
                SLOT(rowCountChanged(int, int)));
    }
    QRect visualRect(const QModelIndex &index) const override
    {
        // Naming QTableView here, and in the two overrides below, steps over whatever TStringGrid
        // does in the same function.
        return QTableView::visualRect(index);
    }

protected:
    void paintEvent(QPaintEvent *event) override { QTableView::paintEvent(event); }
    void updateGeometries() override { QTableView::updateGeometries(); }
};

struct Look
{
    QImage image;
    int verticalMaximum;
    int verticalPageStep;
    int verticalValue;
    int headerOffset;
    bool scrollBarShown;
    // Compares the members in order, the picture pixel by pixel, so a single differing pixel makes
    // two looks unequal.
    bool operator==(const Look &) const = default;
};

// Adds lines one at a time, as Add Strings does, letting the events of each run.
void AppendLines(components::TStringGrid &grid, int lines)
{
    for (int i = 0; i < lines; ++i) {
        grid.setRowCount(grid.RowCount() + 1);
        // The new row is the last one, RowCount() - 1, once the count has been raised.
        grid.setCell(0, grid.RowCount() - 1, QStringLiteral("new %1").arg(i));
        QApplication::processEvents();
    }
}

// A grid as the main window's: one column, a fixed row, then the given number of lines.
void Fill(components::TStringGrid &grid, int lines)
{
    grid.setColCount(1);
    grid.setDefaultColWidth(182);
    grid.setDefaultRowHeight(24);
    grid.setFixedRows(1);
    // Row 0 is the fixed row and row 1 stays blank, so the lines start at row 2. With 50 lines
    // there are 52 rows of 24 pixels, 1248 in all, far more than the height of 279; with none the
    // loop below does not run.
    grid.setRowCount(2 + lines);
    for (int row = 2; row < grid.RowCount(); ++row)
        grid.setCell(0, row, QStringLiteral("line %1").arg(row));
    grid.resize(204, 279);
}

Look LookOf(components::TStringGrid &grid,
            const std::function<void(components::TStringGrid &)> &state)
{
    grid.show();
    grid.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
    // The focus is given before the case's change, so that a case can take it away again and key
    // presses find the grid ready.
    grid.setFocus();
    state(grid);
    QTest::qWait(50); // long enough for every delayed layout and repaint to land
    // Read after the wait, so the figures belong to the same settled layout as the picture.
    const QScrollBar &bar = *grid.verticalScrollBar();
    // What reached the screen, not a fresh rendering: a missed repaint shows.
    const QImage shown = grid.screen()->grabWindow(grid.winId()).toImage();
    return {shown, bar.maximum(), bar.pageStep(), bar.value(),
            grid.verticalHeader()->offset(), bar.isVisible()};
}

TEST(StringGridLayout, scrollsAndLooksExactlyAsQTableViewWould)
{
    const struct
    {
        const char *what;
        int lines;
        std::function<void(components::TStringGrid &)> state;
    } cases[] = {
        {"blank", 0, [](components::TStringGrid &) {}},
        {"without the focus", 50, [](components::TStringGrid &grid) { grid.clearFocus(); }},
        {"overflowing", 50, [](components::TStringGrid &) {}},
        {"scrolled to the middle", 50,
         [](components::TStringGrid &grid) { grid.verticalScrollBar()->setValue(20); }},
        {"scrolled to the end", 50,
         [](components::TStringGrid &grid) {
             grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
         }},
        {"shorter than a row", 50,
         [](components::TStringGrid &grid) { grid.resize(204, 20); }},
        {"taller than its lines", 3, [](components::TStringGrid &grid) { grid.resize(204, 400); }},
        {"paged down and back up a little", 50,
         [](components::TStringGrid &grid) {
             QTest::keyClick(&grid, Qt::Key_PageDown);
             QTest::keyClick(&grid, Qt::Key_PageDown);
             QTest::keyClick(&grid, Qt::Key_Up);
         }},
        {"lines appended while shown", 5,
         [](components::TStringGrid &grid) {
             // Lets the first layout finish, so the lines arrive in a grid already laid out. It
             // starts with 7 rows, 168 pixels high, which fit; 20 more make 27 rows and 648
             // pixels, so the grid begins to overflow on the way.
             QApplication::processEvents();
             AppendLines(grid, 20);
         }},
        {"lines appended while scrolled to the end", 50,
         [](components::TStringGrid &grid) {
             grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
             QApplication::processEvents();
             AppendLines(grid, 3);
         }},
        {"lines taken away", 50,
         [](components::TStringGrid &grid) {
             QApplication::processEvents();
             // From 52 rows down to 8, which take 192 pixels and fit again.
             grid.setRowCount(8);
         }},
        {"a cell picked from the keyboard", 50,
         [](components::TStringGrid &grid) {
             QTest::keyClick(&grid, Qt::Key_Down);
             QTest::keyClick(&grid, Qt::Key_Down);
         }},
    };
    for (const auto &c : cases) {
        components::TStringGrid grid;
        TableViewGrid reference;
        Fill(grid, c.lines);
        Fill(reference, c.lines);
        const Look ours = LookOf(grid, c.state);
        const Look theirs = LookOf(reference, c.state);
        // The picture is also compared by itself, so a failure tells whether the drawing differs
        // or only the scroll bar and header figures.
        EXPECT_EQ(ours.image, theirs.image) << c.what;
        EXPECT_EQ(ours, theirs) << c.what << ": scroll bar " << ours.verticalValue << "/"
                                << ours.verticalMaximum << " against " << theirs.verticalValue
                                << "/" << theirs.verticalMaximum;
    }
}

} // namespace
