#include "DetailsButton_p.h"

#include "pelquin/platform/AccessibleState_p.h"

#include <QAccessibleWidget>

namespace pelquin {
namespace {

// The caption as read out: "&&" is one ampersand, a single "&" marks the next letter.
QString WithoutMnemonic(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

// A push button that is expandable, with the press action a screen reader offers for buttons.
class DetailsButtonAccessible : public QAccessibleWidget
{
public:
    explicit DetailsButtonAccessible(DetailsButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return WithoutMnemonic(Button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.expandable = true;
        state.expanded = Button()->Expanded();
        state.collapsed = !Button()->Expanded();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    DetailsButton *Button() const { return static_cast<DetailsButton *>(widget()); }
};

QAccessibleInterface *DetailsButtonAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(DetailsButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<DetailsButton *>(object))
            return new DetailsButtonAccessible(button);
    return nullptr;
}

} // namespace

DetailsButton::DetailsButton(QWidget *parent) : QToolButton(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(DetailsButtonAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setArrowType(Qt::DownArrow);
    setFocusPolicy(Qt::StrongFocus);
}

void DetailsButton::SetExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    NotifyStateChanged(QAccessible::queryAccessibleInterface(this), changed);
}

} // namespace pelquin
