/*
 * Tests the grid from its row arithmetic up to the pixels it leaves in its window. The arithmetic
 * is checked on StringGridRows alone, with numbers that the widget tests meet again: 52 rows of 24
 * pixels, one of them fixed, in a view 277 pixels high. Some widget tests bring a shown grid into
 * a state and compare what its backing store holds with a picture drawn afresh. Others record
 * which parts of the viewport get painted, so that appending or scrolling cannot pass by
 * repainting everything. The last group draws the same grid twice, with and without Qt's own
 * delegate.
 */
#include "pelquin/grid/TStringGrid.h"
#include "pelquin/grid/StringGridRows_p.h"

#include "support/RowName.h"
#include "support/StaysAbsent.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QDebug>
#include <QPaintEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using pelquin::StringGridRows;
using pelquin::TStringGrid;

constexpr int RowHeight = 24;
// Eleven rows of 24 pixels take 264, which leaves 13 pixels for part of a twelfth. Many expected
// numbers below rest on this: one fixed row, ten whole normal rows and a part of the next.
constexpr int ViewHeight = 277; // the main window's grid inside its one-pixel frame

// 52 rows, one fixed, scrolled so that row 21 is the first normal row in view.
const StringGridRows Scrolled{52, 1, RowHeight, 21};

struct RowPlace
{
    const char *what;
    int row;
    int top;
    friend void PrintTo(const RowPlace &row, std::ostream *out) { *out << row.what; }
};

class StringGridRowsPlace : public testing::TestWithParam<RowPlace>
{
};

TEST_P(StringGridRowsPlace, isByWholeRowsBeneathTheFixedOnes)
{
    EXPECT_EQ(Scrolled.Top(GetParam().row), GetParam().top);
    // The way back from pixel to row is asked only for a row in view: a negative top is above the
    // view, where RowAt finds no row.
    if (GetParam().top >= 0) {
        EXPECT_EQ(Scrolled.RowAt(GetParam().top), GetParam().row);
    }
}

// A normal row from the top row on sits at 24 + (row - 21) * 24, which puts row 51 at 744. One
// scrolled away goes without the fixed row's 24: row 20 is at (20 - 21) * 24 = -24. Counted like
// the others it would be at 0, on top of the fixed row.
INSTANTIATE_TEST_SUITE_P(
    Rows, StringGridRowsPlace,
    testing::Values(RowPlace{"the fixed row stays at the top", 0, 0},
                    RowPlace{"the top row sits right beneath it", 21, 24},
                    RowPlace{"the next one follows", 22, 48},
                    RowPlace{"a row scrolled away lies wholly above the view", 20, -24},
                    RowPlace{"the first normal row, scrolled far away", 1, -480},
                    RowPlace{"the last row, far below", 51, 24 + 30 * 24}),
    support::RowNamed());

struct RowHit
{
    const char *what;
    int y;
    int row;
    friend void PrintTo(const RowHit &row, std::ostream *out) { *out << row.what; }
};

class StringGridRowsHit : public testing::TestWithParam<RowHit>
{
};

TEST_P(StringGridRowsHit, findsTheRowUnderAPoint)
{
    EXPECT_EQ(Scrolled.RowAt(GetParam().y), GetParam().row);
}

// Pixel 23 is the fixed row's last, and pixel 24 already belongs to row 21. The last case, y =
// 768, is 31 rows below the top row, which would be row 52; rows end at 51, so the answer is -1.
INSTANTIATE_TEST_SUITE_P(Points, StringGridRowsHit,
                         testing::Values(RowHit{"inside the fixed row", 23, 0},
                                         RowHit{"the first pixel beneath it", 24, 21},
                                         RowHit{"above the view", -1, -1},
                                         RowHit{"one row down", 48, 22},
                                         RowHit{"past the last row", 24 + 31 * 24, -1}),
                         support::RowNamed());

struct RowView
{
    const char *what;
    StringGridRows rows;
    // page counts the normal rows wholly in view, maxTop is the largest top row to scroll to, and
    // lastInView takes a partly shown row into account too; it is -1 in a grid without rows.
    int viewHeight, page, maxTop, lastInView;
    friend void PrintTo(const RowView &row, std::ostream *out) { *out << row.what; }
};

class StringGridRowsView : public testing::TestWithParam<RowView>
{
};

