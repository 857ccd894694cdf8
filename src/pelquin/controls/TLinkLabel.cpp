#include "TLinkLabel.h"
#include "TLinkLabel_p.h"

#include "pelquin/look/ReadableColour_p.h"
#include "pelquin/look/VisualStyles_p.h"
#include "pelquin/runtime/ErrorReport.h"

#include <QEvent>

namespace pelquin {

TLinkLabel::TLinkLabel(QWidget *parent) : QLabel(parent), d(std::make_unique<TLinkLabelPrivate>())
{
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QLabel::linkActivated, this,
            [this](const QString &link) { RunHandler([&] { Q_EMIT OnLinkClick(this, link); }); });
}

TLinkLabel::~TLinkLabel() = default;

QString TLinkLabel::Caption() const
{
    return TextSetElsewhere() ? text() : d->caption;
}

bool TLinkLabel::TextSetElsewhere() const
{
    return text() != d->shownText;
}

void TLinkLabel::setCaption(const QString &caption)
{
    const bool changed = caption != Caption();
    d->caption = caption;
    ShowCaption();
    if (changed)
        Q_EMIT CaptionChanged();
}

void TLinkLabel::ShowCaption()
{
    const bool asLink = VisualStylesEnabled();
    setTextFormat(asLink ? Qt::RichText : Qt::PlainText);
    setTextInteractionFlags(asLink ? Qt::LinksAccessibleByMouse : Qt::NoTextInteraction);
    d->shownText = asLink ? LinkStyle() + d->caption : d->caption;
    setText(d->shownText);
}

// QLabel::setText() cannot be overridden: the caption catches up with it before it is shown anew.
void TLinkLabel::AdoptTextSetElsewhere()
{
    if (TextSetElsewhere())
        d->caption = text();
}

// Rich text takes its links' colour from the application's palette, not from the label's: the
// colour is written into the markup instead. It is the palette's link colour where that reads on
// what lies behind the label, and a readable mix of it where the palette does not see to that (a
// dark palette that kept a light one's link colour, say).
QString TLinkLabel::LinkStyle() const
{
    const QColor link =
        ReadableOn(palette().color(QPalette::Link), palette().color(backgroundRole()));
    return QStringLiteral("<style>a { color: %1; }</style>").arg(link.name());
}

void TLinkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        AdoptTextSetElsewhere();
        ShowCaption();
    }
}

void TLinkLabel::showEvent(QShowEvent *event)
{
    // Like a native control, the look is settled and the size fitted when the window appears.
    AdoptTextSetElsewhere();
    ShowCaption();
    adjustSize();
    QLabel::showEvent(event);
}

} // namespace pelquin
