#include "TestForm.h"

#include "support/RowName.h"
#include "support/StaysAbsent.h"

#include "pelquin/controls/TCheckBox.h"
#include "pelquin/form/StandardClasses.h"
#include "pelquin/formbuilder/ClassRegistry.h"
#include "pelquin/hints/TBalloonHint.h"
#include "pelquin/hints/TBalloonHint_p.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using pelquin::TBalloonHint;

class ControlHint : public testing::TestWithParam<const char *>
{
};

// Every control of the kit carries Hint and ShowHint as Qt properties that say when they change;
// the hint is also what a screen reader reads as the control's description.
TEST_P(ControlHint, isAPropertyThatSaysWhenItChanges)
{
    pelquin::ClassRegistry classes;
    pelquin::RegisterStandardClasses(classes);
    std::unique_ptr<QWidget> control(classes.Create(QString::fromLatin1(GetParam()), nullptr));
    ASSERT_NE(control, nullptr);
    const QMetaObject *meta = control->metaObject();
    for (const char *name : {"Hint", "ShowHint"}) {
        const int index = meta->indexOfProperty(name);
        ASSERT_GE(index, 0) << "no property " << name;
        EXPECT_TRUE(meta->property(index).hasNotifySignal()) << name << " says nothing";
    }
    EXPECT_TRUE(control->property("ShowHint").toBool());

    QSignalSpy changed(control.get(), meta->property(meta->indexOfProperty("Hint")).notifySignal());
    control->setProperty("Hint", QStringLiteral("what it does"));
    control->setProperty("Hint", QStringLiteral("what it does"));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(control->accessibleDescription(), QStringLiteral("what it does"));
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlHint,
                         testing::Values("TButton", "TCheckBox", "TComboBox", "TLabel",
                                         "TLabeledEdit", "TLinkLabel", "TProgressBar",
                                         "TStringGrid", "TTrackBar"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// A control made in code after the form gets the form's balloon by one call. The balloon keeps its
// defaults: it fades in (offscreen by painting, with no window opacity to warn about) and, with no
// hide-after time, stays up without a timer, and without a word from Qt.
TEST(FormHints, aControlMadeInCodeGetsTheBalloonByOneCall)
{
    TestForm form(QStringLiteral("complete.ui"));
    form.setShowHint(true);
    auto *balloon = new TBalloonHint(&form);
    balloon->setDelay(0);
    auto *box = new pelquin::TCheckBox(QStringLiteral("made in code"), &form);
    box->setGeometry(100, 10, 90, 20);
    box->setHint(QStringLiteral("a hint given in code"));
    form.AttachHint(box, balloon);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QTest::mouseMove(&form, QPoint(150, 80)); // from empty space
    QTest::mouseMove(box, QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); })) << "no balloon";
    EXPECT_EQ(BalloonData(*balloon).title, QStringLiteral("a hint given in code"));
    // A screen reader reads it as the tool tip it is.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(balloon);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::ToolTip);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("a hint given in code"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return BalloonData(*balloon).opacity == 1.0; }))
        << "never faded in";
    EXPECT_TRUE(support::StaysAbsentFor([&] { return !balloon->isVisible(); },
                                        std::chrono::milliseconds(100)));
}

TEST(FormHints, aControlWhoseShowHintIsOffShowsNoBalloon)
{
    TestForm form(QStringLiteral("complete.ui"));
    form.setShowHint(true);
    auto *balloon = new TBalloonHint(&form);
    balloon->setDelay(0);
    auto *box = new pelquin::TCheckBox(QStringLiteral("quiet"), &form);
    box->setGeometry(100, 10, 90, 20);
    box->setHint(QStringLiteral("never shown"));
    box->setShowHint(false);
    form.AttachHint(box, balloon);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QTest::mouseMove(&form, QPoint(150, 80));
    QTest::mouseMove(box, QPoint(10, 10));
    EXPECT_TRUE(support::StaysAbsentFor([&] { return balloon->isVisible(); },
                                        std::chrono::milliseconds(100)));
}

} // namespace
