// Appends lines to the main window's list through Add Strings itself and reports what each row
// costs: time, and heap bytes with its text; then the time of one append when every append is
// followed by the events it causes (the list repainted), as with one row per click.
#include "app/ufrmPelquinMagicMain.h"
#include "pelquin/application/TApplication.h"

#include "Heap.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Nanoseconds(Clock::duration d)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

// One Add Strings click's work, without the click guard in the way.
void Append(TfrmPelquinMagicMain &form)
{
    form.Button1Click(form.Button1);
}

std::unique_ptr<TfrmPelquinMagicMain> ShownWindow()
{
    auto form = std::make_unique<TfrmPelquinMagicMain>();
    form->cmbDateStuff->setCurrentIndex(3); // "milliseconds today: ...", a fresh string each time
    form->show();
    QCoreApplication::processEvents();
    return form;
}

void GrowthWithoutEvents(int rows)
{
    auto form = ShownWindow();
    const int lastStretch = std::min(rows, 10'000);
    const std::size_t heapBefore = HeapInUse();
    const auto start = Clock::now();
    for (int i = 0; i < rows - lastStretch; ++i)
        Append(*form);
    const auto lastStart = Clock::now();
    for (int i = 0; i < lastStretch; ++i)
        Append(*form);
    const auto end = Clock::now();
    QCoreApplication::processEvents(); // what the appends left queued is not kept per row
    const std::size_t heapAfter = HeapInUse();

    // The grid keeps its texts packed, in fewer bytes than a QString of them takes: a row is
    // counted whole, its text included.
    std::printf("%9d rows | %8.0f ns per append | %8.0f ns per append, last %d | %6.1f bytes "
                "per row, its text included\n",
                rows, Nanoseconds(end - start) / rows, Nanoseconds(end - lastStart) / lastStretch,
                lastStretch, static_cast<double>(heapAfter - heapBefore) / rows);
}

void AppendWithEvents(int rows)
{
    auto form = ShownWindow();
    for (int i = 0; i < rows; ++i)
        Append(*form);
    QCoreApplication::processEvents();
    std::vector<double> samples;
    for (int i = 0; i < 1001; ++i) {
        const auto start = Clock::now();
        Append(*form);
        QCoreApplication::processEvents();
        samples.push_back(Nanoseconds(Clock::now() - start) / 1e6);
    }
    std::nth_element(samples.begin(), samples.begin() + 500, samples.end());
    std::printf("%9d rows | %8.3f ms per append with the list repainted (median of 1001)\n", rows,
                samples[500]);
}

// A wheel step over the list right after an append, with the repaint it causes: the step must not
// cost a walk over every row, which QTableView's own scrolling took after each new row.
void WheelAfterAppend(int rows)
{
    auto form = ShownWindow();
    for (int i = 0; i < rows; ++i)
        Append(*form);
    QCoreApplication::processEvents();
    QWidget *view = form->StringGrid1->viewport();
    const QPoint at = view->rect().center();
    std::vector<double> samples;
    for (int i = 0; i < 1001; ++i) {
        Append(*form);
        QCoreApplication::processEvents();
        QWheelEvent wheel(at, view->mapToGlobal(at), {}, {0, i % 2 ? 120 : -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        const auto start = Clock::now();
        QCoreApplication::sendEvent(view, &wheel);
        QCoreApplication::processEvents();
        samples.push_back(Nanoseconds(Clock::now() - start) / 1e6);
    }
    std::nth_element(samples.begin(), samples.begin() + 500, samples.end());
    std::printf("%9d rows | %8.3f ms per wheel step right after an append, with the repaint "
                "(median of 1001)\n",
                rows, samples[500]);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    pelquin::TApplication application(argc, argv, pelquin::TApplication::CommandLine::Ignored);
    for (int rows : {10'000, 100'000, 1'000'000})
        GrowthWithoutEvents(rows);
    for (int rows : {100'000, 1'000'000})
        AppendWithEvents(rows);
    for (int rows : {100'000, 1'000'000})
        WheelAfterAppend(rows);
    return 0;
}
