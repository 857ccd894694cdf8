// The example's window used as a person would, offscreen: its own button class built from the
// layout, the task dialog's answer, the balloon over a button; and the settings form that uic
// compiled from Designer's file, with every kit property Designer gave it in effect.
#include "TfrmDemo.h"
#include "TfrmSettings.h"

#include "pelquin/core/ModalResult.h"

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

    void theSettingsFormGreetsAsPicked()
    {
        InModalWhenUp([](QWidget *modal) {
            auto *settings = qobject_cast<TfrmSettings *>(modal);
            QVERIFY(settings);
            QTest::keyClicks(settings->edtName, QStringLiteral("Ada"));
            settings->cmbGreeting->setFocus();
            QTest::keyClick(settings->cmbGreeting, Qt::Key_End);
            QTest::mouseClick(settings->btnOk, Qt::LeftButton);
        });
        QTest::mouseClick(m_form->btnSettings, Qt::LeftButton);
        QCOMPARE(m_form->lblAnswer->text(), QStringLiteral("Welcome, Ada."));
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
        QCOMPARE(m_form->BalloonHint1->accessibleName(), QStringLiteral("Opens a task dialog"));
    }

private:
    TfrmDemo *m_form = nullptr;
};

// The settings form on its own, as uic's code built it.
class DesignedFormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_form = new TfrmSettings;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }

    void cleanup() { delete m_form; }

    void holdsEveryKitPropertyDesignerGaveIt()
    {
        QVERIFY(m_form->ShowHint());
        QCOMPARE(m_form->edtName->EditLabelCaption(), QStringLiteral("Your name"));
        QCOMPARE(m_form->edtName->EditLabel()->text(), QStringLiteral("Your name"));
        QCOMPARE(m_form->edtName->Hint(), QStringLiteral("The name the demo greets you by"));
        QCOMPARE(m_form->cmbGreeting->count(), 3);
        QCOMPARE(m_form->cmbGreeting->itemText(2), QStringLiteral("Welcome"));
        QCOMPARE(m_form->grdGreeted->ColCount(), 1);
        QCOMPARE(m_form->grdGreeted->RowCount(), 2);
        QCOMPARE(m_form->grdGreeted->FixedRows(), 1);
        QCOMPARE(m_form->btnOk->ModalResult(), pelquin::mrOk);
        QVERIFY(m_form->btnOk->Default());
        QCOMPARE(m_form->btnCancel->ModalResult(), pelquin::mrCancel);
        QVERIFY(m_form->btnCancel->Cancel());
        QCOMPARE(m_form->btnOk->Anchors(),
                 pelquin::Anchoring::akRight | pelquin::Anchoring::akBottom);
        QCOMPARE(m_form->prgCheer->Align(), pelquin::Anchoring::alBottom);
        QCOMPARE(m_form->BalloonHint1->Delay(), 200);
        QCOMPARE(m_form->BalloonHint1->HideAfter(), 3000);
        QCOMPARE(m_form->TaskDialog1->Caption(), QStringLiteral("Settings"));
        QCOMPARE(m_form->TaskDialog1->Title(), QStringLiteral("About the greeting"));
        QVERIFY(m_form->TaskDialog1->Text().startsWith(QStringLiteral("The demo greets you")));
    }

    void keepsItsAnchoredControlsInPlaceAsItGrows()
    {
        const QRect ok = m_form->btnOk->geometry();
        const QRect help = m_form->btnHelp->geometry();
        const QRect grid = m_form->grdGreeted->geometry();
        const QRect name = m_form->edtName->geometry();
        m_form->resize(m_form->size() + QSize(40, 30));
        QTRY_COMPARE(m_form->btnOk->geometry(), ok.translated(40, 30));
        QCOMPARE(m_form->btnHelp->geometry(), help.translated(0, 30));
        QCOMPARE(m_form->grdGreeted->geometry(), grid.adjusted(0, 0, 40, 30));
        QCOMPARE(m_form->edtName->geometry(), name);
        const QRect bar = m_form->prgCheer->geometry();
        QCOMPARE(bar.width(), m_form->width());
        QCOMPARE(bar.bottom(), m_form->height() - 1);
    }

    void showsTheBalloonItsControlsName()
    {
        QTest::mouseMove(m_form->edtName, QPoint(20, 10));
        QTRY_VERIFY(m_form->BalloonHint1->isVisible());
        QCOMPARE(m_form->BalloonHint1->accessibleName(),
                 QStringLiteral("The name the demo greets you by"));
    }

    void movesTheBarWithTheSlider()
    {
        m_form->trkCheer->setFocus();
        QTest::keyClick(m_form->trkCheer, Qt::Key_End);
        QCOMPARE(m_form->prgCheer->value(), 10);
    }

    void explainsItselfInItsTaskDialog()
    {
        QString shown;
        InModalWhenUp([&shown](QWidget *modal) {
            if (auto *dialog = qobject_cast<pelquin::TTaskDialog *>(modal))
                shown = dialog->Title();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(m_form->btnHelp, Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("About the greeting"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void endsModallyWithItsButtonsResults_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter is OK") << Qt::Key_Return << pelquin::mrOk;
        QTest::newRow("Esc is Cancel") << Qt::Key_Escape << pelquin::mrCancel;
    }

    void endsModallyWithItsButtonsResults()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, result);
        m_form->hide();
        PressInModalWhenUp(key);
        QCOMPARE(m_form->ShowModal(), result);
    }

private:
    TfrmSettings *m_form = nullptr;
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    KitDemoTest demo;
    DesignedFormTest designed;
    return QTest::qExec(&demo, argc, argv) | QTest::qExec(&designed, argc, argv);
}

#include "KitDemoTest.moc"
