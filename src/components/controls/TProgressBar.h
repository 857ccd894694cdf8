#pragma once

#include "components/layout/Anchoring.h"

#include <QProgressBar>

namespace components {

// A progress bar that shows no percentage text.
class TProgressBar : public QProgressBar, public Anchorable
{
    Q_OBJECT
    Q_PROPERTY(components::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(components::Anchoring::Align Align READ Align WRITE SetAlign)

public:
    explicit TProgressBar(QWidget *parent = nullptr) : QProgressBar(parent)
    {
        setTextVisible(false);
        setFocusPolicy(Qt::NoFocus);
    }
};

} // namespace components
