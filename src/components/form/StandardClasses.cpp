#include "StandardClasses.h"

#include "components/controls/TButton.h"
#include "components/controls/TCheckBox.h"
#include "components/controls/TComboBox.h"
#include "components/controls/TLabel.h"
#include "components/controls/TLabeledEdit.h"
#include "components/controls/TLinkLabel.h"
#include "components/controls/TProgressBar.h"
#include "components/controls/TTrackBar.h"
#include "components/dialogs/TTaskDialog.h"
#include "components/grid/TStringGrid.h"
#include "components/hints/TBalloonHint.h"
#include "components/layout/ClassRegistry.h"

namespace components {

void RegisterStandardClasses(ClassRegistry &registry)
{
    registry.Register<TBalloonHint>(QStringLiteral("TBalloonHint"));
    registry.Register<TButton>(QStringLiteral("TButton"));
    registry.Register<TCheckBox>(QStringLiteral("TCheckBox"));
    registry.Register<TComboBox>(QStringLiteral("TComboBox"));
    registry.Register<TLabel>(QStringLiteral("TLabel"));
    registry.Register<TLabeledEdit>(QStringLiteral("TLabeledEdit"));
    registry.Register<TLinkLabel>(QStringLiteral("TLinkLabel"));
    registry.Register<TProgressBar>(QStringLiteral("TProgressBar"));
    registry.Register<TStringGrid>(QStringLiteral("TStringGrid"));
    registry.Register<TTaskDialog>(QStringLiteral("TTaskDialog"));
    registry.Register<TTrackBar>(QStringLiteral("TTrackBar"));
    // The plain container Designer makes when it lays out some controls of a form that has no
    // layout of its own ("layoutWidget").
    registry.Register<QWidget>(QStringLiteral("QWidget"));
}

} // namespace components
