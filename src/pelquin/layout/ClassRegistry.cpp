/*
 * Turns a stored class name into a control by running its registered factory.
 */
#include "ClassRegistry.h"

namespace pelquin {

QWidget *ClassRegistry::Create(const QString &className, QWidget *parent) const
{
    static const QString kitNamespace = QStringLiteral("pelquin::");
    // Matching is case-sensitive; one leading prefix is dropped.
    const auto factory = m_factories.constFind(
        className.startsWith(kitNamespace) ? className.mid(kitNamespace.size()) : className);
    return factory == m_factories.cend() ? nullptr : (*factory)(parent);
}

} // namespace pelquin
