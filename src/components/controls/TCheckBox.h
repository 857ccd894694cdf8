#pragma once

#include "components/layout/Anchoring.h"

#include <QCheckBox>

namespace components {

// A check box: Qt's own, with the properties every control of a form carries.
class TCheckBox : public QCheckBox, public Anchorable
{
    Q_OBJECT
    Q_PROPERTY(components::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(components::Anchoring::Align Align READ Align WRITE SetAlign)

public:
    using QCheckBox::QCheckBox;
};

} // namespace components
