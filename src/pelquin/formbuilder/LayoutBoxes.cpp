/*
 * Turns the boxes stored for a control into a tree of Qt layouts holding the controls already made
 * for it. BuildBoxes() starts at the first box, and MakeBox() calls itself for each box nested in
 * a cell. A cell is checked first, then its item is fetched or made, then placed; stretch factors
 * come last, when the layout's size is known. Faults are raised with the line they were written
 * on, and the caller learns through a shared vector which controls found a place.
 */
#include "LayoutBoxes_p.h"

#include "LayoutValues_p.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

#include <memory>

namespace pelquin {
namespace {

// What Designer writes for a layout beyond Qt's properties: each margin on its own, and a grid's
// spacing in each direction. A margin not written stays -1, which leaves it to the style, as in
// Designer. Margins and spacing stay within what a window of the kit shows; a spacing of -1
// leaves it to the style too.
bool ApplyLayoutPart(QLayout &layout, QMargins &margins, const LayoutProperty &property)
{
    // The order is that of the QMargins constructor, so an index here picks the side to replace
    // while the other three keep their values: leftMargin 9 and then topMargin 6 give (9, 6, -1,
    // -1).
    static const QByteArrayList sides{"leftMargin", "topMargin", "rightMargin", "bottomMargin"};
    if (const qsizetype side = sides.indexOf(property.name); side >= 0) {
        const int margin = NumberWithin(property, 0, kLargestWindow);
        margins =
            QMargins(side == 0 ? margin : margins.left(), side == 1 ? margin : margins.top(),
                     side == 2 ? margin : margins.right(), side == 3 ? margin : margins.bottom());
        return true;
    }
    const bool spacing = property.name == "spacing" || property.name == "horizontalSpacing" ||
                         property.name == "verticalSpacing";
    if (!spacing)
        return false;
    // The range is checked even where false is returned below. Plain spacing, and either direction
    // on a layout that is no grid, go back to the caller, which sets them as ordinary properties
    // with Apply().
    const int amount = NumberWithin(property, -1, kLargestWindow);
    auto *grid = qobject_cast<QGridLayout *>(&layout);
    if (grid && property.name == "horizontalSpacing")
        grid->setHorizontalSpacing(amount);
    else if (grid && property.name == "verticalSpacing")
        grid->setVerticalSpacing(amount);
    else
        return false;
    return true;
}

// Builds the layouts of one control. It keeps only a reference to the claim function, so it must
// not outlive the caller's; BuildBoxes() uses it for a single call.
class BoxBuilder
{
public:
    explicit BoxBuilder(const ClaimName &claim) : m_claim(claim) {}

