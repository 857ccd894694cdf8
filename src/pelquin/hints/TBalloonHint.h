#pragma once

#include "pelquin/KitExport.h"

#include <QWidget>

#include <memory>

namespace pelquin {

struct TBalloonHintPrivate;

/// The pop-up of a hint: a balloon with a stem pointing at the mouse pointer that fades in and
/// out, or a plain pale yellow rectangle that simply appears and disappears when visual styles are
/// off. Controls name it as their CustomHint; it shows their Hint as its bold title. When it shows
/// is up to whoever watches the controls (TForm::AttachHint() has the form watch them). For
/// assistive technology it is a tool tip whose name is its title, and it tells when it shows and
/// hides as Qt's own tool tips do, so that a screen reader set to present tool tips reads it.
class PELQUIN_KIT_EXPORT TBalloonHint : public QWidget
{
    Q_OBJECT
    /// The rest before a balloon shows, in milliseconds (Delay()).
    Q_PROPERTY(int Delay READ Delay WRITE setDelay NOTIFY DelayChanged)
    /// How long a balloon stays, in milliseconds (HideAfter()).
    Q_PROPERTY(int HideAfter READ HideAfter WRITE setHideAfter NOTIFY HideAfterChanged)
    /// Balloon or plain rectangle (Style()).
    Q_PROPERTY(BalloonHintStyle Style READ Style WRITE setStyle NOTIFY StyleChanged)

public:
    /// bhsStandard draws the plain rectangle even where visual styles would allow a balloon.
    enum BalloonHintStyle {
        bhsStandard, ///< a plain pale rectangle that does not fade
        bhsBalloon   ///< a balloon with a stem that fades in and out, where visual styles are on
    };
    Q_ENUM(BalloonHintStyle)

    /// How long a balloon takes to fade in or out, in milliseconds.
    static constexpr int FadeMs = 150;

    /// A hidden balloon; \p parent is the form whose controls it serves.
    explicit TBalloonHint(QWidget *parent = nullptr);
    ~TBalloonHint() override;

    /** @{ */
    /// How long the pointer rests on a control before its balloon shows, in milliseconds.
    int Delay() const;
    void setDelay(int ms);
    /** @} */
    /** @{ */
    /// How long a balloon stays once fully visible, in milliseconds; 0 or less (the default, -1)
    /// keeps it up until the pointer leaves the control.
    int HideAfter() const;
    void setHideAfter(int ms);
    /** @} */
    /** @{ */
    /// How the balloon is drawn from its next showing on; bhsBalloon unless set.
    BalloonHintStyle Style() const;
    void setStyle(BalloonHintStyle style);
    /** @} */
    /// QWidget::setStyle(), which the property's setter would otherwise hide.
    using QWidget::setStyle;

    /// Shows \p title with the stem's tip at \p pointer (global coordinates), kept on the
    /// screen or, on Wayland, within the window; a balloon fades in. A screen reader hears it as a
    /// tool tip.
    void ShowHint(const QString &title, QPoint pointer);
    /// Hides the balloon, fading out where it is drawn as a balloon.
    void HideHint();
    /// Gone before the call returns, fading or not.
    void HideHintAtOnce();

Q_SIGNALS:
    /// The balloon has faded in completely, or shown as a plain rectangle.
    void FullyVisible();
    /// Delay has changed.
    void DelayChanged();
    /// HideAfter has changed.
    void HideAfterChanged();
    /// Style has changed.
    void StyleChanged();

protected:
    /// Draws the balloon with its stem, or the plain rectangle, and the text.
    void paintEvent(QPaintEvent *event) override;
    /// Tells a screen reader that the tool tip shows.
    void showEvent(QShowEvent *event) override;
    /// Tells a screen reader that it no longer shows.
    void hideEvent(QHideEvent *event) override;

private:
    void SetOpacity(qreal opacity);
    void FadeFinished();
    QSize BodySize() const;
    QRect TextRect() const;

    // The kit's tests read what the balloon showed, and how, through its private data.
    friend const TBalloonHintPrivate &BalloonData(const TBalloonHint &balloon);
    std::unique_ptr<TBalloonHintPrivate> const d;
};

} // namespace pelquin
