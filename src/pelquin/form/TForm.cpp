#include "TForm.h"
#include "TForm_p.h"

#include "pelquin/anchoring/AnchorLayout_p.h"
#include "pelquin/formbuilder/FormLoader_p.h"
#include "pelquin/hints/BalloonHintController_p.h"
#include "pelquin/hints/TBalloonHint.h"
#include "pelquin/platform/ModalActivation_p.h"
#include "pelquin/platform/WindowPlacement_p.h"
#include "pelquin/runtime/ErrorReport.h"

#include "pelquin/controls/EnterKey_p.h"
#include "pelquin/controls/TButton.h"

#include "pelquin/core/ModalResult.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace pelquin {
namespace {

// Quiet unless asked for (QLoggingCategory enables debug messages by default).
Q_LOGGING_CATEGORY(lcFonts, "pelquin.fonts", QtInfoMsg)

// Every control whose CustomHint names a balloon of the form shows it; `unknown` hears of a
// name the form lacks.
void AttachHints(TForm &form, const std::function<void(const QWidget &, const QString &)> &unknown)
{
    for (QWidget *control : form.findChildren<QWidget *>()) {
        const QString name = control->property("CustomHint").toString();
        if (name.isEmpty())
            continue;
        if (auto *balloon = form.findChild<TBalloonHint *>(name))
            form.AttachHint(control, balloon);
        else
            unknown(*control, name);
    }
}

QString NoBalloon(const QWidget &control, const QString &name)
{
    return QStringLiteral("the hint %1 of %2 names no balloon hint")
        .arg(name, control.objectName());
}

} // namespace

TForm::TForm(QWidget *owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), d(std::make_unique<TFormPrivate>())
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    d->toldFontHeight = FontHeight();
}

TForm::~TForm() = default;

ClassRegistry &TForm::Classes()
{
    return d->classes;
}

int TForm::ModalResult() const
{
    return d->modalResult;
}

bool TForm::ShowHint() const
{
    return d->showHint;
}

void TForm::setShowHint(bool show)
{
    if (show == d->showHint)
        return;
    d->showHint = show;
    Q_EMIT ShowHintChanged();
}

int TForm::FontHeight() const
{
    return font().pixelSize() > 0 ? -font().pixelSize() : font().pointSize();
}

void TForm::setFontHeight(int height)
{
    QFont f = font();
    if (height < 0)
        f.setPixelSize(-height);
    else
        f.setPointSize(height);
    setFont(f);
}

void TForm::LoadLayout(const QString &resourcePath)
{
    const LoadedLayout loaded = LoadFormLayout(*this, d->classes, resourcePath);
    d->layoutPath = loaded.path;
    d->formLine = loaded.formLine;
    d->complete = true;
    // A name the form lacks is an error at the line that wrote it.
    AttachHints(*this, [&loaded](const QWidget &control, const QString &name) {
        loaded.Fail(loaded.LineOf(control, "CustomHint"), NoBalloon(control, name));
    });
}

bool TForm::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && !d->complete && isWindow())
        CompleteBuiltForm();
    return QWidget::event(event);
}

void TForm::CompleteBuiltForm()
{
    d->complete = true;
    // An anchor layout where a control needs one and its container has no Qt layout. Unlike a
    // loaded form's, the form itself gets one only then, so that code of its own may still give
    // it a layout once it shows.
    if (!layout())
        AnchorChildren(*this, false);
    for (QWidget *container : findChildren<QWidget *>())
        if (!container->isWindow() && !container->layout())
            AnchorChildren(*container, false);
    // Polishing runs inside Qt's event handling, which no exception may cross.
    AttachHints(*this, [](const QWidget &control, const QString &name) {
        qWarning("TForm: %s", qUtf8Printable(NoBalloon(control, name)));
    });
}

void TForm::FailBinding(const char *name) const
{
    const QString why = QStringLiteral("%1 has no component %2 of the expected class")
                            .arg(QLatin1String(metaObject()->className()), QLatin1String(name));
    if (d->layoutPath.isEmpty())
        throw pelquin::Exception(why.toUtf8().toStdString());
    LoadedLayout{d->layoutPath, d->formLine, {}}.Fail(d->formLine, why);
}

