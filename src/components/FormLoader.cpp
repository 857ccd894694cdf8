#include "FormLoader.h"

#include "ClassRegistry.h"
#include "TForm.h"

#include "core/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QUiLoader>

namespace components {
namespace {

class FormLoader : public QUiLoader
{
public:
    FormLoader(TForm &form, const ClassRegistry &registry) : m_form(form), m_registry(registry) {}

    QWidget *createWidget(const QString &className, QWidget *parent, const QString &name) override
    {
        if (!parent && !m_rootCreated) {
            m_rootCreated = true;
            m_form.setObjectName(name);
            return &m_form;
        }
        QWidget *widget = m_registry.Create(className, parent);
        if (!widget) {
            m_unknownClasses << className;
            widget = new QWidget(parent);
        }
        widget->setObjectName(name);
        return widget;
    }

    const QStringList &unknownClasses() const { return m_unknownClasses; }

private:
    TForm &m_form;
    const ClassRegistry &m_registry;
    bool m_rootCreated = false;
    QStringList m_unknownClasses;
};

std::string Utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

} // namespace

void LoadFormLayout(TForm &form, const ClassRegistry &registry, const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly))
        throw core::Exception("Cannot read the layout " + Utf8(resourcePath));

    // QUiLoader loads every Designer plugin on the library path when it is constructed, which
    // costs start-up time and memory for classes our forms never use.
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    FormLoader loader(form, registry);
    QCoreApplication::setLibraryPaths(libraryPaths);

    QWidget *root = loader.load(&file);
    if (!loader.unknownClasses().isEmpty())
        throw core::Exception("The layout " + Utf8(resourcePath) + " names unknown classes: " +
                              Utf8(loader.unknownClasses().join(QStringLiteral(", "))));
    if (root != &form)
        throw core::Exception("Cannot load the layout " + Utf8(resourcePath) + ": " +
                              Utf8(loader.errorString()));
}

} // namespace components
