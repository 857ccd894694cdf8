#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/controls/ModalResultTarget.h"
#include "pelquin/formbuilder/ClassRegistry.h"

#include "pelquin/core/Exception.h"

#include <QWidget>

#include <memory>

namespace pelquin {

struct TFormPrivate;
class TBalloonHint;
class TButton;

/// A window built from a stored layout. Derived forms register their classes, load the layout,
/// bind their fields to the created objects and then announce that they exist.
///
/// A form may also be built by the code uic writes from the same layout (a form drawn in Qt
/// Designer and compiled through AUTOUIC: `ui.setupUi(this)` in the derived form's constructor),
/// or by code of its own. Such a form is completed when it is first polished, just before it
/// first shows: its anchored controls keep their places from where they stand then, at the
/// form's size then, and each control shows the balloon its CustomHint names (a name that no
/// balloon of the form has is a warning). It then behaves as one its layout built. A form none of
/// whose controls is anchored otherwise than to the left and the top is given no layout, and
/// takes one of its own at any time.
///
/// Every way of closing the form asks it first (OnCloseQuery, closeEvent()): a button's
/// ModalResult, Enter and Esc on the default and cancel buttons, the close box and close().
class PELQUIN_KIT_EXPORT TForm : public QWidget, public ModalResultTarget
{
    Q_OBJECT
    /// What the form closed with (ModalResult()).
    Q_PROPERTY(int ModalResult READ ModalResult WRITE setModalResult NOTIFY ModalResultChanged)
    /// Whether the form shows its controls' hints (ShowHint()).
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint NOTIFY ShowHintChanged)
    /// The size of the form's font (FontHeight()).
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight NOTIFY FontHeightChanged)

public:
    /// An empty form. As QDialog(parent) is, a form with an \p owner is a window of its own that
    /// stands above the owner's window, opens centred on it and is deleted with it; without one it
    /// is a top-level window centred on the screen. A form that sits inside \p owner, as a panel
    /// of it, says so with \p flags Qt::Widget.
    explicit TForm(QWidget *owner = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~TForm() override;

    /// What the form closed with, when it was shown by ShowModal(): pelquin::mrNone while it runs.
    int ModalResult() const;
    /// A result other than pelquin::mrNone ends ShowModal() once the event that set it is handled.
    void setModalResult(int result) override;
    /** @{ */
    /// Whether the form shows the hints of its controls, each as its own ShowHint allows; off
    /// unless set.
    bool ShowHint() const;
    void setShowHint(bool show);
    /** @} */
    /** @{ */
    /// Negative: the font's pixel size; positive: its point size. FontHeightChanged() tells of
    /// every change, setFont() and a font the form inherits included.
    int FontHeight() const;
    void setFontHeight(int height);
    /** @} */

    /// Shows the Hint of `control`, a control of this form loaded or created in code, in
    /// `balloon` whenever the pointer rests on it, as long as both the form's and the control's
    /// ShowHint are on. The layout does the same for every control whose CustomHint names a
    /// balloon.
    void AttachHint(QWidget *control, TBalloonHint *balloon);

    /// Shows the form application modal, every other window of the program blocked, and returns
    /// once it closes: with the ModalResult a button gave it (TButton::setModalResult), or with
    /// pelquin::mrCancel when it was closed otherwise (its close box, Alt+F4, close(), hide()).
    /// Each close but hide() is asked first; a refused one leaves the form up with ModalResult()
    /// back at pelquin::mrNone. The form is hidden again, and the window that was active gets the
    /// keyboard back.
    ///
    /// A form that cannot run modally returns pelquin::mrNone at once with a warning: one that
    /// sits inside another widget (made with Qt::Widget), and one already showing modally.
    int ShowModal();

Q_SIGNALS:
    /// Every component of the form exists (Created()); \p Sender is the form.
    void OnCreate(QObject *Sender);
    /// The form is asked whether it may close, by any of the ways the class lists; \p Sender is
    /// the form, and \p CanClose comes true. A handler that sets it to false keeps the form open.
    /// Connect it directly (the default for a handler on the form's own thread): the flag is
    /// passed by reference, which a queued connection cannot carry.
    void OnCloseQuery(QObject *Sender, bool &CanClose);
    /// ModalResult has changed.
    void ModalResultChanged();
    /// ShowHint has changed.
    void ShowHintChanged();
    /// FontHeight has changed.
    void FontHeightChanged();

protected:
    /// The classes LoadLayout() builds the layout's controls from; empty until the form
    /// registers some (RegisterStandardClasses(), its own).
    ClassRegistry &Classes();

    /// Builds the children from the layout, the anchored ones kept in place from their design.
    void LoadLayout(const QString &resourcePath);

    /// Points a field at the component of that name. A missing one stops the form's creation
    /// with an error naming the layout file and the line of the form's class.
    template <class Component> void Bind(Component *&field, const char *name)
    {
        field = findChild<Component *>(QString::fromLatin1(name));
        if (!field)
            FailBinding(name);
    }

    /// Runs the creation event once every component exists.
    void Created();

    /// The first time a top-level form shows, it is centred on the screen and its first tab stop
    /// takes the focus; a modal form stays above the window it was shown from.
    void showEvent(QShowEvent *event) override;
    /// Hidden while it runs modally (not minimised), the form ends ShowModal().
    void hideEvent(QHideEvent *event) override;
    /// Asks OnCloseQuery and ignores the close when a handler refuses it, or raises an error
    /// (which goes to the error report). A derived form that overrides it may ignore a close of
    /// its own accord: every way of closing the form, ShowModal()'s included, goes through it.
    void closeEvent(QCloseEvent *event) override;
    /// An activated form that a modal window blocks hands the activation to that window, and a
    /// new font tells of its FontHeight.
    void changeEvent(QEvent *event) override;
    /// A top-level form that LoadLayout() did not build is completed at its first polish (see
    /// the class). One that sits inside another widget, as on Designer's canvas, is left as it is.
    bool event(QEvent *event) override;
    /// Enter and Esc that the focused control leaves alone click the default and cancel buttons.
    void keyPressEvent(QKeyEvent *event) override;

private:
    [[noreturn]] void FailBinding(const char *name) const;
    void CompleteBuiltForm();
    void StoreModalResult(int result);
    void FocusFirstTabStop();
    TButton *ButtonTaking(bool (TButton::*role)() const) const;

    std::unique_ptr<TFormPrivate> const d;
};

} // namespace pelquin
