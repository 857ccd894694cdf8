// The kit's string grid against what a Qt developer would show a log in: QTableView over a
// QStringListModel, set up as a log viewer sets it up (no headers, the one column stretched across
// the view, rows as high as the grid's), both 624 x 370. Each takes a log's lines one at a time, as
// a log viewer appends them: once with every line made as it is taken, for the heap that keeps
// them, and once with lines made beforehand, for the time the view alone takes. Then a reader's
// steps are timed through QAbstractItemView's own API, each with the events it causes, its repaint
// among them: the first paint of a view that already holds every line, scrollToBottom(), a line in
// the middle made current and brought into view with scrollTo(), a wheel notch, and a live tail
// (lines appended at the end while the view follows them, a frame at a time). Each figure is the
// median of its rounds, run alternately, and each of the grid's is also given as a ratio of
// QTableView's in the same run.
#include "pelquin/application/TApplication.h"

#include "Heap.h"
#include "pelquin/grid/TStringGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>
#include <QStringListModel>
#include <QStyle>
#include <QTableView>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Rounds = 7;
constexpr int RowHeight = 24;     // the grid's own
constexpr int StepsPerRound = 15; // of each step but the first paint
constexpr int FirstPaintsPerRound = 5;
constexpr int LinesPerFrame = 2000; // of the live tail
const QSize ViewSize(624, 370);

double Milliseconds(Clock::duration d)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) /
           1000.0;
}

