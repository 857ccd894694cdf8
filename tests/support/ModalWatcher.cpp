#include "ModalWatcher.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

ModalWatcher::ModalWatcher(Closer closer) : m_closer(std::move(closer))
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::Poll);
    m_timer.start();
}

void ModalWatcher::PressOk(QWidget *dialog)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    ASSERT_NE(box, nullptr) << "expected a message box";
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

void ModalWatcher::Poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        m_current = nullptr;
        return;
    }
    if (modal == m_current || !modal->isVisible())
        return;
    m_current = modal;
    Seen seen{QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), {}, {}};
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        seen.text = box->text();
        seen.icon = box->icon();
    }
    m_seen.push_back(seen);
    m_closer(modal);
}