    // Builds the box at index and what is nested in it; the caller owns the result. The index of a
    // cell points into made, control.boxes or control.spacers, depending on its kind, and is not
    // range-checked here. Both made and placed must run parallel to control.children.
    QLayout *MakeBox(const LayoutControl &control, std::size_t index,
                     const std::vector<QWidget *> &made, std::vector<bool> &placed)
    {
        const LayoutBox &box = control.boxes[index];
        m_claim(box.name, box.line);
        // Held by a smart pointer until the end, because a bad property, cell or stretch throws.
        // Destroying a Qt layout deletes its items and nested layouts but not the widgets in it,
        // so the controls survive such a fault.
        std::unique_ptr<QLayout> layout;
        if (box.className == QLatin1String("QGridLayout"))
            layout = std::make_unique<QGridLayout>();
        else if (box.className == QLatin1String("QHBoxLayout"))
            layout = std::make_unique<QHBoxLayout>();
        else if (box.className == QLatin1String("QVBoxLayout"))
            layout = std::make_unique<QVBoxLayout>();
        else if (box.className == QLatin1String("QFormLayout"))
            layout = std::make_unique<QFormLayout>();
        else
            FailAtLine(box.line, QStringLiteral("%1 is of the unknown layout class %2")
                                     .arg(box.name, box.className));
        layout->setObjectName(box.name);
        QMargins margins(-1, -1, -1, -1);
        for (const LayoutProperty &property : box.properties)
            if (!ApplyLayoutPart(*layout, margins, property))
                Apply(*layout, box.className, property);
        // Set once, after the loop, because each margin is written as a property of its own. When
        // none was written, the call is left out and the layout keeps the margins it has.
        if (margins != QMargins(-1, -1, -1, -1))
            layout->setContentsMargins(margins);
        for (const LayoutCell &cell : box.cells) {
            // Checked before the item is made, so that a fault leaves nothing unowned.
            const Qt::Alignment alignment = CheckPlace(*layout, box, cell);
            Placed item;
            switch (cell.kind) {
            case LayoutCell::Kind::Control:
                item.widget = made[cell.index];
                if (item.widget->isWindow())
                    FailAtLine(cell.line, QStringLiteral("%1 is a window of its own")
                                              .arg(control.children[cell.index].name));
                // Nested boxes write to the same vector, so after the outermost call it marks the
                // controls placed at any depth. Entries of controls that no cell names are left as
                // they were.
                placed[cell.index] = true;
                break;
            case LayoutCell::Kind::Box:
                // The nested layout comes back complete but without an owner; Place() hands it to
                // this layout right below, so nothing that can raise a layout fault belongs
                // between the two.
                item.layout = MakeBox(control, cell.index, made, placed);
                break;
            case LayoutCell::Kind::Spacer:
                item.spacer = MakeSpacer(control.spacers[cell.index]);
                break;
            }
            Place(*layout, cell, alignment, item);
        }
        // Has to follow the loop: the numbers are checked against the item, row and column counts,
        // which grow as cells are placed.
        Stretch(*layout, box);
        return layout.release();
    }

private:
    // What fills a place in a Qt layout: exactly one of them.
    struct Placed
    {
        QWidget *widget = nullptr;
        QLayout *layout = nullptr;
        QSpacerItem *spacer = nullptr;
    };

    // Whether the layout has the place the cell names, and the alignment it asks for there.
    static Qt::Alignment CheckPlace(QLayout &layout, const LayoutBox &box, const LayoutCell &cell)
    {
        // True for QHBoxLayout and QVBoxLayout, which both derive from QBoxLayout. A negative row
        // or column means that none was given, so a grid cell with row 1 and no column is refused,
        // as is a box cell with row 0.
        const bool inOrder = qobject_cast<QBoxLayout *>(&layout) != nullptr;
        const bool placed = cell.row >= 0 || cell.column >= 0;
        const bool spanned = cell.rowSpan != 1 || cell.columnSpan != 1;
        if (inOrder && (placed || spanned))
            FailAtLine(cell.line, QStringLiteral("%1 places its items in turn, by no row or column")
                                      .arg(box.className));
        if (!inOrder && (cell.row < 0 || cell.column < 0))
            FailAtLine(cell.line,
                       QStringLiteral("an item of %1 needs a row and a column").arg(box.className));
        if (auto *form = qobject_cast<QFormLayout *>(&layout))
            CheckFormPlace(*form, cell);
        // Worked out here and not in Place(), since an alignment that cannot be read has to fail
        // before a spacer or nested layout is made.
        return AlignmentOf(cell);
    }

    // Puts the item where the cell says: by row and column in a grid or a form, in turn in a box.
    static void Place(QLayout &layout, const LayoutCell &cell, Qt::Alignment alignment,
                      const Placed &item)
    {
        // A spacer takes its alignment directly, as QLayout::setAlignment() finds items only by
        // widget or by layout.
        if (item.spacer)
            item.spacer->setAlignment(alignment);
        if (auto *grid = qobject_cast<QGridLayout *>(&layout)) {
            const int row = cell.row, column = cell.column;
            if (item.widget)
                grid->addWidget(item.widget, row, column, cell.rowSpan, cell.columnSpan);
            else if (item.layout)
                grid->addLayout(item.layout, row, column, cell.rowSpan, cell.columnSpan);
            else
                grid->addItem(item.spacer, row, column, cell.rowSpan, cell.columnSpan);
        } else if (auto *form = qobject_cast<QFormLayout *>(&layout)) {
            PlaceInForm(*form, cell, item);
        } else if (auto *inTurn = qobject_cast<QBoxLayout *>(&layout)) {
            if (item.widget)
                inTurn->addWidget(item.widget);
            else if (item.layout)
                inTurn->addLayout(item.layout);
            else
                inTurn->addItem(item.spacer);
        }
        // Comes after the item was added, because setAlignment() searches the layout's own items
        // and changes nothing when the widget or layout is not among them.
        if (item.widget)
            layout.setAlignment(item.widget, alignment);
        else if (item.layout)
            layout.setAlignment(item.layout, alignment);
    }

