#pragma once

#include <QCheckBox>

namespace components {

// A check box; Qt's own serves as it is.
using TCheckBox = QCheckBox;

} // namespace components
