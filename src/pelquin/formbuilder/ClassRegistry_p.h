#pragma once

#include "ClassRegistry.h"

#include <QHash>

namespace pelquin {

// What a ClassRegistry holds, behind its d-pointer.
struct ClassRegistryPrivate
{
    QHash<QString, ClassRegistry::Factory> factories;
};

} // namespace pelquin
