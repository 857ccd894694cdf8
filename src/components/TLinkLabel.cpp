#include "TLinkLabel.h"

#include "RunHandler.h"
#include "VisualStyles.h"

namespace components {

TLinkLabel::TLinkLabel(QWidget *parent) : QLabel(parent)
{
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QLabel::linkActivated, this,
            [this](const QString &link) { RunHandler([&] { emit OnLinkClick(this, link); }); });
}

void TLinkLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    ShowCaption();
}

void TLinkLabel::ShowCaption()
{
    const bool asLink = VisualStylesEnabled();
    setTextFormat(asLink ? Qt::RichText : Qt::PlainText);
    setTextInteractionFlags(asLink ? Qt::LinksAccessibleByMouse : Qt::NoTextInteraction);
    setText(m_caption);
}

void TLinkLabel::showEvent(QShowEvent *event)
{
    // Like a native control, the look is settled and the size fitted when the window appears.
    ShowCaption();
    adjustSize();
    QLabel::showEvent(event);
}

} // namespace components
