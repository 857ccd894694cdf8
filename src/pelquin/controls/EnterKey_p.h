#pragma once

#include <QKeyEvent>

namespace pelquin {

// Enter or keypad Enter with no Shift, Ctrl or Alt: the key that clicks a push button, the focused
// one or its form's default.
inline bool IsPlainEnter(const QKeyEvent &event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace pelquin
