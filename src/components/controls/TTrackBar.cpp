/*
 * Sets up a slider that moves in whole ticks and reports both value changes and the end of a drag
 * through OnChange, run by RunHandler.
 */
#include "TTrackBar.h"

#include "components/runtime/RunHandler.h"

#include <QApplication>
#include <QProxyStyle>

namespace components {
namespace {

// The application's style with the thumb length of our track bars.
class TrackBarStyle : public QProxyStyle
{
public:
    explicit TrackBarStyle(const QString &baseStyle) : QProxyStyle(baseStyle) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_SliderLength)
            return TTrackBar::ThumbLength;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);
    // Built from the style's name, the proxy gets a base style of its own; given the application's
    // style object, it would take ownership of it.
    auto *ownStyle = new TrackBarStyle(QApplication::style()->name());
    // setStyle() does not take ownership, so the slider becomes the parent.
    ownStyle->setParent(this);
    setStyle(ownStyle);
    connect(this, &QSlider::valueChanged, this, &TTrackBar::Report);
    connect(this, &QSlider::sliderReleased, this, &TTrackBar::Report);
}

void TTrackBar::Report()
{
    RunHandler([this] { emit OnChange(this); });
}

} // namespace components
