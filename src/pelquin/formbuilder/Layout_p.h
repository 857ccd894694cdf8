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
    std::optional<QString> family{}; // the family's name
    std::optional<int> pointSize{};  // the size in points; -1 leaves it to the control
    std::optional<bool> bold{};      // bold or not
    std::optional<bool> italic{};    // italic or not
    std::optional<bool> underline{}; // underlined or not
    std::optional<bool> strikeOut{}; // struck out or not
    // Equal when every part is.
    bool operator==(const FontParts &) const = default;
};

// Keys as written (bare or qualified by their class); only the control's class can tell what they
// mean, so they are resolved when the control is built.
struct EnumerationKeys
{
    QStringList keys;   // the keys in the order written
    bool isSet = false; // written as a `<set>` of keys joined by |, not as one `<enum>`
    // Equal when the keys and the form are.
    bool operator==(const EnumerationKeys &) const = default;
};

// How a control grows and shrinks in a Qt layout: each policy by its keys, as Designer writes
// them.
struct SizePolicyParts
{
    EnumerationKeys horizontal; // the horizontal QSizePolicy::Policy
    EnumerationKeys vertical;   // the vertical QSizePolicy::Policy
    int horizontalStretch = 0;  // the horizontal stretch factor
    int verticalStretch = 0;    // the vertical stretch factor
    // Equal when every part is.
    bool operator==(const SizePolicyParts &) const = default;
};

// A property's value, typed by the element it was written as.
using LayoutValue =
    std::variant<QString, int, bool, QRect, QSize, FontParts, EnumerationKeys, SizePolicyParts>;

// A property of a control, a layout or a spacer, as written.
struct LayoutProperty
{
    QByteArray name;   // the Qt property's name
    LayoutValue value; // its value
    int line = 0;      // the line it was written on
    // stdset="0": a dynamic property by Designer's meaning, set whether or not the class declares
    // it. Any other property must be one the class declares.
    bool dynamic = false;
};

// One place in a Qt layout and what fills it: a control of the layout's owner, a nested layout
// or a spacer, each by its index among the owner's children, boxes or spacers. Row and column
// are -1 where the layout places its items in order.
struct LayoutCell
{
    // What fills the place.
    enum class Kind {
        Control, // one of LayoutControl::children
        Box,     // one of LayoutControl::boxes
        Spacer   // one of LayoutControl::spacers
    };
    Kind kind = Kind::Control;   // what fills the place
    std::size_t index = 0;       // its index in the owner's list of its kind
    int line = 0;                // the line of its `<item>`
    int row = -1;                // the row, or -1
    int column = -1;             // the column, or -1
    int rowSpan = 1;             // the rows it spans
    int columnSpan = 1;          // the columns it spans
    EnumerationKeys alignment{}; // its alignment in the place; none written, none set
};

// A Qt layout as Designer saves it (QGridLayout, QHBoxLayout, QVBoxLayout, QFormLayout).
struct LayoutBox
{
    QString className;                        // the Qt layout's class
    QString name;                             // its object name
    int line = 0;                             // the line of its `<layout>`
    std::vector<LayoutProperty> properties{}; // its properties, in the order written
    std::vector<LayoutCell> cells{};          // its places, in the order written
    // The stretch attributes, each a list of numbers by item, row or column.
    /** @{ */
    QList<int> stretch{};
    QList<int> rowStretch{};
    QList<int> columnStretch{};
    QList<int> rowMinimumHeight{};
    QList<int> columnMinimumWidth{};
    /** @} */
};

// A spacer in a Qt layout, built as Designer builds it.
struct LayoutSpacer
{
    QString name;                             // its name
    int line = 0;                             // the line of its `<spacer>`
    std::vector<LayoutProperty> properties{}; // orientation, sizeType, sizeHint
};

// A control named where it is written: a tab stop, a place in the stacking order.
struct LayoutTabStop
{
    QString name; // the control's name
    int line = 0; // the line it is named on
};

// An entry of a drop-down list.
struct LayoutListItem
{
    QString text; // the entry's text
    int line = 0; // the line of its `<item>`
};

// A control, or the window, as written.
struct LayoutControl
{
    QString className;                        // the class the registry builds it as
    QString name;                             // its object name
    int line = 0;                             // the line of its `<widget>`
    std::vector<LayoutProperty> properties{}; // its properties, in the order written
    // Every control inside this one, in the order written, whether a layout places it or not.
    std::vector<LayoutControl> children{};
    // The control's own Qt layout first, then the layouts nested in it; empty without one.
    std::vector<LayoutBox> boxes{};
    std::vector<LayoutSpacer> spacers{}; // the spacers of its layouts
    std::vector<LayoutListItem> items{}; // a drop-down list's entries
    // `<zorder>`: children raised in this order, the last on top.
    std::vector<LayoutTabStop> stacking{};
};

// A signal connected to a handler, as Designer's `<connection>` writes it.
struct LayoutConnection
{
    QString sender;   // the sending control's name
    QString signal;   // the signal's signature
    QString receiver; // the receiving object's name
    QString slot;     // the handler's signature
    int line = 0;     // the line of the `<connection>`
};

// A whole stored layout.
struct Layout
{
    // Where the form's class is named (`<class>`), else where the window starts: the line of a
    // fault that no single line of the file holds.
    int formLine = 0;
    LayoutControl window;                        // the window, with every control in it
    std::vector<LayoutTabStop> tabStops{};       // `<tabstops>`: the tab order
    std::vector<LayoutConnection> connections{}; // `<connections>`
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