TEST_P(StringGridRowsView, pagesAndScrollsByWholeRows)
{
    const RowView &c = GetParam();
    EXPECT_EQ(c.rows.NormalRowsInView(c.viewHeight), c.page);
    EXPECT_EQ(c.rows.MaxTopRow(c.viewHeight), c.maxTop);
    EXPECT_EQ(c.rows.LastRowInView(c.viewHeight), c.lastInView);
}

// In 277 pixels, (277 - 24) / 24 gives 10 whole rows, and 52 - 10 = 42 is the largest top row,
// with row 51 whole at the bottom. From top row 1 the eleventh normal row shows in part, hence 11.
// The small cases hold the limits: page is 1 even where no normal row fits, and the largest top
// row does not fall below the first normal row.
INSTANTIATE_TEST_SUITE_P(
    Views, StringGridRowsView,
    testing::Values(
        RowView{"ten whole rows and a part of one", {52, 1, RowHeight, 1}, ViewHeight, 10, 42, 11},
        RowView{"scrolled to the end: the last row whole",
                {52, 1, RowHeight, 42},
                ViewHeight,
                10,
                42,
                51},
        RowView{"fewer rows than fit", {4, 1, RowHeight, 1}, ViewHeight, 10, 1, 3},
        RowView{"only the fixed row", {1, 1, RowHeight, 1}, ViewHeight, 10, 1, 0},
        RowView{"no rows", {0, 0, RowHeight, 0}, ViewHeight, 11, 0, -1},
        RowView{"shorter than the fixed row", {52, 1, RowHeight, 1}, 20, 1, 51, 0},
        RowView{"room for exactly one normal row", {52, 1, RowHeight, 5}, 48, 1, 51, 5}),
    support::RowNamed());

struct RowShowing
{
    const char *what;
    int topRow, row, newTop;
    friend void PrintTo(const RowShowing &row, std::ostream *out) { *out << row.what; }
};

class StringGridRowsShowing : public testing::TestWithParam<RowShowing>
{
};

TEST_P(StringGridRowsShowing, scrollsJustEnoughToShowARowWhole)
{
    const RowShowing &c = GetParam();
    EXPECT_EQ((StringGridRows{52, 1, RowHeight, c.topRow}.TopRowShowing(c.row, ViewHeight)),
              c.newTop);
}

// From top row 5, rows 5 to 14 are whole in view. Row 15 has to become the last of ten, so the top
// moves to 15 - 10 + 1 = 6, and for row 51 the same sum gives 42. A row above moves the view only
// until it is the top row itself.
INSTANTIATE_TEST_SUITE_P(
    Rows, StringGridRowsShowing,
    testing::Values(RowShowing{"already whole in view", 5, 9, 5},
                    RowShowing{"partly shown below: scrolled just enough", 5, 15, 6},
                    RowShowing{"above: becomes the top row", 5, 3, 3},
                    RowShowing{"the last row: the largest top row", 5, 51, 42}),
    support::RowNamed());

// A grid as the main window's: one column, a fixed row, a blank normal row, then the lines.
void Fill(TStringGrid &grid, int lines)
{
    grid.setColCount(1);
    grid.setDefaultColWidth(182);
    grid.setDefaultRowHeight(RowHeight);
    grid.setFixedRows(1);
    // The fixed row and the blank row come on top of the lines: 50 lines make the 52 rows of the
    // arithmetic tests.
    grid.setRowCount(2 + lines);
    for (int row = 2; row < grid.RowCount(); ++row)
        grid.SetCell(0, row, QStringLiteral("line %1").arg(row));
    // 279 less the frame's pixel above and below leaves the ViewHeight of 277.
    grid.resize(204, 279);
}

// Adds lines one at a time, as Add Strings does, letting the events of each run.
void AppendLines(TStringGrid &grid, int lines)
{
    for (int i = 0; i < lines; ++i) {
        // The row has to exist before its text is set. Running the events after each line gives an
        // append its own announcement and repaint, instead of one for them all.
        grid.setRowCount(grid.RowCount() + 1);
        grid.SetCell(0, grid.RowCount() - 1, QStringLiteral("new %1").arg(i));
        QApplication::processEvents();
    }
}

void Wheel(TStringGrid &grid, int notches)
{
    const QPoint at = grid.viewport()->rect().center();
    // One wheel notch is an angle of 120, and turning down is negative, so a positive count
    // scrolls towards the later rows.
    QWheelEvent event(at, grid.viewport()->mapToGlobal(at), {}, {0, -120 * notches}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &event);
}

QPoint RowCentre(const TStringGrid &grid, int viewY)
{
    return {grid.viewport()->width() / 2, viewY};
}

