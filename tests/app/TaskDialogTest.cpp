/*
 * Drives the main window's task dialog with mouse and key events and checks what a person would
 * see. A click on Button2 opens the dialog and does not return until it has closed, so whatever is
 * done to the open dialog sits in a callback handed to a ModalWatcher beforehand. One test
 * inspects and expands the dialog, a parameterised one ends it in different ways and looks at the
 * window behind, and the last calls Execute() under ClassicStyle and expects an exception.
 */
#include "support/ClassicStyle.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"
#include "support/RowName.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

using pelquin::mrCancel;
using pelquin::mrOk;
using pelquin::TTaskDialog;
using TaskDialog = MainWindowFixture;

// Matches the exact text, so no object names are needed. Hidden labels are searched too, which is
// how the collapsed details are found. Gives null when nothing matches, so check before use.
QLabel *LabelWithText(QWidget *dialog, const QString &text)
{
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// LabelWithText compares the whole string, so the wording, down to the two spaces before "Nice!",
// has to equal what the dialog shows.
const QString ContentText = QStringLiteral(
    "This is the new Task Dialog button, a component which allows you to specify all the details "
    "of this dialog window at design time.  Nice!");
const QString ExpandedText = QStringLiteral(
    "Here are details that can be listed in a field called, ExpandedText, which looks like it can "
    "hold a really very long line.");

TEST_F(TaskDialog, showsItsSettingsAndExpandsItsDetails)
{
    form().Button2->setFocus();
    // Grabbed after the focus has moved to Button2, so that a focus change cannot make the later
    // comparison differ.
    const QImage checkBoxBefore = form().CheckBox1->grab().toImage();
    const QImage addStringsBefore = form().Button1->grab().toImage();
    // Without this flag the test could pass although the callback, and every expectation in it,
    // never ran.
    bool looked = false;
    ModalWatcher watcher([&](QWidget *dialog) {
        looked = true;
        EXPECT_EQ(dialog, form().TaskDialog1);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pelquin Magic!"));
        QLabel *title = LabelWithText(dialog, QStringLiteral("Title Goes Here"));
        // A failed ASSERT returns from this callback only, not from the test.
        ASSERT_NE(title, nullptr);
        EXPECT_GT(title->font().pixelSize(), form().font().pixelSize());
        QLabel *content = LabelWithText(dialog, ContentText);
        ASSERT_NE(content, nullptr);
        QLabel *details = LabelWithText(dialog, ExpandedText);
        ASSERT_NE(details, nullptr);
        EXPECT_FALSE(details->isVisible());
        EXPECT_TRUE(content->isVisible());

        // isDefault() belongs to QPushButton, hence the casts; one that fails gives null and is
        // caught by the ASSERT_TRUE below.
        auto *ok = qobject_cast<QPushButton *>(ModalWatcher::Button(dialog, QStringLiteral("OK")));
        auto *cancel =
            qobject_cast<QPushButton *>(ModalWatcher::Button(dialog, QStringLiteral("Cancel")));
        auto *expander = dialog->findChild<QToolButton *>();
        ASSERT_TRUE(ok && cancel && expander);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_EQ(expander->text(), QStringLiteral("Details"));
        EXPECT_LT(expander->x(), ok->x());
        EXPECT_LT(ok->x(), cancel->x());
        // The expander is a QToolButton, not a QPushButton, so it is not counted.
        EXPECT_EQ(dialog->findChildren<QPushButton *>().size(), 2);

        // The window behind keeps its look and ignores what a person does to it.
        EXPECT_TRUE(form().CheckBox1->grab().toImage() == checkBoxBefore)
            << "the check box changed";
        EXPECT_TRUE(form().Button1->grab().toImage() == addStringsBefore) << "Add Strings changed";
        const int rows = form().StringGrid1->RowCount();
        // Sent to the window, not to the widget, so that the events take the route on which Qt
        // holds back input for a window behind a modal one.
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {},
                          form().Button1->geometry().center());
        QTest::keyClick(form().windowHandle(), Qt::Key_Space); // on Task Dialog, its focus
        // Lets queued effects of the click and the key happen before the row count is compared.
        QApplication::processEvents();
        EXPECT_EQ(form().StringGrid1->RowCount(), rows);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        SaveScreenshot(*dialog, QStringLiteral("task-dialog-collapsed"));

        // Kept so that collapsing again can be shown to restore the exact height.
        const int collapsedHeight = dialog->height();
        QTest::mouseClick(expander, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(details->isVisible());
        EXPECT_GT(details->y(), content->y());
        EXPECT_EQ(expander->text(), QStringLiteral("Details"));
        EXPECT_GT(dialog->height(), collapsedHeight);
        SaveScreenshot(*dialog, QStringLiteral("task-dialog-expanded"));

        QTest::mouseClick(expander, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(details->isVisible());
        EXPECT_EQ(dialog->height(), collapsedHeight);

        // Has to come last: it ends the dialog and lets the click on Button2 return.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(form().Button2, Qt::LeftButton);
    EXPECT_TRUE(looked);
    // Had the Space reached Button2, a second dialog would have been seen.
    EXPECT_EQ(watcher.seen().size(), 1u) << "a blocked window answered";
    EXPECT_EQ(form().TaskDialog1->ModalResult(), mrOk);
}

// One way to end the dialog and the modal result it must give; PrintTo makes a failing row show
// its name.
struct Closing
{
    const char *what;
    std::function<void(QWidget *)> close;
    int result;
    friend void PrintTo(const Closing &row, std::ostream *out) { *out << row.what; }
};

class TaskDialogClosing : public TaskDialog, public testing::WithParamInterface<Closing>
{
};

TEST_P(TaskDialogClosing, givesTheWindowBackUnchanged)
{
    form().Button2->setFocus();
    // Taken before the dialog opens, to show afterwards that it left the window's contents alone.
    const int progress = form().ProgressBar1->value();
    const int rows = form().StringGrid1->RowCount();
    ModalWatcher watcher(GetParam().close);
    QTest::mouseClick(form().Button2, Qt::LeftButton);

    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_FALSE(form().TaskDialog1->isVisible());
    EXPECT_EQ(form().TaskDialog1->ModalResult(), GetParam().result);
    EXPECT_TRUE(form().isEnabled());
    // Activation arrives through the event loop, so it is waited for; the focus check that follows
    // relies on it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form(); }));
    EXPECT_EQ(QApplication::focusWidget(), form().Button2);
    EXPECT_EQ(form().ProgressBar1->value(), progress);
    EXPECT_EQ(form().StringGrid1->RowCount(), rows);
    EXPECT_EQ(form().ModalResult(), 0);
}

// Escape is sent to the dialog itself, Enter to whatever holds the focus. Escape and the close box
// must both count as Cancel.
INSTANTIATE_TEST_SUITE_P(
    Ways, TaskDialogClosing,
    testing::Values(
        Closing{"OK",
                [](QWidget *d) {
                    QTest::mouseClick(ModalWatcher::Button(d, QStringLiteral("OK")),
                                      Qt::LeftButton);
                },
                mrOk},
        Closing{"Cancel",
                [](QWidget *d) {
                    QTest::mouseClick(ModalWatcher::Button(d, QStringLiteral("Cancel")),
                                      Qt::LeftButton);
                },
                mrCancel},
        Closing{"Escape", [](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); }, mrCancel},
        Closing{"Enter on the default button",
                [](QWidget *d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); }, mrOk},
        Closing{"the close box", [](QWidget *d) { d->close(); }, mrCancel}),
    support::RowNamed());

TEST(TaskDialogClassicStyle, refusesToShowAndTheLinkLabelShowsItsMarkup)
{
    // Comes before the window opens, so that the window is built under this style.
    ClassicStyle classic;
    auto form = OpenMainWindow();
    EXPECT_EQ(form->LinkLabel1->textFormat(), Qt::PlainText);
    EXPECT_EQ(form->LinkLabel1->text(), form->LinkLabel1->Caption());
    EXPECT_TRUE(form->LinkLabel1->text().contains(QStringLiteral("<a href=")));
    MainWindowFixture::SaveScreenshot(*form, QStringLiteral("main-window-classic"));

    try {
        form->TaskDialog1->Execute();
        // Reached only when Execute() returns without throwing.
        ADD_FAILURE() << "the dialog showed without visual styles";
    } catch (const pelquin::Exception &error) {
        EXPECT_STREQ(error.what(), "TTaskDialog requires themes to be enabled");
    }
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(form->TaskDialog1->isVisible());
}

} // namespace
