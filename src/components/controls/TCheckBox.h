#pragma once

#include "pelquin/layout/Anchoring.h"
#include "pelquin/layout/Hintable.h"

#include <QCheckBox>

namespace pelquin {

// A check box: Qt's own, with the properties every control of a form carries.
class TCheckBox : public QCheckBox, public Anchorable, public Hintable<TCheckBox>
{
    Q_OBJECT
    Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)

public:
    using QCheckBox::QCheckBox;

Q_SIGNALS:
    void HintChanged();
    void ShowHintChanged();
};

} // namespace pelquin
