/*
 * Places, paints and fades a tool-tip window, drawn either as a balloon with a stem or as a plain
 * box. ShowHint() settles the form and the placement and stores them, and the mask, the painting
 * and HideHint() work from those stored values. One animation serves both directions: fadingOut
 * tells FadeFinished() whether to take the window down or to announce it fully visible. The show
 * and hide events carry the news to assistive technology.
 */
#include "TBalloonHint.h"
#include "TBalloonHint_p.h"

#include "pelquin/look/VisualStyles_p.h"
#include "pelquin/platform/AccessibleState_p.h"
#include "pelquin/platform/Popups_p.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

namespace pelquin {
namespace {

constexpr int StemHeight = 12;
constexpr int StemInset = 18;
constexpr int StemHalfWidth = 8;
constexpr int ClassicGap = 20; // below the pointer's arrow
constexpr int Padding = 8;
constexpr int Radius = 4;
constexpr int MaxTextWidth = 300;
const QColor BalloonTop(0xff, 0xff, 0xff);
const QColor BalloonBottom(0xe4, 0xe5, 0xf0);
const QColor BalloonBorder(0x76, 0x76, 0x76);
const QColor BalloonText(0x57, 0x57, 0x57);
const QColor ClassicBackground(0xff, 0xff, 0xe1);

// The strip of StemHeight on the pointer's side is left to the stem. In a window 60 high that sits
// above the pointer, the body runs from 0.5 to 47.5 and the tip lies at 59.5. The half pixels
// centre the one-pixel border on whole pixels.
QPainterPath BalloonPath(const QRect &window, const BalloonPlacement &placement)
{
    const QRectF body = QRectF(window.adjusted(0, placement.above ? 0 : StemHeight, 0,
                                               placement.above ? -StemHeight : 0))
                            .adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, Radius, Radius);
    const qreal baseY = placement.above ? body.bottom() : body.top();
    const qreal tipX = placement.stemTip.x();
    // The stem leans: its tip is level with one end of its base. With the tip at x = 40, the base
    // spans 24 to 40 if stemRight is set, otherwise 40 to 56.
    const qreal baseX = placement.stemRight ? tipX - StemHalfWidth : tipX + StemHalfWidth;
    QPainterPath stem;
    stem.moveTo(tipX, placement.above ? window.height() - 0.5 : 0.5);
    stem.lineTo(baseX - StemHalfWidth, baseY);
    stem.lineTo(baseX + StemHalfWidth, baseY);
    stem.closeSubpath();
    // Uniting the two gives a single outline, so no border line crosses the mouth of the stem.
    return path.united(stem);
}

QAccessibleInterface *BalloonHintAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TBalloonHint::staticMetaObject.className()))
        if (auto *balloon = qobject_cast<TBalloonHint *>(object))
            return new QAccessibleWidget(balloon, QAccessible::ToolTip);
    return nullptr;
}

// Tells assistive technology that the balloon became visible or hidden: Qt's AT-SPI bridge says
// only that a window shown is showing, and a screen reader that remembers it as not visible
// passes over it.
void TellVisibility(TBalloonHint *balloon)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State visibility;
    // The bit marks which state changed, not its new value, so the same call serves showing and
    // hiding.
    visibility.invisible = true;
    NotifyStateChanged(QAccessible::queryAccessibleInterface(balloon), visibility);
}

// Tells assistive technology that a tool tip shows: Qt tells of every window shown but a tool
// tip's (its hiding it tells).
void TellShown(TBalloonHint *balloon)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(balloon, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// Tells of a tool tip still up as gone and shown again: a screen reader that already holds it
// as showing takes a second showing for no change.
void TellShownAnew(TBalloonHint *balloon)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent hidden(balloon, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    TellShown(balloon);
}

} // namespace

TBalloonHint::TBalloonHint(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput),
      d(std::make_unique<TBalloonHintPrivate>())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The antialiased edge and a fade by painter opacity both need the window's alpha to reach the
    // screen.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // The static initialiser runs once, so the first balloon installs the factory for all later
    // ones.
    static const bool readable = [] {
        QAccessible::installFactory(BalloonHintAccessibleFactory);
        return true;
    }();
    Q_UNUSED(readable)
    d->fade.setDuration(FadeMs);
    connect(&d->fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { SetOpacity(value.toReal()); });
    // Stopping the animation early does not emit finished, so an interrupted fade never reaches
    // FadeFinished().
    connect(&d->fade, &QVariantAnimation::finished, this, &TBalloonHint::FadeFinished);
}

TBalloonHint::~TBalloonHint() = default;

int TBalloonHint::Delay() const
{
    return d->delay;
}

int TBalloonHint::HideAfter() const
{
    return d->hideAfter;
}

TBalloonHint::BalloonHintStyle TBalloonHint::Style() const
{
    return d->style;
}

void TBalloonHint::setDelay(int ms)
{
    if (ms == d->delay)
        return;
    d->delay = ms;
    Q_EMIT DelayChanged();
}

void TBalloonHint::setHideAfter(int ms)
{
    if (ms == d->hideAfter)
        return;
    d->hideAfter = ms;
    Q_EMIT HideAfterChanged();
}

void TBalloonHint::setStyle(BalloonHintStyle style)
{
    if (style == d->style)
        return;
    d->style = style;
    Q_EMIT StyleChanged();
}