// What the grid's window holds for the screen inside the grid's frame, scroll bars left out: its
// backing store, which paints fill and scrolls move, read directly, since the offscreen platform's
// own grab crops it to the window's size in logical pixels.
QImage Shown(TStringGrid &grid)
{
    QPaintDevice *device = grid.window()->backingStore()->paintDevice();
    // A store that is not an image cannot be read this way; the null image returned instead equals
    // no drawn grid, so the comparison fails rather than passing on nothing.
    if (device->devType() != QInternal::Image)
        return {};
    const QImage &store = *static_cast<QImage *>(device);
    const qreal ratio = store.devicePixelRatio();
    const QRect view(grid.viewport()->mapTo(grid.window(), QPoint()), grid.viewport()->size());
    // The view's place is in logical pixels and QImage::copy counts device pixels, hence the
    // ratio: at a ratio of 2, a view at (1, 1) is cut out from (2, 2).
    return store.copy(QRect(view.topLeft() * ratio, view.size() * ratio));
}

// What a full repaint of the grid in its present state draws inside its frame, scroll bars left
// out: the oracle for what moved pixels left on the screen.
QImage Repainted(TStringGrid &grid)
{
    // grab() renders the widget anew into a pixmap of its own, so pixels that a scroll left wrong
    // in the window do not get into the result.
    const QImage rendered = grid.grab().toImage();
    const qreal ratio = rendered.devicePixelRatio();
    // Relative to the grid, not to its window as in Shown, since the picture here begins at the
    // grid's own corner.
    const QRect view = grid.viewport()->geometry();
    return rendered.copy(QRect(view.topLeft() * ratio, view.size() * ratio));
}

// The oracle: an unscrolled grid holding just the rows the grid should show (its fixed row, then
// the normal rows from the expected top row on), with the same current cell and scroll bars.
QImage Expected(TStringGrid &grid, int topRow)
{
    // Read first: showing and activating the reference below takes the focus from the grid.
    const bool focused = grid.hasFocus();
    TStringGrid reference;
    reference.setColCount(1);
    reference.setDefaultColWidth(grid.DefaultColWidth());
    reference.setDefaultRowHeight(grid.DefaultRowHeight());
    reference.setFixedRows(1);
    // With 52 rows and top row 21 this is 1 + 31 = 32 rows. The max keeps the fixed row alone when
    // the expected top row lies past the end.
    reference.setRowCount(1 + std::max(0, grid.RowCount() - topRow));
    // The expected top row lands in row 1, right beneath the fixed row, and the rest follow: at
    // top row 21, grid row 30 becomes row 10.
    for (int row = topRow; row < grid.RowCount(); ++row)
        reference.SetCell(0, 1 + row - topRow, grid.Cell(0, row));
    // The reference holds fewer rows, so left to itself it might show no scroll bar where the grid
    // has one; its viewport would then be wider and the pictures could not match.
    reference.setVerticalScrollBarPolicy(
        grid.verticalScrollBar()->isVisible() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    reference.resize(grid.size());
    reference.show();
    reference.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&reference));
    if (focused)
        reference.setFocus();
    else
        reference.clearFocus();
    // A current cell above the expected top row is out of sight, so the reference must have none:
    // clear() drops the current index along with the selection. Otherwise it moves up by the same
    // shift, as row 20 under top row 12 becomes row 9.
    if (grid.Row() >= topRow)
        reference.setCurrentIndex(reference.model()->index(1 + grid.Row() - topRow, 0));
    else
        reference.selectionModel()->clear();
    // Rendered now, from the state just set: nothing of it has to reach the screen first.
    return Repainted(reference);
}

using State = std::function<void(TStringGrid &)>;

struct GridState
{
    const char *what;
    int lines;
    State state;
    // maximum is the vertical scroll bar's. The bar's value counts from the first normal row, so
    // it is one less than the top row.
    int topRow, currentRow, maximum;
    friend void PrintTo(const GridState &row, std::ostream *out) { *out << row.what; }
};

class StringGridView : public testing::TestWithParam<GridState>
{
};

