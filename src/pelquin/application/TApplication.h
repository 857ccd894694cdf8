#pragma once

#include "pelquin/KitExport.h"

#include "pelquin/form/TForm.h"

#include <QString>

#include <exception>
#include <memory>

namespace pelquin {

struct TApplicationPrivate;

/// The application object: owns the Qt application and the forms, runs the event loop and reports
/// errors that escape event handlers. It speaks the user's language in the kit's own words (OK,
/// Cancel, the details button), from Qt's translations for the user's locale; the program's own
/// texts are its own to translate.
class PELQUIN_KIT_EXPORT TApplication
{
public:
    /// What the application makes of the program's command line.
    enum class CommandLine {
        PassedToQt, ///< Qt takes its options from it (-platform, -style, -reverse, ...)
        Ignored     ///< Qt sees the program's name alone: nothing on it has an effect
    };

    /// argc and argv are handed to QApplication, which takes out the options it knows and keeps
    /// the rest; like QApplication's, they must outlive the application object.
    TApplication(int &argc, char **argv, CommandLine commandLine = CommandLine::PassedToQt);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    /// The executable's file name cut at its first full stop, all but the first character in lower
    /// case; the caption of the default error report.
    static QString TitleFromExecutable(const QString &programPath);
    /// The title made by TitleFromExecutable() from this program's path.
    QString Title() const;

    /// Does nothing: everything is set up by the constructor. For a main() that calls it before
    /// it creates the forms.
    void Initialize() {}
    /** @{ */
    /// Whether the main form has a task-bar entry of its own; false unless set. Setting it has
    /// no effect: under Qt the main form is a top-level window with an entry of its own whatever
    /// this says.
    bool MainFormOnTaskBar() const;
    void setMainFormOnTaskBar(bool onTaskBar);
    /** @} */

    /// Creates a form owned by the application; the first one created becomes the main form.
    template <class Form> void CreateForm(Form *&reference)
    {
        reference = new Form;
        Adopt(reference);
    }
    /// The first form CreateForm() made, or nullptr before it.
    TForm *MainForm() const;

    /// Shows the main form and dispatches events until it is closed. Returns the exit code.
    int Run();

    /// The default error report: an error box captioned with the title, then the program goes on.
    /// It is where errors raised by event handlers end up while the application exists.
    void HandleException(const std::exception &error) const;

    /// The error report's text: a full stop is added only when the message is not empty and its
    /// last character sorts above ".".
    static QString ErrorReportText(const QString &message);

private:
    void Adopt(TForm *form);
    void LoadIcon();
    void LoadTranslations();

    std::unique_ptr<TApplicationPrivate> const d;
};

/// The one application object of the process.
extern TApplication *Application;

} // namespace pelquin
