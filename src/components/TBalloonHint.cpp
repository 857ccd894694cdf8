/*
 * Sets up the hint's window so that showing it takes neither focus nor activation and mouse events
 * pass through.
 */
#include "TBalloonHint.h"

namespace components {

TBalloonHint::TBalloonHint(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace components
