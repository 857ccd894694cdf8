#include "TTaskDialog.h"
#include "TTaskDialog_p.h"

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

// Gives a hidden dialog the size its layouts give it now, not once it shows: Qt redoes a hidden
// window's layouts only then, and a panel whose child was hidden meanwhile keeps its old size
// until its own layout is redone. The panel's layout first, then the dialog's.
void LayOutNow(QWidget &panel, QDialog &dialog)
{
    panel.layout()->invalidate();
    panel.layout()->activate();
    dialog.layout()->invalidate();
    dialog.layout()->activate();
}

} // namespace

TTaskDialog::TTaskDialog(QWidget *parent)
    : QDialog(parent), d(std::make_unique<TTaskDialogPrivate>())
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The upper panel is white like the system dialog's; the button row keeps the dialog colour.
    auto *panel = new QWidget;
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);

    QFont titleFont = d->title->font();
    titleFont.setPixelSize(TitlePixelSize);
    d->title->setFont(titleFont);
    for (QLabel *label : {d->title, d->text, d->expandedText}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    d->icon->setAlignment(Qt::AlignTop);
    d->expandedText->hide();

    auto *texts = new QVBoxLayout;
    texts->setSpacing(10);
    texts->addWidget(d->title);
    texts->addWidget(d->text);
    texts->addWidget(d->expandedText);
    auto *upper = new QHBoxLayout(panel);
    upper->setContentsMargins(10, 10, 10, 15);
    upper->setSpacing(10);
    upper->addWidget(d->icon, 0, Qt::AlignTop);
    upper->addLayout(texts, 1);

    connect(d->expander, &QToolButton::clicked, this, [this] { SetExpanded(!Expanded()); });
    connect(d->ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(d->cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addWidget(d->expander);
    buttons->addStretch(1);
    buttons->addWidget(d->ok);
    buttons->addWidget(d->cancel);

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

TTaskDialog::~TTaskDialog() = default;

QString TTaskDialog::ExpandButtonCaption() const
{
    return d->expandButtonCaption;
}

TTaskDialog::TaskDialogCommonButtons TTaskDialog::CommonButtons() const
{
    return d->commonButtons;
}

TTaskDialog::TaskDialogCommonButton TTaskDialog::DefaultButton() const
{
    return d->defaultButton;
}

TTaskDialog::TaskDialogIcon TTaskDialog::MainIcon() const
{
    return d->mainIcon;
}

TTaskDialog::TaskDialogFlags TTaskDialog::Flags() const
{
    return d->flags;
}

int TTaskDialog::ProgressBarPosition() const
{
    return d->progressBarPosition;
}

int TTaskDialog::ModalResult() const
{
    return d->modalResult;
}

bool TTaskDialog::Cancellable() const
{
    return d->flags.testFlag(tfAllowDialogCancellation);
}

QString TTaskDialog::Title() const
{
    return d->title->text();
}
void TTaskDialog::setTitle(const QString &title)
{
    const bool changed = title != Title();
    d->title->setText(title);
    d->title->setVisible(!title.isEmpty());
    if (changed)
        Q_EMIT TitleChanged();
}

QString TTaskDialog::Text() const
{
    return d->text->text();
}
void TTaskDialog::setText(const QString &text)
{
    if (text == Text())
        return;
    d->text->setText(text);
    Q_EMIT TextChanged();
}

QString TTaskDialog::ExpandedText() const
{
    return d->expandedText->text();
}
void TTaskDialog::setExpandedText(const QString &text)
{
    const bool changed = text != ExpandedText();
    d->expandedText->setText(text);
    d->expander->setVisible(!text.isEmpty());
    if (changed)
        Q_EMIT ExpandedTextChanged();
}

void TTaskDialog::setExpandButtonCaption(const QString &caption)
{
    if (caption == d->expandButtonCaption)
        return;
    d->expandButtonCaption = caption;
    ShowExpanderText();
    Q_EMIT ExpandButtonCaptionChanged();
}

// The kit's own words come from Qt's catalog, under the contexts Qt itself looks them up in: the
// buttons as QDialogButtonBox names them, the expander as QMessageBox names its details button.
void TTaskDialog::Retranslate()
{
    d->ok->setText(QCoreApplication::translate("QPlatformTheme", "OK"));
    d->cancel->setText(QCoreApplication::translate("QPlatformTheme", "Cancel"));
    ShowExpanderText();
}

void TTaskDialog::ShowExpanderText()
{
    if (!d->expandButtonCaption.isEmpty())
        d->expander->setText(d->expandButtonCaption);
    else if (Expanded())
        d->expander->setText(QCoreApplication::translate("QMessageBox", "Hide Details..."));
    else
        d->expander->setText(QCoreApplication::translate("QMessageBox", "Show Details..."));
}

void TTaskDialog::setCommonButtons(TaskDialogCommonButtons buttons)
{
    const bool changed = buttons != d->commonButtons;
    d->commonButtons = buttons;
    d->ok->setVisible(buttons.testFlag(tcbOk));
    d->cancel->setVisible(buttons.testFlag(tcbCancel));
    MarkDefaultButton();
    if (changed)
        Q_EMIT CommonButtonsChanged();
}

void TTaskDialog::setDefaultButton(TaskDialogCommonButton button)
{
    const bool changed = button != d->defaultButton;
    d->defaultButton = button;
    MarkDefaultButton();
    if (changed)
        Q_EMIT DefaultButtonChanged();
}

// The default button asked for where it shows, else the first button shown: a hidden button
// would take Enter and the focus with it.
QPushButton *TTaskDialog::ShownDefaultButton() const
{
    QPushButton *asked = d->defaultButton == tcbOk ? d->ok : d->cancel;
    if (!asked->isHidden())
        return asked;
    for (QPushButton *button : {d->ok, d->cancel})
        if (!button->isHidden())
            return button;
    return nullptr;
}

void TTaskDialog::MarkDefaultButton()
{
    const QPushButton *chosen = ShownDefaultButton();
    for (QPushButton *button : {d->ok, d->cancel})
        button->setDefault(button == chosen);
}

void TTaskDialog::setMainIcon(TaskDialogIcon icon)
{
    if (icon == d->mainIcon)
        return;
    d->mainIcon = icon;
    d->iconDrawn = false;
    Q_EMIT MainIconChanged();
}

void TTaskDialog::setFlags(TaskDialogFlags flags)
{
    if (flags == d->flags)
        return;
    d->flags = flags;
    Q_EMIT FlagsChanged();
}

void TTaskDialog::setProgressBarPosition(int position)
{
    if (position == d->progressBarPosition)
        return;
    d->progressBarPosition = position;
    Q_EMIT ProgressBarPositionChanged();
}

void TTaskDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // Drawn when first needed: on X11 looking the icon up in the desktop's icon theme costs
        // more than building the rest of the main window.
        if (!d->iconDrawn) {
            d->icon->setPixmap(
                style()->standardIcon(IconFor(d->mainIcon)).pixmap(IconSize, IconSize));
            d->iconDrawn = true;
        }
        // However it is shown, it opens collapsed and as wide as its content asks, and at that
        // size before it is placed: the layout would shrink it only after it showed, keeping the
        // top-left corner of a place worked out for the size it closed at.
        SetExpanded(false);
        FitContentWidth();
        LayOutNow(*d->expandedText->parentWidget(), *this);
    }
    QDialog::setVisible(visible);
}

bool TTaskDialog::Expanded() const
{
    return !d->expandedText->isHidden();
}

void TTaskDialog::SetExpanded(bool expanded)
{
    if (expanded != Expanded()) {
        d->expandedText->setVisible(expanded);
        QAccessible::State shown;
        shown.invisible = true;
        NotifyStateChanged(QAccessible::queryAccessibleInterface(d->expandedText), shown);
    }
    d->expander->SetExpanded(expanded);
    ShowExpanderText();
}

void TTaskDialog::FitContentWidth()
{
    // Wide enough that the content wraps into a few lines, never as wide as a long line.
    const QFontMetrics metrics(d->text->font());
    const int width =
        std::clamp(metrics.horizontalAdvance(Text()) / 3, MinContentWidth, MaxContentWidth);
    for (QLabel *label : {d->title, d->text, d->expandedText})
        label->setFixedWidth(width);
}

void TTaskDialog::done(int result)
{
    // Set before QDialog::done() emits finished(), so that its receivers read the new result.
    d->modalResult = result == QDialog::Rejected ? mrCancel : result;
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
    QPalette titlePalette = d->title->palette();
    // On the panel a label draws with the Text role, elsewhere with WindowText.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        titlePalette.setColor(role, ReadableOn(TitleBlue, panel));
    d->title->setPalette(titlePalette);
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
