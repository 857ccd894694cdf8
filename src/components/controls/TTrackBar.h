#pragma once

#include "pelquin/layout/Anchoring.h"
#include "pelquin/layout/Hintable.h"

#include <QSlider>

namespace pelquin {

// A horizontal slider with a tick at every step below its channel and a thumb ThumbLength pixels
// long, drawn in the application's style whenever that changes. OnChange is raised on every
// scroll report, including the one at the end of a drag that repeats the unchanged position.
class TTrackBar : public QSlider, public Anchorable, public Hintable<TTrackBar>
{
    Q_OBJECT
    Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)

public:
    static constexpr int ThumbLength = 20;

    explicit TTrackBar(QWidget *parent = nullptr);

Q_SIGNALS:
    void HintChanged();
    void ShowHintChanged();
    void OnChange(QObject *Sender);

private:
    void Report();
    void FollowApplicationStyle();
};

} // namespace pelquin
