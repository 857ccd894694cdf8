/*
 * Checks how the main window looks and behaves as it opens: places, captions, hints, focus, grid,
 * and what follows a resize or the Tab key. The Controls table holds the geometry at the design
 * size of 508 by 349 and serves twice, for the opening layout and for the controls that must stay
 * put when the window is resized. Texts that size themselves are checked apart from it. A small
 * QObject takes the place of the browser, and its slot needs the moc file included at the end.
 */
#include "support/MainWindowFixture.h"
#include "support/RowName.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

using MainWindowLayout = MainWindowFixture;

struct ExpectedControl
{
    const char *name;
    QRect geometry;
    const char *hint; // nullptr: no hint at all
};

const ExpectedControl Controls[] = {
    {"Button1", {422, 8, 78, 25}, "Click this button to add the selected string to the list below"},
    {"CheckBox1",
     {24, 16, 177, 17},
     "This CheckBox is used by one of the strings in the ComboBox to the right"},
    {"cmbDateStuff",
     {296, 10, 123, 21},
     "the ComboBox allows selection of various pre-populated items"},
    {"ProgressBar1", {0, 332, 508, 17}, "Control this ProgressBar with the TrackBar above"},
    {"TrackBar1",
     {128, 260, 150, 45},
     "Slide this TrackBar back and forth to see the progress bar fill up or empty"},
    {"Button2",
     {24, 204, 75, 25},
     "If themes are enabled, the TaskDialog is a Vista-like dialog with new features"},
    {"LabeledEdit1", {24, 104, 121, 21}, nullptr},
    {"StringGrid1", {296, 39, 204, 279}, nullptr},
};

TEST_F(MainWindowLayout, windowSettings)
{
    EXPECT_EQ(form().windowTitle(), QStringLiteral("Pelquin Magic!"));
    EXPECT_EQ(form().size(), QSize(508, 349));
    EXPECT_EQ(form().font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(form().font().pixelSize(), 11);
    EXPECT_TRUE(form().ShowHint());
    EXPECT_EQ(form().backgroundRole(), QPalette::Button);
    // Centred with its frame, on the part of the screen that leaves out panels and task bars.
    EXPECT_EQ(form().frameGeometry().center(), form().screen()->availableGeometry().center());
    EXPECT_EQ(QApplication::activeWindow(), &form());

    // The window shows the application's icon and has none of its own.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int side : {16, 24, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    EXPECT_FALSE(form().testAttribute(Qt::WA_SetWindowIcon));
}

TEST_F(MainWindowLayout, everyControlAtItsPlaceWithItsHint)
{
    for (const auto &expected : Controls) {
        SCOPED_TRACE(expected.name);
        auto *control = form().findChild<QWidget *>(QString::fromLatin1(expected.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), expected.geometry);
        // The hint goes through BalloonHint1, so a Qt tool tip as well would show it twice.
        EXPECT_TRUE(control->toolTip().isEmpty()) << "it has a Qt tool tip";
        if (expected.hint) {
            EXPECT_EQ(control->property("Hint").toString(), QString::fromLatin1(expected.hint));
            EXPECT_EQ(control->property("CustomHint").toString(), QStringLiteral("BalloonHint1"));
        } else {
            EXPECT_TRUE(control->property("Hint").toString().isEmpty());
            // An invalid value means that the control has no such property, not that it is empty.
            EXPECT_FALSE(control->property("CustomHint").isValid());
        }
    }
}

TEST_F(MainWindowLayout, captionsAndSelfSizingTexts)
{
    EXPECT_EQ(form().Button1->text(), QStringLiteral("Add Strings"));
    EXPECT_EQ(form().Button2->text(), QStringLiteral("Task Dialog"));
    EXPECT_EQ(form().CheckBox1->text(), QStringLiteral("A nifty but useless checkbox"));
    EXPECT_EQ(form().Label1->text(), QStringLiteral("Label1"));
    EXPECT_EQ(form().Label1->pos(), QPoint(96, 64));
    EXPECT_GE(form().Label1->width(),
              form().Label1->fontMetrics().horizontalAdvance(QStringLiteral("Label1")));
    EXPECT_TRUE(form().Label1->Hint().isEmpty());

    QLabel *editLabel = form().LabeledEdit1->EditLabel();
    EXPECT_EQ(editLabel->text(), QStringLiteral("asdfasdadsf"));
    EXPECT_EQ(editLabel->pos(), QPoint(24, 128));
    EXPECT_EQ(editLabel->alignment(), Qt::AlignLeft | Qt::AlignBottom);
    form().LabeledEdit1->move(40, 150);
    // The label keeps its offset from the edit: 24 below its top, the edit's height of 21 and a
    // gap of 3, so 150 gives 174.
    EXPECT_EQ(editLabel->pos(), QPoint(40, 174));
}

TEST_F(MainWindowLayout, linkLabelShowsItsLinkAndOpensNothing)
{
    pelquin::TLinkLabel *link = form().LinkLabel1;
    EXPECT_EQ(link->pos(), QPoint(115, 152));
    EXPECT_EQ(link->textFormat(), Qt::RichText);
    EXPECT_TRUE(link->Caption().startsWith(QStringLiteral("click to launch <a href=\"")));
    EXPECT_TRUE(link->Caption().endsWith(QStringLiteral("\">tolvane Concepts</a>")));
    EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(link->Hint().isEmpty());
    // Sized to what it shows, not to the markup.
    EXPECT_LT(link->width(), link->fontMetrics().horizontalAdvance(link->Caption()));
}

// Records every address the desktop is asked to open, in place of a browser.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // The handler is called by name through the meta-object, so Open must be a slot and the string
    // must match its name.
    OpenedUrls()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
    }
    ~OpenedUrls() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl &url) { opened.append(url); }
};

