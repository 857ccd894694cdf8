#include "KitWidget.h"

KitWidget::KitWidget(const QString &className, const QString &header, const QString &description,
                     bool container, Factory factory, QObject *parent)
    : QObject(parent), m_className(className), m_header(header), m_description(description),
      m_container(container), m_factory(std::move(factory))
{
}

QString KitWidget::domXml() const
{
    // The name a new one gets on a form: its class name without the namespace and the T,
    // numbered by Designer.
    const QString bare = m_className.section(QStringLiteral("::"), -1);
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>")
        .arg(m_className, bare.mid(1));
}
