#include "components/dialogs/TTaskDialog.h"

#include "support/ModalWatcher.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using components::TTaskDialog;

// A default button that does not show gives way to one that does: it takes the focus, and Enter.
TEST(TaskDialogButtons, theDefaultIsChosenAmongTheButtonsShown)
{
    const struct
    {
        const char *what;
        TTaskDialog::TaskDialogCommonButtons shown;
        TTaskDialog::TaskDialogCommonButton asked;
        int result;
    } cases[] = {
        {"OK alone, Cancel asked", TTaskDialog::tcbOk, TTaskDialog::tcbCancel, TTaskDialog::mrOk},
        {"Cancel alone, OK asked", TTaskDialog::tcbCancel, TTaskDialog::tcbOk,
         TTaskDialog::mrCancel},
        {"both, Cancel asked", TTaskDialog::tcbOk | TTaskDialog::tcbCancel, TTaskDialog::tcbCancel,
         TTaskDialog::mrCancel},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TTaskDialog dialog;
        dialog.SetCommonButtons(c.shown);
        dialog.SetDefaultButton(c.asked);
        bool focused = false;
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
        EXPECT_EQ(dialog.ModalResult(), c.result);
    }
}

} // namespace
