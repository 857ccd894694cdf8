#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;
class QWindow;

namespace pelquin {

// Hides a shown pop-up once the display server has taken the last frame it was given, and draws
// nothing more of it meanwhile. Qt 6.4's Wayland module forgets a window's frame callback from two
// threads without a lock: a window hidden while the compositor answers its last frame aborts the
// program. Asked for an update, the window hears of it only once that frame is answered, and is
// hidden then; a compositor that never answers has the window hidden after a short while anyway.
// Destroyed before that, it leaves the pop-up shown and drawing again.
class DrawnThenHidden : public QObject
{
public:
    explicit DrawnThenHidden(QWidget &popup);
    ~DrawnThenHidden() override;

    // Whether the pop-up has been hidden.
    bool Hidden() const { return m_hidden; }

    static constexpr int LongestWaitMs = 250;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Hide();
    void Stop();

    QPointer<QWidget> m_popup;
    QPointer<QWindow> m_window;
    QTimer m_longestWait;
    bool m_hidden = false;
};

} // namespace pelquin
