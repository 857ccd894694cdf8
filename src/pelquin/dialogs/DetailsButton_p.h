#pragma once

#include <QToolButton>

namespace pelquin {

// The task dialog's button that shows and hides its expanded information. Its arrow points the
// way it goes, and a screen reader reads it as expandable, expanded or collapsed, and hears it
// change: the caption may stay the same in both states.
class DetailsButton : public QToolButton
{
    Q_OBJECT

public:
    explicit DetailsButton(QWidget *parent = nullptr);

    bool Expanded() const { return m_expanded; }
    void SetExpanded(bool expanded);

private:
    bool m_expanded = false;
};

} // namespace pelquin
