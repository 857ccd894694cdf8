/*
 * Runs task dialogs as a person and a program would and checks how they end, what they refuse,
 * what they tell accessibility and where they open. Execute() does not return until the dialog
 * ends, so each test sets up a ModalWatcher first; its callback gets the shown dialog, acts on it
 * and has to see it closed. What the callback saw is kept in locals of the test and compared once
 * the call has returned. Most tables give each row a name through support::RowNamed().
 */
#include "pelquin/dialogs/TTaskDialog.h"

#include "support/ModalWatcher.h"
#include "support/RowName.h"
#include "support/StaysAbsent.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <optional>
#include <vector>

namespace {

using pelquin::mrCancel;
using pelquin::mrOk;
using pelquin::TTaskDialog;

// One row: the buttons the dialog shows, the one asked for as default, and the modal result that
// pressing Enter must then give.
struct DefaultButton
{
    const char *what;
    TTaskDialog::TaskDialogCommonButtons shown;
    TTaskDialog::TaskDialogCommonButton asked;
    int result;
    friend void PrintTo(const DefaultButton &row, std::ostream *out) { *out << row.what; }
};

class TaskDialogButtons : public testing::TestWithParam<DefaultButton>
{
};

// A default button that does not show gives way to one that does: it takes the focus, and Enter.
TEST_P(TaskDialogButtons, theDefaultIsChosenAmongTheButtonsShown)
{
    TTaskDialog dialog;
    dialog.setCommonButtons(GetParam().shown);
    dialog.setDefaultButton(GetParam().asked);
    bool focused = false;
    ModalWatcher watcher([&](QWidget *shown) {
        // Both branches end the dialog. Without the close() a dialog with no focus would keep
        // Execute() waiting, and the test would hang instead of failing.
        focused = shown->focusWidget() != nullptr;
        if (focused)
            QTest::keyClick(shown->focusWidget(), Qt::Key_Return);
        else
            shown->close();
    });
    dialog.Execute();
    // Exactly one modal window came up, so the callback ran for this dialog and focused holds what
    // it saw.
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_TRUE(focused) << "nothing had the focus";
    EXPECT_EQ(dialog.ModalResult(), GetParam().result);
}

// The first two rows ask for a button that is not shown and expect the result of the one that is.
// The third shows both and expects the one asked for, so the request still counts when it can be
// met.
INSTANTIATE_TEST_SUITE_P(
    Shown, TaskDialogButtons,
    testing::Values(DefaultButton{"OK alone with Cancel asked", TTaskDialog::tcbOk,
                                  TTaskDialog::tcbCancel, mrOk},
                    DefaultButton{"Cancel alone with OK asked", TTaskDialog::tcbCancel,
                                  TTaskDialog::tcbOk, mrCancel},
                    DefaultButton{"both with Cancel asked",
                                  TTaskDialog::tcbOk | TTaskDialog::tcbCancel,
                                  TTaskDialog::tcbCancel, mrCancel}),
    support::RowNamed());

// The ways a program shows the dialog, each returning what its call returned where it returns
// anything before the dialog ends.
struct Showing
{
    const char *what;
    std::function<std::optional<int>(TTaskDialog &)> show;
};

// The ways a person ends it, with the code Qt defines for that way.
struct Ending
{
    const char *what;
    std::function<void(QWidget *)> end;
    int qtResult;
};

// Execute() gives a bool, turned here into 1 or 0, while exec() gives Qt's result code. open()
// returns at once with no result, hence the empty optional.
const Showing Showings[] = {
    {"Execute", [](TTaskDialog &d) { return std::optional<int>(d.Execute() ? 1 : 0); }},
    {"exec", [](TTaskDialog &d) { return std::optional<int>(d.exec()); }},
    {"open",
     [](TTaskDialog &d) {
         d.open();
         return std::optional<int>();
     }},
};

// Enter goes to whichever widget has the focus and is expected to accept, so it relies on OK
// having the focus when the dialog opens. Esc is sent to the dialog itself.
const Ending Endings[] = {
    {"OK",
     [](QWidget *d) {
         QTest::mouseClick(ModalWatcher::Button(d, QStringLiteral("OK")), Qt::LeftButton);
     },
     QDialog::Accepted},
    {"Enter", [](QWidget *d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); },
     QDialog::Accepted},
    {"Cancel",
     [](QWidget *d) {
         QTest::mouseClick(ModalWatcher::Button(d, QStringLiteral("Cancel")), Qt::LeftButton);
     },
     QDialog::Rejected},
    {"Esc", [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); }, QDialog::Rejected},
    {"the close box", [](QWidget *d) { d->close(); }, QDialog::Rejected},
};

