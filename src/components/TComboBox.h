#pragma once

#include <QComboBox>

namespace components {

// A drop-down list the user picks from. Typing selects the first entry that begins with the
// characters typed so far, letter case ignored; a pause of TypeAheadPauseMs or more starts anew.
class TComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr qint64 TypeAheadPauseMs = 500;

    explicit TComboBox(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_prefix;
    qint64 m_lastKeyMs = 0;
};

} // namespace components
