#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

// Watches for modal dialogs while a test drives the window. Each one that appears is recorded
// and then closed the way a user would, by the action the test chooses (by default pressing the
// dialog's OK button).
class ModalWatcher : public QObject
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::NonModal;
        bool owned = false;  // it has a parent widget
        QString standsAbove; // the window it is kept above, by its widget's name
    };
    using Closer = std::function<void(QWidget *dialog)>;

    explicit ModalWatcher(Closer closer = PressOk);

    const std::vector<Seen> &seen() const { return m_seen; }

    // The visible button of a dialog with that caption, or nullptr.
    static QAbstractButton *Button(QWidget *dialog, const QString &text);
    static void PressOk(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Poll();

    Closer m_closer;
    QTimer m_timer;
    std::vector<Seen> m_seen;
    // The dialog being closed; a dialog object that is shown again (one kept by its owner)
    // counts anew once it has been hidden.
    QPointer<QWidget> m_current;
};
