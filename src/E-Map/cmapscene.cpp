/*
 * Keeps three views of one map in step: the graphics items on the scene, the table of items by id
 * and the elements of the map document. parserFromXML builds items from existing elements, while
 * setMapitem adds a dropped element to the document first and then makes its item; both register
 * it through addPoint. Removal by key handles the pictures and notices of sub-maps and then passes
 * to the removal by item, which deletes element, table entry, alarms and item. Alarms live in a
 * separate set of text keys, so they outlast clearItems and a new reading of the points.
 */
#include "E-Map/cmapscene.h"

#include "E-Map/cemapview.h"
#include "E-Map/cmapfile.h"
#include "E-Map/cmapimageitem.h"
#include "E-Map/cmaplabelitem.h"
#include "core/cpicturereader.h"
#include "core/kestologging.h"
#include "widgets/fancymessagebox.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneDragDropEvent>

using namespace tinyxml2;

namespace {

// Joins point and kind into one set entry: point "12" with kind 1 gives "12/1". The slash ends the
// point's key, so a search for "12/" does not match an entry of point "123".
QString alarmKey(const QString& strKey, int nKind)
{
    return strKey + QLatin1Char('/') + QString::number(nKind);
}

} // namespace

CMapScene::CMapScene(CEMapView* pView, bool bEdit, bool bSubMap)
    : QGraphicsScene(pView), m_pView(pView), m_bEdit(bEdit), m_bSubMap(bSubMap)
{
    setObjectName(QStringLiteral("CMapScene"));
}

CMapScene::CMapScene(const QString& strPicture, CEMapView* pView, bool bEdit, bool bSubMap)
    : CMapScene(pView, bEdit, bSubMap)
{
    setMapPicture(strPicture);
}

CMapScene::~CMapScene() = default;

// The returned pointer refers to the scene's own member: it is valid as long as the scene and
// shows the new content after the next load. A message box appears only when the reader gave a
// reason for its refusal.
QPixmap* CMapScene::setMapPicture(const QString& strPath)
{
    // Measured before it is decoded: a small file can state a picture that takes minutes to decode.
    QString refusal;
    const QImage picture = CPictureReader::read(strPath, &refusal);
    m_picture = QPixmap::fromImage(picture);
    if (m_picture.isNull()) {
        // The picture shown so far stays on the scene.
        qCDebug(lcApp) << tr("Load picture from %1 false!").arg(strPath);
        if (!refusal.isEmpty())
            FancyMessageBox::showMessage(refusal);
        return nullptr;
    }
    showPicture();
    return &m_picture;
}

void CMapScene::showPicture()
{
    if (m_pPictureItem) {
        // The base class version is named because this class has its own removeItem, which would
        // also announce a change of the points. It hands ownership back to the caller, hence the
        // delete.
        QGraphicsScene::removeItem(m_pPictureItem);
        delete m_pPictureItem;
    }
    // The rectangle starts at -500, -500 so that the picture's top-left corner stays at the
    // scene's origin and point positions equal picture pixels. A picture of 800 x 600 gives a
    // rectangle of 1800 x 1600.
    setSceneRect(-Margin, -Margin, m_picture.width() + 2 * Margin, m_picture.height() + 2 * Margin);
    m_pPictureItem = addPixmap(m_picture);
    m_pPictureItem->setZValue(0);
}

void CMapScene::done(QString strPath)
{
    if (!setMapPicture(strPath))
        return;
    m_pPictureItem->setPos(0, 0);
    // At equal z values Qt draws the item added later on top. The new picture item is younger than
    // the points, so it needs a lower value than items at z 0.
    m_pPictureItem->setZValue(-1);
}

void CMapScene::initScene(XMLElement* pMap)
{
    parserFromXML(pMap);
}