void TForm::AttachHint(QWidget *control, TBalloonHint *balloon)
{
    QPointer<QObject> &controller = d->hintControllers[balloon];
    // The controller goes with its balloon.
    if (!controller)
        controller = new BalloonHintController(*balloon, [this](const QWidget &hinted) {
            const QVariant shown = hinted.property("ShowHint");
            return ShowHint() && (!shown.isValid() || shown.toBool());
        });
    static_cast<BalloonHintController *>(controller.data())->Watch(control);
}

void TForm::StoreModalResult(int result)
{
    if (result == d->modalResult)
        return;
    d->modalResult = result;
    Q_EMIT ModalResultChanged();
}

void TForm::setModalResult(int result)
{
    StoreModalResult(result);
    if (d->modalLoop && result != pelquin::mrNone)
        d->modalLoop->quit();
}

int TForm::ShowModal()
{
    if (d->modalLoop || !isWindow()) {
        qWarning("TForm::ShowModal: %s %s cannot be shown modally: it %s",
                 metaObject()->className(), qUtf8Printable(objectName()),
                 d->modalLoop ? "is showing modally already" : "sits inside another widget");
        return pelquin::mrNone;
    }
    QPointer<TForm> self(this);
    StoreModalResult(pelquin::mrNone);
    d->modalOwner = QApplication::activeWindow();
    const Qt::WindowModality modality = windowModality();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    d->modalLoop = &loop;
    show();
    activateWindow();
    for (;;) {
        loop.exec(QEventLoop::DialogExec);
        if (!self)
            return pelquin::mrCancel;
        // Hidden, the form has closed. Still up, a ModalResult ended the loop: the form closes
        // only if it agrees to.
        if (isHidden() || close())
            break;
        StoreModalResult(pelquin::mrNone);
    }
    d->modalLoop = nullptr;
    hide();
    setWindowModality(modality);
    if (d->modalOwner)
        d->modalOwner->activateWindow();
    d->modalOwner = nullptr;
    return d->modalResult;
}

void TForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A window the window manager minimises is hidden as well: that ends nothing.
    if (!d->modalLoop || event->spontaneous())
        return;
    if (d->modalResult == pelquin::mrNone)
        StoreModalResult(pelquin::mrCancel);
    // Closed by ShowModal() itself, the loop has ended already.
    if (d->modalLoop->isRunning())
        d->modalLoop->quit();
}

void TForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    bool asked = false;
    RunHandler([&] {
        Q_EMIT OnCloseQuery(this, canClose);
        asked = true;
    });
    if (asked && canClose)
        event->accept();
    else
        event->ignore();
}

TButton *TForm::ButtonTaking(bool (TButton::*role)() const) const
{
    for (TButton *button : findChildren<TButton *>())
        if ((button->*role)() && button->window() == this && button->isVisible() &&
            button->isEnabled())
            return button;
    return nullptr;
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = IsPlainEnter(*event);
    const bool escape = event->matches(QKeySequence::Cancel);
    if (enter || escape) {
        if (TButton *button = ButtonTaking(enter ? &TButton::Default : &TButton::Cancel)) {
            event->accept();
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TForm::Created()
{
    RunHandler([this] { Q_EMIT OnCreate(this); });
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A modal form stays above the window it was shown from, which a display server learns
    // from the transient parent only.
    if (d->modalOwner && windowHandle())
        windowHandle()->setTransientParent(d->modalOwner->window()->windowHandle());
    if (d->shown)
        return;
    d->shown = true;
    // A form inside another widget (Designer's canvas, say) is placed by that widget.
    if (isWindow()) {
        CentreOnceFramed(*this);
        // A face the system lacks is drawn in another, which is worth a word to whoever asks
        // why the text looks as it does (QT_LOGGING_RULES="pelquin.fonts.debug=true").
        qCDebug(lcFonts).noquote() << "The form" << objectName() << "asks for" << font().family()
                                   << "and is drawn in" << QFontInfo(font()).family();
    }
    FocusFirstTabStop();
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow())
        HandActivationToBlockingModal(*this);
    if (event->type() == QEvent::FontChange && FontHeight() != d->toldFontHeight) {
        d->toldFontHeight = FontHeight();
        Q_EMIT FontHeightChanged();
    }
}

// The first tab stop starts with the focus, whatever the window system activates first.
void TForm::FocusFirstTabStop()
{
    for (QWidget *next = nextInFocusChain(); next && next != this;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus && next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace pelquin