class TaskDialogContract : public testing::TestWithParam<std::tuple<Showing, Ending>>
{
};

// QDialog's contract, whichever way the dialog was shown and ended: the result and the signals
// are Qt's, and ModalResult() says the same.
TEST_P(TaskDialogContract, endsAsAQDialogDoes)
{
    const auto &[showing, ending] = GetParam();
    TTaskDialog dialog;
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Stays -1 unless the slot below runs.
    int modalResultWhenFinished = -1;
    // Reads ModalResult() during the emission, because a program's own slot on finished() may do
    // the same; reading it only afterwards would miss a value set too late.
    QObject::connect(&dialog, &QDialog::finished,
                     [&] { modalResultWhenFinished = dialog.ModalResult(); });
    ModalWatcher watcher(ending.end);

    const std::optional<int> returned = showing.show(dialog);
    // open() returns while the dialog is still up, so this wait runs the event loop in which the
    // watcher can end it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() > 0; })) << "it never finished";

    const bool accepting = ending.qtResult == QDialog::Accepted;
    // Compared as a string_view, since == on two const char pointers compares addresses. The row's
    // name matters here: under another name it would take the branch below, where the 1 of a
    // cancelled Execute() would be compared with QDialog::Rejected, which is 0.
    if (std::string_view(showing.what) == "Execute") {
        EXPECT_EQ(returned, 1) << "Execute() says the dialog ran";
    } else if (returned) {
        EXPECT_EQ(*returned, ending.qtResult);
    }
    EXPECT_EQ(dialog.result(), ending.qtResult);
    EXPECT_EQ(accepted.size(), accepting ? 1 : 0);
    EXPECT_EQ(rejected.size(), accepting ? 0 : 1);
    // Exactly one emission, and an ASSERT because the next line reads the first one. at(0).at(0)
    // is the first argument of that emission, the result code.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), ending.qtResult);
    const int modalResult = accepting ? mrOk : mrCancel;
    EXPECT_EQ(dialog.ModalResult(), modalResult);
    EXPECT_EQ(modalResultWhenFinished, modalResult) << "stale while finished() was emitted";
    EXPECT_FALSE(dialog.isVisible());
}

// Every way of showing meets every way of ending: 3 x 5 = 15 cases.
INSTANTIATE_TEST_SUITE_P(ShownAndEnded, TaskDialogContract,
                         testing::Combine(testing::ValuesIn(Showings), testing::ValuesIn(Endings)),
                         [](const testing::TestParamInfo<std::tuple<Showing, Ending>> &info) {
                             // The parameter is a pair of rows, and each row occurs in several
                             // cases, so only both names together tell the cases apart.
                             return support::RowName(std::get<0>(info.param).what) + "_" +
                                    support::RowName(std::get<1>(info.param).what);
                         });

// One way a person tries to dismiss the dialog.
struct Refused
{
    const char *what;
    std::function<void(QWidget *)> attempt;
    friend void PrintTo(const Refused &row, std::ostream *out) { *out << row.what; }
};

class TaskDialogWithoutCancellation : public testing::TestWithParam<Refused>
{
};

