#include "MainWindowFixture.h"

#include <QDir>
#include <QTest>

void MainWindowFixture::SetUp()
{
    m_form = std::make_unique<TfrmPelquinMagicMain>();
    m_form->show();
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
}

void MainWindowFixture::TearDown()
{
    m_form.reset();
}

QString MainWindowFixture::SaveScreenshot(QWidget &widget, const QString &name)
{
    const QString folder = QStringLiteral(PELQUIN_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
    return path;
}
