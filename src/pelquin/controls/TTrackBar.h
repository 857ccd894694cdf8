#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QSlider>

namespace pelquin {

/// A horizontal slider with a tick at every step below its channel and a thumb ThumbLength pixels
/// long, drawn in the application's style whenever that changes. OnChange is raised on every
/// scroll report, including the one at the end of a drag that repeats the unchanged position.
///
/// Its keys are the system's: on Windows, as its own trackbar, Down and Page Down move the thumb
/// towards the maximum and Up and Page Up towards the minimum; elsewhere Up and Page Up move it
/// towards the maximum, as QSlider does. Left, Right, Home and End are the same everywhere.
class PELQUIN_KIT_EXPORT TTrackBar : public QSlider,
                                     public Anchorable<TTrackBar>,
                                     public Hintable<TTrackBar>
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
    /// The thumb's length along the channel, in pixels.
    static constexpr int ThumbLength = 20;

    /// A horizontal slider, a child of \p parent.
    explicit TTrackBar(QWidget *parent = nullptr);

Q_SIGNALS:
    /// Hint has changed.
    void HintChanged();
    /// ShowHint has changed.
    void ShowHintChanged();
    /// Anchors has changed.
    void AnchorsChanged();
    /// Align has changed.
    void AlignChanged();
    /// The position has changed; \p Sender is the slider.
    void OnChange(QObject *Sender);

private:
    void Report();
    void FollowApplicationStyle();
};

} // namespace pelquin
