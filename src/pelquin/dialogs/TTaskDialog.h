#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/core/ModalResult.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace pelquin {

struct TTaskDialogPrivate;

/// A dialog laid out like the system task dialog: an icon beside a large main instruction, the
/// content below, a "Details" expander that opens the expanded information under the content, and
/// the common buttons on the right of the button row.
///
/// It ends as any QDialog does, however it was shown (Execute(), exec() or open()): OK accepts it
/// (QDialog::Accepted, accepted()); Cancel, Esc, the close box and reject() reject it
/// (QDialog::Rejected, rejected()); finished() carries Qt's code. ModalResult() says the same in
/// the kit's terms.
class PELQUIN_KIT_EXPORT TTaskDialog : public QDialog
{
    Q_OBJECT
    /// The window title (Caption()).
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)
    /// The main instruction (Title()).
    Q_PROPERTY(QString Title READ Title WRITE setTitle NOTIFY TitleChanged)
    /// The content (Text()).
    Q_PROPERTY(QString Text READ Text WRITE setText NOTIFY TextChanged)
    /// What the expander opens (ExpandedText()).
    Q_PROPERTY(
        QString ExpandedText READ ExpandedText WRITE setExpandedText NOTIFY ExpandedTextChanged)
    /// The expander's label (ExpandButtonCaption()).
    Q_PROPERTY(QString ExpandButtonCaption READ ExpandButtonCaption WRITE setExpandButtonCaption
                   NOTIFY ExpandButtonCaptionChanged)
    /// The buttons shown (CommonButtons()).
    Q_PROPERTY(TaskDialogCommonButtons CommonButtons READ CommonButtons WRITE setCommonButtons
                   NOTIFY CommonButtonsChanged)
    /// The button Enter clicks (DefaultButton()).
    Q_PROPERTY(TaskDialogCommonButton DefaultButton READ DefaultButton WRITE setDefaultButton NOTIFY
                   DefaultButtonChanged)
    /// The icon beside the main instruction (MainIcon()).
    Q_PROPERTY(TaskDialogIcon MainIcon READ MainIcon WRITE setMainIcon NOTIFY MainIconChanged)
    /// How the dialog may be dismissed (Flags()).
    Q_PROPERTY(TaskDialogFlags Flags READ Flags WRITE setFlags NOTIFY FlagsChanged)
    /// A stored position (ProgressBarPosition()).
    Q_PROPERTY(int ProgressBarPosition READ ProgressBarPosition WRITE setProgressBarPosition NOTIFY
                   ProgressBarPositionChanged)

