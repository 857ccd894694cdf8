/*
 * Enters the kit's control classes in a registry under the names that layouts give in their class
 * attributes, so that the form loader can create them. This has to happen before a layout is
 * loaded: the loader stops at a class name that nobody has registered.
 */
#include "StandardClasses.h"

#include "ClassRegistry.h"
#include "TBalloonHint.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TComboBox.h"
#include "TLabel.h"
#include "TLabeledEdit.h"
#include "TLinkLabel.h"
#include "TProgressBar.h"
#include "TStringGrid.h"
#include "TTaskDialog.h"
#include "TTrackBar.h"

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
}

} // namespace components
