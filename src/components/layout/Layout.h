#pragma once

#include "pelquin/core/Exception.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// A stored layout as read, before any widget exists: plain values, each with the line it was
// written on, so that whoever builds from it can name the line of a fault it finds.
namespace pelquin {

// The parts of a font a layout sets; the rest stay as the control's own font has them.
struct FontParts
{
    std::optional<QString> family{};
    std::optional<int> pointSize{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<bool> strikeOut{};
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

// How a control grows and shrinks in a Qt layout: each policy by its keys, as Designer writes them.
struct SizePolicyParts
{
    EnumerationKeys horizontal;
    EnumerationKeys vertical;
    int horizontalStretch = 0;
    int verticalStretch = 0;
    bool operator==(const SizePolicyParts &) const = default;
};

using LayoutValue =
    std::variant<QString, int, bool, QRect, QSize, FontParts, EnumerationKeys, SizePolicyParts>;

struct LayoutProperty
{
    QByteArray name;
    LayoutValue value;
    int line = 0;
    // stdset="0": a dynamic property by Designer's meaning, set whether or not the class declares
    // it. Any other property must be one the class declares.
    bool dynamic = false;
};

// One place in a Qt layout and what fills it: a control of the layout's owner, a nested layout
// or a spacer, each by its index among the owner's children, boxes or spacers. Row and column
// are -1 where the layout places its items in order.
struct LayoutCell
{
    enum class Kind { Control, Box, Spacer };
    Kind kind = Kind::Control;
    std::size_t index = 0;
    int line = 0;
    int row = -1;
    int column = -1;
    int rowSpan = 1;
    int columnSpan = 1;
    EnumerationKeys alignment{};
};

// A Qt layout as Designer saves it (QGridLayout, QHBoxLayout, QVBoxLayout, QFormLayout).
struct LayoutBox
{
    QString className;
    QString name;
    int line = 0;
    std::vector<LayoutProperty> properties{};
    std::vector<LayoutCell> cells{};
    // The stretch attributes, each a list of numbers by item, row or column.
    QList<int> stretch{};
    QList<int> rowStretch{};
    QList<int> columnStretch{};
    QList<int> rowMinimumHeight{};
    QList<int> columnMinimumWidth{};
};

struct LayoutSpacer
{
    QString name;
    int line = 0;
    std::vector<LayoutProperty> properties{};
};

// A control named where it is written: a tab stop, a place in the stacking order.
struct LayoutTabStop
{
    QString name;
    int line = 0;
};

// An entry of a drop-down list.
struct LayoutListItem
{
    QString text;
    int line = 0;
};

struct LayoutControl
{
    QString className;
    QString name;
    int line = 0;
    std::vector<LayoutProperty> properties{};
    // Every control inside this one, in the order written, whether a layout places it or not.
    std::vector<LayoutControl> children{};
    // The control's own Qt layout first, then the layouts nested in it; empty without one.
    std::vector<LayoutBox> boxes{};
    std::vector<LayoutSpacer> spacers{};
    std::vector<LayoutListItem> items{};
    // <zorder>: children raised in this order, the last on top.
    std::vector<LayoutTabStop> stacking{};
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
    // Where the form's class is named (<class>), else where the window starts: the line of a
    // fault that no single line of the file holds.
    int formLine = 0;
    LayoutControl window;
    std::vector<LayoutTabStop> tabStops{};
    std::vector<LayoutConnection> connections{};
};

// The most a layout may ask for. Qt holds a widget's width and height to QWIDGETSIZE_MAX; a
// coordinate as far out on either side keeps every edge, and every sum of edges down a few levels
// of controls, far within an int.
inline constexpr int kLargestExtent = 16777215;
// Rows or columns of one Qt layout. Qt's grid keeps arrays as long as its last row and column,
// and forms laid out in Designer hold a few dozen.
inline constexpr int kMostLayoutRows = 1000;
// Controls and layouts within each other. The program's own form nests two levels, and forms laid
// out in Designer seldom pass fifteen; reading, building, painting and closing a form each go one
// call deeper per level, so a bound keeps a hostile file from exhausting the stack.
inline constexpr int kDeepestNesting = 100;
// The window itself: the largest screens sold (7680 x 4320) fit, and what Qt paints it into, four
// bytes a pixel, stays within 256 MiB.
inline constexpr int kLargestWindow = 8192;

// A fault in a layout, named at the line that wrote it, whether reading or building found it.
[[noreturn]] inline void FailAtLine(int line, const QString &why)
{
    throw pelquin::Exception(
        QStringLiteral("line %1: %2").arg(line).arg(why).toUtf8().toStdString());
}

} // namespace pelquin
