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

// The most a layout may ask for. Qt holds a widget's width and height to QWIDGETSIZE_MAX; a
// coordinate as far out on either side keeps every edge, and every sum of edges down a few levels
// of controls, far within an int.
inline constexpr int kLargestExtent = 16777215;
// Controls within controls. The program's own form nests two levels, and forms laid out in
// Designer seldom pass fifteen; reading, building, painting and closing a form each go one call
// deeper per level, so a bound keeps a hostile file from exhausting the stack.
inline constexpr int kDeepestNesting = 100;
// The window itself: the largest screens sold (7680 x 4320) fit, and what Qt paints it into, four
// bytes a pixel, stays within 256 MiB.
inline constexpr int kLargestWindow = 8192;

// A fault in a layout, named at the line that wrote it, whether reading or building found it.
[[noreturn]] inline void FailAtLine(int line, const QString &why)
{
    throw core::Exception(QStringLiteral("line %1: %2").arg(line).arg(why).toUtf8().toStdString());
}

} // namespace components
