#pragma once

#include <QProgressBar>

namespace components {

// A progress bar that shows no percentage text.
class TProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit TProgressBar(QWidget *parent = nullptr) : QProgressBar(parent)
    {
        setTextVisible(false);
        setFocusPolicy(Qt::NoFocus);
    }
};

} // namespace components
