#include "TComboBox.h"
#include "TComboBox_p.h"

#include "pelquin/core/KitClock_p.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace pelquin {
namespace {

bool IsTyping(const QKeyEvent &event)
{
    const QString text = event.text();
    return !text.isEmpty() && text.front().isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Entries of the open list all as high as the combo box says, once it says.
class FixedHeightDelegate : public QStyledItemDelegate
{
public:
    FixedHeightDelegate(const TComboBox &combo, QObject *parent)
        : QStyledItemDelegate(parent), m_combo(combo)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        return m_combo.ItemHeight() > 0 ? QSize(natural.width(), m_combo.ItemHeight()) : natural;
    }

private:
    const TComboBox &m_combo;
};

} // namespace

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent), d(std::make_unique<TComboBoxPrivate>())
{
    setEditable(false);
    // The open list's own search has a pause and a starting point of its own; ours replaces it.
    view()->installEventFilter(this);
}

TComboBox::~TComboBox() = default;

int TComboBox::ItemHeight() const
{
    return d->itemHeight;
}

void TComboBox::setItemHeight(int height)
{
    if (height == d->itemHeight)
        return;
    // One delegate serves every height; the combo box keeps, and never deletes, one it replaced.
    if (!dynamic_cast<FixedHeightDelegate *>(itemDelegate()))
        setItemDelegate(new FixedHeightDelegate(*this, this));
    d->itemHeight = height;
    view()->doItemsLayout();
    Q_EMIT ItemHeightChanged();
}

int TComboBox::TypeAhead(const QString &text)
{
    const std::int64_t now = KitMilliseconds();
    if (now - d->lastKeyMs >= TypeAheadPauseMs)
        d->prefix.clear();
    d->prefix += text;
    d->lastKeyMs = now;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(d->prefix, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

void TComboBox::keyPressEvent(QKeyEvent *event)
{
    if (!IsTyping(*event)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    if (const int entry = TypeAhead(event->text()); entry >= 0)
        setCurrentIndex(entry);
    event->accept();
}

bool TComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != view() || event->type() != QEvent::KeyPress ||
        !IsTyping(*static_cast<QKeyEvent *>(event)))
        return QComboBox::eventFilter(watched, event);
    if (const int entry = TypeAhead(static_cast<QKeyEvent *>(event)->text()); entry >= 0)
        view()->setCurrentIndex(model()->index(entry, modelColumn(), rootModelIndex()));
    return true;
}

} // namespace pelquin
