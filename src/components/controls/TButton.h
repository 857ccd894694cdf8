#pragma once

#include "components/layout/Anchoring.h"

#include <QPushButton>

namespace components {

// A push button whose every click activation (mouse, Space, Enter while focused, each press of a
// double-click) reaches the virtual Click(). It is never a default or cancel button.
class TButton : public QPushButton, public Anchorable
{
    Q_OBJECT
    Q_PROPERTY(components::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(components::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)

public:
    explicit TButton(QWidget *parent = nullptr);

    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    // Copies ModalResult to the form holding the button, then raises OnClick.
    virtual void Click();

signals:
    void OnClick(QObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Activate();

    int m_modalResult = 0;
};

} // namespace components
