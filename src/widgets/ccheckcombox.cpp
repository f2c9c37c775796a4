/*
 * Keeps each item's tick in its user-role text and redraws the icon with it, so data and picture
 * change together in setItemTick. A click in the icon column, on the closed box or in the open
 * popup, ends in updateIndexStatus, which flips the tick. For an "all" item that method also emits
 * checkedStateChange, and the class's own slot carries the tick to the other items.
 */
#include "widgets/ccheckcombox.h"

#include "core/cstylemanager.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QIcon>
#include <QMouseEvent>

namespace {

QIcon tickIcon(bool bChecked)
{
    return QIcon(QStringLiteral("%1/icons/%2").arg(CStyleManager::styleDir(),
                                                   bChecked ? QStringLiteral("check.png") : QStringLiteral("uncheck.png")));
}

const QString kAllId = QStringLiteral("-100");

} // namespace

CCheckCombox::CCheckCombox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &CCheckCombox::checkedStateChange, this, &CCheckCombox::onCheckedStateChange);
}

void CCheckCombox::appendItem(const QString& strText, bool bChecked, long lID, int nChannel)
{
    addItem(tickIcon(bChecked), strText,
            QStringLiteral("%1:%2:%3").arg(lID).arg(nChannel).arg(bChecked ? 1 : 0));
}

// Rewrites the tick and keeps the id and channel; value() yields empty text for an absent field
// where at() would go out of range.
void CCheckCombox::setItemTick(int nIndex, const QStringList& parts, bool bChecked)
{
    setItemIcon(nIndex, tickIcon(bChecked));
    setItemData(nIndex, QStringLiteral("%1:%2:%3").arg(parts.value(0), parts.value(1)).arg(bChecked ? 1 : 0),
                Qt::UserRole);
}

bool CCheckCombox::isItemChecked(int nIndex) const
{
    if (nIndex < 0 || nIndex >= count())
        return false;
    return itemData(nIndex, Qt::UserRole).toString().split(QLatin1Char(':')).value(2).toInt() != 0;
}

void CCheckCombox::updateIndexStatus(int nIndex)
{
    if (nIndex < 0 || nIndex >= count())
        return;
    const QStringList parts = itemData(nIndex, Qt::UserRole).toString().split(QLatin1Char(':'));
    // Only items made by appendItem carry an id, a channel and a tick.
    if (parts.size() < 3)
        return;
    const bool bAll = parts.at(0) == kAllId && parts.at(1) == kAllId;
    // The new tick is the opposite of the stored one: "5:2:0" becomes "5:2:1".
    const bool bChecked = parts.at(2).toInt() == 0;
    setItemTick(nIndex, parts, bChecked);
    if (bAll)
        emit checkedStateChange(nIndex, bChecked);
}

// Sets one tick without emitting checkedStateChange, so setting an "all" item here leaves the
// others as they are.
void CCheckCombox::onSetCheckedState(int nIndex, bool bChecked)
{
    if (nIndex < 0 || nIndex >= count())
        return;
    setItemTick(nIndex, itemData(nIndex, Qt::UserRole).toString().split(QLatin1Char(':')), bChecked);
}

void CCheckCombox::onCheckedStateChange(int index, bool bChecked)
{
    Q_UNUSED(index)
    for (int i = 0; i < count(); ++i) {
        const QStringList parts = itemData(i, Qt::UserRole).toString().split(QLatin1Char(':'));
        // Skips "all" items, including the one just toggled, whose tick is already set.
        if (parts.value(0) == kAllId && parts.value(1) == kAllId)
            continue;
        setItemTick(i, parts, bChecked);
    }
}

void CCheckCombox::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called for a click on the icon, which keeps the popup from opening.
    if (event->pos().x() <= iconSize().width()) {
        updateIndexStatus(currentIndex());
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void CCheckCombox::hidePopup()
{
    QAbstractItemView* popup = view();
    const int x = QCursor::pos().x() - mapToGlobal(QPoint(0, 0)).x();
    const int row = popup ? popup->currentIndex().row() : -1;
    // With icons 16 wide, a cursor 0 to 16 pixels right of the box's left edge toggles the row.
    // Returning without the base call keeps the popup open, so several items can be ticked in
    // turn. A row of -1 is ignored by updateIndexStatus.
    if (x >= 0 && x <= iconSize().width()) {
        updateIndexStatus(row);
        if (row >= 0)
            setCurrentIndex(row);
        return;
    }
    QComboBox::hidePopup();
}
