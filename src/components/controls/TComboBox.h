#pragma once

#include "pelquin/layout/Anchoring.h"
#include "pelquin/layout/Hintable.h"

#include <QComboBox>

namespace pelquin {

// A drop-down list the user picks from. Typing selects the first entry that begins with the
// characters typed so far, letter case ignored; a pause of TypeAheadPauseMs or more starts anew.
// The rule is the same with the list open, where the entry is highlighted for Enter to pick.
class TComboBox : public QComboBox, public Anchorable, public Hintable<TComboBox>
{
    Q_OBJECT
    Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)

public:
    static constexpr qint64 TypeAheadPauseMs = 500;

    explicit TComboBox(QWidget *parent = nullptr);

    // The height of each entry of the open list, in pixels.
    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int height);

Q_SIGNALS:
    void HintChanged();
    void ShowHintChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The entry that the typed text picks, or -1; the text extends the prefix unless it came
    // after a pause.
    int TypeAhead(const QString &text);

    QString m_prefix;
    qint64 m_lastKeyMs = 0;
    int m_itemHeight = 0;
};

} // namespace pelquin
