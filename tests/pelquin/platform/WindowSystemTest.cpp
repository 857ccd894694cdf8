#include "pelquin/platform/ModalActivation_p.h"
#include "pelquin/platform/StandAbove_p.h"
#include "pelquin/platform/WindowPlacement_p.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

QRect UsableScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(WindowPlacement, aWindowIsCentredOnTheUsableScreen)
{
    QWidget window;
    window.resize(301, 199);
    window.show();
    pelquin::CentreOnScreen(window);
    EXPECT_EQ(window.frameGeometry().center(), UsableScreen().center());
}

struct OwnerPlace
{
    const char *name;
    QPoint ownerAt; // from the usable screen's top-left corner
    QSize ownerSize;
    bool keptToTheLeftEdge; // whether the owner's centre would put the dialog past it
};

void PrintTo(const OwnerPlace &row, std::ostream *out)
{
    *out << row.name;
}

class CentredOnOwner : public testing::TestWithParam<OwnerPlace>
{
};

// A dialog opens over the window it belongs to, but never reaches past the screen's usable part,
// even where its owner does.
TEST_P(CentredOnOwner, aDialogIsCentredOnItsOwnerWithinTheUsableScreen)
{
    const OwnerPlace &row = GetParam();
    const QRect usable = UsableScreen();
    QWidget owner;
    owner.resize(row.ownerSize);
    owner.move(usable.topLeft() + row.ownerAt);
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    dialog.show();

    pelquin::CentreOnceFramed(dialog);

    const QRect frame = dialog.frameGeometry();
    EXPECT_EQ(frame.center().y(), owner.frameGeometry().center().y());
    if (row.keptToTheLeftEdge)
        EXPECT_EQ(frame.left(), usable.left());
    else
        EXPECT_EQ(frame.center().x(), owner.frameGeometry().center().x());
    EXPECT_TRUE(usable.contains(frame));
}

INSTANTIATE_TEST_SUITE_P(Places, CentredOnOwner,
                         testing::Values(OwnerPlace{"ownerWellInside", {50, 40}, {500, 400}, false},
                                         OwnerPlace{
                                             "ownerPastTheLeftEdge", {-250, 40}, {300, 300}, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A dialog whose owner is hidden has nothing to open over: it takes the screen's centre.
TEST(WindowPlacement, aDialogOfAHiddenOwnerIsCentredOnTheUsableScreen)
{
    QWidget owner;
    QDialog dialog(&owner);
    dialog.resize(200, 100);
    dialog.show();
    pelquin::CentreOnceFramed(dialog);
    EXPECT_EQ(dialog.frameGeometry().center(), UsableScreen().center());
}

// Showing a window without a parent widget clears the transient parent, by which a display server
// stacks it above another: it must be set anew at every showing, and not at all once that other
// window has gone.
TEST(StandAbove, aWindowStandsAboveAnotherAtEveryShowingWhileThatOneLasts)
{
    auto below = std::make_unique<QWidget>();
    below->show();
    QWidget window;
    pelquin::StandAbove(window, below.get());

    window.show();
    EXPECT_EQ(window.windowHandle()->transientParent(), below->windowHandle());
    window.hide();
    window.windowHandle()->setTransientParent(nullptr);
    window.show();
    EXPECT_EQ(window.windowHandle()->transientParent(), below->windowHandle());

    window.hide();
    below.reset();
    window.show();
    EXPECT_EQ(window.windowHandle()->transientParent(), nullptr);
}

// A window that a modal dialog blocks hands the keyboard on to the dialog when it becomes active;
// a window that the dialog does not block keeps it.
TEST(ModalActivation, aBlockedWindowHandsActivationToItsModalDialogAndNoOtherDoes)
{
    QWidget owner;
    owner.show();
    QWidget bystander;
    bystander.show();
    QDialog dialog(&owner);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();

    bystander.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bystander));
    pelquin::HandActivationToBlockingModal(bystander);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &bystander);

    pelquin::HandActivationToBlockingModal(owner);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

} // namespace
