/*
 * Checks that a link label keeps a single caption, whether it came through setText() or
 * setCaption(), and that the last one given wins. The parameterised test gives both in turn, lets
 * one occasion happen to the label and then compares Caption() with text().
 */
#include "pelquin/controls/TLinkLabel.h"

#include "support/ClassicStyle.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace {

using pelquin::TLinkLabel;

const QString Given = QStringLiteral("read <a href=\"https://example.org/\">the manual</a>");

struct Occasion
{
    const char *what;
    std::function<void(TLinkLabel &)> happen;
    friend void PrintTo(const Occasion &row, std::ostream *out) { *out << row.what; }
};

class LinkLabelText : public testing::TestWithParam<Occasion>
{
};

// A label has one text, whichever way the program gave it: what setText() gave is the caption,
// and neither a show nor a change of look brings back the caption it replaced.
TEST_P(LinkLabelText, setTextIsTheCaptionFromThenOn)
{
    TLinkLabel label;
    label.setCaption(QStringLiteral("before"));
    label.show();
    label.setText(Given);
    GetParam().happen(label);
    EXPECT_EQ(label.Caption(), Given);
    // Caption() must match exactly, but text() only has to end with the caption, so the label may
    // put markup of its own in front of it.
    EXPECT_TRUE(label.text().endsWith(Given)) << label.text().toStdString();
    EXPECT_FALSE(label.text().contains(QStringLiteral("before")));
}

// Each occasion runs after setText(). The last one builds its ClassicStyle as a local, which is
// destroyed before the lambda returns, so the checks run after both its constructor and its
// destructor.
INSTANTIATE_TEST_SUITE_P(Occasions, LinkLabelText,
                         testing::Values(Occasion{"nothing", [](TLinkLabel &) {}},
                                         Occasion{"shown again",
                                                  [](TLinkLabel &l) {
                                                      l.hide();
                                                      l.show();
                                                  }},
                                         Occasion{"a new palette",
                                                  [](TLinkLabel &l) {
                                                      QPalette palette = l.palette();
                                                      palette.setColor(QPalette::Link, Qt::red);
                                                      l.setPalette(palette);
                                                  }},
                                         Occasion{"the classic look and back",
                                                  [](TLinkLabel &) { ClassicStyle classic; }}),
                         support::RowNamed());

TEST(LinkLabelCaption, aCaptionGivenAfterSetTextWins)
{
    TLinkLabel label;
    label.setText(Given);
    // The reverse order of the test above: here setCaption() comes last and must replace what
    // setText() gave.
    label.setCaption(QStringLiteral("after"));
    label.show();
    EXPECT_EQ(label.Caption(), QStringLiteral("after"));
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("after")));
}

} // namespace
