/*
 * Opens the main window and waits until it is active, so that tests start with a window ready for
 * input; the fixture makes one before each test and destroys it afterwards.
 */
#include "MainWindowFixture.h"

#include <QDir>
#include <QTest>

std::unique_ptr<TfrmPelquinMagicMain> OpenMainWindow()
{
    auto form = std::make_unique<TfrmPelquinMagicMain>();
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
}

void MainWindowFixture::SetUp()
{
    m_form = OpenMainWindow();
}

void MainWindowFixture::TearDown()
{
    m_form.reset();
}

QString MainWindowFixture::SaveScreenshot(QWidget &widget, const QString &name)
{
    const QString folder = QStringLiteral(PELQUIN_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    QString path = folder + QLatin1Char('/') + name;
    if (const qreal ratio = widget.devicePixelRatioF(); ratio != 1.0)
        path += QStringLiteral("@%1x").arg(ratio);
    path += QStringLiteral(".png");
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    return path;
}
