#pragma once

#include "BalloonPlacement.h"

#include <QVariantAnimation>
#include <QWidget>

namespace pelquin {

// The pop-up of a hint: a balloon with a stem pointing at the mouse pointer that fades in and
// out, or a plain pale yellow rectangle that simply appears and disappears when visual styles are
// off. Controls name it as their CustomHint; it shows their Hint as its bold title. When it shows
// is up to whoever watches the controls (the form attaches a BalloonHintController). For
// assistive technology it is a tool tip whose name is its title, and it tells when it shows and
// hides as Qt's own tool tips do, so that a screen reader set to present tool tips reads it.
class TBalloonHint : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Delay READ Delay WRITE SetDelay)
    Q_PROPERTY(int HideAfter READ HideAfter WRITE SetHideAfter)
    Q_PROPERTY(BalloonHintStyle Style READ Style WRITE SetStyle)

public:
    // bhsStandard draws the plain rectangle even where visual styles would allow a balloon.
    enum BalloonHintStyle { bhsStandard, bhsBalloon };
    Q_ENUM(BalloonHintStyle)

    static constexpr int FadeMs = 150;

    explicit TBalloonHint(QWidget *parent = nullptr);

    // How long the pointer rests on a control before its balloon shows, in milliseconds.
    int Delay() const { return m_delay; }
    void SetDelay(int ms);
    // How long a balloon stays once fully visible, in milliseconds; 0 or less (the default, -1)
    // keeps it up until the pointer leaves the control.
    int HideAfter() const { return m_hideAfter; }
    void SetHideAfter(int ms);
    BalloonHintStyle Style() const { return m_style; }
    void SetStyle(BalloonHintStyle style) { m_style = style; }

    void ShowHint(const QString &title, QPoint pointer);
    void HideHint();
    // Gone before the call returns, fading or not.
    void HideHintAtOnce();

    QString Title() const { return m_title; }
    bool DrawnAsBalloon() const { return m_asBalloon; }
    const BalloonPlacement &Placement() const { return m_placement; }
    // How much of the balloon shows, from 0 while it starts fading in to 1.
    qreal Opacity() const { return m_opacity; }

Q_SIGNALS:
    void FullyVisible();
    void TimesChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void SetOpacity(qreal opacity);
    void FadeFinished();
    QSize BodySize() const;
    QRect TextRect() const;

    int m_delay = 500;
    int m_hideAfter = -1;
    BalloonHintStyle m_style = bhsBalloon;
    QString m_title;
    bool m_asBalloon = true;
    bool m_fadingOut = false;
    qreal m_opacity = 0;
    BalloonPlacement m_placement{};
    QVariantAnimation m_fade;
};

} // namespace pelquin