TEST_P(StringGridView, fixedRowStaysScrollingIsByWholeRowsAndTheCurrentCellStaysOnNormalRows)
{
    const GridState &c = GetParam();
    TStringGrid grid;
    Fill(grid, c.lines);
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    // Applied only once the window is active and the grid has the focus, since key presses and the
    // look of the current cell depend on both.
    c.state(grid);
    // Delayed layouts and repaints land in the event loop: what shows is what it comes to.
    const auto reached = [&] {
        return grid.TopRow() == c.topRow && grid.Row() == c.currentRow &&
               grid.verticalScrollBar()->maximum() == c.maximum &&
               grid.verticalScrollBar()->value() == c.topRow - 1 &&
               grid.verticalScrollBar()->isVisible() == (c.maximum > 0);
    };
    EXPECT_TRUE(QTest::qWaitFor(reached));
    // The wait above says only whether everything came about together; these separate checks name
    // the value that is off.
    EXPECT_EQ(grid.TopRow(), c.topRow);
    EXPECT_EQ(grid.Row(), c.currentRow);
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), c.maximum);
    EXPECT_EQ(grid.verticalScrollBar()->value(), c.topRow - 1);
    EXPECT_EQ(grid.verticalScrollBar()->isVisible(), c.maximum > 0);
    const QImage expected = Expected(grid, c.topRow);
    grid.activateWindow(); // back from the oracle's window, for the current cell's focused look
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown(grid) == expected; }))
        << "the screen never showed what the oracle shows";
}

// Fifty lines are 52 rows with a largest top row of 42, so the scroll bar ends at 41. Scrolling
// alone leaves the current row at 1, even out of view; keys and clicks move it, and the view
// follows just far enough to show it whole.
INSTANTIATE_TEST_SUITE_P(
    States, StringGridView,
    testing::Values(
        GridState{"blank", 0, [](TStringGrid &) {}, 1, 1, 0},
        GridState{"overflowing", 50, [](TStringGrid &) {}, 1, 1, 41},
        GridState{"without the focus", 50, [](TStringGrid &grid) { grid.clearFocus(); }, 1, 1, 41},
        GridState{"scrolled to the middle", 50,
                  [](TStringGrid &grid) { grid.verticalScrollBar()->setValue(20); }, 21, 1, 41},
        GridState{"scrolled to the end: the last row whole at the bottom", 50,
                  [](TStringGrid &grid) {
                      grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
                  },
                  42, 1, 41},
        GridState{"a wheel notch scrolls three whole rows", 50,
                  [](TStringGrid &grid) { Wheel(grid, 1); }, 4, 1, 41},
        GridState{"shorter than a row", 50, [](TStringGrid &grid) { grid.resize(204, 20); }, 1, 1,
                  50},
        GridState{"taller than its lines", 3, [](TStringGrid &grid) { grid.resize(204, 400); }, 1,
                  1, 0},
        GridState{"Up, Home and Page Up never reach the fixed row", 50,
                  [](TStringGrid &grid) {
                      for (Qt::Key key : {Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp})
                          QTest::keyClick(&grid, key);
                  },
                  1, 1, 41},
        GridState{"paged down twice and back up one: the current cell kept in view", 50,
                  [](TStringGrid &grid) {
                      // From row 1 by pages of ten to 11 and then 21, with the top row following
                      // to 2 and to 12. Up then goes to row 20, which is already whole in view, so
                      // the top row stays at 12.
                      QTest::keyClick(&grid, Qt::Key_PageDown);
                      QTest::keyClick(&grid, Qt::Key_PageDown);
                      QTest::keyClick(&grid, Qt::Key_Up);
                  },
                  12, 20, 41},
        GridState{"End goes to the last row and shows it", 50,
                  [](TStringGrid &grid) { QTest::keyClick(&grid, Qt::Key_End); }, 42, 51, 41},
        GridState{"Home comes back to the first normal row", 50,
                  [](TStringGrid &grid) {
                      QTest::keyClick(&grid, Qt::Key_End);
                      QTest::keyClick(&grid, Qt::Key_Home);
                  },
                  1, 1, 41},
        GridState{"a click on the fixed row picks nothing", 50,
                  [](TStringGrid &grid) {
                      // Scrolled by 5 first, so that a pick that brought its row into view would
                      // move the top row off 6.
                      grid.verticalScrollBar()->setValue(5);
                      QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(grid, 12));
                  },
                  6, 1, 41},
        GridState{"a click on a row picks it", 50,
                  [](TStringGrid &grid) {
                      // y = 77 is 53 pixels beneath the fixed row, within the third normal row:
                      // row 3.
                      QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                                        RowCentre(grid, 24 * 3 + 5));
                  },
                  1, 3, 41},
        GridState{"a click on the partly shown last row brings it whole into view", 50,
                  [](TStringGrid &grid) {
                      // y = 270 falls into the 13 pixels that row 11 shows at the bottom, from 264
                      // on; showing it whole makes row 2 the top row.
                      QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(grid, 270));
                  },
                  2, 11, 41},
        GridState{"a click below the last row picks nothing", 3,
                  [](TStringGrid &grid) {
                      // Three lines make five rows, which end at y = 120.
                      QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(grid, 200));
                  },
                  1, 1, 0},
        GridState{"lines appended at the top of the view", 5,
                  [](TStringGrid &grid) {
                      // Lets the grid settle before lines are added. The 27 rows it ends with give
                      // a maximum of 27 - 10 - 1 = 16.
                      QApplication::processEvents();
                      AppendLines(grid, 20);
                  },
                  1, 1, 16},
        GridState{"lines appended in the middle of the view", 50,
                  [](TStringGrid &grid) {
                      grid.verticalScrollBar()->setValue(20);
                      QApplication::processEvents();
                      AppendLines(grid, 3);
                  },
                  21, 1, 44},
        GridState{"lines appended at the end of the view", 50,
                  [](TStringGrid &grid) {
                      // Even at the end the view does not follow the new lines: the maximum grows
                      // from 41 to 44 while the top row stays at 42.
                      grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
                      QApplication::processEvents();
                      AppendLines(grid, 3);
                  },
                  42, 1, 44},
        GridState{"lines taken away from beneath the view", 50,
                  [](TStringGrid &grid) {
                      grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
                      QApplication::processEvents();
                      // Eight rows fit into the view, so the top row of 42, now past the end, has
                      // to come back to 1 and the scroll bar has to go.
                      grid.setRowCount(8);
                  },
                  1, 1, 0}),
    support::RowNamed());

