#pragma once

#include "Layout_p.h"

#include <QByteArrayList>
#include <QMetaEnum>
#include <QString>

class QObject;

namespace pelquin {

// What a layout writes set as the objects it builds take it: each value as its property's type
// holds it, an enumeration by its keys alone, and every fault named at its line.

// The enumeration \p name that \p meta declares.
QMetaEnum EnumerationNamed(const QMetaObject &meta, const char *name);

// Each key bare or qualified by its own class, as written by hand (TTaskDialog::tcbOk) or by
// Designer 6.4 (pelquin::TTaskDialog::tcbOk, or components:: before 2.0), and then by its
// enumeration's name, as Designer 6.8 writes it (pelquin::Anchoring::AnchorKind::akTop); never by
// another's.
int KeysValue(const QMetaEnum &enumeration, const EnumerationKeys &written, const QString &what,
              int line);

// Fails at \p line: \p className has no property \p name, and the nearest of \p names is offered.
[[noreturn]] void FailNoProperty(const QString &className, const QByteArray &name,
                                 const QByteArrayList &names, int line);

// A property the class declares, or a dynamic one (stdset="0") the kit or the program reads by
// name. An enumeration is only ever given by its keys: a number would pass Qt's conversion
// unchecked.
void Apply(QObject &object, const QString &className, const LayoutProperty &property);

// The number \p property holds, from \p least to \p most; anything else fails at its line.
int NumberWithin(const LayoutProperty &property, int least, int most);

} // namespace pelquin
