#pragma once

#include "pelquin/layout/Anchoring.h"
#include "pelquin/layout/Hintable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace pelquin {

// A one-line edit with a label attached below it: the label's left edge on the edit's and its
// top LabelSpacing pixels under the edit's bottom. The label follows the edit wherever it moves,
// into whatever parent it is put, and goes with it.
class TLabeledEdit : public QLineEdit, public Anchorable, public Hintable<TLabeledEdit>
{
    Q_OBJECT
    Q_PROPERTY(pelquin::Anchoring::Anchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(pelquin::Anchoring::Align Align READ Align WRITE SetAlign)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint NOTIFY HintChanged)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint NOTIFY ShowHintChanged)
    Q_PROPERTY(QString EditLabelCaption READ EditLabelCaption WRITE SetEditLabelCaption)

public:
    static constexpr int LabelSpacing = 3;

    explicit TLabeledEdit(QWidget *parent = nullptr);
    ~TLabeledEdit() override;

    QLabel *EditLabel() const { return m_label; }
    QString EditLabelCaption() const { return m_label->text(); }
    void SetEditLabelCaption(const QString &caption);

    void setVisible(bool visible) override;

Q_SIGNALS:
    void HintChanged();
    void ShowHintChanged();

protected:
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceLabel();

    QPointer<QLabel> m_label; // a sibling of the edit, not a child: it lies outside the edit
};

} // namespace pelquin
