#pragma once

#include "components/layout/Anchoring.h"

#include <QLabel>

namespace components {

// A static text that sizes itself to its text when its window appears, so a font wider than the
// designed one never clips it.
class TLabel : public QLabel, public Anchorable
{
    Q_OBJECT
    Q_PROPERTY(components::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(components::Anchoring::Align Align READ Align WRITE SetAlign)

public:
    explicit TLabel(QWidget *parent = nullptr) : QLabel(parent) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        adjustSize();
        QLabel::showEvent(event);
    }
};

} // namespace components
