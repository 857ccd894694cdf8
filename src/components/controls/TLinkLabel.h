#pragma once

#include "pelquin/layout/Anchoring.h"
#include "pelquin/layout/Hintable.h"

#include <QLabel>

namespace pelquin {

// A static text whose caption may hold one link element <a href="...">...</a>. With visual styles
// the link is drawn as a link; without, the caption shows character for character, markup and
// all. Activating the link raises OnLinkClick and opens nothing by itself. Text given through
// QLabel::setText() becomes the caption, as if given through SetCaption().
class TLinkLabel : public QLabel, public Anchorable, public Hintable<TLinkLabel>
{
    Q_OBJECT
    Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TLinkLabel(QWidget *parent = nullptr);

    QString Caption() const { return TextSetElsewhere() ? text() : m_caption; }
    void SetCaption(const QString &caption);

Q_SIGNALS:
    void HintChanged();
    void ShowHintChanged();
    void OnLinkClick(QObject *Sender, const QString &Link);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ShowCaption();
    bool TextSetElsewhere() const { return text() != m_shownText; }
    void AdoptTextSetElsewhere();
    QString LinkStyle() const;

    QString m_caption;
    QString m_shownText; // what ShowCaption() last gave QLabel
};

} // namespace pelquin
