#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QComboBox>

#include <memory>

namespace pelquin {

struct TComboBoxPrivate;

/// A drop-down list the user picks from. Typing selects the first entry that begins with the
/// characters typed so far, letter case ignored; a pause of TypeAheadPauseMs or more starts anew.
/// The rule is the same with the list open, where the entry is highlighted for Enter to pick.
class PELQUIN_KIT_EXPORT TComboBox : public QComboBox,
                                     public Anchorable<TComboBox>,
                                     public Hintable<TComboBox>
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
    /// The height of each entry of the open list (ItemHeight()).
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight NOTIFY ItemHeightChanged)

public:
    /// The pause, in milliseconds, after which typing starts a new prefix.
    static constexpr qint64 TypeAheadPauseMs = 500;

    /// An empty list, a child of \p parent.
    explicit TComboBox(QWidget *parent = nullptr);
    ~TComboBox() override;

    /** @{ */
    /// The height of each entry of the open list, in pixels.
    int ItemHeight() const;
    void setItemHeight(int height);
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
    /// ItemHeight has changed.
    void ItemHeightChanged();

protected:
    /// Typing selects the first entry that starts with the characters typed so far.
    void keyPressEvent(QKeyEvent *event) override;
    /// The open list takes typing the same way, in place of its own keyboard search.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The entry that the typed text picks, or -1; the text extends the prefix unless it came
    /// after a pause.
    int TypeAhead(const QString &text);

    std::unique_ptr<TComboBoxPrivate> const d;
};

} // namespace pelquin
