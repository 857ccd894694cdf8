#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/mixins/Anchorable.h"
#include "pelquin/mixins/Hintable.h"

#include <QPushButton>

#include <memory>

namespace pelquin {

struct TButtonPrivate;

/// A push button whose every click activation (mouse, Space, Enter while focused, each press of a
/// double-click) emits clicked() and reaches the virtual Click(). Its form's Enter and Esc reach
/// it only where it is the form's default or cancel button.
class PELQUIN_KIT_EXPORT TButton : public QPushButton,
                                   public Anchorable<TButton>,
                                   public Hintable<TButton>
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
    /// What the button gives its form when clicked (ModalResult()).
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult NOTIFY ModalResultChanged)
    /// Whether Enter in its form clicks the button (Default()).
    Q_PROPERTY(bool Default READ Default WRITE setDefault NOTIFY DefaultChanged)
    /// Whether Esc in its form clicks the button (Cancel()).
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancel NOTIFY CancelChanged)

public:
    /// A button with no caption, a child of \p parent.
    explicit TButton(QWidget *parent = nullptr);
    ~TButton() override;

    /** @{ */
    /// The result the button gives its form when clicked; any but mrNone ends TForm::ShowModal().
    int ModalResult() const;
    void setModalResult(int result);
    /** @} */
    /** @{ */
    /// Enter clicks the default button wherever the focus is in its form, unless a push button
    /// has the focus and takes Enter itself; the style draws it as the default. DefaultChanged()
    /// tells of a change made here, not of one made through QPushButton::setDefault().
    bool Default() const { return isDefault(); }
    void setDefault(bool isDefaultButton);
    /** @} */
    /** @{ */
    /// Esc clicks the cancel button wherever the focus is in its form.
    bool Cancel() const;
    void setCancel(bool isCancelButton);
    /** @} */

    /// Copies ModalResult to the form holding the button, then raises OnClick.
    virtual void Click();

Q_SIGNALS:
    /// Hint has changed.
    void HintChanged();
    /// ShowHint has changed.
    void ShowHintChanged();
    /// Anchors has changed.
    void AnchorsChanged();
    /// Align has changed.
    void AlignChanged();
    /// ModalResult has changed.
    void ModalResultChanged();
    /// Default has changed.
    void DefaultChanged();
    /// Cancel has changed.
    void CancelChanged();
    /// The button was clicked; \p Sender is the button.
    void OnClick(QObject *Sender);

protected:
    /// Enter and keypad Enter with no modifier click the button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Activate();

    std::unique_ptr<TButtonPrivate> const d;
};

} // namespace pelquin
