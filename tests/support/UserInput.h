#pragma once

#include <QPoint>

class QWidget;

// A mouse double-click on a widget as the window system delivers it: press, release, then a
// second press that is also reported as a double-click, and its release.
void DoubleClick(QWidget *widget, QPoint at = {});