// Without tfAllowDialogCancellation a person cannot dismiss the dialog; the program still can.
TEST_P(TaskDialogWithoutCancellation, refusesThePersonButNotTheProgram)
{
    TTaskDialog dialog;
    // Clears all flags. The tests above leave them at their defaults, under which Esc and the
    // close box do end the dialog.
    dialog.setFlags({});
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    bool stayed = false;
    ModalWatcher watcher([&](QWidget *shown) {
        GetParam().attempt(shown);
        // The watched condition is the dialog having gone. It is given 50 ms to come about, so
        // that a close that is only queued is noticed as well.
        stayed = support::StaysAbsentFor([&] { return !shown->isVisible(); },
                                         std::chrono::milliseconds(50));
        // The program's own way out, which must work where the attempt did not; it is also what
        // lets Execute() return.
        dialog.reject();
    });
    dialog.Execute();
    EXPECT_TRUE(stayed) << "the dialog went";
    // One emission in all: it belongs to reject(), so the refused attempt emitted none.
    EXPECT_EQ(rejected.size(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.ModalResult(), mrCancel);
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, TaskDialogWithoutCancellation,
    testing::Values(Refused{"Esc", [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); }},
                    Refused{"the close box", [](QWidget *d) { d->close(); }}),
    support::RowNamed());

} // namespace

namespace {

// What a screen reader hears as the states change is heard by one, in the end-to-end stage: Qt
// passes accessibility events on only to a platform's bridge, and the offscreen one has none.
TEST(TaskDialogDetails, isReadAsExpandableAndPressedToExpandAndCollapse)
{
    TTaskDialog dialog;
    dialog.setExpandedText(QStringLiteral("More"));
    dialog.setExpandButtonCaption(QStringLiteral("&Details"));
    // Collects what was read at each step, so that one comparison at the end shows the whole
    // sequence.
    QStringList read;
    ModalWatcher watcher([&](QWidget *shown) {
        auto *expander = shown->findChild<QToolButton *>();
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(expander);
        // Asks the interface anew at each call. A collapsed expander gives "expandable " + "" +
        // "collapsed", that is "expandable collapsed".
        const auto states = [&] {
            const QAccessible::State state = button->state();
            return QStringLiteral("%1%2%3").arg(state.expandable ? "expandable " : "",
                                                state.expanded ? "expanded" : "",
                                                state.collapsed ? "collapsed" : "");
        };
        const auto details = [&] { return dialog.Expanded() ? "shows More" : "hides More"; };
        read << button->text(QAccessible::Name) << states();
        // Pressed once through accessibility and then once with the space bar, so both ways must
        // toggle the details: first open, then shut again.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        read << states() << details();
        QTest::keyClick(expander, Qt::Key_Space);
        read << states() << details();
        dialog.reject();
    });
    dialog.Execute();
    // The caption was set as "&Details"; the name is read without the mark of its shortcut key.
    EXPECT_EQ(read, QStringList({"Details", "expandable collapsed", "expandable expanded",
                                 "shows More", "expandable collapsed", "hides More"}));
}

// The dialog is reused: an opening after one that ended with the details shown is centred for the
// collapsed size it opens at, not for the size it had when it closed.
TEST(TaskDialogPlace, eachOpeningIsCentredOnTheScreenForTheSizeItOpensAt)
{
    TTaskDialog dialog;
    dialog.setText(QStringLiteral("The text of the dialog, long enough to wrap into lines."));
    dialog.setExpandedText(QStringLiteral("More\nand more\nand yet more."));
    const QPoint screenCentre = dialog.screen()->availableGeometry().center();
    std::vector<QRect> places;
    // The first opening is left expanded when it closes, so the second would show a size carried
    // over from it. The third follows one that closed collapsed.
    for (const bool expand : {true, false, false}) {
        ModalWatcher watcher([&](QWidget *shown) {
            // Taken before the click, so it is the place the dialog opened at.
            places.push_back(dialog.frameGeometry());
            if (expand) {
                QTest::mouseClick(shown->findChild<QToolButton *>(), Qt::LeftButton);
                QCoreApplication::processEvents();
                ASSERT_GT(dialog.frameGeometry().height(), places.back().height());
            }
            dialog.reject();
        });
        dialog.Execute();
    }
    ASSERT_EQ(places.size(), 3u);
    for (const QRect &place : places) {
        // Centring on whole pixels can miss by one. A Manhattan length of 1 allows that on one
        // axis only: an offset of (1, 1) has length 2 and fails.
        EXPECT_LE((place.center() - screenCentre).manhattanLength(), 1)
            << "opened at " << place.x() << ", " << place.y() << ", " << place.width() << " x "
            << place.height();
        // The size counts here as well as the position, so an opening that kept the expanded
        // height fails even if it is centred.
        EXPECT_EQ(place, places.front());
    }
}

} // namespace