std::string Text(const QRegion &region)
{
    QString text;
    // QDebug writes out the region's rectangles, so a failure message tells where the painting
    // went.
    QDebug(&text) << region;
    return text.toStdString();
}

// What the viewport is asked to paint, added up until it is read.
class PaintedRegion : public QObject
{
public:
    // The filter works as long as this object lives; Qt drops it when the object is destroyed, so
    // it may be declared after the grid and go first.
    explicit PaintedRegion(QWidget &viewport) { viewport.installEventFilter(this); }
    QRegion Take() { return std::exchange(m_region, QRegion()); }
    const QRegion &Region() const { return m_region; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_region += static_cast<QPaintEvent *>(event)->region();
        // False lets the paint event go on to the viewport: it is watched, not swallowed.
        return false;
    }

private:
    QRegion m_region;
};

struct Append
{
    const char *what;
    int lines;
    bool scrolledToTheEnd;
    int newRowTop; // in the view, or -1 where the new row lies out of view
    friend void PrintTo(const Append &row, std::ostream *out) { *out << row.what; }
};

class StringGridAppend : public testing::TestWithParam<Append>
{
};

TEST_P(StringGridAppend, repaintsOnlyTheRowItAdds)
{
    const Append &c = GetParam();
    TStringGrid grid;
    Fill(grid, c.lines);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    PaintedRegion painted(*grid.viewport());
    const QRect viewport = grid.viewport()->rect();
    if (c.scrolledToTheEnd) {
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        ASSERT_TRUE(QTest::qWaitFor([&] { return painted.Region().contains(viewport); }));
    }
    // Forgets the painting that showing and scrolling the grid caused, so that what is gathered
    // from here on is the append's.
    painted.Take();
    AppendLines(grid, 1);
    // Cut to the viewport: a new row at y = 264 shows only its first 13 pixels, and no more can be
    // asked for. For a row out of view nothing is expected, and any painting at all is a failure.
    const QRegion newRow = c.newRowTop < 0
                               ? QRegion()
                               : QRegion(0, c.newRowTop, viewport.width(), RowHeight) & viewport;
    // Two differences, one each way: first nothing of the new row may be missing, then nothing
    // beyond it may turn up. The second is watched for a while, since a stray repaint could still
    // be waiting in the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (newRow - painted.Region()).isEmpty(); }))
        << "the new row was not repainted";
    EXPECT_TRUE(support::StaysAbsentFor([&] { return !(painted.Region() - newRow).isEmpty(); },
                                        std::chrono::milliseconds(50)))
        << "repainted beyond the new row: " << Text(painted.Region());
}

