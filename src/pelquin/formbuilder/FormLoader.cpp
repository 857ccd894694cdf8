/*
 * Loads a layout file into a form and puts the file's path in front of what goes wrong on the way.
 * LoadFormLayout() opens the file, parses it and builds the form from the result; the LoadedLayout
 * it returns keeps the path and line numbers, so that a fault found later can still be reported
 * through LineOf() and Fail().
 */
#include "FormLoader_p.h"

#include "LayoutReader_p.h"

#include "pelquin/core/Exception.h"

#include <QFile>

namespace pelquin {
namespace {

[[noreturn]] void FailLoading(const QString &path, const QString &why)
{
    throw pelquin::Exception(
        QStringLiteral("Cannot load the layout %1, %2").arg(path, why).toUtf8().toStdString());
}

} // namespace

int LoadedLayout::LineOf(const QObject &object, const QByteArray &property) const
{
    return propertyLines.value(&object).value(property, formLine);
}

void LoadedLayout::Fail(int line, const QString &why) const
{
    FailLoading(path, QStringLiteral("line %1: %2").arg(line).arg(why));
}

LoadedLayout LoadFormLayout(QWidget &form, const ClassRegistry &registry, const QString &path)
{
    // QFile warns on its own about an empty name; the kit says it once, as its own error.
    if (path.isEmpty())
        throw pelquin::Exception("Cannot load a layout without a file name");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw pelquin::Exception(QStringLiteral("Cannot read the layout %1: %2")
                                     .arg(path, file.errorString())
                                     .toUtf8()
                                     .toStdString());
    try {
        const Layout layout = ReadLayout(file);
        return {path, layout.formLine, BuildLayout(form, registry, layout)};
    } catch (const pelquin::Exception &error) {
        // The two errors above are thrown outside the try, since they name the path or have none
        // to name.
        FailLoading(path, QString::fromUtf8(error.what()));
    }
}

} // namespace pelquin
