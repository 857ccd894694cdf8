#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace pelquin {

struct TLabeledEditPrivate;

/// A one-line edit with a label attached below it: the label's left edge on the edit's and its
/// top LabelSpacing pixels under the edit's bottom. The label follows the edit wherever it moves,
/// into whatever parent it is put, and goes with it.
class PELQUIN_KIT_EXPORT TLabeledEdit : public QLineEdit,
                                        public Anchorable<TLabeledEdit>,
                                        public Hintable<TLabeledEdit>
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
    /// The attached label's text (EditLabelCaption()).
    Q_PROPERTY(QString EditLabelCaption READ EditLabelCaption WRITE setEditLabelCaption NOTIFY
                   EditLabelCaptionChanged)

public:
    /// The pixels between the edit's bottom and its label's top.
    static constexpr int LabelSpacing = 3;

    /// An empty edit with an empty label, a child of \p parent.
    explicit TLabeledEdit(QWidget *parent = nullptr);
    ~TLabeledEdit() override;

    /// The attached label: a sibling of the edit in the edit's parent, owned by the edit.
    QLabel *EditLabel() const;
    /** @{ */
    /// The attached label's text; the label fits its size to it.
    QString EditLabelCaption() const;
    void setEditLabelCaption(const QString &caption);
    /** @} */

    /// The label shows and hides with the edit.
    void setVisible(bool visible) override;

Q_SIGNALS:
    /// Hint has changed.
    void HintChanged();
    /// ShowHint has changed.
    void ShowHintChanged();
    /// Anchors has changed.
    void AnchorsChanged();
    /// Align has changed.
    void AlignChanged();
    /// EditLabelCaption has changed.
    void EditLabelCaptionChanged();

protected:
    /// The label moves to the edit's new parent with it.
    void changeEvent(QEvent *event) override;
    /// The label follows the edit.
    void moveEvent(QMoveEvent *event) override;
    /// The label stays under the edit's new bottom.
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceLabel();

    std::unique_ptr<TLabeledEditPrivate> const d;
};

} // namespace pelquin