    static Qt::Alignment AlignmentOf(const LayoutCell &cell)
    {
        // No flags at all lets the item fill its cell.
        if (cell.alignment.keys.isEmpty())
            return {};
        return Qt::Alignment::fromInt(KeysValue(EnumerationNamed(Qt::staticMetaObject, "Alignment"),
                                                cell.alignment, QStringLiteral("alignment"),
                                                cell.line));
    }

    static QFormLayout::ItemRole FormRole(const LayoutCell &cell)
    {
        // Column 0 with a span of 2 is a spanning item, column 0 otherwise a label. Every other
        // column counts as a field, even column 3, so CheckFormPlace() tests the column itself as
        // well.
        if (cell.column == 0 && cell.columnSpan == 2)
            return QFormLayout::SpanningRole;
        return cell.column == 0 ? QFormLayout::LabelRole : QFormLayout::FieldRole;
    }

    // A form's row holds a label (column 0) and a field (column 1), or one item across both.
    static void CheckFormPlace(const QFormLayout &form, const LayoutCell &cell)
    {
        const QFormLayout::ItemRole role = FormRole(cell);
        const bool spanning = role == QFormLayout::SpanningRole;
        // A field in column 1 with a span of 2 fails here too: its role is not the spanning one,
        // so its span must be 1.
        if (cell.column > 1 || cell.rowSpan != 1 || (cell.columnSpan != 1 && !spanning))
            FailAtLine(cell.line, QStringLiteral("a row of QFormLayout holds a label in column "
                                                 "0 and a field in column 1, or one item in both"));
        // A row past the end is free, as the form grows to reach it. A spanning item needs both
        // columns empty, so a lone field in the row blocks it; a label or field needs only its own
        // column empty and no spanning item there. QFormLayout itself would merely warn about a
        // taken cell and leave the item out.
        const bool taken = cell.row < form.rowCount() &&
                           (form.itemAt(cell.row, QFormLayout::SpanningRole) ||
                            form.itemAt(cell.row, spanning ? QFormLayout::LabelRole : role) ||
                            (spanning && form.itemAt(cell.row, QFormLayout::FieldRole)));
        if (taken)
            FailAtLine(cell.line, QStringLiteral("row %1, column %2 of the form holds an item "
                                                 "already")
                                      .arg(cell.row)
                                      .arg(cell.column));
    }

    static void PlaceInForm(QFormLayout &form, const LayoutCell &cell, const Placed &item)
    {
        // Relies on CheckFormPlace() having passed the same cell, which makes the role exact and
        // the place free.
        const QFormLayout::ItemRole role = FormRole(cell);
        if (item.widget)
            form.setWidget(cell.row, role, item.widget);
        else if (item.layout)
            form.setLayout(cell.row, role, item.layout);
        else
            form.setItem(cell.row, role, item.spacer);
    }

