#include "decoder/qtvwallscene.h"

#include "TavuClient.h"
#include "core/cstylemanager.h"
#include "decoder/cdecoderitem.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "widgets/fancymessagebox.h"

#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

QTVWallScene::QTVWallScene(QObject* parent) : QGraphicsScene(parent)
{
    setBackgroundBrush(QBrush(CStyleManager::color(35), Qt::SolidPattern));
}

QTVWallScene::~QTVWallScene()
{
    clear();
}

QList<QTVWallScene::ItemRecord> QTVWallScene::readRecords(const QMimeData* pData, const QString& strFormat)
{
    QList<ItemRecord> records;
    if (!pData || !pData->hasFormat(strFormat))
        return records;
    QByteArray bytes = pData->data(strFormat);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        ItemRecord roles;
        stream >> row >> column >> roles;
        if (stream.status() != QDataStream::Ok)
            break;
        records.append(roles);
    }
    return records;
}

bool QTVWallScene::isDecoderType(const QVariant& devType)
{
    return devType.isValid() && devType.toInt() == Tavu_DevType_Decoder;
}

QStringList QTVWallScene::mimeTypes() const
{
    return {QStringLiteral("application/x-qabstractitemmodeldatalist")};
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
    for (DECODER_WND* pRecord : qAsConst(pScheme->lstWnd)) {
        if (!pRecord)
            continue;
        // A decoder has one window: a later record of it replaces the window of an earlier one.
        if (CDecoderItem* pOld = m_items.take(pRecord->lDeviceID)) {
            QGraphicsScene::removeItem(pOld);
            delete pOld;
        }
        auto* pItem = new CDecoderItem(nullptr);
        pItem->initItem(pRecord);
        addWindow(pItem, pRecord->lDeviceID);
    }
}

void QTVWallScene::clear()
{
    for (CDecoderItem* pItem : qAsConst(m_items)) {
        QGraphicsScene::removeItem(pItem);
        delete pItem;
    }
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
    const QMimeData* pData = event->mimeData();
    if (!pData)
        return;
    const QString format = mimeTypes().value(0);
    if (!pData->hasFormat(format))
        return;
    for (const ItemRecord& record : readRecords(pData, format))
        m_bDecoderDrag = isDecoderType(record.value(kRoleDevType));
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
    const QList<ItemRecord> records = readRecords(pData, formats.first());
    for (const ItemRecord& record : records) {
        if (!isDecoderType(record.value(kRoleDevType))) {
            event->ignore();
            QGraphicsScene::dropEvent(event);
            return;
        }
        const long lDeviceID = static_cast<long>(record.value(kRoleID).toLongLong());
        if (m_items.contains(lDeviceID) || record.value(kRoleModel).toInt() != kDecoderModel) {
            event->ignore();
            return;
        }
        auto* pItem = new CDecoderItem(record.value(kRoleName).toString(), nullptr);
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
