#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace pelquin {

// Of `names`, the one a person most likely meant by `written`: the fewest letters to add, drop or
// change, case aside; the first of equals. Empty when none is near enough to be a slip of the
// hand (more than a third of the letters changed, and more than one).
QByteArray NearestName(const QByteArray &written, const QByteArrayList &names);

} // namespace pelquin
