// A form built without a stored layout, by code as uic's setupUi() builds one: completed when it
// first shows, it keeps its anchored controls in place and shows its controls' balloons, as a
// loaded form does.
#include "support/CapturedWarnings.h"

#include "pelquin/controls/TButton.h"
#include "pelquin/controls/TCheckBox.h"
#include "pelquin/form/TForm.h"
#include "pelquin/hints/TBalloonHint.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

namespace {

using pelquin::Anchoring::akBottom;
using pelquin::Anchoring::akLeft;
using pelquin::Anchoring::akRight;
using pelquin::Anchoring::akTop;

// A 200 x 100 form with a button in its bottom right corner, anchored there, and a plain
// container holding a check box that stretches across it.
struct CodeForm
{
    pelquin::TForm form;
    pelquin::TButton *button = new pelquin::TButton(&form);
    QWidget *panel = new QWidget(&form);
    pelquin::TCheckBox *box = new pelquin::TCheckBox(QStringLiteral("across"), panel);

    CodeForm()
    {
        form.resize(200, 100);
        button->setGeometry(120, 70, 75, 25);
        button->setAnchors(akRight | akBottom);
        panel->setGeometry(0, 0, 200, 40);
        box->setGeometry(10, 10, 180, 20);
        box->setAnchors(akLeft | akTop | akRight);
    }
};

TEST(FormBuiltInCode, keepsItsAnchoredControlsInPlaceOnceShown)
{
    CodeForm built;
    built.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&built.form));
    built.form.resize(260, 130);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return built.button->geometry().topLeft() == QPoint(180, 100);
    })) << "the button stayed at "
        << built.button->x() << "," << built.button->y();
    // The panel keeps its own place; within it the check box follows the panel's width.
    built.panel->resize(240, 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return built.box->width() == 220; }))
        << "the check box is " << built.box->width() << " wide";
}

TEST(FormBuiltInCode, showsTheBalloonItsControlsName)
{
    CodeForm built;
    built.form.setShowHint(true);
    auto *balloon = new pelquin::TBalloonHint(&built.form);
    balloon->setObjectName(QStringLiteral("BalloonHint1"));
    balloon->setDelay(0);
    built.button->setHint(QStringLiteral("named by its CustomHint"));
    built.button->setProperty("CustomHint", QStringLiteral("BalloonHint1"));
    built.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&built.form));

    QTest::mouseMove(&built.form, QPoint(60, 60)); // from empty space
    QTest::mouseMove(built.button, QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return balloon->isVisible(); })) << "no balloon";
    EXPECT_EQ(balloon->accessibleName(), QStringLiteral("named by its CustomHint"));
}

TEST(FormBuiltInCode, warnsOfAHintNamingNoBalloon)
{
    CodeForm built;
    built.button->setObjectName(QStringLiteral("Button1"));
    built.button->setProperty("CustomHint", QStringLiteral("Nowhere"));
    const CapturedWarnings warnings;
    built.form.show();
    EXPECT_EQ(
        warnings.messages(),
        QStringList{QStringLiteral("TForm: the hint Nowhere of Button1 names no balloon hint")});
}

// Nothing is anchored but to the left and the top, so nothing needs the form's layout: the form's
// own code may give it one after it shows, without a word from Qt.
TEST(FormBuiltInCode, takesALayoutOfItsOwnWhenNothingIsAnchored)
{
    pelquin::TForm form;
    auto *button = new pelquin::TButton(&form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.layout(), nullptr);
    auto *column = new QVBoxLayout(&form);
    column->addWidget(button);
    EXPECT_EQ(form.layout(), column);
}

// Designer's canvas holds the form being edited inside a widget of its own: the form is left as
// Designer places its controls.
TEST(FormBuiltInCode, isLeftAsItIsInsideAnotherWidget)
{
    QWidget canvas;
    auto *form = new pelquin::TForm(&canvas, Qt::Widget);
    auto *button = new pelquin::TButton(form);
    button->setAnchors(akRight | akBottom);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    EXPECT_EQ(form->layout(), nullptr);
}

} // namespace
