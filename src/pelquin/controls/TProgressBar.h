#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QProgressBar>

namespace pelquin {

/// A progress bar that shows no percentage text.
class PELQUIN_KIT_EXPORT TProgressBar : public QProgressBar,
                                        public Anchorable<TProgressBar>,
                                        public Hintable<TProgressBar>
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
    /// An empty bar without text that takes no focus, a child of \p parent.
    explicit TProgressBar(QWidget *parent = nullptr) : QProgressBar(parent)
    {
        setTextVisible(false);
        setFocusPolicy(Qt::NoFocus);
    }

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