// Adds to what the scene already holds, so clearItems has to come first when the points are read
// again. Children without an id are skipped, since the id is the key in the table. A null element
// leaves everything as it was, including the current map element.
void CMapScene::parserFromXML(XMLElement* pMap)
{
    if (!pMap)
        return;
    for (XMLElement* child = pMap->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* szID = child->Attribute("id");
        if (!szID)
            continue;
        const QString key = QString::fromLatin1(szID);
        QGraphicsWidget* pItem = nullptr;
        // A child map gets an icon here, and the view is asked to set up its scene; other tags
        // become labels.
        if (QByteArray(child->Name()) == "Map") {
            pItem = new CMapImageItem(child, m_bEdit);
            if (m_pView)
                m_pView->setMapScene(child, false, false);
        } else {
            pItem = new CMapLabelItem(child, m_bEdit);
        }
        const QPoint pos = CMapFile::readPos(child);
        addPoint(pItem, key, pos.x(), pos.y());
    }
    m_pMap = pMap;
}

// Expects a CMapLabelItem or a class derived from it, because the cast is not checked. The item
// must be in the scene before initSignals, which connects it to the scene it lies in. The item's
// key and its table key are set to the same text, which removeItem and removeAll rely on.
void CMapScene::addPoint(QGraphicsWidget* pItem, const QString& strKey, int x, int y)
{
    pItem->setPos(x, y);
    addItem(pItem);
    auto* pLabel = static_cast<CMapLabelItem*>(pItem);
    pLabel->initSignals();
    pLabel->setKey(strKey);
    m_items.insert(strKey, pItem);
}

bool CMapScene::setMapitem(XMLElement* pElement, int x, int y)
{
    // A null element adds nothing and merely sends the current table to the listeners.
    if (!pElement) {
        emit updateItems(m_items);
        return true;
    }
    const char* szID = pElement->Attribute("id");
    if (!szID)
        return false;
    const QString key = QString::fromLatin1(szID);
    if (m_items.contains(key))
        return false;
    const QByteArray tag = pElement->Name();
    // A point is appended to the map's element: without one there is nowhere to keep it.
    if ((tag == "Camera" || tag == "IMG") && !m_pMap)
        return false;
    if (tag == "Camera") {
        // The element itself becomes part of the map, so it must belong to the same document:
        // InsertEndChild accepts no node of another one, and it moves a node that already has a
        // place.
        pElement->SetAttribute("pos", CMapFile::posText(QPoint(x, y)).constData());
        m_pMap->InsertEndChild(pElement);
        addPoint(new CMapLabelItem(pElement, m_bEdit), key, x, y);
    } else if (tag == "IMG") {
        // A map cannot hold an icon of itself.
        if (CMapFile::text(m_pMap, "id") == key)
            return false;
        // The dropped element stays where it is; the map gets a new IIMG element with the same id,
        // and the name if there is one. Its position goes into posx and posy, not into the single
        // pos attribute of a camera.
        XMLElement* pIcon = m_pMap->GetDocument()->NewElement("IIMG");
        pIcon->SetAttribute("id", szID);
        pIcon->SetAttribute("posx", x);
        pIcon->SetAttribute("posy", y);
        if (const char* szName = pElement->Attribute("name"))
            pIcon->SetAttribute("name", szName);
        m_pMap->InsertEndChild(pIcon);
        addPoint(new CMapImageItem(pIcon, m_bEdit), key, x, y);
    }
    emit updateItems(m_items);
    return true;
}

void CMapScene::setMapitem(const QString& strText, int x, int y)
{
    auto* pItem = new CMapLabelItem(strText, m_bEdit);
    pItem->setPos(x, y);
    addItem(pItem);
    pItem->initSignals();
}

// Reads the document instead of the table, because QMap would return the ids sorted by key.
QStringList CMapScene::getSubScenes() const
{
    QStringList ids;
    if (!m_pMap)
        return ids;
    for (const XMLElement* child = m_pMap->FirstChildElement("Map"); child; child = child->NextSiblingElement("Map")) {
        if (const char* szID = child->Attribute("id"))
            ids << QString::fromLatin1(szID);
    }
    return ids;
}

QStringList CMapScene::getCameraIds() const
{
    QStringList ids;
    if (!m_pMap)
        return ids;
    for (const XMLElement* child = m_pMap->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (const char* szID = child->Attribute("id"))
            ids << QString::fromLatin1(szID);
    }
    return ids;
}

void CMapScene::setEditble(bool bEdit)
{
    // Updates the existing points; the flag stored below is what points added later are created
    // with.
    for (QGraphicsWidget* pItem : qAsConst(m_items)) {
        static_cast<CMapLabelItem*>(pItem)->setEditble(bEdit);
        pItem->update();
    }
    m_bEdit = bEdit;
}

