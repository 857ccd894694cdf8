#include "LayoutBuilder_p.h"

#include "ClassRegistry.h"
#include "NearestName_p.h"

#include "pelquin/anchoring/AnchorLayout_p.h"
#include "pelquin/anchoring/Anchoring.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QSpacerItem>
#include <QWidget>

#include <memory>

namespace pelquin {
namespace {

QMetaEnum EnumerationNamed(const QMetaObject &meta, const char *name)
{
    return meta.enumerator(meta.indexOfEnumerator(name));
}

// The class's own enumeration for a property it declares; for the properties any control may
// carry, the kit's enumeration of that name.
QMetaEnum EnumerationOf(const QObject &object, const LayoutProperty &property)
{
    const QMetaObject &meta = *object.metaObject();
    if (const int index = meta.indexOfProperty(property.name.constData()); index >= 0) {
        if (!meta.property(index).isEnumType())
            FailAtLine(property.line,
                       QStringLiteral("%1 takes no enumeration").arg(QLatin1String(property.name)));
        return meta.property(index).enumerator();
    }
    const QMetaObject &kit = Anchoring::staticMetaObject;
    const int index = kit.indexOfEnumerator(property.name.constData());
    if (index < 0)
        FailAtLine(property.line,
                   QStringLiteral("%1 takes no enumeration").arg(QLatin1String(property.name)));
    return kit.enumerator(index);
}

// The namespace the kit's classes had before 2.0, which forms saved by Designer then still carry
// (components::Anchoring::akTop).
QString KitScopeBefore2(const QString &fullScope)
{
    const QString kit = QStringLiteral("pelquin::");
    return fullScope.startsWith(kit) ? QStringLiteral("components::") + fullScope.mid(kit.size())
                                     : QString();
}

// Each key bare or qualified by its own class, as written by hand (TTaskDialog::tcbOk) or by
// Designer 6.4 (pelquin::TTaskDialog::tcbOk, or components:: before 2.0), and then by its
// enumeration's name, as Designer 6.8 writes it (pelquin::Anchoring::AnchorKind::akTop); never by
// another's.
int KeysValue(const QMetaEnum &enumeration, const EnumerationKeys &written, const QString &what,
              int line)
{
    if (enumeration.isFlag() != written.isSet)
        FailAtLine(line, QStringLiteral("%1 is written as <%2>")
                             .arg(what, QLatin1String(enumeration.isFlag() ? "set" : "enum")));
    const QString fullScope = QString::fromLatin1(enumeration.scope()) + QStringLiteral("::");
    const QString scopeBefore2 = KitScopeBefore2(fullScope);
    const QString scope = fullScope.section(QStringLiteral("::"), -2);
    const QString ownName = QString::fromLatin1(enumeration.enumName()) + QStringLiteral("::");
    int value = 0;
    for (QString key : written.keys) {
        if (key.startsWith(fullScope))
            key.remove(0, fullScope.size());
        else if (!scopeBefore2.isEmpty() && key.startsWith(scopeBefore2))
            key.remove(0, scopeBefore2.size());
        else if (key.startsWith(scope))
            key.remove(0, scope.size());
        if (key.startsWith(ownName))
            key.remove(0, ownName.size());
        bool known = false;
        const int keyValue = enumeration.keyToValue(key.toLatin1().constData(), &known);
        if (!known || key.contains(QLatin1Char(':')))
            FailAtLine(line, QStringLiteral("%1 is not a value of %2").arg(key, what));
        value |= keyValue;
    }
    // An enumeration holds exactly one of its values.
    if (!written.isSet && written.keys.size() != 1)
        FailAtLine(line, QStringLiteral("%1 takes one value").arg(what));
    return value;
}

int EnumerationValue(const QObject &object, const LayoutProperty &property,
                     const EnumerationKeys &written)
{
    return KeysValue(EnumerationOf(object, property), written, QLatin1String(property.name),
                     property.line);
}

QSizePolicy SizePolicyFrom(const SizePolicyParts &parts, int line)
{
    const QMetaEnum policy = EnumerationNamed(QSizePolicy::staticMetaObject, "Policy");
    QSizePolicy sizePolicy(
        static_cast<QSizePolicy::Policy>(KeysValue(policy, parts.horizontal, "hsizetype", line)),
        static_cast<QSizePolicy::Policy>(KeysValue(policy, parts.vertical, "vsizetype", line)));
    sizePolicy.setHorizontalStretch(parts.horizontalStretch);
    sizePolicy.setVerticalStretch(parts.verticalStretch);
    return sizePolicy;
}

QFont FontFrom(const QObject &object, const FontParts &parts)
{
    const auto *widget = qobject_cast<const QWidget *>(&object);
    QFont font = widget ? widget->font() : QFont();
    if (parts.family)
        font.setFamily(*parts.family);
    // Designer writes -1 for a size the font leaves to its widget (a form's FontHeight, say).
    if (parts.pointSize && *parts.pointSize > 0)
        font.setPointSize(*parts.pointSize);
    if (parts.bold)
        font.setBold(*parts.bold);
    if (parts.italic)
        font.setItalic(*parts.italic);
    if (parts.underline)
        font.setUnderline(*parts.underline);
    if (parts.strikeOut)
        font.setStrikeOut(*parts.strikeOut);
    return font;
}

QVariant ValueFor(const QObject &object, const LayoutProperty &property)
{
    return std::visit(
        [&](const auto &value) -> QVariant {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, FontParts>)
                return FontFrom(object, value);
            else if constexpr (std::is_same_v<Value, EnumerationKeys>)
                return EnumerationValue(object, property, value);
            else if constexpr (std::is_same_v<Value, SizePolicyParts>)
                return QVariant::fromValue(SizePolicyFrom(value, property.line));
            else
                return QVariant::fromValue(value);
        },
        property.value);
}

// Whether the property holds one of an enumeration's values: a Qt property of an enumeration's
// type, or one the kit reads by the name of its own enumeration (Anchors, Align).
bool TakesEnumeration(const QObject &object, const QByteArray &name)
{
    const QMetaObject &meta = *object.metaObject();
    if (const int index = meta.indexOfProperty(name.constData()); index >= 0)
        return meta.property(index).isEnumType();
    return Anchoring::staticMetaObject.indexOfEnumerator(name.constData()) >= 0;
}

QByteArrayList PropertyNames(const QMetaObject &meta)
{
    QByteArrayList names;
    for (int i = 0; i < meta.propertyCount(); ++i)
        names.append(meta.property(i).name());
    return names;
}

[[noreturn]] void FailNoProperty(const QString &className, const QByteArray &name,
                                 const QByteArrayList &names, int line)
{
    const QString why = QStringLiteral("%1 has no property %2").arg(className, QLatin1String(name));
    const QByteArray nearest = NearestName(name, names);
    if (nearest.isEmpty())
        FailAtLine(line, why);
    FailAtLine(line, why + QStringLiteral("; did you mean %1?").arg(QLatin1String(nearest)));
}

// A property the class declares, or a dynamic one (stdset="0") the kit or the program reads by
// name. An enumeration is only ever given by its keys: a number would pass Qt's conversion
// unchecked.
void Apply(QObject &object, const QString &className, const LayoutProperty &property)
{
    const QMetaObject &meta = *object.metaObject();
    const int index = meta.indexOfProperty(property.name.constData());
    if (index < 0 && !property.dynamic)
        FailNoProperty(className, property.name, PropertyNames(meta), property.line);
    if (!std::holds_alternative<EnumerationKeys>(property.value) &&
        TakesEnumeration(object, property.name))
        FailAtLine(
            property.line,
            QStringLiteral("%1 is written as <%2>")
                .arg(QLatin1String(property.name),
                     QLatin1String(EnumerationOf(object, property).isFlag() ? "set" : "enum")));
    const QVariant value = ValueFor(object, property);
    if (index < 0)
        object.setProperty(property.name.constData(), value);
    else if (!meta.property(index).write(&object, value))
        FailAtLine(property.line,
                   QStringLiteral("%1 cannot hold that value").arg(QLatin1String(property.name)));
}

int NumberWithin(const LayoutProperty &property, int least, int most)
{
    const int *number = std::get_if<int>(&property.value);
    if (!number)
        FailAtLine(property.line,
                   QStringLiteral("%1 is written as <number>").arg(QLatin1String(property.name)));
    if (*number < least || *number > most)
        FailAtLine(property.line, QStringLiteral("%1 %2 is outside %3 to %4")
                                      .arg(QLatin1String(property.name))
                                      .arg(*number)
                                      .arg(least)
                                      .arg(most));
    return *number;
}

// What Designer writes for a layout beyond Qt's properties: each margin on its own, and a grid's
// spacing in each direction. A margin not written stays -1, which leaves it to the style, as in
// Designer. Margins and spacing stay within what a window of the kit shows; a spacing of -1
// leaves it to the style too.
bool ApplyLayoutPart(QLayout &layout, QMargins &margins, const LayoutProperty &property)
{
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

class LayoutBuilder
{
public:
    LayoutBuilder(QWidget &window, const ClassRegistry &registry)
        : m_window(window), m_registry(registry)
    {
    }

    PropertyLines Build(const Layout &layout)
    {
        Name(layout.window.name, layout.window.line);
        Fill(m_window, layout.window);
        QWidget *previous = nullptr;
        for (const LayoutTabStop &stop : layout.tabStops) {
            QWidget *next = Named<QWidget>(stop.name, stop.line);
            if (previous)
                QWidget::setTabOrder(previous, next);
            previous = next;
        }
        for (const LayoutConnection &connection : layout.connections)
            Connect(connection);
        return std::move(m_lines);
    }

private:
    // Builds the control, its properties and its children.
    void Fill(QWidget &widget, const LayoutControl &control)
    {
        widget.setObjectName(control.name);
        // Before the properties, so that a chosen entry (currentIndex) finds its entry.
        AddItems(widget, control);
        for (const LayoutProperty &property : control.properties) {
            m_lines[&widget].insert(property.name, property.line);
            // A component that is a window of its own (a balloon, a dialog) places itself when
            // it shows; Designer stores a place for it all the same, its place on the form there.
            if (&widget != &m_window && widget.isWindow() && property.name == "geometry")
                continue;
            // A control keeps Anchors and Align as its own properties, a plain container as
            // dynamic ones, and the anchor layout reads them from there.
            Apply(widget, control.className, property);
            if (&widget == &m_window)
                KeepWindowShowable(property.line, m_window.size());
        }
        std::vector<QWidget *> made;
        for (const LayoutControl &child : control.children) {
            Name(child.name, child.line);
            QWidget *instance = m_registry.Create(child.className, &widget);
            if (!instance)
                FailAtLine(child.line, QStringLiteral("%1 is of the unknown class %2")
                                           .arg(child.name, child.className));
            Fill(*instance, child);
            made.push_back(instance);
        }
        if (!control.boxes.empty())
            LayOut(widget, control, made);
        else
            AnchorChildren(widget, &widget == &m_window);
        for (const LayoutTabStop &stacked : control.stacking) {
            auto *child = widget.findChild<QWidget *>(stacked.name, Qt::FindDirectChildrenOnly);
            if (!child)
                FailAtLine(stacked.line, QStringLiteral("nothing is named %1").arg(stacked.name));
            child->raise();
        }
    }

    void AddItems(QWidget &widget, const LayoutControl &control) const
    {
        if (control.items.empty())
            return;
        auto *list = qobject_cast<QComboBox *>(&widget);
        if (!list)
            FailAtLine(control.items.front().line,
                       QStringLiteral("%1 takes no items").arg(control.className));
        for (const LayoutListItem &item : control.items)
            list->addItem(item.text);
    }

    // The widget's own Qt layout, with the layouts nested in it; every child it does not place
    // keeps the place the file gave it, so an anchor there would promise what nothing keeps.
    void LayOut(QWidget &widget, const LayoutControl &control, const std::vector<QWidget *> &made)
    {
        std::vector<bool> placed(made.size(), false);
        QLayout *own = MakeBox(control, 0, made, placed);
        widget.setLayout(own);
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (placed[i] || made[i]->isWindow())
                continue;
            for (const LayoutProperty &property : control.children[i].properties)
                if (property.name == "Anchors" || property.name == "Align")
                    FailAtLine(property.line, QStringLiteral("%1 is outside the layout %2 of %3, "
                                                             "which places the controls there")
                                                  .arg(control.children[i].name,
                                                       control.boxes.front().name, control.name));
        }
        if (&widget == &m_window) {
            const QSize least = own->totalMinimumSize();
            KeepWindowShowable(control.boxes.front().line,
                               least.expandedTo(own->sizeConstraint() == QLayout::SetFixedSize
                                                    ? own->totalSizeHint()
                                                    : least));
        }
    }

    QLayout *MakeBox(const LayoutControl &control, std::size_t index,
                     const std::vector<QWidget *> &made, std::vector<bool> &placed)
    {
        const LayoutBox &box = control.boxes[index];
        Name(box.name, box.line);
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
                placed[cell.index] = true;
                break;
            case LayoutCell::Kind::Box:
                item.layout = MakeBox(control, cell.index, made, placed);
                break;
            case LayoutCell::Kind::Spacer:
                item.spacer = MakeSpacer(control.spacers[cell.index]);
                break;
            }
            Place(*layout, cell, alignment, item);
        }
        Stretch(*layout, box);
        return layout.release();
    }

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
        return AlignmentOf(cell);
    }

    // Puts the item where the cell says: by row and column in a grid or a form, in turn in a box.
    static void Place(QLayout &layout, const LayoutCell &cell, Qt::Alignment alignment,
                      const Placed &item)
    {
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
        if (item.widget)
            layout.setAlignment(item.widget, alignment);
        else if (item.layout)
            layout.setAlignment(item.layout, alignment);
    }

    static Qt::Alignment AlignmentOf(const LayoutCell &cell)
    {
        if (cell.alignment.keys.isEmpty())
            return {};
        return Qt::Alignment::fromInt(KeysValue(EnumerationNamed(Qt::staticMetaObject, "Alignment"),
                                                cell.alignment, QStringLiteral("alignment"),
                                                cell.line));
    }

    static QFormLayout::ItemRole FormRole(const LayoutCell &cell)
    {
        if (cell.column == 0 && cell.columnSpan == 2)
            return QFormLayout::SpanningRole;
        return cell.column == 0 ? QFormLayout::LabelRole : QFormLayout::FieldRole;
    }

    // A form's row holds a label (column 0) and a field (column 1), or one item across both.
    static void CheckFormPlace(const QFormLayout &form, const LayoutCell &cell)
    {
        const QFormLayout::ItemRole role = FormRole(cell);
        const bool spanning = role == QFormLayout::SpanningRole;
        if (cell.column > 1 || cell.rowSpan != 1 || (cell.columnSpan != 1 && !spanning))
            FailAtLine(cell.line, QStringLiteral("a row of QFormLayout holds a label in column "
                                                 "0 and a field in column 1, or one item in both"));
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
        Name(spacer.name, spacer.line);
        Qt::Orientation orientation = Qt::Horizontal;
        QSizePolicy::Policy sizeType = QSizePolicy::Expanding;
        QSize hint(0, 0);
        for (const LayoutProperty &property : spacer.properties) {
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
        return new QSpacerItem(hint.width(), hint.height(),
                               horizontal ? sizeType : QSizePolicy::Minimum,
                               horizontal ? QSizePolicy::Minimum : sizeType);
    }

    // Whichever property or layout makes the window larger than the kit shows is the one to
    // blame.
    void KeepWindowShowable(int line, QSize size) const
    {
        if (size.width() > kLargestWindow || size.height() > kLargestWindow)
            FailAtLine(line, QStringLiteral("a window of %1 x %2 is larger than %3 x %3")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(kLargestWindow));
    }

    // Every control, layout and spacer is named once: the program reaches each by its name.
    void Name(const QString &name, int line)
    {
        if (name.isEmpty())
            return;
        const auto first = m_names.constFind(name);
        if (first != m_names.cend())
            FailAtLine(line,
                       QStringLiteral("%1 is named at line %2 already").arg(name).arg(*first));
        m_names.insert(name, line);
    }

    void Connect(const LayoutConnection &connection)
    {
        QObject *sender = Named<QObject>(connection.sender, connection.line);
        QObject *receiver = Named<QObject>(connection.receiver, connection.line);
        const int signalIndex = sender->metaObject()->indexOfSignal(
            QMetaObject::normalizedSignature(connection.signal.toLatin1().constData()).constData());
        const int slotIndex = receiver->metaObject()->indexOfMethod(
            QMetaObject::normalizedSignature(connection.slot.toLatin1().constData()).constData());
        if (signalIndex < 0 || slotIndex < 0 ||
            !QObject::connect(sender, sender->metaObject()->method(signalIndex), receiver,
                              receiver->metaObject()->method(slotIndex)))
            FailAtLine(connection.line, QStringLiteral("cannot connect %1 %2 to %3 %4")
                                            .arg(connection.sender, connection.signal,
                                                 connection.receiver, connection.slot));
    }

    template <class Object> Object *Named(const QString &name, int line) const
    {
        if (m_window.objectName() == name)
            return &m_window;
        if (auto *object = m_window.findChild<Object *>(name))
            return object;
        FailAtLine(line, QStringLiteral("nothing is named %1").arg(name));
    }

    QWidget &m_window;
    const ClassRegistry &m_registry;
    QHash<QString, int> m_names;
    PropertyLines m_lines;
};

} // namespace

PropertyLines BuildLayout(QWidget &window, const ClassRegistry &registry, const Layout &layout)
{
    return LayoutBuilder(window, registry).Build(layout);
}

} // namespace pelquin
