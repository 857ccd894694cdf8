#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QLabel>

namespace pelquin {

/// A static text that sizes itself to its text when its window appears, so a font wider than the
/// designed one never clips it.
class PELQUIN_KIT_EXPORT TLabel : public QLabel, public Anchorable<TLabel>, public Hintable<TLabel>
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
    /// An empty label, a child of \p parent.
    explicit TLabel(QWidget *parent = nullptr) : QLabel(parent) {}

Q_SIGNALS:
    /// Hint has changed.
    void HintChanged();
    /// ShowHint has changed.
    void ShowHintChanged();
    /// Anchors has changed.
    void AnchorsChanged();
    /// Align has changed.
    void AlignChanged();

protected:
    /// The label fits its size to its text when it appears.
    void showEvent(QShowEvent *event) override
    {
        adjustSize();
        QLabel::showEvent(event);
    }
};

} // namespace pelquin
