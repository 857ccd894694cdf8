#include "ModalActivation_p.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace pelquin {

void HandActivationToBlockingModal(QWidget &window)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == &window)
        return;
    const bool blocksWindow = modal->windowModality() == Qt::ApplicationModal ||
                              (modal->parentWidget() && modal->parentWidget()->window() == &window);
    if (!blocksWindow)
        return;
    // Queued: Qt asks for the window's activation itself while it handles the change.
    QMetaObject::invokeMethod(
        modal,
        [modal = QPointer<QWidget>(modal)] {
            if (modal)
                modal->activateWindow();
        },
        Qt::QueuedConnection);
}

} // namespace pelquin