TEST_F(MainWindowLayout, aClickOnTheLinkOpensNothing)
{
    pelquin::TLinkLabel *link = form().LinkLabel1;
    QSignalSpy clicked(link, &pelquin::TLinkLabel::OnLinkClick);
    OpenedUrls desktop;
    // The link is the caption's last words.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() - 10, link->height() / 2));
    // An empty list of addresses proves nothing unless the click hit the link, so the signal is
    // counted too.
    EXPECT_EQ(clicked.count(), 1) << "the click missed the link";
    // The message is built only on failure, so front isn't called on an empty list.
    EXPECT_TRUE(desktop.opened.isEmpty()) << desktop.opened.front().toString().toStdString();
}

TEST_F(MainWindowLayout, initialState)
{
    EXPECT_EQ(QApplication::focusWidget(), form().Button1);
    EXPECT_FALSE(form().CheckBox1->isChecked());
    EXPECT_EQ(form().cmbDateStuff->currentIndex(), -1);
    EXPECT_FALSE(form().cmbDateStuff->isEditable());
    EXPECT_EQ(form().cmbDateStuff->count(), 7);
    EXPECT_EQ(form().cmbDateStuff->itemText(0), QStringLiteral("days this year"));
    EXPECT_EQ(form().cmbDateStuff->itemText(6), QStringLiteral("checkbox status"));
    EXPECT_EQ(form().cmbDateStuff->maxVisibleItems(), 8);
    EXPECT_EQ(form().TrackBar1->value(), 2);
    // Ten times the track bar's position of 2, the same rule as after a move.
    EXPECT_EQ(form().ProgressBar1->value(), 20);
    EXPECT_EQ(form().ProgressBar1->minimum(), 0);
    EXPECT_EQ(form().ProgressBar1->maximum(), 100);
    EXPECT_TRUE(form().LabeledEdit1->text().isEmpty());
    EXPECT_EQ(form().ModalResult(), 0);
}

TEST_F(MainWindowLayout, aDoubleClickOrTypingInTheListEditsNothing)
{
    pelquin::TStringGrid *grid = form().StringGrid1;
    // The model takes row then column, Cell column then row: both this index and Cell(0, 1) mean
    // the first row below the fixed one.
    const QPoint cell = grid->visualRect(grid->model()->index(1, 0)).center();
    // Sent to the viewport, which receives the mouse in an item view and whose coordinates
    // visualRect uses.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClicks(grid, QStringLiteral("typed"));
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(grid->Cell(0, 1).isEmpty());
    EXPECT_EQ(grid->findChild<QLineEdit *>(), nullptr) << "an editor opened";
    EXPECT_EQ(grid->RowCount(), 2);
}

TEST_F(MainWindowLayout, gridStartsWithABlankFixedRowAndOneBlankCurrentRow)
{
    pelquin::TStringGrid *grid = form().StringGrid1;
    EXPECT_EQ(grid->ColCount(), 1);
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    // Each cell's place, its grid lines right of and below it.
    const QAbstractItemModel &cells = *grid->model();
    EXPECT_EQ(grid->visualRect(cells.index(0, 0)), QRect(0, 0, 181, 23));
    EXPECT_EQ(grid->visualRect(cells.index(1, 0)), QRect(0, 24, 181, 23));
    EXPECT_TRUE(grid->Cell(0, 0).isEmpty());
    EXPECT_TRUE(grid->Cell(0, 1).isEmpty());
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->selectionMode(), QAbstractItemView::SingleSelection);
    // Tab must leave the grid for the next control rather than step through cells; the tab cycle
    // test relies on it.
    EXPECT_FALSE(grid->tabKeyNavigation());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0), Qt::BackgroundRole),
              QVariant(QApplication::palette().button()));
}

