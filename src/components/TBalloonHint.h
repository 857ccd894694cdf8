#pragma once

#include <QWidget>

namespace components {

// The pop-up of a hint: a balloon with a stem pointing at the mouse pointer, or a plain pale
// yellow rectangle when visual styles are off.
class TBalloonHint : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Delay READ Delay WRITE setDelay)
    Q_PROPERTY(int HideAfter READ HideAfter WRITE setHideAfter)
    Q_PROPERTY(QString Style READ Style WRITE setStyle)

public:
    explicit TBalloonHint(QWidget *parent = nullptr);

    int Delay() const { return m_delay; }
    void setDelay(int ms) { m_delay = ms; }
    int HideAfter() const { return m_hideAfter; }
    void setHideAfter(int ms) { m_hideAfter = ms; }
    QString Style() const { return m_style; }
    void setStyle(const QString &style) { m_style = style; }

private:
    int m_delay = 500;
    int m_hideAfter = -1;
    QString m_style = QStringLiteral("bhsBalloon");
};

} // namespace components
