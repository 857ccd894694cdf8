#pragma once

#include "pelquin/KitExport.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

namespace pelquin {

/// Which class builds each class name of a stored layout. A class registered later under a name
/// shadows the earlier one, so a unit can put its own kind of control in place of the kit's
/// without the layout changing.
///
/// A layout may name a kit class with the kit's namespace, as Qt Designer writes it
/// ("pelquin::TButton"), or without it, as forms of 2.0 and before do ("TButton"): both are built
/// by what is registered under the bare name.
class PELQUIN_KIT_EXPORT ClassRegistry
{
public:
    /// Makes a control of one class as a child of \p parent.
    using Factory = std::function<QWidget *(QWidget *parent)>;

    /// Has \p className built as a \p Widget, which is made with its parent as its one
    /// argument.
    template <class Widget> void Register(const QString &className)
    {
        m_factories.insert(className, [](QWidget *parent) { return new Widget(parent); });
    }

    /// nullptr when no class is registered under that name, with or without the kit's namespace.
    QWidget *Create(const QString &className, QWidget *parent) const;

private:
    QHash<QString, Factory> m_factories;
};

} // namespace pelquin
