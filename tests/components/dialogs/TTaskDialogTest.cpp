/*
 * Checks which button of a task dialog answers Enter, whether or not the default asked for is
 * shown. Each row sets the buttons and the default and calls Execute(); the watcher then presses
 * Enter on the focused widget, so the modal result tells which button was chosen.
 */
#include "components/dialogs/TTaskDialog.h"

#include "support/ModalWatcher.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using components::TTaskDialog;

struct DefaultButton
{
    const char *what;
    TTaskDialog::TaskDialogCommonButtons shown;
    // May name a button that is not in shown: with OK alone and Cancel asked, Enter must give
    // mrOk.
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
    dialog.SetCommonButtons(GetParam().shown);
    dialog.SetDefaultButton(GetParam().asked);
    bool focused = false;
    // With nothing focused the dialog is closed instead, so that Execute() can return and the test
    // fails with its message.
    ModalWatcher watcher([&](QWidget *shown) {
        focused = shown->focusWidget() != nullptr;
        if (focused)
            QTest::keyClick(shown->focusWidget(), Qt::Key_Return);
        else
            shown->close();
    });
    dialog.Execute();
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_TRUE(focused) << "nothing had the focus";
    EXPECT_EQ(dialog.ModalResult(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Shown, TaskDialogButtons,
    testing::Values(DefaultButton{"OK alone with Cancel asked", TTaskDialog::tcbOk,
                                  TTaskDialog::tcbCancel, TTaskDialog::mrOk},
                    DefaultButton{"Cancel alone with OK asked", TTaskDialog::tcbCancel,
                                  TTaskDialog::tcbOk, TTaskDialog::mrCancel},
                    DefaultButton{"both with Cancel asked",
                                  TTaskDialog::tcbOk | TTaskDialog::tcbCancel,
                                  TTaskDialog::tcbCancel, TTaskDialog::mrCancel}),
    support::RowNamed());

} // namespace
