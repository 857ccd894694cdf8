#include "TTrackBar.h"

#include "pelquin/runtime/ErrorReport.h"

#include <QApplication>
#include <QProxyStyle>

namespace pelquin {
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
    FollowApplicationStyle();
    connect(this, &QSlider::valueChanged, this, &TTrackBar::Report);
    connect(this, &QSlider::sliderReleased, this, &TTrackBar::Report);
}

// A widget with a style of its own hears nothing from QApplication::setStyle(), so the slider
// watches the application's style instead: Qt deletes the style it replaces, and by then the new
// one is in place to build the proxy over.
void TTrackBar::FollowApplicationStyle()
{
    QStyle *applicationStyle = QApplication::style();
    auto *ownStyle = new TrackBarStyle(applicationStyle->name());
    ownStyle->setParent(this);
    QStyle *previous = style();
    setStyle(ownStyle);
    if (previous->parent() == this)
        delete previous;
    connect(applicationStyle, &QObject::destroyed, this, [this] {
        if (!QCoreApplication::closingDown())
            FollowApplicationStyle();
    });
}

void TTrackBar::Report()
{
    RunHandler([this] { Q_EMIT OnChange(this); });
}

} // namespace pelquin
