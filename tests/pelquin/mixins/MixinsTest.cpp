#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

namespace {

using pelquin::Anchoring::akBottom;
using pelquin::Anchoring::akLeft;
using pelquin::Anchoring::akRight;
using pelquin::Anchoring::akTop;
using pelquin::Anchoring::alBottom;
using pelquin::Anchoring::alNone;

// A program's own control, declared as the mixins' documentation asks.
class TStatusLabel : public QLabel,
                     public pelquin::Anchorable<TStatusLabel>,
                     public pelquin::Hintable<TStatusLabel>
{
    Q_OBJECT
    Q_PROPERTY(
        pelquin::Anchoring::Anchors Anchors READ Anchors WRITE setAnchors NOTIFY AnchorsChanged)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE setAlign NOTIFY AlignChanged)
    Q_PROPERTY(QString Hint READ Hint WRITE setHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint NOTIFY ShowHintChanged)

Q_SIGNALS:
    void AnchorsChanged();
    void AlignChanged();
    void HintChanged();
    void ShowHintChanged();
};

TEST(Mixins, aControlStartsAtTheTopLeftUnalignedShowingAnEmptyHint)
{
    const TStatusLabel label;
    EXPECT_EQ(label.Anchors(), akLeft | akTop);
    EXPECT_EQ(label.Align(), alNone);
    EXPECT_EQ(label.Hint(), QString());
    EXPECT_TRUE(label.ShowHint());
}

// A binding hears of a change once, and not of a value set again; the property system reaches
// the values the mixins keep, as a layout and Qt Designer do.
TEST(Mixins, eachPropertySignalsAChangeOnceAndNotTheSameValueAgain)
{
    TStatusLabel label;
    QSignalSpy anchors(&label, &TStatusLabel::AnchorsChanged);
    QSignalSpy align(&label, &TStatusLabel::AlignChanged);
    QSignalSpy hint(&label, &TStatusLabel::HintChanged);
    QSignalSpy showHint(&label, &TStatusLabel::ShowHintChanged);

    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(label.setProperty(
            "Anchors", QVariant::fromValue(pelquin::Anchoring::Anchors(akRight | akBottom))));
        ASSERT_TRUE(label.setProperty("Align", QVariant::fromValue(alBottom)));
        ASSERT_TRUE(label.setProperty("Hint", QStringLiteral("Saved a minute ago")));
        ASSERT_TRUE(label.setProperty("ShowHint", false));
    }

    EXPECT_EQ(label.Anchors(), akRight | akBottom);
    EXPECT_EQ(label.Align(), alBottom);
    EXPECT_EQ(label.Hint(), QStringLiteral("Saved a minute ago"));
    EXPECT_FALSE(label.ShowHint());
    EXPECT_EQ(anchors.count(), 1);
    EXPECT_EQ(align.count(), 1);
    EXPECT_EQ(hint.count(), 1);
    EXPECT_EQ(showHint.count(), 1);
}

// A screen reader reads the hint after the control's name, and hears no stale one.
TEST(Mixins, theHintIsTheAccessibleDescriptionWhateverItBecomes)
{
    TStatusLabel label;
    label.setHint(QStringLiteral("Saved a minute ago"));
    EXPECT_EQ(label.accessibleDescription(), QStringLiteral("Saved a minute ago"));
    label.setHint(QString());
    EXPECT_EQ(label.accessibleDescription(), QString());
}

// Two controls keep values of their own.
TEST(Mixins, eachControlKeepsItsOwnValues)
{
    TStatusLabel first;
    const TStatusLabel second;
    first.setAnchors(akBottom);
    first.setHint(QStringLiteral("First"));
    EXPECT_EQ(second.Anchors(), akLeft | akTop);
    EXPECT_EQ(second.Hint(), QString());
}

} // namespace

#include "MixinsTest.moc"
