/*
 * Collects typed characters into a prefix and selects the first entry that starts with it; other
 * keys keep QComboBox's own behaviour.
 */
#include "TComboBox.h"

#include "KitClock.h"

#include <QKeyEvent>

namespace components {

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
}

void TComboBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typed) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const qint64 now = KitMilliseconds();
    if (now - m_lastKeyMs >= TypeAheadPauseMs)
        m_prefix.clear();
    m_prefix += text;
    m_lastKeyMs = now;
    // Typing m then a within the pause looks for ma. Without a match the selection stays, and so
    // does the prefix until a pause clears it.
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(m_prefix, Qt::CaseInsensitive)) {
            setCurrentIndex(i);
            break;
        }
    }
    event->accept();
}

} // namespace components
