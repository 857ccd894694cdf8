# Every class of the kit that a stored layout can name, in the order Designer's widget box shows
# them (see pelquin_kit_class in cmake/PelquinKitClasses.cmake). A new control is declared here
# once; the class registry, the Designer plugin and the fuzz dictionary are made from this list.
pelquin_kit_class(TForm form/TForm.h "A form built from its stored layout" FORM)
pelquin_kit_class(TButton controls/TButton.h "A push button")
pelquin_kit_class(TCheckBox controls/TCheckBox.h "A check box")
pelquin_kit_class(TComboBox controls/TComboBox.h "A drop-down list with type-ahead")
pelquin_kit_class(TLabel controls/TLabel.h "A label")
pelquin_kit_class(TLabeledEdit controls/TLabeledEdit.h "An edit with its label attached")
pelquin_kit_class(TLinkLabel controls/TLinkLabel.h "A label with links in its caption")
pelquin_kit_class(TProgressBar controls/TProgressBar.h "A progress bar")
pelquin_kit_class(TTrackBar controls/TTrackBar.h "A slider with ticks")
pelquin_kit_class(TStringGrid grid/TStringGrid.h "A grid of text cells")
pelquin_kit_class(TBalloonHint hints/TBalloonHint.h
    "The balloon that shows the hints of the controls naming it as their CustomHint")
pelquin_kit_class(TTaskDialog dialogs/TTaskDialog.h
    "A task dialog with an expandable details area, shown by Execute()")
