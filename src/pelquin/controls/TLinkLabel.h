#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QLabel>

#include <memory>

namespace pelquin {

struct TLinkLabelPrivate;

/// A static text whose caption may hold one link element `<a href="...">...</a>`. With visual
/// styles the link is drawn as a link; without, the caption shows character for character, markup
/// and all. Activating the link raises OnLinkClick and opens nothing by itself. Text given through
/// QLabel::setText() becomes the caption, as if given through setCaption().
class PELQUIN_KIT_EXPORT TLinkLabel : public QLabel,
                                      public Anchorable<TLinkLabel>,
                                      public Hintable<TLinkLabel>
{
    Q_OBJECT
    /// The window edges the control keeps its distance to (AnchorableBase::Anchors()).
    Q_PROPERTY(
        pelquin::Anchoring::Anchors Anchors READ Anchors WRITE setAnchors NOTIFY AnchorsChanged)
    /// The window edge the control spans (AnchorableBase::Align()).
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE setAlign NOTIFY AlignChanged)
    /// The control's hint, shown in its balloon (HintableBase::Hint()).
    Q_PROPERTY(QString Hint READ Hint WRITE setHint NOTIFY HintChanged)
    /// Whether the control shows its hint (HintableBase::ShowHint()).
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint NOTIFY ShowHintChanged)
    /// The text with its links (Caption()).
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)

public:
    /// A label with no caption, a child of \p parent.
    explicit TLinkLabel(QWidget *parent = nullptr);
    ~TLinkLabel() override;

    /** @{ */
    /// The text, with its links written as `<a href="...">...</a>`. CaptionChanged() tells of a
    /// change made here, not of one made through QLabel::setText().
    QString Caption() const;
    void setCaption(const QString &caption);
    /** @} */

Q_SIGNALS:
    /// Hint has changed.
    void HintChanged();
    /// ShowHint has changed.
    void ShowHintChanged();
    /// Anchors has changed.
    void AnchorsChanged();
    /// Align has changed.
    void AlignChanged();
    /// Caption has changed.
    void CaptionChanged();
    /// A link was clicked; \p Sender is the label and \p Link the link's href.
    void OnLinkClick(QObject *Sender, const QString &Link);

protected:
    /// The links take the new palette's or style's colour.
    void changeEvent(QEvent *event) override;
    /// The caption is shown in the current look and the label fits its size to it.
    void showEvent(QShowEvent *event) override;

private:
    void ShowCaption();
    bool TextSetElsewhere() const;
    void AdoptTextSetElsewhere();
    QString LinkStyle() const;

    std::unique_ptr<TLinkLabelPrivate> const d;
};

} // namespace pelquin
