#include "pelquin/controls/TTrackBar.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

namespace {

using pelquin::TTrackBar;

// Puts the application's style back however the test ends.
class ApplicationStyleRestored
{
public:
    ApplicationStyleRestored() : m_previous(QApplication::style()->name()) {}
    ~ApplicationStyleRestored() { QApplication::setStyle(m_previous); }
    ApplicationStyleRestored(const ApplicationStyleRestored &) = delete;
    ApplicationStyleRestored &operator=(const ApplicationStyleRestored &) = delete;
    const QString &Previous() const { return m_previous; }

private:
    QString m_previous;
};

// The style a slider draws in, under the thumb length of its own.
std::string DrawnIn(const TTrackBar &slider)
{
    const auto *proxy = dynamic_cast<const QProxyStyle *>(slider.style());
    return proxy ? proxy->baseStyle()->name().toLower().toStdString() : "no proxy";
}

struct StyleChange
{
    const char *what;
    const char *style;
    friend void PrintTo(const StyleChange &row, std::ostream *out) { *out << row.what; }
};

class TrackBarStyle : public testing::TestWithParam<StyleChange>
{
};

// Every other control follows QApplication::setStyle() by itself; the slider keeps a style of its
// own for its thumb, and must follow as well, there and back.
TEST_P(TrackBarStyle, followsTheApplicationsStyleThereAndBack)
{
    const QString style = QString::fromLatin1(GetParam().style);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        GTEST_SKIP() << "no style " << GetParam().style << " on this machine";
    ApplicationStyleRestored restored;
    TTrackBar slider;
    slider.show();

    ASSERT_NE(QApplication::setStyle(style), nullptr);
    EXPECT_EQ(DrawnIn(slider), style.toLower().toStdString());
    EXPECT_EQ(slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider),
              TTrackBar::ThumbLength);

    QApplication::setStyle(restored.Previous());
    EXPECT_EQ(DrawnIn(slider), restored.Previous().toLower().toStdString());
    EXPECT_EQ(slider.style()->pixelMetric(QStyle::PM_SliderLength, nullptr, &slider),
              TTrackBar::ThumbLength);
}

INSTANTIATE_TEST_SUITE_P(Styles, TrackBarStyle,
                         testing::Values(StyleChange{"the classic look", "windows"},
                                         StyleChange{"Adwaita dark", "adwaita-dark"}),
                         support::RowNamed());

// Inverted controls turn the keys round, Qt's way and the Windows trackbar's alike.
struct InvertedKey
{
    const char *what;
    Qt::Key key;
    int desktop; // from 5, Qt's way
    int windows; // from 5, the Windows trackbar's way
    friend void PrintTo(const InvertedKey &row, std::ostream *out) { *out << row.what; }
};

class InvertedTrackBarKeys : public testing::TestWithParam<InvertedKey>
{
};

TEST_P(InvertedTrackBarKeys, moveTheThumbTheOtherWay)
{
    const InvertedKey &row = GetParam();
#ifdef Q_OS_WIN
    const int expected = row.windows;
#else
    const int expected = row.desktop;
#endif
    TTrackBar slider;
    slider.setRange(0, 10);
    slider.setValue(5);
    slider.setInvertedControls(true);
    int reported = -1;
    QObject::connect(&slider, &TTrackBar::OnChange, [&] { reported = slider.value(); });

    QTest::keyClick(&slider, row.key);

    EXPECT_EQ(slider.value(), expected);
    EXPECT_EQ(reported, expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, InvertedTrackBarKeys,
                         testing::Values(InvertedKey{"up", Qt::Key_Up, 4, 6},
                                         InvertedKey{"down", Qt::Key_Down, 6, 4},
                                         InvertedKey{"page up", Qt::Key_PageUp, 3, 7},
                                         InvertedKey{"page down", Qt::Key_PageDown, 7, 3}),
                         support::RowNamed());

} // namespace
