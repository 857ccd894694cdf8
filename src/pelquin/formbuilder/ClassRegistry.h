#pragma once

#include "pelquin/KitExport.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace pelquin {

struct ClassRegistryPrivate;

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

    /// An empty registry.
    ClassRegistry();
    /// A registry that builds what \p other builds, each from then on registered on its own.
    ClassRegistry(const ClassRegistry &other);
    /// Builds what \p other builds, and nothing else.
    ClassRegistry &operator=(const ClassRegistry &other);
    ~ClassRegistry();

    /// Has \p className built as a \p Widget, which is made with its parent as its one
    /// argument.
    template <class Widget> void Register(const QString &className)
    {
        Register(className, [](QWidget *parent) -> QWidget * { return new Widget(parent); });
    }
    /// Has \p className built by \p factory.
    void Register(const QString &className, Factory factory);

    /// nullptr when no class is registered under that name, with or without the kit's namespace.
    QWidget *Create(const QString &className, QWidget *parent) const;

private:
    std::unique_ptr<ClassRegistryPrivate> const d;
};

} // namespace pelquin
