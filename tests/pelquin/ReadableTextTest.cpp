/*
 * Draws pieces of the kit's text under several application palettes and judges from the pixels
 * whether each can be read against its background. A draw function builds a widget and returns its
 * picture and text area as a Drawn, Measure reduces that to two colours, and ContrastRatio
 * compares them. The first test crosses the Palettes and Pieces tables, and the others check exact
 * colours and a palette changed under visible widgets. The palette is shared by the whole
 * application, so ScopedPalette has to be in place before a piece is drawn.
 */
#include "pelquin/controls/TLinkLabel.h"
#include "pelquin/dialogs/TTaskDialog.h"
#include "pelquin/grid/TStringGrid.h"
#include "pelquin/hints/TBalloonHint.h"
#include "pelquin/look/ReadableColour_p.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using pelquin::ContrastRatio;

// What a piece of text looks like on the screen: a rendering and the rectangle of the text in it.
struct Drawn
{
    QImage image;
    QRect area;
};

// The area's background is its most common colour; its text is the colour that stands out most
// from that, which a text's stems reach whole whatever the smoothing of its edges.
struct Measured
{
    QColor text, background;
    double Contrast() const { return ContrastRatio(text, background); }
};

// Works in two passes: the first counts the colours, the second compares each one with the most
// common. The area must be non-empty and lie inside the image, since the first pass has to leave
// at least one colour to pick.
Measured Measure(const Drawn &drawn)
{
    std::map<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence the inclusive
    // bounds.
    for (int y = drawn.area.top(); y <= drawn.area.bottom(); ++y)
        for (int x = drawn.area.left(); x <= drawn.area.right(); ++x)
            ++counts[drawn.image.pixel(x, y) & RGB_MASK];
    const auto common = std::max_element(counts.begin(), counts.end(),
                                         [](auto &a, auto &b) { return a.second < b.second; });
    // Text starts out equal to the background, so an area of a single colour ends with the two
    // equal and fails a contrast check.
    Measured measured{QColor(common->first), QColor(common->first)};
    for (const auto &[colour, count] : counts)
        if (ContrastRatio(QColor(colour), measured.background) > measured.Contrast())
            measured.text = QColor(colour);
    return measured;
}

// The window is shown and exposed before anything is read from it. The rectangle is in the
// window's own coordinates, which match the image's pixels at a device pixel ratio of 1. Passing
// the same widget twice yields the whole window.
Drawn Render(QWidget &window, QWidget &piece)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return {window.grab().toImage(), QRect(piece.mapTo(&window, QPoint()), piece.size())};
}

// Finds the title's label by its text, so the title and the content must differ. The label belongs
// to the dialog and is valid only as long as it.
QLabel *TitleOf(pelquin::TTaskDialog &dialog)
{
    dialog.setTitle(QStringLiteral("Title Goes Here"));
    dialog.setText(QStringLiteral("Content"));
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text() == dialog.Title())
            return label;
    // ADD_FAILURE records the failure without leaving the function, so a label still has to be
    // returned.
    ADD_FAILURE() << "no title label";
    return dialog.findChildren<QLabel *>().front(); // measured all the same, to show the fault
}

Drawn TaskDialogTitle()
{
    pelquin::TTaskDialog dialog;
    return Render(dialog, *TitleOf(dialog));
}

Drawn Hint(pelquin::TBalloonHint::BalloonHintStyle style)
{
    pelquin::TBalloonHint hint;
    hint.setStyle(style);
    // Listens before ShowHint, because the signal may come during that call; waiting for it
    // afterwards would then run into the timeout.
    QSignalSpy shown(&hint, &pelquin::TBalloonHint::FullyVisible);
    hint.ShowHint(QStringLiteral("Click this button to add the selected string"), QPoint(200, 200));
    EXPECT_TRUE(!shown.isEmpty() || shown.wait()); // a plain box shows whole at once
    return {hint.grab().toImage(), hint.rect()};
}

Drawn GridFixedRow()
{
    pelquin::TStringGrid grid;
    grid.setColCount(1);
    grid.setRowCount(2);
    grid.setFixedRows(1);
    grid.SetCell(0, 0, QStringLiteral("Fixed row"));
    grid.resize(200, 100);
    Drawn drawn = Render(grid, grid);
    // visualRect answers in the viewport's coordinates while the picture is of the whole grid, so
    // the corner is mapped before it becomes the area. It is read after Render, once the grid has
    // been shown.
    const QRect row = grid.visualRect(grid.model()->index(0, 0));
    drawn.area = QRect(grid.viewport()->mapTo(&grid, row.topLeft()), row.size());
    return drawn;
}

