#pragma once

#include "pelquin/layout/Anchoring.h"
#include "pelquin/layout/Hintable.h"

#include <QLabel>

namespace pelquin {

// A static text that sizes itself to its text when its window appears, so a font wider than the
// designed one never clips it.
class TLabel : public QLabel, public Anchorable, public Hintable<TLabel>
{
    Q_OBJECT
    Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)

public:
    explicit TLabel(QWidget *parent = nullptr) : QLabel(parent) {}

Q_SIGNALS:
    void HintChanged();
    void ShowHintChanged();

protected:
    void showEvent(QShowEvent *event) override
    {
        adjustSize();
        QLabel::showEvent(event);
    }
};

} // namespace pelquin
