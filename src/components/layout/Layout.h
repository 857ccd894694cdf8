#pragma once

#include "core/Exception.h"

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// A stored layout as read, before any widget exists: plain values, each with the line it was
// written on, so that whoever builds from it can name the line of a fault it finds.
namespace components {

// The parts of a font a layout sets; the rest stay as the control's own font has them.
struct FontParts
{
    std::optional<QString> family;
    std::optional<int> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    bool operator==(const FontParts &) const = default;
};

// Keys as written (bare or qualified by their class); only the control's class can tell what they
// mean, so they are resolved when the control is built.
struct EnumerationKeys
{
    QStringList keys;
    bool isSet = false;
    bool operator==(const EnumerationKeys &) const = default;
};

using LayoutValue = std::variant<QString, int, bool, QRect, FontParts, EnumerationKeys>;

struct LayoutProperty
{
    QByteArray name;
    LayoutValue value;
    int line = 0;
};

struct LayoutControl
{
    QString className;
    QString name;
    int line = 0;
    std::vector<LayoutProperty> properties{};
    std::vector<LayoutControl> children{};
};

struct LayoutTabStop
{
    QString name;
    int line = 0;
};

struct LayoutConnection
{
    QString sender;
    QString signal;
    QString receiver;
    QString slot;
    int line = 0;
};

struct Layout
{
    LayoutControl window;
    std::vector<LayoutTabStop> tabStops{};
    std::vector<LayoutConnection> connections{};
};

// A fault in a layout, named at the line that wrote it, whether reading or building found it.
[[noreturn]] inline void FailAtLine(int line, const QString &why)
{
    throw core::Exception(QStringLiteral("line %1: %2").arg(line).arg(why).toUtf8().toStdString());
}

} // namespace components