// Five lines fill the grid up to row 6, so the new one is row 7 at 7 * 24 = 168. At the end, rows
// 42 to 51 lie beneath the fixed row and the new one comes after them, 11 rows down.
INSTANTIATE_TEST_SUITE_P(
    Appends, StringGridAppend,
    testing::Values(Append{"the new row in view", 5, false, 7 * RowHeight},
                    Append{"the new row below the view", 50, false, -1},
                    Append{"scrolled to the end: the new row shows in part beneath the last", 50,
                           true, 11 * RowHeight}),
    support::RowNamed());

// Rows [first, end) of the view's pixel rows, the whole width.
QRegion Band(const TStringGrid &grid, int first, int end)
{
    // The cut to the viewport lets callers pass ViewHeight as the end even where the viewport is
    // lower.
    return QRegion(0, first, grid.viewport()->width(), end - first) & grid.viewport()->rect();
}

struct Scroll
{
    const char *what;
    State before; // from the top, focused, the current cell on the first normal row
    State scroll;
    // What the scroll paints, given the grid; none: a current cell moved along with it, whose
    // repaints are the item view's, and the pixels and the fixed row left alone are checked.
    std::function<QRegion(const TStringGrid &)> painted;
    friend void PrintTo(const Scroll &row, std::ostream *out) { *out << row.what; }
};

class StringGridScroll : public testing::TestWithParam<Scroll>
{
};

TEST_P(StringGridScroll, movesWhatIsDrawnAndDrawsOnlyWhatComesIn)
{
    const Scroll &c = GetParam();
    TStringGrid grid;
    Fill(grid, 50);
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    c.before(grid);
    // Whatever the starting state still has to paint is let through before the recording starts.
    QApplication::processEvents();
    PaintedRegion painted(*grid.viewport());
    const QRegion fixedRow = Band(grid, 0, RowHeight);
    c.scroll(grid);
    if (c.painted) {
        const QRegion expected = c.painted(grid);
        ASSERT_TRUE(QTest::qWaitFor([&] { return (expected - painted.Region()).isEmpty(); }))
            << "painted only " << Text(painted.Region()) << " of " << Text(expected);
        EXPECT_TRUE(
            support::StaysAbsentFor([&] { return !(painted.Region() - expected).isEmpty(); },
                                    std::chrono::milliseconds(50)))
            << "painted beyond what came in: " << Text(painted.Region());
    } else {
        QApplication::processEvents();
        EXPECT_TRUE((painted.Region() & fixedRow).isEmpty()) << "the fixed row was repainted";
    }
    // Needed beside the regions: pixels moved to the wrong place are not painted again, so what
    // was painted would not give them away.
    EXPECT_EQ(Shown(grid), Repainted(grid)) << "the screen differs from a full repaint";
}

const auto ScrolledTo = [](int value) {
    // Captured by value, as the inner function is called long after the outer one has returned.
    return [value](TStringGrid &grid) { grid.verticalScrollBar()->setValue(value); };
};
const State AtTheTop = [](TStringGrid &) {};
constexpr int ColumnWidth = 60;
// Three whole columns of five in view, and a part of the fourth.
const State FiveColumns = [](TStringGrid &grid) {
    // The events are run at the end so that the new columns are laid out and the horizontal scroll
    // bar has its range before a test steps it.
    grid.setDefaultColWidth(ColumnWidth);
    grid.setColCount(5);
    QApplication::processEvents();
};

