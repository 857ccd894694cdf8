#pragma once

#include <QLabel>
#include <QLineEdit>

namespace components {

// A one-line edit with a label attached below it: the label's left edge on the edit's and its
// top LabelSpacing pixels under the edit's bottom. The label follows the edit wherever it moves.
class TLabeledEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString EditLabelCaption READ EditLabelCaption WRITE setEditLabelCaption)

public:
    static constexpr int LabelSpacing = 3;

    explicit TLabeledEdit(QWidget *parent = nullptr);

    QLabel *EditLabel() const { return m_label; }
    QString EditLabelCaption() const { return m_label->text(); }
    void setEditLabelCaption(const QString &caption);

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void PlaceLabel();

    QLabel *m_label;
};

} // namespace components
