#include "decoder/qtvwallscene.h"

#include "TavuClient.h"
#include "core/cstylemanager.h"
#include "decoder/cdecoderitem.h"
#include "decoder/citemdragreader.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "widgets/fancymessagebox.h"

#include <QHash>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

namespace {

// The wall's item index is split into 2^10 cells of about 62 x 31 units. Left to itself the scene
// deepens the index with the number of items while the wall keeps its size, so that every window
// lands in more and more cells and showing a scheme grows with the square of its windows.
const int kWallIndexDepth = 10;

} // namespace

QTVWallScene::QTVWallScene(QObject* parent) : QGraphicsScene(parent)
{
    setBackgroundBrush(QBrush(CStyleManager::color(35), Qt::SolidPattern));
    setBspTreeDepth(kWallIndexDepth);
}

QTVWallScene::~QTVWallScene()
{
    clear();
}

bool QTVWallScene::isDecoderType(const QVariant& devType)
{
    return devType.isValid() && devType.toInt() == Tavu_DevType_Decoder;
}

QStringList QTVWallScene::mimeTypes() const
{
    return {CItemDragReader::format()};
}

void QTVWallScene::setEditable(bool bEditable)
{
    m_bEditable = bEditable;
    for (CDecoderItem* pItem : qAsConst(m_items))
        pItem->setEditable(bEditable);
}

void QTVWallScene::addWindow(CDecoderItem* pItem, long lDeviceID)
{
    addItem(pItem);
    m_items.insert(lDeviceID, pItem);
    connect(pItem, &CDecoderItem::doubleClicked, this, &QTVWallScene::doubleClicked);
    connect(pItem, &CDecoderItem::rightClicked, this, &QTVWallScene::rightClicked);
}

void QTVWallScene::initScene(PREPROGRAM* pScheme)
{
    if (!pScheme)
        return;
    clear();
    m_pScheme = pScheme;
    // A decoder has one window: of several records of one decoder the last one is shown.
    const QList<DECODER_WND*>& records = pScheme->lstWnd;
    QHash<long, int> last;
    last.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i))
            last.insert(records.at(i)->lDeviceID, i);
    }
    for (int i = 0; i < records.size(); ++i) {
        DECODER_WND* pRecord = records.at(i);
        if (!pRecord || last.value(pRecord->lDeviceID) != i)
            continue;
        auto* pItem = new CDecoderItem(nullptr);
        pItem->initItem(pRecord);
        addWindow(pItem, pRecord->lDeviceID);
    }
}

void QTVWallScene::clear()
{
    // The windows (with their handles) are the wall's only items. The scene's own clear drops its
    // index in one step and then destroys the items; taking each window out of the index first
    // searches every index cell the window lies in, which grows with the windows on the wall.
    QGraphicsScene::clear();
    m_items.clear();
}

bool QTVWallScene::removeItem(long lDeviceID)
{
    CDecoderItem* pItem = m_items.take(lDeviceID);
    if (!pItem)
        return false;
    QGraphicsScene::removeItem(pItem);
    delete pItem;
    if (m_pScheme) {
        for (int i = 0; i < m_pScheme->lstWnd.size(); ++i) {
            if (m_pScheme->lstWnd.at(i) && m_pScheme->lstWnd.at(i)->lDeviceID == lDeviceID)
                delete m_pScheme->lstWnd.takeAt(i--);
        }
    }
    return true;
}

void QTVWallScene::onDeviceConnect(long lDeviceID)
{
    if (CDecoderItem* pItem = m_items.value(lDeviceID, nullptr))
        pItem->setFillColor(CDecoderItem::kOnlineColor);
}

void QTVWallScene::onDeviceDisconnect(long lDeviceID)
{
    if (CDecoderItem* pItem = m_items.value(lDeviceID, nullptr))
        pItem->setFillColor(CDecoderItem::kOfflineColor);
}

void QTVWallScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    QGraphicsScene::dragEnterEvent(event);
    // Each drag is judged on its own: one of another format, or whose first record cannot be read,
    // carries no decoder, whatever the drag before it carried.
    m_bDecoderDrag = false;
    const QMimeData* pData = event->mimeData();
    if (!pData)
        return;
    const QString format = mimeTypes().value(0);
    if (!pData->hasFormat(format))
        return;
    CItemDragReader reader(pData->data(format), {kRoleDevType});
    while (reader.next())
        m_bDecoderDrag = isDecoderType(reader.value(kRoleDevType));
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void QTVWallScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (m_bDecoderDrag)
        event->accept();
    else
        QGraphicsScene::dragMoveEvent(event);
}

void QTVWallScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_bEditable) {
        FancyMessageBox::showMessage(tr("Not Edit Status!"));
        return;
    }
    const QStringList formats = mimeTypes();
    const QMimeData* pData = event->mimeData();
    if (!m_pScheme || !pData || formats.isEmpty() || !pData->hasFormat(formats.first()))
        return;
    // Records are read one after the other; a record cut short or damaged ends the drag as its end does.
    CItemDragReader reader(pData->data(formats.first()), {kRoleName, kRoleID, kRoleDevType, kRoleModel});
    while (reader.next()) {
        if (!isDecoderType(reader.value(kRoleDevType))) {
            event->ignore();
            QGraphicsScene::dropEvent(event);
            return;
        }
        const long lDeviceID = static_cast<long>(reader.value(kRoleID).toLongLong());
        if (m_items.contains(lDeviceID) || reader.value(kRoleModel).toInt() != kDecoderModel) {
            event->ignore();
            return;
        }
        auto* pItem = new CDecoderItem(reader.value(kRoleName).toString(), nullptr);
        auto* pRecord = new DECODER_WND;
        pRecord->lDeviceID = lDeviceID;
        pRecord->strName = pItem->name();
        const QPointF at = event->scenePos();
        pRecord->rect = QRect(int(at.x()), int(at.y()), int(pItem->itemWidth()), int(pItem->itemHeight()));
        m_pScheme->lstWnd.append(pRecord);
        pItem->initItem(pRecord);
        pItem->setEditable(true);
        addWindow(pItem, lDeviceID);
    }
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    QGraphicsScene::dropEvent(event);
}
