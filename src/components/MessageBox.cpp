#include "MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace components {
namespace {

// Keeps a window without a parent widget above another window from the moment it shows: showing
// such a window clears whatever was set before.
class StandAbove : public QObject
{
public:
    explicit StandAbove(QWindow *below) : m_below(below) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_below)
            if (QWindow *window = static_cast<QWidget *>(watched)->windowHandle())
                window->setTransientParent(m_below);
        return false;
    }

private:
    QPointer<QWindow> m_below;
};

// The active window, or while none is (a dialog just closed, say) a shown window of the program's.
QWindow *WindowToStandAbove()
{
    if (const QWidget *active = QApplication::activeWindow())
        return active->windowHandle();
    for (const QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !(widget->windowType() == Qt::ToolTip ||
                                     widget->windowType() == Qt::Popup))
            return widget->windowHandle();
    return nullptr;
}

} // namespace

void ShowMessageBox(const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // The box has no owner and blocks the whole program; it still needs a window to stand above,
    // or a click on the program's window could bury it where nothing answers any more.
    StandAbove standAbove(WindowToStandAbove());
    box.installEventFilter(&standAbove);
    box.exec();
}

} // namespace components
