#pragma once

#include "BalloonPlacement.h"

#include <QVariantAnimation>
#include <QWidget>

namespace components {

class BalloonHintController;

// The pop-up of a hint: a balloon with a stem pointing at the mouse pointer that fades in and
// out, or a plain pale yellow rectangle that simply appears and disappears when visual styles are
// off. Controls name it as their CustomHint; it shows their Hint as its bold title.
class TBalloonHint : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Delay READ Delay WRITE setDelay)
    Q_PROPERTY(int HideAfter READ HideAfter WRITE setHideAfter)
    Q_PROPERTY(QString Style READ Style WRITE setStyle)

public:
    static constexpr int FadeMs = 150;

    explicit TBalloonHint(QWidget *parent = nullptr);
    ~TBalloonHint() override;

    int Delay() const { return m_delay; }
    void setDelay(int ms);
    int HideAfter() const { return m_hideAfter; }
    void setHideAfter(int ms);
    QString Style() const { return m_style; }
    void setStyle(const QString &style) { m_style = style; }

    // Shows this balloon for the control whenever the pointer rests on it.
    void Watch(QWidget *control);

    void ShowHint(const QString &title, QPoint pointer);
    void HideHint();

    QString Title() const { return m_title; }
    bool DrawnAsBalloon() const { return m_asBalloon; }
    const BalloonPlacement &Placement() const { return m_placement; }
    // How much of the balloon shows, from 0 while it starts fading in to 1.
    qreal Opacity() const { return m_opacity; }

signals:
    void FullyVisible();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void SetOpacity(qreal opacity);
    void FadeFinished();
    QSize BodySize() const;
    QRect TextRect() const;

    int m_delay = 500;
    int m_hideAfter = -1;
    QString m_style = QStringLiteral("bhsBalloon");
    QString m_title;
    bool m_asBalloon = true;
    bool m_fadingOut = false;
    qreal m_opacity = 0;
    BalloonPlacement m_placement{};
    QVariantAnimation m_fade;
    BalloonHintController *m_controller = nullptr;
};

} // namespace components
