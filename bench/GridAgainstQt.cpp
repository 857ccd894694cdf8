// The kit's string grid against what a Qt developer would show a log in: QTableView over a
// QStringListModel. Each takes the same log lines one at a time, as a log viewer appends them;
// then a reader's steps are timed, each with the repaint it causes: the first paint of a widget
// that already holds every line, the jump to the last line, and making the middle line current
// and bringing it into view. Every figure is the median of three rounds, and each of the grid's
// is also given as a ratio of QTableView's in the same run.
#include "pelquin/application/TApplication.h"

#include "Heap.h"
#include "pelquin/grid/TStringGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTableView>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Rounds = 3;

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

std::unique_ptr<QAbstractItemView> Grid()
{
    auto grid = std::make_unique<pelquin::TStringGrid>();
    grid->SetColCount(1);
    grid->SetRowCount(0);
    grid->SetFixedRows(0);
    grid->SetDefaultColWidth(380);
    return grid;
}

void AppendToGrid(QAbstractItemView &view, const QString &line)
{
    auto &grid = static_cast<pelquin::TStringGrid &>(view);
    grid.SetRowCount(grid.RowCount() + 1);
    grid.SetCell(0, grid.RowCount() - 1, line);
}

std::unique_ptr<QAbstractItemView> TableView()
{
    auto view = std::make_unique<QTableView>();
    view->setModel(new QStringListModel(view.get()));
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setDefaultSectionSize(380);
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

// What one round measured of one contender; a step that was not painted is negative.
struct Round
{
    double fill = 0;
    double heapPerLine = 0;
    double firstPaint = 0;
    double scrollToEnd = 0;
    double selectAndShow = 0;
};

// Runs a step with the events it causes, and its time if the view painted meanwhile.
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

Round Measure(const Contender &contender, int lines)
{
    Round round;
    {
        // Taking the lines one at a time, shown, with the events they leave queued.
        std::unique_ptr<QAbstractItemView> view = contender.make();
        view->resize(400, 300);
        view->show();
        QCoreApplication::processEvents();
        const std::size_t heapBefore = HeapInUse();
        const auto start = Clock::now();
        for (int number = 0; number < lines; ++number)
            contender.append(*view, Line(number));
        QCoreApplication::processEvents();
        round.fill = Milliseconds(Clock::now() - start);
        round.heapPerLine = static_cast<double>(HeapInUse() - heapBefore) / lines;
    }
    std::unique_ptr<QAbstractItemView> view = contender.make();
    view->resize(400, 300);
    for (int number = 0; number < lines; ++number)
        contender.append(*view, Line(number));
    round.firstPaint = Painted(*view, [&] { view->show(); });
    round.scrollToEnd = Painted(*view, [&] {
        QScrollBar &rows = *view->verticalScrollBar();
        rows.setValue(rows.maximum());
    });
    round.selectAndShow = Painted(*view, [&] {
        const QModelIndex middle = view->model()->index(lines / 2, 0);
        view->setCurrentIndex(middle);
        view->scrollTo(middle);
    });
    return round;
}

double Median(std::array<double, Rounds> values)
{
    std::sort(values.begin(), values.end());
    return values[Rounds / 2];
}

using Figures = std::array<std::array<double, Rounds>, 5>;

Figures Run(const Contender &contender, int lines)
{
    Figures figures{};
    for (int round = 0; round < Rounds; ++round) {
        const Round measured = Measure(contender, lines);
        const double values[] = {measured.fill, measured.heapPerLine, measured.firstPaint,
                                 measured.scrollToEnd, measured.selectAndShow};
        for (std::size_t step = 0; step < figures.size(); ++step)
            figures[step][static_cast<std::size_t>(round)] = values[step];
    }
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pelquin::TApplication application(argc, argv, pelquin::TApplication::CommandLine::Ignored);
    const Contender grid{"TStringGrid", Grid, AppendToGrid};
    const Contender table{"QTableView", TableView, AppendToTableView};
    const char *steps[] = {"fill, with the first repaint (ms)", "heap per line, text included (B)",
                           "first paint holding them (ms)", "scroll to the last line (ms)",
                           "select the middle line and show it (ms)"};
    std::printf("text of a line: %lld B as a QString's UTF-16\n",
                static_cast<long long>(Line(123'456).size() * 2));
    for (const int lines : {200'000, 1'000'000}) {
        const Figures ours = Run(grid, lines);
        const Figures theirs = Run(table, lines);
        std::printf("%d lines, median of %d rounds | %s | %s | ratio\n", lines, Rounds, grid.name,
                    table.name);
        for (std::size_t step = 0; step < ours.size(); ++step) {
            const double a = Median(ours[step]);
            const double b = Median(theirs[step]);
            std::printf("%-40s | %10.1f | %10.1f | %5.2f\n", steps[step], a, b, b > 0 ? a / b : 0);
        }
    }
    return 0;
}
