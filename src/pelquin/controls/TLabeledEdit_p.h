#pragma once

#include <QLabel>
#include <QPointer>

namespace pelquin {

// What a TLabeledEdit holds, behind its d-pointer.
struct TLabeledEditPrivate
{
    // A sibling of the edit, not a child: it lies outside the edit.
    QPointer<QLabel> label;
};

} // namespace pelquin
