#pragma once

#include "pelquin/KitExport.h"

#include <QString>

#include <memory>

namespace pelquin {

struct HintableBasePrivate;

/// Where a control keeps its Hint and ShowHint, for pelquin::Hintable, which gives them their
/// setters and change signals.
class PELQUIN_KIT_EXPORT HintableBase
{
public:
    /// The hint is also the control's accessible description, which a screen reader reads out
    /// after its name.
    QString Hint() const;
    /// Whether the control shows its hint while its form shows hints; true unless turned off.
    bool ShowHint() const;

protected:
    HintableBase();
    ~HintableBase();
    HintableBase(const HintableBase &) = delete;
    HintableBase &operator=(const HintableBase &) = delete;

    /// Keeps \p hint; whether it differs from the one kept before.
    bool StoreHint(const QString &hint);
    /// Keeps \p show; whether it differs from the one kept before.
    bool StoreShowHint(bool show);

private:
    std::unique_ptr<HintableBasePrivate> const d;
};

/// The Hint and ShowHint every control of a form carries. `Control` is the control's own class,
/// which declares the two as Qt properties with their change signals, so that a layout, Qt
/// Designer and a program's bindings reach them as any other property:
///     Q_PROPERTY(QString Hint READ Hint WRITE setHint NOTIFY HintChanged)
///     Q_PROPERTY(bool ShowHint READ ShowHint WRITE setShowHint NOTIFY ShowHintChanged)
///     Q_SIGNALS: void HintChanged(); void ShowHintChanged();
/// A form shows the hint in the balloon the control names as its CustomHint, or the one
/// TForm::AttachHint() gives it.
template <class Control> class Hintable : public HintableBase
{
public:
    /// Sets Hint() and the accessible description, and emits the control's HintChanged() if it
    /// changes.
    void setHint(const QString &hint)
    {
        if (!StoreHint(hint))
            return;
        Self().setAccessibleDescription(hint);
        Q_EMIT Self().HintChanged();
    }

    /// Sets ShowHint() and emits the control's ShowHintChanged() if it changes.
    void setShowHint(bool show)
    {
        if (StoreShowHint(show))
            Q_EMIT Self().ShowHintChanged();
    }

private:
    Control &Self() { return static_cast<Control &>(*this); }
};

} // namespace pelquin
