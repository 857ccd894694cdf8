#include "TTaskDialog.h"

#include "DetailsButton_p.h"

#include "pelquin/look/ReadableColour_p.h"
#include "pelquin/look/VisualStyles_p.h"
#include "pelquin/platform/AccessibleState_p.h"
#include "pelquin/platform/WindowPlacement_p.h"

#include "pelquin/core/Exception.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace pelquin {
namespace {

constexpr int IconSize = 32;
constexpr int TitlePixelSize = 16;
constexpr int MinContentWidth = 300;
constexpr int MaxContentWidth = 520;
const QColor TitleBlue(0x00, 0x33, 0x99);

QStyle::StandardPixmap IconFor(TTaskDialog::TaskDialogIcon mainIcon)
{
    switch (mainIcon) {
    case TTaskDialog::tdiInformation:
        return QStyle::SP_MessageBoxInformation;
    case TTaskDialog::tdiWarning:
        return QStyle::SP_MessageBoxWarning;
    case TTaskDialog::tdiError:
        return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_MessageBoxInformation;
}

} // namespace

TTaskDialog::TTaskDialog(QWidget *parent)
    : QDialog(parent), m_icon(new QLabel), m_title(new QLabel), m_text(new QLabel),
      m_expandedText(new QLabel), m_expander(new DetailsButton), m_ok(new QPushButton),
      m_cancel(new QPushButton)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The upper panel is white like the system dialog's; the button row keeps the dialog colour.
    auto *panel = new QWidget;
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);

    QFont titleFont = m_title->font();
    titleFont.setPixelSize(TitlePixelSize);
    m_title->setFont(titleFont);
    for (QLabel *label : {m_title, m_text, m_expandedText}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    m_icon->setAlignment(Qt::AlignTop);
    m_expandedText->hide();

    auto *texts = new QVBoxLayout;
    texts->setSpacing(10);
    texts->addWidget(m_title);
    texts->addWidget(m_text);
    texts->addWidget(m_expandedText);
    auto *upper = new QHBoxLayout(panel);
    upper->setContentsMargins(10, 10, 10, 15);
    upper->setSpacing(10);
    upper->addWidget(m_icon, 0, Qt::AlignTop);
    upper->addLayout(texts, 1);

    connect(m_expander, &QToolButton::clicked, this, [this] { SetExpanded(!Expanded()); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addWidget(m_expander);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addWidget(panel);
    whole->addLayout(buttons);
    // The dialog grows and shrinks with the expanded information.
    whole->setSizeConstraint(QLayout::SetFixedSize);
    ColourTitle();

    Retranslate();
    setCommonButtons(tcbOk | tcbCancel);
    setDefaultButton(tcbOk);
    setMainIcon(tdiInformation);
    setFlags(tfAllowDialogCancellation);
}

QString TTaskDialog::Title() const
{
    return m_title->text();
}
void TTaskDialog::setTitle(const QString &title)
{
    const bool changed = title != Title();
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
    if (changed)
        Q_EMIT TitleChanged();
}

QString TTaskDialog::Text() const
{
    return m_text->text();
}
void TTaskDialog::setText(const QString &text)
{
    if (text == Text())
        return;
    m_text->setText(text);
    Q_EMIT TextChanged();
}

QString TTaskDialog::ExpandedText() const
{
    return m_expandedText->text();
}
void TTaskDialog::setExpandedText(const QString &text)
{
    const bool changed = text != ExpandedText();
    m_expandedText->setText(text);
    m_expander->setVisible(!text.isEmpty());
    if (changed)
        Q_EMIT ExpandedTextChanged();
}

void TTaskDialog::setExpandButtonCaption(const QString &caption)
{
    if (caption == m_expandButtonCaption)
        return;
    m_expandButtonCaption = caption;
    ShowExpanderText();
    Q_EMIT ExpandButtonCaptionChanged();
}

// The kit's own words come from Qt's catalog, under the contexts Qt itself looks them up in: the
// buttons as QDialogButtonBox names them, the expander as QMessageBox names its details button.
void TTaskDialog::Retranslate()
{
    m_ok->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
    m_cancel->setText(QCoreApplication::translate("QPlatformTheme", "Cancel"));
    ShowExpanderText();
}

void TTaskDialog::ShowExpanderText()
{
    if (!m_expandButtonCaption.isEmpty())
        m_expander->setText(m_expandButtonCaption);
    else if (Expanded())
        m_expander->setText(QCoreApplication::translate("QMessageBox", "Hide Details..."));
    else
        m_expander->setText(QCoreApplication::translate("QMessageBox", "Show Details..."));
}

void TTaskDialog::setCommonButtons(TaskDialogCommonButtons buttons)
{
    const bool changed = buttons != m_commonButtons;
    m_commonButtons = buttons;
    m_ok->setVisible(buttons.testFlag(tcbOk));
    m_cancel->setVisible(buttons.testFlag(tcbCancel));
    MarkDefaultButton();
    if (changed)
        Q_EMIT CommonButtonsChanged();
}

void TTaskDialog::setDefaultButton(TaskDialogCommonButton button)
{
    const bool changed = button != m_defaultButton;
    m_defaultButton = button;
    MarkDefaultButton();
    if (changed)
        Q_EMIT DefaultButtonChanged();
}

// The default button asked for where it shows, else the first button shown: a hidden button
// would take Enter and the focus with it.
QPushButton *TTaskDialog::ShownDefaultButton() const
{
    QPushButton *asked = m_defaultButton == tcbOk ? m_ok : m_cancel;
    if (!asked->isHidden())
        return asked;
    for (QPushButton *button : {m_ok, m_cancel})
        if (!button->isHidden())
            return button;
    return nullptr;
}

void TTaskDialog::MarkDefaultButton()
{
    const QPushButton *chosen = ShownDefaultButton();
    for (QPushButton *button : {m_ok, m_cancel})
        button->setDefault(button == chosen);
}

void TTaskDialog::setMainIcon(TaskDialogIcon icon)
{
    if (icon == m_mainIcon)
        return;
    m_mainIcon = icon;
    m_iconDrawn = false;
    Q_EMIT MainIconChanged();
}

void TTaskDialog::setFlags(TaskDialogFlags flags)
{
    if (flags == m_flags)
        return;
    m_flags = flags;
    Q_EMIT FlagsChanged();
}

void TTaskDialog::setProgressBarPosition(int position)
{
    if (position == m_progressBarPosition)
        return;
    m_progressBarPosition = position;
    Q_EMIT ProgressBarPositionChanged();
}

void TTaskDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // Drawn when first needed: on X11 looking the icon up in the desktop's icon theme costs
        // more than building the rest of the main window.
        if (!m_iconDrawn) {
            m_icon->setPixmap(
                style()->standardIcon(IconFor(m_mainIcon)).pixmap(IconSize, IconSize));
            m_iconDrawn = true;
        }
        // However it is shown, it opens collapsed and as wide as its content asks.
        SetExpanded(false);
        FitContentWidth();
    }
    QDialog::setVisible(visible);
}

