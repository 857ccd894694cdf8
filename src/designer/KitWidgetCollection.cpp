#include "KitWidgetCollection.h"

#include "KitWidget.h"

#include "KitClassHeaders.inc"

#include <type_traits>

namespace {

template <class Widget> QWidget *Make(QWidget *parent)
{
    // Designer's canvas holds the form being edited as a widget, where a form with an owner
    // would be a window of its own.
    if constexpr (std::is_base_of_v<pelquin::TForm, Widget>)
        return new Widget(parent, Qt::Widget);
    else
        return new Widget(parent);
}

struct KitClass
{
    const char *name;
    const char *header;
    const char *description;
    QWidget *(*make)(QWidget *parent);
    bool container = false;
};

const KitClass kKitClasses[] = {
#include "KitClassTable.inc"
};

} // namespace

KitWidgetCollection::KitWidgetCollection(QObject *parent) : QObject(parent)
{
    for (const KitClass &kitClass : kKitClasses) {
        m_widgets.append(new KitWidget(
            QString::fromLatin1(kitClass.name), QString::fromLatin1(kitClass.header),
            QString::fromLatin1(kitClass.description), kitClass.container, kitClass.make, this));
    }
}