// A line of a server's log, about sixty characters.
QString Line(int number)
{
    return QStringLiteral("2027-01-03 12:%1:%2.%3 INFO worker-%4: request %5 served in %6 ms")
        .arg(number / 60'000 % 60, 2, 10, QLatin1Char('0'))
        .arg(number / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(number % 1000, 3, 10, QLatin1Char('0'))
        .arg(number % 8)
        .arg(number)
        .arg(number % 997);
}

// A view that shows lines, and how it takes one more.
struct Contender
{
    const char *name;
    std::function<std::unique_ptr<QAbstractItemView>()> make;
    std::function<void(QAbstractItemView &, const QString &)> append;
};

// The grid's one column as wide as the view, as a stretched section is: the grid has no
// stretching of its own.
std::unique_ptr<QAbstractItemView> Grid()
{
    auto grid = std::make_unique<pelquin::TStringGrid>();
    grid->setColCount(1);
    grid->setRowCount(0);
    grid->setFixedRows(0);
    grid->setDefaultColWidth(ViewSize.width() - 2 * grid->frameWidth() -
                             grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    grid->setDefaultRowHeight(RowHeight);
    return grid;
}

void AppendToGrid(QAbstractItemView &view, const QString &line)
{
    auto &grid = static_cast<pelquin::TStringGrid &>(view);
    grid.setRowCount(grid.RowCount() + 1);
    grid.SetCell(0, grid.RowCount() - 1, line);
}

std::unique_ptr<QAbstractItemView> TableView()
{
    auto view = std::make_unique<QTableView>();
    view->setModel(new QStringListModel(view.get()));
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setMinimumSectionSize(RowHeight);
    view->verticalHeader()->setDefaultSectionSize(RowHeight);
    view->verticalHeader()->hide();
    return view;
}

void AppendToTableView(QAbstractItemView &view, const QString &line)
{
    QAbstractItemModel &model = *view.model();
    const int row = model.rowCount();
    model.insertRows(row, 1);
    model.setData(model.index(row, 0), line);
}

// Counts the paints of a view's viewport, so that a step is known to have been painted.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs a step with the events it causes, and gives its time if the view painted meanwhile, or a
// negative one if it did not.
double Painted(QAbstractItemView &view, const std::function<void()> &step)
{
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    const auto start = Clock::now();
    step();
    QCoreApplication::processEvents();
    const auto end = Clock::now();
    view.viewport()->removeEventFilter(&counter);
    return counter.paints > 0 ? Milliseconds(end - start) : -1;
}

std::unique_ptr<QAbstractItemView> Shown(const Contender &contender)
{
    std::unique_ptr<QAbstractItemView> view = contender.make();
    view->resize(ViewSize);
    view->show();
    QCoreApplication::processEvents();
    return view;
}

// What the rounds measured of one contender, each step's samples side by side.
struct Samples
{
    std::vector<double> fill;
    std::vector<double> heapPerLine;
    std::vector<double> firstPaint;
    std::vector<double> scrollToBottom;
    std::vector<double> selectAndShow;
    std::vector<double> wheelNotch;
    std::vector<double> liveTailFrame;
};

// A notch of a mouse wheel turned towards the reader, over the middle of the view.
void WheelNotch(QAbstractItemView &view)
{
    QWidget &viewport = *view.viewport();
    const QPointF at = viewport.rect().center();
    QWheelEvent notch(at, viewport.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&viewport, &notch);
}

void MeasureRound(const Contender &contender, const QStringList &lines, const QStringList &tail,
                  Samples &samples)
{
    const int count = static_cast<int>(lines.size());
    {
        // The view keeps the only copy of each line's text, as when a log is read in.
        std::unique_ptr<QAbstractItemView> view = Shown(contender);
        const std::size_t heapBefore = HeapInUse();
        for (int number = 0; number < count; ++number)
            contender.append(*view, Line(number));
        QCoreApplication::processEvents();
        samples.heapPerLine.push_back(static_cast<double>(HeapInUse() - heapBefore) / count);
    }
    {
        std::unique_ptr<QAbstractItemView> view = Shown(contender);
        const auto start = Clock::now();
        for (const QString &line : lines)
            contender.append(*view, line);
        QCoreApplication::processEvents();
        samples.fill.push_back(Milliseconds(Clock::now() - start));
    }
    // A first paint takes about a millisecond, most of it Qt's that both views share, so it is
    // sampled more than once a round; the view of the last sample takes the steps after it.
    std::unique_ptr<QAbstractItemView> view;
    for (int sample = 0; sample < FirstPaintsPerRound; ++sample) {
        view.reset();
        view = contender.make();
        view->resize(ViewSize);
        for (const QString &line : lines)
            contender.append(*view, line);
        {
            // A running program has drawn before its log view first shows: a view of a few lines
            // is drawn first, so that the first paint does not pay for the other view's round,
            // which took the machine's caches.
            std::unique_ptr<QAbstractItemView> drawnBefore = Shown(contender);
            for (int line = 0; line < 100; ++line)
                contender.append(*drawnBefore, lines[line]);
            QCoreApplication::processEvents();
        }
        samples.firstPaint.push_back(Painted(*view, [&] { view->show(); }));
    }
    for (int step = 0; step < StepsPerRound; ++step) {
        view->scrollToTop();
        QCoreApplication::processEvents();
        samples.scrollToBottom.push_back(Painted(*view, [&] { view->scrollToBottom(); }));
    }
    for (int step = 0; step < StepsPerRound; ++step) {
        // A hundred rows apart, so that each step shows rows the last one did not.
        const QModelIndex middle = view->model()->index(count / 2 + step * 100, 0);
        samples.selectAndShow.push_back(Painted(*view, [&] {
            view->setCurrentIndex(middle);
            view->scrollTo(middle);
        }));
    }
    for (int step = 0; step < StepsPerRound; ++step)
        samples.wheelNotch.push_back(Painted(*view, [&] { WheelNotch(*view); }));
    view->scrollToBottom();
    QCoreApplication::processEvents();
    for (int frame = 0; frame < StepsPerRound; ++frame) {
        samples.liveTailFrame.push_back(Painted(*view, [&] {
            for (int line = 0; line < LinesPerFrame; ++line)
                contender.append(*view, tail[frame * LinesPerFrame + line]);
            view->scrollToBottom();
        }));
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pelquin::TApplication application(argc, argv, pelquin::TApplication::CommandLine::Ignored);
    const Contender grid{"TStringGrid", Grid, AppendToGrid};
    const Contender table{"QTableView", TableView, AppendToTableView};
    const std::pair<const char *, std::vector<double> Samples::*> steps[] = {
        {"fill, with the first repaint (ms)", &Samples::fill},
        {"heap per line, text included (B)", &Samples::heapPerLine},
        {"first paint holding them (ms)", &Samples::firstPaint},
        {"scrollToBottom() (ms)", &Samples::scrollToBottom},
        {"setCurrentIndex() and scrollTo() (ms)", &Samples::selectAndShow},
        {"a wheel notch (ms)", &Samples::wheelNotch},
        {"live tail: 2,000 lines and follow (ms)", &Samples::liveTailFrame}};
    std::printf(
        "text of a line: %lld B as a QString's UTF-16; %d rounds, %d first paints and %d of "
        "each other step in each; views of %d x %d\n",
        static_cast<long long>(Line(123'456).size() * 2), Rounds, FirstPaintsPerRound,
        StepsPerRound, ViewSize.width(), ViewSize.height());
    QStringList tail;
    for (int number = 0; number < StepsPerRound * LinesPerFrame; ++number)
        tail.append(Line(2'000'000 + number));
    for (const int count : {200'000, 1'000'000}) {
        QStringList lines;
        lines.reserve(count);
        for (int number = 0; number < count; ++number)
            lines.append(Line(number));
        Samples ours;
        Samples theirs;
        // Alternately, so that neither has the machine to itself more than the other.
        for (int round = 0; round < Rounds; ++round) {
            MeasureRound(grid, lines, tail, ours);
            MeasureRound(table, lines, tail, theirs);
        }
        std::printf("%d lines, medians | %s | %s | ratio\n", count, grid.name, table.name);
        for (const auto &[name, samples] : steps) {
            const double a = Median(ours.*samples);
            const double b = Median(theirs.*samples);
            std::printf("%-40s | %10.2f | %10.2f | %5.2f\n", name, a, b, b > 0 ? a / b : 0);
        }
    }
    return 0;
}
