#pragma once

#include <QLabel>

namespace components {

// A static text that sizes itself to its text when its window appears, so a font wider than the
// designed one never clips it.
class TLabel : public QLabel
{
    Q_OBJECT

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