INSTANTIATE_TEST_SUITE_P(
    Scrolls, StringGridScroll,
    testing::Values(
        Scroll{"a wheel notch down: three rows come in at the bottom", AtTheTop,
               [](TStringGrid &grid) { Wheel(grid, 1); },
               [](const TStringGrid &grid) {
                   // The old picture moves up by 72 pixels, so the lowest 72 are what comes in. In
                   // a viewport of 277 pixels that starts at 205, inside a row: the row that was
                   // partly shown is completed, not drawn again from its top.
                   return Band(grid, grid.viewport()->height() - 3 * RowHeight, ViewHeight);
               }},
        Scroll{"a wheel notch up: three rows come in beneath the fixed row", ScrolledTo(20),
               [](TStringGrid &grid) { Wheel(grid, -1); },
               [](const TStringGrid &grid) { return Band(grid, RowHeight, 4 * RowHeight); }},
        Scroll{"the scroll bar a row down: one row comes in", ScrolledTo(20),
               [](TStringGrid &grid) {
                   grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
               },
               [](const TStringGrid &grid) {
                   return Band(grid, grid.viewport()->height() - RowHeight, ViewHeight);
               }},
        Scroll{"a jump to the end: the rows beneath the fixed one drawn once", AtTheTop,
               [](TStringGrid &grid) {
                   // From top row 1 to 42 no normal row in view stays in view, so there is nothing
                   // to move; only the fixed row keeps its pixels.
                   grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
               },
               [](const TStringGrid &grid) { return Band(grid, RowHeight, ViewHeight); }},
        Scroll{"Down past the last whole row: the current cell moves with the rows",
               [](TStringGrid &grid) {
                   // Nine steps take the current cell from row 1 to row 10, the last whole one,
                   // without a scroll; the tenth, made while recording, goes to row 11 and moves
                   // the view by one row.
                   for (int row = 1; row < 10; ++row)
                       QTest::keyClick(&grid, Qt::Key_Down);
               },
               [](TStringGrid &grid) { QTest::keyClick(&grid, Qt::Key_Down); }, nullptr},
        Scroll{"Page Up from the end: the current cell moves with the rows",
               [](TStringGrid &grid) { QTest::keyClick(&grid, Qt::Key_End); },
               [](TStringGrid &grid) { QTest::keyClick(&grid, Qt::Key_PageUp); }, nullptr},
        Scroll{"a column to the right: one column comes in, the fixed row's part too", FiveColumns,
               [](TStringGrid &grid) {
                   // Sideways the fixed row moves with the rest, unlike in a vertical scroll, so
                   // the expected strip has the viewport's full height.
                   grid.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
               },
               [](const TStringGrid &grid) {
                   const int width = grid.viewport()->width();
                   return QRegion(width - ColumnWidth, 0, ColumnWidth, grid.viewport()->height());
               }},
        Scroll{"to the far end: the last column whole at the right edge",
               [](TStringGrid &grid) {
                   FiveColumns(grid);
                   // Starts one step in, so that the recorded step is the one that reaches the
                   // end. There the last column is lined up with the right edge, and the whole
                   // viewport is expected to be painted.
                   grid.horizontalScrollBar()->setValue(1);
               },
               [](TStringGrid &grid) {
                   grid.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
               },
               [](const TStringGrid &grid) { return QRegion(grid.viewport()->rect()); }},
        Scroll{"a line appended, then a wheel notch before its repaint", ScrolledTo(38),
               [](TStringGrid &grid) {
                   // No events run between the append and the wheel, so the view scrolls while the
                   // new row's repaint may still be pending. From top row 39 the notch reaches 42,
                   // where the new row 52 shows in part at the bottom.
                   grid.setRowCount(grid.RowCount() + 1);
                   grid.SetCell(0, grid.RowCount() - 1, QStringLiteral("appended"));
                   Wheel(grid, 1);
               },
               nullptr}),
    support::RowNamed());

struct OwnCells
{
    const char *what;
    const char *style;
    State state;
    friend void PrintTo(const OwnCells &row, std::ostream *out) { *out << row.what; }
};

class StringGridOwnCells : public testing::TestWithParam<OwnCells>
{
};

// The grid draws its plain cells itself, and in some styles its selected one too; Qt's delegate
// draws them once a program gives the grid one of its own. The two must not be told apart.
TEST_P(StringGridOwnCells, lookAsQtsDelegateDrawsThem)
{
    const OwnCells &c = GetParam();
    // None: the style the platform gives every widget (on Windows, the system's own look).
    const QString name = c.style ? QString::fromLatin1(c.style) : QApplication::style()->name();
    // Made here and not in the lambda because setStyle() does not take ownership: the style has to
    // outlive both grids that use it.
    std::unique_ptr<QStyle> style(QStyleFactory::create(name));
    ASSERT_TRUE(style) << name.toStdString();
    const auto drawn = [&](bool byQtsDelegate) {
        TStringGrid grid;
        grid.setStyle(style.get());
        Fill(grid, 20);
        // Beside the plain lines stand the cases where two ways of drawing text can part: a text
        // cut at the column's edge and an empty cell.
        grid.SetCell(0, 3, QStringLiteral("a line far too long for the width of its column, cut"));
        grid.SetCell(0, 4, QString());
        grid.SetCell(0, 5, QStringLiteral("exactly the rest"));
        // Parented to the grid, as setItemDelegate() does not take ownership either.
        if (byQtsDelegate)
            grid.setItemDelegate(new QStyledItemDelegate(&grid));
        grid.show();
        grid.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
        // Comes after the window is active, since some states check that the grid has the focus.
        c.state(grid);
        return Repainted(grid);
    };
    EXPECT_EQ(drawn(false), drawn(true));
}

