#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>

// One of the kit's classes as Qt Designer and QUiLoader see it: its qualified name, the header
// that declares it, and how to make one on a form.
class KitWidget : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    KitWidget(const QString &className, const QString &header, const QString &description,
              bool container, Factory factory, QObject *parent);

    QString name() const override { return m_className; }
    QString group() const override { return QStringLiteral("Pelquin Kit"); }
    QString toolTip() const override { return m_description; }
    QString whatsThis() const override { return m_description; }
    QString includeFile() const override { return m_header; }
    QIcon icon() const override { return {}; }
    bool isContainer() const override { return m_container; }
    QString domXml() const override;
    QWidget *createWidget(QWidget *parent) override { return m_factory(parent); }
    bool isInitialized() const override { return m_initialized; }
    void initialize(QDesignerFormEditorInterface *) override { m_initialized = true; }

private:
    QString m_className, m_header, m_description;
    bool m_container;
    Factory m_factory;
    bool m_initialized = false;
};