// The height of 10'000 leaves room for wrapped lines. paintEvent() must use the same bold font and
// wrapping flag, or the text would not fit the box measured here.
QRect TBalloonHint::TextRect() const
{
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold).boundingRect(QRect(0, 0, MaxTextWidth, 10'000), Qt::TextWordWrap,
                                           d->title);
}

QSize TBalloonHint::BodySize() const
{
    // A text of 120 by 16 gives a body of 136 by 32; the stem or gap is not included.
    return TextRect().size() + QSize(2 * Padding, 2 * Padding);
}

void TBalloonHint::ShowHint(const QString &title, QPoint pointer)
{
    // A balloon still up that moves on to another control is another tool tip to a screen reader.
    const bool retitled = isVisible() && title != d->title;
    // Set after the comparison above and before BodySize(), which measures the stored title.
    d->title = title;
    setAccessibleName(title); // what a screen reader reads out when the pop-up appears
    d->asBalloon = d->style == bhsBalloon && VisualStylesEnabled();
    d->placement =
        PlaceBalloon(pointer, BodySize(), PopupArea(parentWidget(), pointer),
                     d->asBalloon ? StemHeight : ClassicGap, d->asBalloon ? StemInset : 0);
    const bool above = d->placement.above;
    // The plain box keeps clear of the pointer: under it, the control would lose the pointer.
    const QRect target = d->asBalloon ? d->placement.window
                                      : d->placement.window.adjusted(0, above ? 0 : ClassicGap, 0,
                                                                     above ? -ClassicGap : 0);
    // Where a shown pop-up cannot move, it is hidden first and show() brings it up at the new
    // place. Its show event then announces it, so the later isVisible() test skips
    // TellShownAnew().
    if (isVisible() && geometry() != target && !ShownPopupsMove())
        hide();
    setGeometry(target);
    // Must follow setGeometry(), because the outline is built from rect(). A plain box drops the
    // mask, which would otherwise clip it to an earlier balloon's shape.
    if (d->asBalloon)
        setMask(QRegion(BalloonPath(rect(), d->placement).toFillPolygon().toPolygon()));
    else
        clearMask();

    d->hiding.reset();
    d->fade.stop();
    d->fadingOut = false;
    // show() sends no show event to a window already visible, so a new title has to be announced
    // here.
    if (retitled && isVisible())
        TellShownAnew(this);
    show();
    raise();
    update();
    if (d->asBalloon) {
        d->fade.setStartValue(0.0);
        d->fade.setEndValue(1.0);
        SetOpacity(0);
        d->fade.start();
    } else {
        SetOpacity(1);
        // With no fade to wait for, the signal goes out before ShowHint() returns.
        Q_EMIT FullyVisible();
    }
}

void TBalloonHint::HideHint()
{
    // A repeated call must not restart a fade-out already under way.
    if (!isVisible() || d->fadingOut)
        return;
    d->fade.stop();
    if (!d->asBalloon) {
        hide();
        return;
    }
    d->fadingOut = true;
    // Starting from the present opacity avoids a jump: a balloon hidden when 0.4 visible fades
    // from 0.4 to 0, still over the full FadeMs.
    d->fade.setStartValue(d->opacity);
    d->fade.setEndValue(0.0);
    d->fade.start();
}

void TBalloonHint::HideHintAtOnce()
{
    d->hiding.reset();
    d->fade.stop();
    // Left set, this flag would make HideHint() ignore a balloon.
    d->fadingOut = false;
    hide();
}

void TBalloonHint::SetOpacity(qreal opacity)
{
    // Kept for paintEvent() and as the starting point of a fade-out.
    d->opacity = opacity;
    if (WindowOpacityShows())
        setWindowOpacity(opacity);
    else
        update();
}

void TBalloonHint::FadeFinished()
{
    if (d->fadingOut && PopupsHideOnceDrawn()) {
        // fadingOut stays set here, so HideHint() keeps returning early until ShowHint() or
        // HideHintAtOnce() clears it.
        d->hiding = std::make_unique<DrawnThenHidden>(*this); // fading out till it is hidden
    } else if (d->fadingOut) {
        d->fadingOut = false;
        hide();
    } else {
        Q_EMIT FullyVisible();
    }
}

void TBalloonHint::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    TellShown(this);
    TellVisibility(this);
}

void TBalloonHint::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    TellVisibility(this);
}

void TBalloonHint::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Applied only where window opacity has no effect; using both would show a half-faded balloon
    // at a quarter.
    if (!WindowOpacityShows())
        painter.setOpacity(d->opacity);
    QRect text;
    if (d->asBalloon) {
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fill(0, 0, 0, height());
        fill.setColorAt(0, BalloonTop);
        fill.setColorAt(1, BalloonBottom);
        painter.setPen(QPen(BalloonBorder, 1));
        painter.setBrush(fill);
        painter.drawPath(BalloonPath(rect(), d->placement));
        // Below the pointer the body starts under the stem, so the text moves down by 8 + 12 = 20
        // pixels.
        text = TextRect().translated(Padding, Padding + (d->placement.above ? 0 : StemHeight));
    } else {
        painter.fillRect(rect(), ClassicBackground);
        painter.setPen(Qt::black);
        // A one-pixel outline extends one pixel past the rectangle's width and height; without the
        // adjustment the right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        text = TextRect().translated(Padding, Padding);
    }
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(d->asBalloon ? BalloonText : QColor(Qt::black));
    painter.drawText(text, Qt::TextWordWrap, d->title);
}

} // namespace pelquin
