/*
 * Polls for the active modal widget, records what it shows and hands it to the closer. The dialog
 * stays in m_current until its Hide event arrives, so one showing is recorded once.
 */
#include "ModalWatcher.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

ModalWatcher::ModalWatcher(Closer closer) : m_closer(std::move(closer))
{
    // A zero interval fires whenever the event loop has run out of events, including the dialog's
    // own loop while the test is blocked in it.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::Poll);
    m_timer.start();
}

QAbstractButton *ModalWatcher::Button(QWidget *dialog, const QString &text)
{
    // Mnemonic marks are ignored: a button captioned "&OK" matches "OK".
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text)
            return button;
    return nullptr;
}

void ModalWatcher::PressOk(QWidget *dialog)
{
    QAbstractButton *ok = Button(dialog, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr) << "no OK button on " << dialog->windowTitle().toStdString();
    QTest::mouseClick(ok, Qt::LeftButton);
}

void ModalWatcher::Poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == m_current || !modal->isVisible())
        return;
    // Set, with the filter, before the closer runs: it may hide the dialog at once, and that Hide
    // must be seen to clear m_current.
    m_current = modal;
    modal->installEventFilter(this);
    Seen seen;
    seen.className = QString::fromLatin1(modal->metaObject()->className());
    seen.title = modal->windowTitle();
    seen.modality = modal->windowModality();
    seen.owned = modal->parentWidget() != nullptr;
    if (const QWindow *above = modal->windowHandle()->transientParent())
        for (const QWidget *window : QApplication::topLevelWidgets())
            if (window->windowHandle() == above)
                seen.standsAbove = window->objectName();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        seen.text = box->text();
        seen.icon = box->icon();
    }
    m_seen.push_back(seen);
    m_closer(modal);
}

bool ModalWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched == m_current) {
        watched->removeEventFilter(this);
        m_current = nullptr;
    }
    return QObject::eventFilter(watched, event);
}
