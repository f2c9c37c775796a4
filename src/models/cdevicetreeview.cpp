#include "models/cdevicetreeview.h"

#include "models/cmodelmanager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItem>

namespace {
constexpr int CheckZoneWidth = 25;
} // namespace

CDeviceTreeView::CDeviceTreeView(QWidget* parent, DeviceTreeType type)
    : QTreeView(parent)
    , m_type(type)
{
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setAllColumnsShowFocus(false);
    setFocusPolicy(Qt::NoFocus);
}

void CDeviceTreeView::readDragData(const QModelIndex& index)
{
    m_lDragDeviceID = 0;
    m_nDragChannel = -1;
    if (!index.isValid())
        return;
    const int kind = index.data(CModelManager::Role_Kind).toInt();
    if (kind == 2) {
        m_lDragDeviceID = index.data(CModelManager::Role_Online).toLongLong();
        m_nDragChannel = index.data(CModelManager::Role_ID).toInt();
    } else if (kind == 1) {
        m_lDragDeviceID = index.data(CModelManager::Role_Online).toInt() < 1
                              ? 0
                              : index.data(CModelManager::Role_ID).toLongLong();
        m_nDragChannel = index.data(CModelManager::Role_IsIPC).toInt() == 1 ? 0 : -1;
    }
}

void CDeviceTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->pos();
    const QModelIndex under = indexAt(event->pos());
    if (under.isValid() && under != currentIndex())
        setCurrentIndex(under);
    const QModelIndex current = currentIndex();
    readDragData(current);
    if (!current.isValid())
        return;
    if (event->buttons() == Qt::RightButton)
        emit rightClicked(current);
    else if (event->buttons() == Qt::LeftButton)
        emit leftClicked(current);
}

void CDeviceTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && index.data(Qt::CheckStateRole).isValid() && model()) {
        const QRect rect = visualRect(index);
        const QRect zone(rect.left(), rect.top(), CheckZoneWidth, rect.height());
        if (zone.contains(event->pos())) {
            const auto state = static_cast<Qt::CheckState>(index.data(Qt::CheckStateRole).toInt());
            model()->setData(index, state == Qt::Unchecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            emit checkChanged(index);
            event->accept();
            return;
        }
    }
    if (!index.isValid() && event->button() == Qt::RightButton) {
        emit triggerBackContext();
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

void CDeviceTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton)
        && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()
        && m_lDragDeviceID > 0 && (m_type == DeviceTree_RealPlay || m_type == DeviceTree_RecordPlan)) {
        // One drag per press. The receiver runs the drag to its end before this returns, and the
        // drag takes the button's release with it: the move that started it is over, and the view
        // must not take it for a selection drag that no release would ever end (it would then let
        // the next double click pass as a plain press).
        const long lDeviceID = m_lDragDeviceID;
        m_lDragDeviceID = 0;
        emit dragStart(lDeviceID, m_nDragChannel, int(m_type));
        stopAutoScroll();
        setState(NoState);
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void CDeviceTreeView::currentIndexChanged(const QModelIndex& index)
{
    // An index of another model cannot become this view's current row; it is still reported.
    if (index.model() == model())
        setCurrentIndex(index);
    emit leftClicked(index);
}

void CDeviceTreeView::expandWithNextLayout(const QModelIndex& index)
{
    scheduleDelayedItemsLayout();
    expand(index);
}

void CDeviceTreeView::selectDevice(long lDeviceID)
{
    QStandardItem* item = CModelManager::Instance()->findDeviceItem(ModelType_DeviceTree, lDeviceID);
    if (item)
        currentIndexChanged(item->index());
}