public:
    /// The buttons, icons and flags the dialog honours.
    enum TaskDialogCommonButton {
        tcbOk = 0x1,    ///< OK, which accepts the dialog
        tcbCancel = 0x2 ///< Cancel, which rejects it
    };
    Q_ENUM(TaskDialogCommonButton)
    /// A set of TaskDialogCommonButton.
    Q_DECLARE_FLAGS(TaskDialogCommonButtons, TaskDialogCommonButton)
    Q_FLAG(TaskDialogCommonButtons)
    /// The icon beside the main instruction, the desktop theme's own.
    enum TaskDialogIcon {
        tdiInformation, ///< information
        tdiWarning,     ///< a warning
        tdiError        ///< an error
    };
    Q_ENUM(TaskDialogIcon)
    /// tfAllowDialogCancellation: Esc and the close box cancel the dialog. Without it they do
    /// nothing, and only a button or reject() called by the program ends it.
    enum TaskDialogFlag { tfAllowDialogCancellation = 0x1 };
    /// A set of TaskDialogFlag.
    Q_DECLARE_FLAGS(TaskDialogFlags, TaskDialogFlag)
    Q_FLAG(TaskDialogFlags)

    /// A hidden dialog with OK and Cancel, cancellable, and no texts; \p parent is the window it
    /// belongs to.
    explicit TTaskDialog(QWidget *parent = nullptr);
    ~TTaskDialog() override;

    /** @{ */
    /// The window title, however set.
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    /** @} */
    /** @{ */
    /// The main instruction, large and in the title colour beside the icon.
    QString Title() const;
    void setTitle(const QString &title);
    /** @} */
    /** @{ */
    /// The content, under the main instruction.
    QString Text() const;
    void setText(const QString &text);
    /** @} */
    /** @{ */
    /// The expanded information that the expander shows under the content; the expander shows
    /// only where there is some.
    QString ExpandedText() const;
    void setExpandedText(const QString &text);
    /** @} */
    /** @{ */
    /// The expander's label in both its states. Left empty, the expander says what Qt's own
    /// message box says on its details button, in the user's language.
    QString ExpandButtonCaption() const;
    void setExpandButtonCaption(const QString &caption);
    /** @} */
    /** @{ */
    /// The buttons the button row shows.
    TaskDialogCommonButtons CommonButtons() const;
    void setCommonButtons(TaskDialogCommonButtons buttons);
    /** @} */
    /** @{ */
    /// The button that has the focus when the dialog shows and that Enter clicks; where it is not
    /// shown, the first button shown. tcbOk unless set.
    TaskDialogCommonButton DefaultButton() const;
    void setDefaultButton(TaskDialogCommonButton button);
    /** @} */
    /** @{ */
    /// The icon beside the main instruction; tdiInformation unless set.
    TaskDialogIcon MainIcon() const;
    void setMainIcon(TaskDialogIcon icon);
    /** @} */
    /** @{ */
    /// How the dialog may be dismissed; tfAllowDialogCancellation unless set.
    TaskDialogFlags Flags() const;
    void setFlags(TaskDialogFlags flags);
    /** @} */
    /** @{ */
    /// A position kept for layouts that set it; the dialog shows no progress bar.
    int ProgressBarPosition() const;
    void setProgressBarPosition(int position);
    /** @} */

    /// How the dialog ended the last time: mrOk when accepted, mrCancel when rejected, mrNone
    /// before it first ends. A code of the program's own given to done() is kept as it is.
    int ModalResult() const;
    /// Whether the expanded information shows; the dialog opens collapsed each time it shows.
    bool Expanded() const;

    /// Checks that the dialog can be shown (throwing pelquin::Exception if not), then shows it
    /// application modal, every other window of the program blocked, and gives the focus back to
    /// the active window's control when it closes. Returns true once the dialog has run: which
    /// button ended it is in ModalResult(), not in the return value.
    bool Execute();

    /// Ends the dialog as QDialog::done() does, with ModalResult() set before finished() is
    /// emitted.
    void done(int result) override;
    /// Shown, however that happens, the dialog opens collapsed and as wide as its content asks.
    void setVisible(bool visible) override;

Q_SIGNALS:
    /// Caption has changed.
    void CaptionChanged();
    /// Title has changed.
    void TitleChanged();
    /// Text has changed.
    void TextChanged();
    /// ExpandedText has changed.
    void ExpandedTextChanged();
    /// ExpandButtonCaption has changed.
    void ExpandButtonCaptionChanged();
    /// CommonButtons has changed.
    void CommonButtonsChanged();
    /// DefaultButton has changed.
    void DefaultButtonChanged();
    /// MainIcon has changed.
    void MainIconChanged();
    /// Flags has changed.
    void FlagsChanged();
    /// ProgressBarPosition has changed.
    void ProgressBarPositionChanged();

protected:
    /// The title keeps a readable colour on a new palette, the buttons and expander take a new
    /// language's words, and a new window title tells of the Caption.
    void changeEvent(QEvent *event) override;
    /// The close box rejects the dialog with tfAllowDialogCancellation, and does nothing without.
    void closeEvent(QCloseEvent *event) override;
    /// Esc rejects the dialog with tfAllowDialogCancellation, and does nothing without.
    void keyPressEvent(QKeyEvent *event) override;
    /// The dialog is centred on the screen and the default button takes the focus.
    void showEvent(QShowEvent *event) override;

private:
    void SetExpanded(bool expanded);
    void Retranslate();
    void ShowExpanderText();
    void FitContentWidth();
    bool Cancellable() const;
    void ColourTitle();
    QPushButton *ShownDefaultButton() const;
    void MarkDefaultButton();

    std::unique_ptr<TTaskDialogPrivate> const d;
};

} // namespace pelquin

Q_DECLARE_OPERATORS_FOR_FLAGS(pelquin::TTaskDialog::TaskDialogCommonButtons)
Q_DECLARE_OPERATORS_FOR_FLAGS(pelquin::TTaskDialog::TaskDialogFlags)
