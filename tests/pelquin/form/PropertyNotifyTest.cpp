/*
 * Walks the kit's classes through Qt's meta-object system and checks that each writable property
 * they declare signals its changes. For each class name a helper creates the object, and another
 * derives a value that differs from the present one; the test writes it, reads it back, then
 * writes the same value again while a signal spy counts. One object serves all properties of a
 * class, so earlier changes stay in place as later ones are tried. A separate test makes changes
 * through Qt's own setters instead.
 */
#include "pelquin/dialogs/TTaskDialog.h"
#include "pelquin/form/StandardClasses.h"
#include "pelquin/form/TForm.h"
#include "pelquin/formbuilder/ClassRegistry.h"

#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QWidget>

#include <memory>
#include <string>

namespace {

// The kit's classes, each as a layout or Designer meets it.
std::unique_ptr<QWidget> Made(const char *className)
{
    if (QLatin1String(className) == QLatin1String("TForm"))
        return std::make_unique<pelquin::TForm>();
    pelquin::ClassRegistry classes;
    pelquin::RegisterStandardClasses(classes);
    return std::unique_ptr<QWidget>(classes.Create(QString::fromLatin1(className), nullptr));
}

// A value other than the property's present one, of its own type.
QVariant Another(const QMetaProperty &property, const QVariant &present)
{
    if (property.isEnumType()) {
        const QMetaEnum keys = property.enumerator();
        const int now = present.toInt();
        // Toggles the bits of the first key: with a first key of 1, flags 6 become 7 and 7 become
        // 6.
        if (property.isFlagType())
            return QVariant(now ^ keys.value(0));
        // Compares values, not positions, so a second key naming the present value is passed over
        // too.
        for (int i = 0; i < keys.keyCount(); ++i)
            if (keys.value(i) != now)
                return QVariant(keys.value(i));
        return {};
    }
    switch (property.typeId()) {
    case QMetaType::Bool:
        return !present.toBool();
    case QMetaType::Int:
        return present.toInt() + 1;
    case QMetaType::QString:
        return present.toString() + QStringLiteral(" and more");
    default:
        // An invalid QVariant fails the caller's assertion, so a property of a further type needs
        // its own case here.
        return {};
    }
}

class KitProperties : public testing::TestWithParam<const char *>
{
};

// Qt's property contract, for every property a layout, Designer or a program can write on a kit
// class: a NOTIFY signal that fires once for a change, and not at all for the same value again.
TEST_P(KitProperties, sayOnceWhenTheyChange)
{
    const std::unique_ptr<QWidget> object = Made(GetParam());
    ASSERT_NE(object, nullptr);
    int checked = 0;
    // Goes from the object's class up to the first base outside the kit, which leaves Qt's own
    // properties out.
    for (const QMetaObject *meta = object->metaObject();
         meta && QByteArray(meta->className()).startsWith("pelquin::"); meta = meta->superClass()) {
        // Starting at the offset skips inherited properties; those of kit bases get their turn
        // when the walk reaches them.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isWritable())
                continue;
            SCOPED_TRACE(property.name());
            ASSERT_TRUE(property.hasNotifySignal()) << "it says nothing when it changes";
            const QVariant changed = Another(property, property.read(object.get()));
            ASSERT_TRUE(changed.isValid()) << "no other value of its type to try";

            QSignalSpy told(object.get(), property.notifySignal());
            ASSERT_TRUE(property.write(object.get(), changed));
            EXPECT_EQ(told.size(), 1) << "for a change";
            const QVariant now = property.read(object.get());
            // An enum may read back as its own type while the value written was an int, so enums
            // are compared as numbers.
            EXPECT_TRUE(property.isEnumType() ? now.toInt() == changed.toInt() : now == changed)
                << "it kept " << now.toString().toStdString();
            // The spy still holds the first signal, so a count of 1 means this write added none.
            ASSERT_TRUE(property.write(object.get(), property.read(object.get())));
            EXPECT_EQ(told.size(), 1) << "for the same value again";
            ++checked;
        }
    }
    // Keeps a class from passing when the loops found nothing to test.
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, KitProperties,
                         testing::Values("TForm", "TButton", "TCheckBox", "TComboBox", "TLabel",
                                         "TLabeledEdit", "TLinkLabel", "TProgressBar", "TTrackBar",
                                         "TStringGrid", "TBalloonHint", "TTaskDialog"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// A property that follows Qt's own state tells of a change made through Qt's setter too.
TEST(KitPropertiesThroughQt, followQtsOwnSetters)
{
    pelquin::TForm form;
    QSignalSpy fontHeight(&form, &pelquin::TForm::FontHeightChanged);
    QFont larger = form.font();
    larger.setPixelSize(31);
    form.setFont(larger);
    // The second call changes nothing and must not signal; a pixel size of 31 reads as a
    // FontHeight of -31.
    form.setFont(larger);
    EXPECT_EQ(fontHeight.size(), 1);
    EXPECT_EQ(form.FontHeight(), -31);

    pelquin::TTaskDialog dialog;
    QSignalSpy caption(&dialog, &pelquin::TTaskDialog::CaptionChanged);
    dialog.setWindowTitle(QStringLiteral("Settings"));
    dialog.setWindowTitle(QStringLiteral("Settings"));
    EXPECT_EQ(caption.size(), 1);
}

} // namespace
