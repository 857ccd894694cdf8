#pragma once

#include "Layout_p.h"

#include <QString>

#include <functional>
#include <vector>

class QLayout;
class QWidget;

namespace pelquin {

// Takes a name of the layout, which no other control, layout or spacer may have.
using ClaimName = std::function<void(const QString &name, int line)>;

// The Qt layout of a control whose stored layout gives it one, with the layouts and spacers nested
// in it, as Designer saves them: each of \p made, the control's children in the file's order, goes
// where its cell places it, and \p placed says which did. Every layout and spacer claims its name.
// Throws pelquin::Exception "line N: what" at the first fault.
QLayout *BuildBoxes(const LayoutControl &control, const std::vector<QWidget *> &made,
                    std::vector<bool> &placed, const ClaimName &claim);

} // namespace pelquin
