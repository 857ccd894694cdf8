#include "LayoutBuilder_p.h"

#include "ClassRegistry.h"
#include "LayoutBoxes_p.h"
#include "LayoutValues_p.h"

#include "pelquin/anchoring/AnchorLayout_p.h"
#include "pelquin/anchoring/Anchoring.h"

#include <QComboBox>
#include <QLayout>
#include <QMetaMethod>
#include <QWidget>

namespace pelquin {
namespace {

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
        QLayout *own = BuildBoxes(control, made, placed,
                                  [this](const QString &name, int line) { Name(name, line); });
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
