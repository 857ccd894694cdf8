#include "FuzzTarget.h"

#include "pelquin/form/StandardClasses.h"
#include "pelquin/form/TForm.h"

#include "pelquin/core/Exception.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// What a program of the kit does with a layout: a form with every standard class, built from the
// file, shown and painted.
class FuzzedForm : public pelquin::TForm
{
public:
    explicit FuzzedForm(const QString &path)
    {
        pelquin::RegisterStandardClasses(Classes());
        LoadLayout(path);
        Created();
    }
};

QApplication &Application()
{
    static int argc = 1;
    static char name[] = "show_layout_fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

// The form reads its layout from a file, as programs give it one.
QString LayoutFile()
{
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("fuzzed.ui"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Application();
    const QString path = LayoutFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        qFatal("Cannot write the layout to %s", qPrintable(path));
    file.close();
    try {
        FuzzedForm form(path);
        form.show();
        QCoreApplication::processEvents();
    } catch (const pelquin::Exception &) {
    }
    // Whatever the form left to be deleted later goes before the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
