#pragma once

#include "pelquin/core/ModalResult.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace pelquin {

class DetailsButton;

// A dialog laid out like the system task dialog: an icon beside a large main instruction, the
// content below, a "Details" expander that opens the expanded information under the content, and
// the common buttons on the right of the button row.
//
// It ends as any QDialog does, however it was shown (Execute(), exec() or open()): OK accepts it
// (QDialog::Accepted, accepted()); Cancel, Esc, the close box and reject() reject it
// (QDialog::Rejected, rejected()); finished() carries Qt's code. ModalResult() says the same in
// the kit's terms.
class TTaskDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString ExpandedText READ ExpandedText WRITE SetExpandedText)
    Q_PROPERTY(QString ExpandButtonCaption READ ExpandButtonCaption WRITE SetExpandButtonCaption)
    Q_PROPERTY(TaskDialogCommonButtons CommonButtons READ CommonButtons WRITE SetCommonButtons)
    Q_PROPERTY(TaskDialogCommonButton DefaultButton READ DefaultButton WRITE SetDefaultButton)
    Q_PROPERTY(TaskDialogIcon MainIcon READ MainIcon WRITE SetMainIcon)
    Q_PROPERTY(TaskDialogFlags Flags READ Flags WRITE SetFlags)
    Q_PROPERTY(int ProgressBarPosition READ ProgressBarPosition WRITE SetProgressBarPosition)

public:
    static constexpr int mrNone = pelquin::mrNone, mrOk = pelquin::mrOk,
                         mrCancel = pelquin::mrCancel;

    // The buttons, icons and flags the dialog honours.
    enum TaskDialogCommonButton { tcbOk = 0x1, tcbCancel = 0x2 };
    Q_ENUM(TaskDialogCommonButton)
    Q_DECLARE_FLAGS(TaskDialogCommonButtons, TaskDialogCommonButton)
    Q_FLAG(TaskDialogCommonButtons)
    enum TaskDialogIcon { tdiInformation, tdiWarning, tdiError };
    Q_ENUM(TaskDialogIcon)
    // tfAllowDialogCancellation: Esc and the close box cancel the dialog. Without it they do
    // nothing, and only a button or reject() called by the program ends it.
    enum TaskDialogFlag { tfAllowDialogCancellation = 0x1 };
    Q_DECLARE_FLAGS(TaskDialogFlags, TaskDialogFlag)
    Q_FLAG(TaskDialogFlags)

    explicit TTaskDialog(QWidget *parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    QString Title() const;
    void SetTitle(const QString &title);
    QString Text() const;
    void SetText(const QString &text);
    QString ExpandedText() const;
    void SetExpandedText(const QString &text);
    // The expander's label in both its states. Left empty, the expander says what Qt's own
    // message box says on its details button, in the user's language.
    QString ExpandButtonCaption() const { return m_expandButtonCaption; }
    void SetExpandButtonCaption(const QString &caption);
    TaskDialogCommonButtons CommonButtons() const { return m_commonButtons; }
    void SetCommonButtons(TaskDialogCommonButtons buttons);
    TaskDialogCommonButton DefaultButton() const { return m_defaultButton; }
    void SetDefaultButton(TaskDialogCommonButton button);
    TaskDialogIcon MainIcon() const { return m_mainIcon; }
    void SetMainIcon(TaskDialogIcon icon);
    TaskDialogFlags Flags() const { return m_flags; }
    void SetFlags(TaskDialogFlags flags) { m_flags = flags; }
    int ProgressBarPosition() const { return m_progressBarPosition; }
    void SetProgressBarPosition(int position) { m_progressBarPosition = position; }

    // How the dialog ended the last time: mrOk when accepted, mrCancel when rejected, mrNone before
    // it first ends. A code of the program's own given to done() is kept as it is.
    int ModalResult() const { return m_modalResult; }
    bool Expanded() const;

    // Checks that the dialog can be shown (throwing pelquin::Exception if not), then shows it
    // application modal, every other window of the program blocked, and gives the focus back to
    // the active window's control when it closes. Returns true once the dialog has run: which
    // button ended it is in ModalResult(), not in the return value.
    bool Execute();

    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void SetExpanded(bool expanded);
    void Retranslate();
    void ShowExpanderText();
    void FitContentWidth();
    bool Cancellable() const { return m_flags.testFlag(tfAllowDialogCancellation); }
    void ColourTitle();
    QPushButton *ShownDefaultButton() const;
    void MarkDefaultButton();

    QLabel *m_icon;
    QLabel *m_title;
    QLabel *m_text;
    QLabel *m_expandedText;
    DetailsButton *m_expander;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    TaskDialogCommonButtons m_commonButtons;
    TaskDialogCommonButton m_defaultButton = tcbOk;
    TaskDialogIcon m_mainIcon = tdiInformation;
    bool m_iconDrawn = false;
    TaskDialogFlags m_flags;
    int m_progressBarPosition = 0;
    int m_modalResult = mrNone;
    QString m_expandButtonCaption;
};

} // namespace pelquin

Q_DECLARE_OPERATORS_FOR_FLAGS(pelquin::TTaskDialog::TaskDialogCommonButtons)
Q_DECLARE_OPERATORS_FOR_FLAGS(pelquin::TTaskDialog::TaskDialogFlags)
