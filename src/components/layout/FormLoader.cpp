#include "FormLoader.h"

#include "LayoutBuilder.h"
#include "LayoutReader.h"

#include "core/Exception.h"

#include <QFile>

namespace components {

void LoadFormLayout(QWidget &form, const ClassRegistry &registry, const QString &resourcePath)
{
    const std::string path = resourcePath.toUtf8().toStdString();
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw core::Exception("Cannot read the layout " + path);
    try {
        BuildLayout(form, registry, ReadLayout(file));
    } catch (const core::Exception &error) {
        throw core::Exception("Cannot load the layout " + path + ", " + error.what());
    }
}

} // namespace components
