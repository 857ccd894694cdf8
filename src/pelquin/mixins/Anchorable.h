#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/anchoring/Anchoring.h"

#include <memory>

namespace pelquin {

struct AnchorableBasePrivate;

/// Where a control keeps its Anchors and Align, for pelquin::Anchorable, which gives them their
/// setters and change signals.
class PELQUIN_KIT_EXPORT AnchorableBase
{
public:
    /// The window edges the control keeps its design distance to; akLeft | akTop unless set.
    Anchoring::Anchors Anchors() const;
    /// The window edge the control spans; alNone unless set.
    Anchoring::Align Align() const;

protected:
    AnchorableBase();
    ~AnchorableBase();
    AnchorableBase(const AnchorableBase &) = delete;
    AnchorableBase &operator=(const AnchorableBase &) = delete;

    /// Keeps \p anchors; whether they differ from those kept before.
    bool StoreAnchors(Anchoring::Anchors anchors);
    /// Keeps \p align; whether it differs from the one kept before.
    bool StoreAlign(Anchoring::Align align);

private:
    std::unique_ptr<AnchorableBasePrivate> const d;
};

/// The Anchors and Align a control of a form carries. `Control` is the control's own class,
/// which declares the two as Qt properties with their change signals, so that Qt Designer offers
/// them for editing and a program's bindings hear of a change:
///     Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE setAnchors
///                NOTIFY AnchorsChanged)
///     Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE setAlign NOTIFY AlignChanged)
///     Q_SIGNALS: void AnchorsChanged(); void AlignChanged();
/// A form's layout sets them from its file and keeps the control in place by them.
template <class Control> class Anchorable : public AnchorableBase
{
public:
    /// Sets Anchors() and emits the control's AnchorsChanged() if it changes.
    void setAnchors(Anchoring::Anchors anchors)
    {
        if (StoreAnchors(anchors))
            Q_EMIT Self().AnchorsChanged();
    }

    /// Sets Align() and emits the control's AlignChanged() if it changes.
    void setAlign(Anchoring::Align align)
    {
        if (StoreAlign(align))
            Q_EMIT Self().AlignChanged();
    }

private:
    Control &Self() { return static_cast<Control &>(*this); }
};

} // namespace pelquin
