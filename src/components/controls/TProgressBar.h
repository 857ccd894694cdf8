/*
 * Reduces Qt's progress bar to a plain indicator that shows no text and takes no focus, while
 * carrying the layout and hint properties of the other controls.
 */
#pragma once

#include "pelquin/layout/Anchoring.h"
#include "pelquin/layout/Hintable.h"

#include <QProgressBar>

namespace pelquin {

// A progress bar that shows no percentage text.
class TProgressBar : public QProgressBar, public Anchorable, public Hintable<TProgressBar>
{
    Q_OBJECT
    Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)

public:
    explicit TProgressBar(QWidget *parent = nullptr) : QProgressBar(parent)
    {
        setTextVisible(false);
        setFocusPolicy(Qt::NoFocus);
    }

Q_SIGNALS:
    // Declared here because moc needs signals in a Q_OBJECT class, which a template base cannot
    // be.
    void HintChanged();
    void ShowHintChanged();
};

} // namespace pelquin
