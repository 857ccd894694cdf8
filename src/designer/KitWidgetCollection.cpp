#include "KitWidgetCollection.h"

#include "DesignedClasses.h"
#include "KitWidget.h"

namespace {

template <class Widget> QWidget *Make(QWidget *parent)
{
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
    {"TForm", "components/form/TForm.h", "A form built from its stored layout", Make<TForm>, true},
    {"TButton", "components/controls/TButton.h", "A push button", Make<TButton>},
    {"TCheckBox", "components/controls/TCheckBox.h", "A check box", Make<TCheckBox>},
    {"TComboBox", "components/controls/TComboBox.h", "A drop-down list with type-ahead",
     Make<TComboBox>},
    {"TLabel", "components/controls/TLabel.h", "A label", Make<TLabel>},
    {"TLabeledEdit", "components/controls/TLabeledEdit.h", "An edit with its label attached",
     Make<TLabeledEdit>},
    {"TLinkLabel", "components/controls/TLinkLabel.h", "A label with links in its caption",
     Make<TLinkLabel>},
    {"TProgressBar", "components/controls/TProgressBar.h", "A progress bar", Make<TProgressBar>},
    {"TTrackBar", "components/controls/TTrackBar.h", "A slider with ticks", Make<TTrackBar>},
    {"TStringGrid", "components/grid/TStringGrid.h", "A grid of text cells", Make<TStringGrid>},
    {"TBalloonHint", "components/hints/TBalloonHint.h",
     "The balloon that shows the hints of the controls naming it as their CustomHint",
     Make<TBalloonHint>},
    {"TTaskDialog", "components/dialogs/TTaskDialog.h",
     "A task dialog with an expandable details area, shown by Execute()", Make<TTaskDialog>},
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