// The long line made current, and so selected, with the focus.
const State LongLineCurrent = [](TStringGrid &grid) {
    grid.setCurrentIndex(grid.model()->index(3, 0));
    EXPECT_TRUE(grid.hasFocus());
};

// The long line made current, and so selected, with the focus elsewhere.
const State LongLineSelected = [](TStringGrid &grid) {
    grid.setCurrentIndex(grid.model()->index(3, 0));
    grid.clearFocus();
    // Proves that the focus is really gone; otherwise this would only repeat the focused case.
    EXPECT_FALSE(grid.hasFocus());
};

// A style that draws a selected item's text in a colour of its own, as the Windows system's style
// draws it dark on its light selection.
class SelectionOfItsOwn : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element != CE_ItemViewItem)
            return QProxyStyle::drawControl(element, option, painter, widget);
        // The option arrives const and belongs to the caller, so the colour is changed in a copy.
        QStyleOptionViewItem item = *qstyleoption_cast<const QStyleOptionViewItem *>(option);
        item.palette.setColor(QPalette::HighlightedText, QColor(160, 0, 0));
        QProxyStyle::drawControl(element, &item, painter, widget);
    }
};

const State InAnInactiveWindow = [](TStringGrid &grid) {
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is granted by the window system in its own time; the grid counts as inactive only
    // once the other window has it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(grid.isActiveWindow());
};

INSTANTIATE_TEST_SUITE_P(
    Looks, StringGridOwnCells,
    testing::Values(
        OwnCells{"the platform's style, active", nullptr, [](TStringGrid &) {}},
        OwnCells{"Fusion, active", "fusion", [](TStringGrid &) {}},
        OwnCells{"Windows, active", "windows", [](TStringGrid &) {}},
        OwnCells{"in an inactive window", "fusion", InAnInactiveWindow},
        OwnCells{"disabled", "fusion", [](TStringGrid &grid) { grid.setEnabled(false); }},
        OwnCells{
            "in a font of its own", "fusion",
            [](TStringGrid &grid) { grid.setFont(QFont(QStringLiteral("DejaVu Serif"), 13)); }},
        OwnCells{"drawn once, then in taller rows", "fusion",
                 [](TStringGrid &grid) {
                     // Draws the grid at 24 pixels a row first, so that anything kept from that
                     // drawing would show up wrong in rows of 34.
                     QApplication::processEvents();
                     grid.setDefaultRowHeight(RowHeight + 10);
                 }},
        OwnCells{"the platform's style, a line selected", nullptr, LongLineSelected},
        OwnCells{"Fusion, a line selected", "fusion", LongLineSelected},
        OwnCells{"Windows, a line selected", "windows", LongLineSelected},
        OwnCells{"Fusion, a line current with the focus", "fusion", LongLineCurrent},
        OwnCells{"Windows, a line current with the focus", "windows", LongLineCurrent},
        OwnCells{"a line current with the focus, not selected", "fusion",
                 [](TStringGrid &grid) {
                     LongLineCurrent(grid);
                     // Takes away the selection but not the current index, which leaves the focus
                     // on an unselected cell.
                     grid.clearSelection();
                 }},
        OwnCells{"a line selected in an inactive window", "fusion",
                 [](TStringGrid &grid) {
                     LongLineSelected(grid);
                     InAnInactiveWindow(grid);
                 }},
        OwnCells{"a line selected, disabled", "fusion",
                 [](TStringGrid &grid) {
                     LongLineSelected(grid);
                     grid.setEnabled(false);
                 }},
        OwnCells{"a style that draws a selection its own way, a line selected", "fusion",
                 [](TStringGrid &grid) {
                     // Replaces, for this grid, the style the case names. Parented to the grid, it
                     // goes away with it.
                     auto *style = new SelectionOfItsOwn(QStringLiteral("fusion"));
                     style->setParent(&grid);
                     grid.setStyle(style);
                     LongLineSelected(grid);
                 }},
        OwnCells{"a style sheet's look for items, a line selected", "fusion",
                 [](TStringGrid &grid) {
                     // Plain and selected items both get colours that are not the palette's, so
                     // cells drawn from the palette alone would differ from the delegate's.
                     grid.setStyleSheet(QStringLiteral(
                         "QAbstractItemView::item { color: rgb(0, 110, 0); }"
                         "QAbstractItemView::item:selected { background: rgb(250, 210, 0); "
                         "color: rgb(120, 0, 0); }"));
                     LongLineSelected(grid);
                 }}),
    support::RowNamed());

} // namespace
