#include "pelquin/controls/TTrackBar.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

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

} // namespace
