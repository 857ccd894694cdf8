#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

namespace {

// The window carries its own copy of the icon; it must be the very image that gets installed.
// (Compared premultiplied, as a pixmap keeps it.)
TEST(WindowIcon, isPixelForPixelTheInstalledIcon)
{
    const QIcon icon = QApplication::windowIcon();
    for (int side : {16, 24, 32, 48}) {
        const QImage installed(QStringLiteral(PELQUIN_ICON_DIR "/%1.png").arg(side));
        ASSERT_FALSE(installed.isNull()) << side;
        const QImage shown = icon.pixmap(QSize(side, side)).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  installed.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << side;
    }
}

} // namespace
