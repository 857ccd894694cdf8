// The kit's string grid against Qt's own ways to show a column of lines: QTableView over a
// QStringListModel, and QListWidget. Each takes the same lines one at a time, as a program appends
// them, and reports the time that takes (with the events it leaves queued), the heap each line
// costs beyond its text, and the first paint of a widget that already holds them all.
#include "pelquin/application/TApplication.h"

#include "Heap.h"
#include "pelquin/grid/TStringGrid.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QStringListModel>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Lines = 200'000;

double Milliseconds(Clock::duration d)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::microseconds>(d).count()) /
           1000.0;
}

QString Line(int number)
{
    return QStringLiteral("line %1").arg(number);
}

// A widget that shows lines, and how it takes one more.
struct Contender
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<void(QWidget &, const QString &)> append;
};

std::unique_ptr<QWidget> Grid()
{
    auto grid = std::make_unique<pelquin::TStringGrid>();
    grid->SetColCount(1);
    grid->SetRowCount(0);
    grid->SetFixedRows(0);
    return grid;
}

void AppendToGrid(QWidget &widget, const QString &line)
{
    auto &grid = static_cast<pelquin::TStringGrid &>(widget);
    grid.SetRowCount(grid.RowCount() + 1);
    grid.SetCell(0, grid.RowCount() - 1, line);
}

std::unique_ptr<QWidget> TableView()
{
    auto view = std::make_unique<QTableView>();
    view->setModel(new QStringListModel(view.get()));
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    return view;
}

void AppendToTableView(QWidget &widget, const QString &line)
{
    QAbstractItemModel &model = *static_cast<QTableView &>(widget).model();
    const int row = model.rowCount();
    model.insertRows(row, 1);
    model.setData(model.index(row, 0), line);
}

std::unique_ptr<QWidget> ListWidget()
{
    return std::make_unique<QListWidget>();
}

void AppendToListWidget(QWidget &widget, const QString &line)
{
    static_cast<QListWidget &>(widget).addItem(line);
}

// Counts the paints of a widget's viewport, so that a first paint is known to have happened.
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

QWidget &Viewport(QWidget &widget)
{
    auto *view = qobject_cast<QAbstractScrollArea *>(&widget);
    return view ? *view->viewport() : widget;
}

std::unique_ptr<QWidget> Shown(const Contender &contender)
{
    std::unique_ptr<QWidget> widget = contender.make();
    widget->resize(400, 300);
    widget->show();
    QCoreApplication::processEvents();
    return widget;
}

void Appending(const Contender &contender)
{
    std::unique_ptr<QWidget> widget = Shown(contender);
    double textBytes = 0;
    const std::size_t heapBefore = HeapInUse();
    const auto start = Clock::now();
    for (int number = 0; number < Lines; ++number) {
        const QString line = Line(number);
        textBytes += static_cast<double>(line.size()) * sizeof(QChar);
        contender.append(*widget, line);
    }
    QCoreApplication::processEvents();
    const auto end = Clock::now();
    const std::size_t heapAfter = HeapInUse();
    std::printf("%-34s | %9.1f ms to take %d lines | %6.1f bytes per line beyond the text\n",
                contender.name, Milliseconds(end - start), Lines,
                (static_cast<double>(heapAfter - heapBefore) - textBytes) / Lines);
}

void FirstPaint(const Contender &contender)
{
    std::unique_ptr<QWidget> widget = contender.make();
    widget->resize(400, 300);
    for (int number = 0; number < Lines; ++number)
        contender.append(*widget, Line(number));
    PaintCounter counter;
    Viewport(*widget).installEventFilter(&counter);
    const auto start = Clock::now();
    widget->show();
    QCoreApplication::processEvents();
    const auto end = Clock::now();
    if (counter.paints == 0)
        std::printf("%-34s | not painted\n", contender.name);
    else
        std::printf("%-34s | %9.1f ms from show() to its first paint, holding %d lines\n",
                    contender.name, Milliseconds(end - start), Lines);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pelquin::TApplication application(argc, argv, pelquin::TApplication::CommandLine::Ignored);
    const Contender contenders[] = {
        {"TStringGrid", Grid, AppendToGrid},
        {"QTableView over QStringListModel", TableView, AppendToTableView},
        {"QListWidget", ListWidget, AppendToListWidget},
    };
    for (const Contender &contender : contenders)
        Appending(contender);
    for (const Contender &contender : contenders)
        FirstPaint(contender);
    return 0;
}
