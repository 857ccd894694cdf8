#pragma once

#include <QString>

namespace pelquin {

/// The Hint and ShowHint every control of a form carries. `Control` is the control's own class,
/// which declares the two as Qt properties with their change signals, so that a layout, Qt
/// Designer and a program's bindings reach them as any other property:
///     Q_PROPERTY(QString Hint READ Hint WRITE setHint NOTIFY HintChanged)
///     Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint NOTIFY ShowHintChanged)
///     Q_SIGNALS: void HintChanged(); void ShowHintChanged();
/// A form shows the hint in the balloon the control names as its CustomHint, or the one
/// TForm::AttachHint() gives it.
template <class Control> class Hintable
{
public:
    /// The hint is also the control's accessible description, which a screen reader reads out
    /// after its name.
    QString Hint() const { return m_hint; }
    /// Sets Hint() and emits the control's HintChanged() if it changes.
    void setHint(const QString &hint)
    {
        if (hint == m_hint)
            return;
        m_hint = hint;
        Self().setAccessibleDescription(hint);
        Q_EMIT Self().HintChanged();
    }

    /// Whether the control shows its hint while its form shows hints; true unless turned off.
    bool ShowHint() const { return m_showHint; }
    /// Sets ShowHint() and emits the control's ShowHintChanged() if it changes.
    void setShowHint(bool show)
    {
        if (show == m_showHint)
            return;
        m_showHint = show;
        Q_EMIT Self().ShowHintChanged();
    }

private:
    Control &Self() { return static_cast<Control &>(*this); }

    QString m_hint;
    bool m_showHint = true;
};

} // namespace pelquin