QString CMapScene::pictureFolder() const
{
    return m_pView ? m_pView->pictureFolder() : QString();
}

void CMapScene::clearXml()
{
    // The picture names must be collected while the element still exists. Afterwards the pointer
    // is cleared, because removeElement has taken its target away.
    if (!m_pMap)
        return;
    // The pictures of the maps below go with their elements.
    for (const QString& image : CMapFile::imagesBelow(m_pMap))
        CMapFile::removePicture(image, pictureFolder());
    CMapFile::removeElement(m_pMap);
    m_pMap = nullptr;
}

bool CMapScene::alarmStarted(const QString& strKey, int nKind)
{
    const QString key = alarmKey(strKey, nKind);
    if (m_alarms.contains(key))
        return false;
    m_alarms.insert(key);
    return true;
}

bool CMapScene::alarmEnded(const QString& strKey, int nKind)
{
    return m_alarms.remove(alarmKey(strKey, nKind));
}

bool CMapScene::hasAlarm(const QString& strKey) const
{
    // The kind is not known here, so the set is searched by the point's part of the entry,
    // including the slash.
    const QString prefix = strKey + QLatin1Char('/');
    for (const QString& key : m_alarms) {
        if (key.startsWith(prefix))
            return true;
    }
    return false;
}

// The key is taken by value, so it is still valid for itemRemove after the item that may have
// supplied it is deleted. An unknown key does nothing.
void CMapScene::removeItem(QString index)
{
    QGraphicsWidget* pItem = m_items.value(index, nullptr);
    if (!pItem)
        return;
    // Pictures and map ids are read from the element, so this has to happen before the call below
    // deletes it.
    XMLElement* pElement = static_cast<CMapLabelItem*>(pItem)->getNodeInfo();
    if (pElement && QByteArray(pElement->Name()).startsWith("Map")) {
        // A sub-map leaves with every map below it: their pictures and their scenes.
        for (const QString& image : CMapFile::imagesBelow(pElement))
            CMapFile::removePicture(image, pictureFolder());
        emit subMapsRemoved(CMapFile::mapIdsBelow(pElement));
    }
    removeItem(static_cast<QGraphicsItem*>(pItem));
    emit itemRemove(index);
}

void CMapScene::removeItem(QGraphicsItem* item)
{
    if (auto* pLabel = dynamic_cast<CMapLabelItem*>(item)) {
        pLabel->clearXml();
        // Copied before the item is deleted, as the alarm search still needs it.
        const QString key = pLabel->key();
        // The entry is dropped only if it refers to this very item, so a different item registered
        // under the same key stays in the table.
        if (m_items.value(key) == pLabel)
            m_items.remove(key);
        const QString prefix = key + QLatin1Char('/');
        // erase returns the next valid position; advancing an erased iterator would be invalid.
        for (auto it = m_alarms.begin(); it != m_alarms.end();)
            it = it->startsWith(prefix) ? m_alarms.erase(it) : std::next(it);
        QGraphicsScene::removeItem(pLabel);
        delete pLabel;
    }
    emit itemChanged();
    emit updateItems(m_items);
}

void CMapScene::updateItem(QString index, QString)
{
    if (auto* pLabel = static_cast<CMapLabelItem*>(m_items.value(index, nullptr)))
        pLabel->initItem();
}

void CMapScene::removeAll()
{
    // Each pass deletes the first entry, since addPoint gave the item the same key as its entry.
    // updateItems is sent once per point.
    while (!m_items.isEmpty())
        removeItem(static_cast<QGraphicsItem*>(m_items.first()));
}

void CMapScene::clearItems()
{
    // Walks the scene instead of the table, so text points that are not in the table go too. The
    // map picture is not a label and stays, and the alarms are kept.
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* pItem : all) {
        if (auto* pLabel = dynamic_cast<CMapLabelItem*>(pItem)) {
            QGraphicsScene::removeItem(pLabel);
            delete pLabel;
        }
    }
    m_items.clear();
    emit updateItems(m_items);
}

void CMapScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}

void CMapScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // The base class ignores a move over a spot where no item takes the drop. Accepting here
    // allows drops on the bare map.
    event->accept();
}
