#pragma once

#include "components/controls/ModalResultTarget.h"
#include "components/layout/ClassRegistry.h"

#include "core/Exception.h"

#include <QWidget>

namespace components {

// A top-level window built from a stored layout. Derived forms register their classes, load the
// layout, bind their fields to the created components and then announce that they exist.
class TForm : public QWidget, public ModalResultTarget
{
    Q_OBJECT
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TForm(QWidget *parent = nullptr);

    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) override { m_modalResult = result; }
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool show) { m_showHint = show; }
    // Negative: the font's pixel size; positive: its point size.
    int FontHeight() const;
    void SetFontHeight(int height);

signals:
    void OnCreate(QObject *Sender);

protected:
    ClassRegistry &Classes() { return m_classes; }

    // Builds the children from the layout and lays out the anchored ones from their design.
    void LoadLayout(const QString &resourcePath);

    // Points a field at the component of that name; a missing one stops the form's creation.
    template <class Component> void Bind(Component *&field, const char *name)
    {
        field = findChild<Component *>(QString::fromLatin1(name));
        if (!field)
            throw core::Exception(std::string("The layout of ") + metaObject()->className() +
                                  " has no component " + name + " of the expected class");
    }

    // Runs the creation event once every component exists.
    void Created();

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void AttachHints();
    void LayOutAnchored();
    void FocusFirstTabStop();

    ClassRegistry m_classes;
    int m_modalResult = 0;
    bool m_showHint = false;
    bool m_shown = false;
};

} // namespace components
