// The example's window used as a person would, offscreen: its own button class built from the
// layout, the task dialog's answer, the balloon over a button.
#include "TfrmDemo.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Acts in the modal window once it is up; a click that opens one returns only after it closes.
void InModalWhenUp(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, [act] {
        if (QWidget *modal = QApplication::activeModalWidget())
            act(modal);
        else
            InModalWhenUp(act);
    });
}

void PressInModalWhenUp(Qt::Key key)
{
    InModalWhenUp([key](QWidget *modal) { QTest::keyClick(modal, key); });
}

} // namespace

class KitDemoTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_form = new TfrmDemo;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }

    void cleanup() { delete m_form; }

    void theLayoutsButtonsAreTheExamplesOwn()
    {
        QCOMPARE(m_form->btnCount->metaObject()->className(), "TCountingButton");
        QTest::mouseClick(m_form->btnCount, Qt::LeftButton);
        QCOMPARE(m_form->btnCount->text(), QStringLiteral("Clicked once"));
        QTest::mouseClick(m_form->btnCount, Qt::LeftButton);
        QCOMPARE(m_form->btnCount->text(), QStringLiteral("Clicked 2 times"));
    }

    void theTaskDialogsAnswerReachesTheLabel_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter says OK") << Qt::Key_Return << QStringLiteral("You said OK.");
        QTest::newRow("Esc cancels") << Qt::Key_Escape << QStringLiteral("You cancelled.");
    }

    void theTaskDialogsAnswerReachesTheLabel()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, answer);
        PressInModalWhenUp(key);
        QTest::mouseClick(m_form->btnAsk, Qt::LeftButton);
        QCOMPARE(m_form->lblAnswer->text(), answer);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void theSettingsFormAnswersModally_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter keeps the name") << Qt::Key_Return << QStringLiteral("Hello, Ada.");
        QTest::newRow("Esc drops it") << Qt::Key_Escape << QStringLiteral("No answer yet.");
    }

    void theSettingsFormAnswersModally()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, answer);
        InModalWhenUp([key](QWidget *settings) {
            QWidget *edit = settings->focusWidget();
            QTest::keyClicks(edit, QStringLiteral("Ada"));
            QTest::keyClick(edit, key);
        });
        QTest::mouseClick(m_form->btnSettings, Qt::LeftButton);
        QCOMPARE(m_form->lblAnswer->text(), answer);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aPointerRestingOnAButtonBringsItsBalloon()
    {
        QTest::mouseMove(m_form->btnAsk, QPoint(20, 10));
        QTRY_VERIFY(m_form->BalloonHint1->isVisible());
        QCOMPARE(m_form->BalloonHint1->Title(), QStringLiteral("Opens a task dialog"));
    }

private:
    TfrmDemo *m_form = nullptr;
};

QTEST_MAIN(KitDemoTest)
#include "KitDemoTest.moc"