    // Designer's stretch attributes: one number for each item of a box, or each row and column
    // of a grid; none for a form.
    static void Stretch(QLayout &layout, const LayoutBox &box)
    {
        // Fewer numbers than items are accepted, and the rest keep their defaults; more are an
        // error. An item in row 2 gives a grid at least three rows, so three rowstretch numbers
        // fit.
        auto fits = [&](const QList<int> &numbers, int count, const char *attribute) {
            if (numbers.size() > count)
                FailAtLine(box.line, QStringLiteral("%1 gives %2 numbers for %3 of %4")
                                         .arg(QLatin1String(attribute))
                                         .arg(numbers.size())
                                         .arg(count)
                                         .arg(box.name));
        };
        auto *boxLayout = qobject_cast<QBoxLayout *>(&layout);
        auto *grid = qobject_cast<QGridLayout *>(&layout);
        // A layout of the wrong kind counts as 0, so an attribute it cannot take fails with its
        // first number: a stretch of two numbers on a grid is 2 against 0. This also protects the
        // loops below, which use boxLayout and grid without a null test and run only for lists
        // that are not empty.
        fits(box.stretch, boxLayout ? boxLayout->count() : 0, "stretch");
        fits(box.rowStretch, grid ? grid->rowCount() : 0, "rowstretch");
        fits(box.columnStretch, grid ? grid->columnCount() : 0, "columnstretch");
        fits(box.rowMinimumHeight, grid ? grid->rowCount() : 0, "rowminimumheight");
        fits(box.columnMinimumWidth, grid ? grid->columnCount() : 0, "columnminimumwidth");
        for (int i = 0; i < box.stretch.size(); ++i)
            boxLayout->setStretch(i, box.stretch[i]);
        for (int i = 0; i < box.rowStretch.size(); ++i)
            grid->setRowStretch(i, box.rowStretch[i]);
        for (int i = 0; i < box.columnStretch.size(); ++i)
            grid->setColumnStretch(i, box.columnStretch[i]);
        for (int i = 0; i < box.rowMinimumHeight.size(); ++i)
            grid->setRowMinimumHeight(i, box.rowMinimumHeight[i]);
        for (int i = 0; i < box.columnMinimumWidth.size(); ++i)
            grid->setColumnMinimumWidth(i, box.columnMinimumWidth[i]);
    }

    // A spacer is an expanding empty item unless it says otherwise, as in Designer.
    QSpacerItem *MakeSpacer(const LayoutSpacer &spacer)
    {
        m_claim(spacer.name, spacer.line);
        Qt::Orientation orientation = Qt::Horizontal;
        QSizePolicy::Policy sizeType = QSizePolicy::Expanding;
        QSize hint(0, 0);
        for (const LayoutProperty &property : spacer.properties) {
            // Each pointer is null when the value is of another kind. The branches below depend on
            // their order: those for a well-formed value come first, so the later ones with the
            // same name are reached only by a value of the wrong kind or, for sizeHint, one too
            // large.
            const auto *keys = std::get_if<EnumerationKeys>(&property.value);
            const auto *size = std::get_if<QSize>(&property.value);
            if (property.name == "orientation" && keys)
                orientation = static_cast<Qt::Orientation>(
                    KeysValue(EnumerationNamed(Qt::staticMetaObject, "Orientation"), *keys,
                              QLatin1String(property.name), property.line));
            else if (property.name == "sizeType" && keys)
                sizeType = static_cast<QSizePolicy::Policy>(
                    KeysValue(EnumerationNamed(QSizePolicy::staticMetaObject, "Policy"), *keys,
                              QLatin1String(property.name), property.line));
            else if (property.name == "sizeHint" && size && size->width() <= kLargestWindow &&
                     size->height() <= kLargestWindow)
                hint = *size;
            else if (property.name == "sizeHint" && size)
                FailAtLine(property.line, QStringLiteral("a spacer's sizeHint is larger than "
                                                         "%1 x %1")
                                              .arg(kLargestWindow));
            else if (property.name == "orientation" || property.name == "sizeType")
                FailAtLine(
                    property.line,
                    QStringLiteral("%1 is written as <enum>").arg(QLatin1String(property.name)));
            else if (property.name == "sizeHint")
                FailAtLine(property.line, QStringLiteral("sizeHint is written as <size>"));
            else
                FailNoProperty(QStringLiteral("a spacer"), property.name,
                               {"orientation", "sizeType", "sizeHint"}, property.line);
        }
        const bool horizontal = orientation == Qt::Horizontal;
        // The size type applies along the orientation only, and the other direction gets Minimum.
        // A vertical spacer with a sizeHint of 20 x 40 and no sizeType is 20 wide with Minimum and
        // 40 high with Expanding. It is allocated last, after everything that can fail.
        return new QSpacerItem(hint.width(), hint.height(),
                               horizontal ? sizeType : QSizePolicy::Minimum,
                               horizontal ? QSizePolicy::Minimum : sizeType);
    }

    const ClaimName &m_claim;
};

} // namespace

QLayout *BuildBoxes(const LayoutControl &control, const std::vector<QWidget *> &made,
                    std::vector<bool> &placed, const ClaimName &claim)
{
    // Box 0 is the outermost, so the control must have at least one box; the others are built only
    // if a cell leads to them.
    return BoxBuilder(claim).MakeBox(control, 0, made, placed);
}

} // namespace pelquin
