#include "TTrackBar.h"

#include "pelquin/platform/SliderKeys_p.h"
#include "pelquin/runtime/ErrorReport.h"

#include <QApplication>
#include <QKeyEvent>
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

// Takes the keys the system's own slider takes otherwise than QSlider, before QSlider sees them:
// a filter rather than an override of keyPressEvent(), so that the class keeps the virtual
// functions programs were built against.
class SystemKeys : public QObject
{
public:
    explicit SystemKeys(TTrackBar &slider) : QObject(&slider), m_slider(slider) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto action = SystemSliderAction(m_slider, *static_cast<QKeyEvent *>(event));
        if (action)
            m_slider.triggerAction(*action);
        return action.has_value();
    }

private:
    TTrackBar &m_slider;
};

} // namespace

TTrackBar::TTrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    installEventFilter(new SystemKeys(*this));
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