// A link on a form painted as the program's form is.
pelquin::TLinkLabel *LinkOn(QWidget &form)
{
    form.setBackgroundRole(QPalette::Button);
    form.setAutoFillBackground(true);
    form.resize(200, 40);
    // The form is the parent and deletes the link.
    auto *link = new pelquin::TLinkLabel(&form);
    link->setCaption(QStringLiteral("<a href=\"https://example.invalid/\">a link</a>"));
    return link;
}

Drawn Link()
{
    QWidget form;
    return Render(form, *LinkOn(form));
}

QPalette Palette(const char *window, const char *text, const char *base, const char *button,
                 const char *link)
{
    QPalette palette;
    // The first entry spells out std::pair so that the braced ones after it take the same type.
    // With no colour group given, setColor sets the active, inactive and disabled colours alike,
    // so it doesn't matter whether the window is active.
    for (auto [role, colour] : {std::pair{QPalette::Window, window},
                                {QPalette::WindowText, text},
                                {QPalette::Base, base},
                                {QPalette::AlternateBase, base},
                                {QPalette::Text, text},
                                {QPalette::Button, button},
                                {QPalette::ButtonText, text},
                                {QPalette::Link, link},
                                {QPalette::ToolTipBase, base},
                                {QPalette::ToolTipText, text}})
        palette.setColor(role, QColor(colour));
    return palette;
}

struct PaletteCase
{
    const char *name;
    // A function, because the table is filled before main runs, while the application's style can
    // be asked for only once a test is running.
    std::function<QPalette()> palette;
};

// The order matters: textsFollowAPaletteChangedWhileTheyShow takes entry 1 as its dark palette.
const PaletteCase Palettes[] = {
    {"light", [] { return QApplication::style()->standardPalette(); }},
    // The colours of Debian's dark Adwaita style.
    {"dark", [] { return Palette("#353535", "#eeeeec", "#2d2d2d", "#373737", "#3584e4"); }},
    // A light palette turned dark that kept its link colour.
    {"dark, old link",
     [] { return Palette("#202020", "#ffffff", "#101010", "#202020", "#0000ff"); }},
    {"high contrast",
     [] { return Palette("#000000", "#ffffff", "#000000", "#000000", "#ffff00"); }},
};

const struct
{
    const char *name;
    std::function<Drawn()> draw;
} Pieces[] = {
    {"the task dialog's title", TaskDialogTitle},
    {"the balloon's text", [] { return Hint(pelquin::TBalloonHint::bhsBalloon); }},
    {"the classic hint's text", [] { return Hint(pelquin::TBalloonHint::bhsStandard); }},
    {"the grid's fixed row", GridFixedRow},
    {"the link", Link},
};

// Sets the application's palette for the life of the object.
class ScopedPalette
{
public:
    // The previous palette is saved in the initialiser, before the body replaces it.
    explicit ScopedPalette(const QPalette &palette) : m_previous(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(m_previous); }
    // A copy would put the previous palette back a second time, possibly over a newer one.
    ScopedPalette(const ScopedPalette &) = delete;
    ScopedPalette &operator=(const ScopedPalette &) = delete;

private:
    QPalette m_previous;
};

TEST(ReadableText, everyTextTheKitColoursReadsUnderEveryPalette)
{
    for (const auto &palette : Palettes) {
        const ScopedPalette applied(palette.palette());
        for (const auto &piece : Pieces) {
            SCOPED_TRACE(std::string(piece.name) + " under the " + palette.name + " palette");
            const Measured measured = Measure(piece.draw());
            // EXPECT rather than ASSERT, so one unreadable text doesn't hide the rest of the 4 x 5
            // combinations; the trace names the one that failed.
            EXPECT_GE(measured.Contrast(), pelquin::ReadableContrast)
                << measured.text.name().toStdString() << " on "
                << measured.background.name().toStdString();
        }
    }
}

TEST(ReadableText, theLightPaletteKeepsTheKitsOwnColours)
{
    const ScopedPalette applied(QApplication::style()->standardPalette());
    EXPECT_EQ(Measure(TaskDialogTitle()).text, QColor(0x00, 0x33, 0x99));
    EXPECT_EQ(Measure(Link()).text, QApplication::palette().color(QPalette::Link));
}

// A palette changed while the texts show recolours them at once.
TEST(ReadableText, textsFollowAPaletteChangedWhileTheyShow)
{
    pelquin::TTaskDialog dialog;
    QLabel *title = TitleOf(dialog);
    QWidget form;
    pelquin::TLinkLabel *link = LinkOn(form);
    dialog.show();
    form.show();
    // Applied only after both windows are up, so the widgets have to react to the change rather
    // than pick the colours up when they are made.
    const ScopedPalette dark(Palettes[1].palette());
    EXPECT_GE(Measure(Render(dialog, *title)).Contrast(), pelquin::ReadableContrast);
    EXPECT_GE(Measure(Render(form, *link)).Contrast(), pelquin::ReadableContrast);
}

} // namespace
