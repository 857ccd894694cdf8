#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QCheckBox>

namespace pelquin {

/// A check box: Qt's own, with the properties every control of a form carries.
class PELQUIN_KIT_EXPORT TCheckBox : public QCheckBox,
                                     public Anchorable<TCheckBox>,
                                     public Hintable<TCheckBox>
{
    Q_OBJECT
    /// The window edges the control keeps its distance to (AnchorableBase::Anchors()).
    Q_PROPERTY(
        pelquin::Anchoring::Anchors Anchors READ Anchors WRITE setAnchors NOTIFY AnchorsChanged)
    /// The window edge the control spans (AnchorableBase::Align()).
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE setAlign NOTIFY AlignChanged)
    /// The control's hint, shown in its balloon (HintableBase::Hint()).
    Q_PROPERTY(QString Hint READ Hint WRITE setHint NOTIFY HintChanged)
    /// Whether the control shows its hint (HintableBase::ShowHint()).
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint NOTIFY ShowHintChanged)

public:
    using QCheckBox::QCheckBox;

Q_SIGNALS:
    /// Hint has changed.
    void HintChanged();
    /// ShowHint has changed.
    void ShowHintChanged();
    /// Anchors has changed.
    void AnchorsChanged();
    /// Align has changed.
    void AlignChanged();
};

} // namespace pelquin
