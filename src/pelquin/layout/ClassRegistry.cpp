#include "ClassRegistry.h"

namespace pelquin {

QWidget *ClassRegistry::Create(const QString &className, QWidget *parent) const
{
    const auto factory = m_factories.constFind(className);
    return factory == m_factories.cend() ? nullptr : (*factory)(parent);
}

} // namespace pelquin
