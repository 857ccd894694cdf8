/*
 * Keeps a table of factories by class name and makes controls from it; copying a registry
 * duplicates the table, so that later registrations in one leave the other unchanged.
 */
#include "ClassRegistry.h"
#include "ClassRegistry_p.h"

namespace pelquin {

ClassRegistry::ClassRegistry() : d(std::make_unique<ClassRegistryPrivate>()) {}

ClassRegistry::ClassRegistry(const ClassRegistry &other)
    : d(std::make_unique<ClassRegistryPrivate>(*other.d))
{
}

ClassRegistry &ClassRegistry::operator=(const ClassRegistry &other)
{
    *d = *other.d;
    return *this;
}

ClassRegistry::~ClassRegistry() = default;

void ClassRegistry::Register(const QString &className, Factory factory)
{
    // Stored as given, so the name has to be the bare one Create() looks up.
    d->factories.insert(className, std::move(factory));
}

QWidget *ClassRegistry::Create(const QString &className, QWidget *parent) const
{
    static const QString kitNamespace = QStringLiteral("pelquin::");
    const auto factory = d->factories.constFind(
        className.startsWith(kitNamespace) ? className.mid(kitNamespace.size()) : className);
    return factory == d->factories.cend() ? nullptr : (*factory)(parent);
}

} // namespace pelquin