struct Resize
{
    const char *what;
    QSize size;
    // The values expected after the resize; comboWidth is plain arithmetic and can be below zero.
    int button1X, comboWidth;
    friend void PrintTo(const Resize &row, std::ostream *out) { *out << row.what; }
};

class MainWindowResize : public MainWindowLayout, public testing::WithParamInterface<Resize>
{
};

TEST_P(MainWindowResize, anchoredControlsFollowTheEdgesAndTheRestStay)
{
    const Resize &c = GetParam();
    form().resize(c.size);
    EXPECT_EQ(form().Button1->geometry(), QRect(c.button1X, 8, 78, 25));
    EXPECT_EQ(form().cmbDateStuff->geometry().topLeft(), QPoint(296, 10));
    // A widget can't be narrower than 0, so 123 - 208 = -85 becomes 0.
    EXPECT_EQ(form().cmbDateStuff->geometry().width(), std::max(c.comboWidth, 0));
    // Bound to the bottom edge and the full width: at a height of 399 its top is 382.
    EXPECT_EQ(form().ProgressBar1->geometry(), QRect(0, c.size.height() - 17, c.size.width(), 17));
    for (const auto &expected : Controls) {
        const QString name = QString::fromLatin1(expected.name);
        if (name == QLatin1String("Button1") || name == QLatin1String("cmbDateStuff") ||
            name == QLatin1String("ProgressBar1"))
            continue;
        EXPECT_EQ(form().findChild<QWidget *>(name)->geometry(), expected.geometry)
            << expected.name;
    }
    // The grid has scroll bars of its own, so only those placed directly on the form count.
    for (QScrollBar *bar : form().findChildren<QScrollBar *>())
        EXPECT_FALSE(bar->isVisible() && bar->parentWidget() == &form());
}

// Button1 moves and the combo box widens by the change in width: 608 is 100 more than 508, so 422
// becomes 522 and 123 becomes 223. At 300 the change is -208 and Button1 goes to 214.
INSTANTIATE_TEST_SUITE_P(Sizes, MainWindowResize,
                         testing::Values(Resize{"wider and taller", {608, 399}, 522, 223},
                                         Resize{"smaller than the controls, which are clipped",
                                                {300, 200},
                                                214,
                                                123 - 208},
                                         Resize{"the design size itself", {508, 349}, 422, 123}),
                         support::RowNamed());

TEST_F(MainWindowLayout, tabCyclesThroughTheTabStopsBothWays)
{
    const std::vector<QWidget *> order = {
        form().Button1, form().CheckBox1,    form().cmbDateStuff, form().TrackBar1,
        form().Button2, form().LabeledEdit1, form().StringGrid1,
    };
    ASSERT_EQ(QApplication::focusWidget(), order.front());
    // Runs to 7 inclusive; the seventh Tab wraps round, as 7 % 7 is 0, and ends on Button1 again.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i % order.size()]) << "Tab " << i;
    }
    // The first step back goes from Button1 to the last stop. The comparison comes before the
    // decrement, so the unsigned index runs from 6 to 0 without wrapping.
    for (std::size_t i = order.size(); i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Shift+Tab to " << i;
    }
    // Neither takes the focus, which is why order leaves them out.
    EXPECT_EQ(form().ProgressBar1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form().LinkLabel1->focusPolicy(), Qt::NoFocus);
}

TEST_F(MainWindowLayout, rendersToAScreenshotOfItsClientArea)
{
    const QImage shot(SaveScreenshot(form(), QStringLiteral("main-window")));
    const qreal ratio = form().devicePixelRatioF();
    // The image is in device pixels, so the logical size is multiplied by the ratio, and the
    // points below are scaled the same way.
    EXPECT_EQ(shot.size(), QSize(508, 349) * ratio);
    // Empty client area shows the window's button face, the list's empty view window colour.
    EXPECT_EQ(shot.pixelColor(QPoint(250, 90) * ratio), form().palette().color(QPalette::Button));
    // Inside the grid, whose two rows end some 47 pixels below its top at 39, so no cell is there.
    EXPECT_EQ(shot.pixelColor(QPoint(400, 300) * ratio), form().palette().color(QPalette::Base));
}

} // namespace

#include "MainWindowLayoutTest.moc"
