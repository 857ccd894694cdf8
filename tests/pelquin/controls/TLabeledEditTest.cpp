/*
 * Checks that the label of a labelled edit shares the edit's life: it moves into the edit's
 * parent, shows and hides with it, and is destroyed with it.
 */
#include "pelquin/controls/TLabeledEdit.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

namespace {

using pelquin::TLabeledEdit;

TEST(LabeledEdit, itsLabelFollowsItIntoAParentAndGoesWithIt)
{
    QWidget form;
    form.show();
    QPointer<QLabel> label;
    {
        TLabeledEdit edit; // made without a parent, as a program may
        label = edit.EditLabel();
        edit.setEditLabelCaption(QStringLiteral("caption"));
        edit.setParent(&form);
        edit.move(24, 104);
        edit.show();
        EXPECT_EQ(label->parentWidget(), &form);
        EXPECT_FALSE(label->isWindow());
        EXPECT_TRUE(label->isVisibleTo(&form));
        // QRect::bottom() is the last row inside the edit, so the + 1 gives the first row below
        // it.
        EXPECT_EQ(label->pos(),
                  QPoint(24, edit.geometry().bottom() + 1 + TLabeledEdit::LabelSpacing));

        edit.hide();
        EXPECT_FALSE(label->isVisibleTo(&form));
    }
    EXPECT_TRUE(label.isNull()) << "the label outlived its edit";
}

TEST(LabeledEdit, itsLabelGoesWithItWhenItsParentDeletesIt)
{
    auto *form = new QWidget;
    auto *edit = new TLabeledEdit(form);
    const QPointer<QLabel> label = edit->EditLabel();
    delete edit;
    // The form still lives here, so it cannot be what deleted the label.
    EXPECT_TRUE(label.isNull());
    delete form;
}

} // namespace