bool TTaskDialog::Expanded() const
{
    return !m_expandedText->isHidden();
}

void TTaskDialog::SetExpanded(bool expanded)
{
    if (expanded != Expanded()) {
        m_expandedText->setVisible(expanded);
        QAccessible::State shown;
        shown.invisible = true;
        NotifyStateChanged(QAccessible::queryAccessibleInterface(m_expandedText), shown);
    }
    m_expander->SetExpanded(expanded);
    ShowExpanderText();
}

void TTaskDialog::FitContentWidth()
{
    // Wide enough that the content wraps into a few lines, never as wide as a long line.
    const QFontMetrics metrics(m_text->font());
    const int width =
        std::clamp(metrics.horizontalAdvance(Text()) / 3, MinContentWidth, MaxContentWidth);
    for (QLabel *label : {m_title, m_text, m_expandedText})
        label->setFixedWidth(width);
}

void TTaskDialog::done(int result)
{
    // Set before QDialog::done() emits finished(), so that its receivers read the new result.
    m_modalResult = result == QDialog::Rejected ? mrCancel : result;
    QDialog::done(result);
}

// Without tfAllowDialogCancellation the person cannot dismiss the dialog, but the program still
// can: only Esc and the close box are refused, reject() itself is not.
void TTaskDialog::keyPressEvent(QKeyEvent *event)
{
    if (!Cancellable() && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TTaskDialog::closeEvent(QCloseEvent *event)
{
    if (!Cancellable() && isVisible()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The title keeps its dark blue wherever that reads on the panel, and turns as much lighter (or
// darker) as it must where the palette makes the panel dark.
void TTaskDialog::ColourTitle()
{
    // The panel takes the dialog's palette (the dialog hears of a change before its children).
    const QColor panel = palette().color(QPalette::Base);
    QPalette titlePalette = m_title->palette();
    // On the panel a label draws with the Text role, elsewhere with WindowText.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        titlePalette.setColor(role, ReadableOn(TitleBlue, panel));
    m_title->setPalette(titlePalette);
}

void TTaskDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ColourTitle();
    else if (event->type() == QEvent::LanguageChange)
        Retranslate();
    else if (event->type() == QEvent::WindowTitleChange)
        Q_EMIT CaptionChanged();
}

void TTaskDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnScreen(*this);
    if (QPushButton *button = ShownDefaultButton())
        button->setFocus(Qt::OtherFocusReason);
}

bool TTaskDialog::Execute()
{
    // Of the dialog's two requirements only the visual styles can be missing: Qt 6 runs on no
    // Windows older than 10, so the system is always recent enough.
    if (!VisualStylesEnabled())
        throw pelquin::Exception("TTaskDialog requires themes to be enabled");

    // With no window active (the program in the background), the window the dialog belongs to.
    QPointer<QWidget> owner = QApplication::activeWindow();
    if (!owner && parentWidget())
        owner = parentWidget()->window();
    QPointer<QWidget> ownerFocus = owner ? owner->focusWidget() : nullptr;

    // exec() makes the dialog application modal: every other window of the program ignores
    // input until it closes, and keeps its look (disabling a window would grey its controls).
    exec();
    if (owner) {
        owner->activateWindow();
        if (ownerFocus)
            ownerFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return true;
}

} // namespace pelquin
