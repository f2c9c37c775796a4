/*
 * Shows one map scene at a time out of a set kept by map id, and keeps the picture, the zoom
 * slider and the thumbnail in step. Scenes are built from XML elements in the background or on
 * demand, and showScene brings a built one to the front. The point to return to is m_center, and
 * m_nZoom is the level already applied to the view. Menu choices, double clicks and alarms open
 * preview windows, held in m_previews by slot number. Changes made in edit mode go into the
 * elements of the map document, which is saved when edit mode ends.
 */
#include "E-Map/cemapview.h"

#include "ui_contralpanel.h"

#include "E-Map/ceditmapsources.h"
#include "E-Map/cmapfile.h"
#include "E-Map/cmaplabelitem.h"
#include "E-Map/cmappreviewframe.h"
#include "E-Map/cmapscene.h"
#include "E-Map/cthumbnail.h"
#include "core/cmainini.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "widgets/cdropwidget.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"

#include <QCursor>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMutexLocker>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

using namespace tinyxml2;

CEMapView::CEMapView(bool bEdit, QWidget* parent) : QGraphicsView(parent), m_bEdit(bEdit)
{
    initBases();
}

CEMapView::CEMapView(QWidget* parent) : CEMapView(true, parent) {}

CEMapView::CEMapView(const QString& strPicture, QWidget* parent) : CEMapView(true, parent)
{
    newMapScene(QString(), strPicture);
}

CEMapView::~CEMapView()
{
    // The member is emptied before the frames are closed, so a close request that comes in
    // meanwhile finds no entry and cannot free a frame twice.
    const QMap<int, CMapPreviewFrame*> previews = m_previews;
    m_previews.clear();
    for (CMapPreviewFrame* pFrame : previews) {
        pFrame->closeFrame();
        delete pFrame;
    }
    delete m_pPanelUi;
}

void CEMapView::initBases()
{
    m_pEditBtn = new QToolButton(this);
    m_pEditBtn->setText(tr("Enter the edit mode"));
    m_pEditBtn->setFixedSize(180, 25);
    m_pEditBtn->setCheckable(true);
    m_pEditBtn->setChecked(false);
    m_pEditBtn->setObjectName(QStringLiteral("CommonToolButton"));
    connect(m_pEditBtn, &QToolButton::clicked, this, &CEMapView::onEdit);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 0, 30);
    layout->addWidget(m_pEditBtn, 0, Qt::AlignLeft | Qt::AlignBottom);

    setMouseTracking(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setAcceptDrops(true);
    verticalScrollBar()->setObjectName(QStringLiteral("VerticalScrollBar"));
    horizontalScrollBar()->setObjectName(QStringLiteral("HorizontalScrollBar"));

    m_pPanel = new QWidget(this);
    m_pPanelUi = new Ui_ContralPanel;
    m_pPanelUi->setupUi(m_pPanel);
    m_pPanel->move(10, 10);
    m_pPanel->setObjectName(QStringLiteral("ContralPanel"));
    // The buttons float over the map: the panel itself hides none of it.
    m_pPanel->setAttribute(Qt::WA_TranslucentBackground);
    m_pPanel->setStyleSheet(QStringLiteral("#ContralPanel{background:transparent;}"));
    m_pPanel->setFixedSize(scaled(110, 300));
    setObjectName(QStringLiteral("CEMapView"));

    m_pThumbnail = new CThumbnail(this);

    // The slider and m_nZoom have to start equal, because on_zoomChanged scales the view by the
    // difference between them.
    m_nZoom = NaturalZoom;
    m_pPanelUi->slider->setRange(MinZoom, MaxZoom);
    m_pPanelUi->slider->setValue(NaturalZoom);
    initUiStyle();

    connect(m_pPanelUi->up, &QToolButton::clicked, this, &CEMapView::on_moveCenterUp);
    connect(m_pPanelUi->right, &QToolButton::clicked, this, &CEMapView::on_moveCenterRight);
    connect(m_pPanelUi->down, &QToolButton::clicked, this, &CEMapView::on_moveCenterDown);
    connect(m_pPanelUi->left, &QToolButton::clicked, this, &CEMapView::on_moveCenterLeft);
    connect(m_pPanelUi->larger, &QToolButton::clicked, this, &CEMapView::on_zoomLarger);
    connect(m_pPanelUi->smaller, &QToolButton::clicked, this, &CEMapView::on_zoomSmaller);
    connect(m_pPanelUi->slider, &QSlider::valueChanged, this, &CEMapView::on_zoomChanged);
    connect(m_pThumbnail, &CThumbnail::translateto, this, &CEMapView::translateto);
}

void CEMapView::initUiStyle()
{
    const struct {
        QToolButton* button;
        const char* picture;
    } buttons[] = {{m_pPanelUi->down, "/map/down.png"},   {m_pPanelUi->up, "/map/up.png"},
                   {m_pPanelUi->left, "/map/left.png"},   {m_pPanelUi->right, "/map/right.png"},
                   {m_pPanelUi->larger, "/map/larger.png"}, {m_pPanelUi->smaller, "/map/smaller.png"}};
    for (const auto& b : buttons) {
        b.button->setObjectName(QStringLiteral("MapBtn"));
        b.button->setFixedSize(scaled(20, 20));
        b.button->setIconSize(scaled(20, 20));
        b.button->setIcon(QIcon(CStyleManager::styleDir() + QLatin1String(b.picture)));
    }
    m_pPanelUi->slider->setObjectName(QStringLiteral("MapSlider"));
    m_pPanelUi->slider->setFixedSize(scaled(20, 150));
}

QSlider* CEMapView::zoomSlider() const
{
    return m_pPanelUi->slider;
}

QString CEMapView::currentMapId() const
{
    return m_pCurrentScene ? m_pCurrentScene->mapId() : QString();
}

// Replaces the whole set of maps. The old scenes go with bXml false, so their elements are not
// cleared, and the new ones are built with bset false, so nothing is shown until a map is chosen.
// A null pMaps leaves the view empty and makes saveFile do nothing.
void CEMapView::initView(XMLElement* pMaps)
{
    clearScene(false);
    m_pMaps = pMaps;
    if (!pMaps)
        return;
    // The first Map and every element after it, whatever its name.
    for (XMLElement* map = pMaps->FirstChildElement("Map"); map; map = map->NextSiblingElement())
        setMapScene(map, false, false);
}

// Builds the scene of a Map element, or refreshes it when the id already has one. With bNew the
// element is also appended to m_pMaps, and with bset the scene is shown. The result is -1 for an
// element without an id, and 0 otherwise, also for a null element.
int CEMapView::setMapScene(XMLElement* pMap, bool bNew, bool bset)
{
    if (!pMap)
        return 0;
    // A map is a sub-map when its parent element is itself a Map. The QByteArray makes this a
    // comparison of text; two char pointers would only compare addresses.
    const XMLElement* pParent = pMap->Parent() ? pMap->Parent()->ToElement() : nullptr;
    const bool bSubMap = pParent && QByteArray(pParent->Name()) == "Map";
    const char* szID = pMap->Attribute("id");
    if (!szID)
        return -1;
    const QString id = QString::fromLatin1(szID);
    CMapScene* pScene = m_scenes.value(id, nullptr);
    const bool bMade = !pScene;
    if (bMade) {
        pScene = new CMapScene(this, m_bEdit, bSubMap);
    } else {
        // A refresh builds the points again from the element: the old ones go first.
        pScene->clearItems();
    }
    pScene->setMapId(id);
    QPixmap* pPicture = pScene->setMapPicture(CMapFile::text(pMap, "image"));
    // Connected once, when the scene is made. A refresh keeps the same scene object, and
    // connecting again would deliver each signal twice.
    if (bMade) {
        connectSceneItems(pScene);
        connect(pScene, &CMapScene::updateItems, m_pThumbnail, &CThumbnail::updateItems);
        connect(pScene, &CMapScene::itemDeviceInfo, this, &CEMapView::onItemDeviceInfo);
        connect(pScene, &CMapScene::emitMouseDoubleEvent, this, &CEMapView::onMouseDoubleEvent);
        connect(pScene, &CMapScene::subMapsRemoved, this, &CEMapView::onSubMapsRemoved);
    }
    m_scenes.insert(id, pScene);
    pScene->initScene(pMap);
    if (bset) {
        setScene(pScene);
        m_pCurrentScene = pScene;
    }
    // Scenes built in the background leave the shown map, its centre and its thumbnail alone.
    if (pScene == m_pCurrentScene) {
        // A refresh of the shown map comes through here too and moves the view back to the middle
        // of the picture: 800 by 600 gives (400, 300).
        m_pCurrentPicture = pPicture;
        if (pPicture) {
            m_center = QPoint(pPicture->width() / 2, pPicture->height() / 2);
            centerOn(m_center);
        }
        updateThumbnail();
    }
    // InsertEndChild links the element itself, not a copy, so the scene and the document go on
    // sharing it.
    if (bNew && m_pMaps)
        m_pMaps->InsertEndChild(pMap);
    return 0;
}

// Passes the item signals of a scene on as signals of the view, so listeners connect to the view
// once and need not follow the scenes. The click signals exist both for an id and for a pointer,
// and QOverload picks the matching pair.
void CEMapView::connectSceneItems(CMapScene* pScene)
{
    connect(pScene, QOverload<QString>::of(&CMapScene::itemClicked), this,
            QOverload<QString>::of(&CEMapView::itemClicked));
    connect(pScene, QOverload<void*>::of(&CMapScene::itemClicked), this,
            QOverload<void*>::of(&CEMapView::itemClicked));
    connect(pScene, QOverload<QString>::of(&CMapScene::itemDoubleClicked), this,
            QOverload<QString>::of(&CEMapView::itemDoubleClicked));
    connect(pScene, QOverload<void*>::of(&CMapScene::itemDoubleClicked), this,
            QOverload<void*>::of(&CEMapView::itemDoubleClicked));
    connect(pScene, QOverload<QString>::of(&CMapScene::itemRClicked), this,
            QOverload<QString>::of(&CEMapView::itemRClicked));
    connect(pScene, QOverload<void*>::of(&CMapScene::itemRClicked), this,
            QOverload<void*>::of(&CEMapView::itemRClicked));
    connect(pScene, &CMapScene::itemChanged, this, &CEMapView::mapChanged);
    connect(pScene, &CMapScene::itemRemove, this, &CEMapView::itemRemove);
}

// Makes and shows a map from a picture alone, without an XML element. When setMapPicture gives no
// picture the new scene is deleted and -1 returned, with the shown map untouched.
int CEMapView::newMapScene(const QString& strID, const QString& strPicture)
{
    auto* pScene = new CMapScene(this, m_bEdit, false);
    QPixmap* pPicture = pScene->setMapPicture(strPicture);
    if (!pPicture) {
        delete pScene;
        return -1;
    }
    setScene(pScene);
    m_pCurrentScene = pScene;
    m_pCurrentPicture = pPicture;
    m_scenes.insert(strID, pScene);
    pScene->setMapId(strID);
    m_center = QPoint(pPicture->width() / 2, pPicture->height() / 2);
    centerOn(m_center);
    connectSceneItems(pScene);
    return 0;
}

// Brings an already built map to the front; an unknown id or the map already shown changes
// nothing. Previews are closed and edit mode is ended before the switch, because setEditble works
// on m_pCurrentScene and has to reach the map being left.
void CEMapView::setMapScene(const QString& strID)
{
    CMapScene* pScene = m_scenes.value(strID, nullptr);
    if (!pScene || pScene == m_pCurrentScene)
        return;
    onRightALLClose();
    setEditble(false);
    QPixmap* pPicture = pScene->getMapPicture();
    showScene(pScene, pPicture && !pPicture->isNull() ? QPoint(pPicture->width() / 2, pPicture->height() / 2) : QPoint());
}

void CEMapView::showScene(CMapScene* pScene, const QPoint& center)
{
    setScene(pScene);
    m_pCurrentScene = pScene;
    // An empty pixmap is kept as a null pointer, which zooming and the thumbnail take to mean that
    // there is no picture.
    m_pCurrentPicture = pScene->getMapPicture()->isNull() ? nullptr : pScene->getMapPicture();
    m_center = center;
    centerOn(m_center);
    updateThumbnail();
}

bool CEMapView::switchMapScene(const QString& strID, QPointF center)
{
    return switchMapScene(m_scenes.value(strID, nullptr), center);
}

// Unlike setMapScene with an id, this leaves the preview windows and the edit mode as they are.
// on_emapAlarm uses it to jump to the map of an alarm.
bool CEMapView::switchMapScene(CMapScene* pScene, QPointF center)
{
    if (!pScene)
        return false;
    QPoint point = center.toPoint();
    // A centre of exactly (0, 0) counts as not given and stands for the middle of the picture, so
    // the top left corner itself cannot be asked for.
    if (center.isNull()) {
        const QPixmap* pPicture = pScene->getMapPicture();
        point = QPoint(pPicture->width() / 2, pPicture->height() / 2);
    }
    showScene(pScene, point);
    return true;
}

// Takes the element over: it is either removed, when its id already has a scene, or handed to
// setMapScene to be built, added and shown. After a true result the caller must not go on using
// the pointer.
bool CEMapView::switchMapScene(XMLElement* pMapSource)
{
    if (!pMapSource)
        return false;
    const QString id = CMapFile::text(pMapSource, "id");
    CMapScene* pScene = pMapSource->Attribute("id") ? m_scenes.value(id, nullptr) : nullptr;
    if (pScene) {
        // The element only named the map: it goes.
        switchMapScene(pScene, QPointF());
        CMapFile::removeElement(pMapSource);
    } else {
        setMapScene(pMapSource, true, true);
    }
    updateThumbnail();
    return true;
}

void CEMapView::updateThumbnail()
{
    if (m_pCurrentPicture && !m_pCurrentPicture->isNull()) {
        m_pThumbnail->setPixmap(*m_pCurrentPicture);
        // Height over width of the view: 800 by 600 gives 0.75, which is also the value used while
        // the view has no width to divide by.
        m_pThumbnail->sethwscale(width() > 0 ? double(height()) / width() : 0.75);
        scaleThumbnail();
    } else {
        m_pThumbnail->setPixmap(QPixmap());
    }
    if (m_pCurrentScene) {
        QMap<QString, QGraphicsWidget*> items = m_pCurrentScene->getItems();
        m_pThumbnail->updateItems(items);
    }
    m_pThumbnail->translate(m_center);
}

void CEMapView::scaleThumbnail()
{
    if (!m_pCurrentPicture || m_pCurrentPicture->isNull() || width() <= 0)
        return;
    // The width of the zoomed picture in view widths. A picture 1600 wide in a view 800 wide gives
    // 2 at NaturalZoom, and each step up multiplies that by ZoomFactor.
    m_pThumbnail->scaled(m_pCurrentPicture->width() * std::pow(ZoomFactor, m_nZoom - NaturalZoom) / width());
}

void CEMapView::onSubMapsRemoved(const QStringList& ids)
{
    // Their elements leave the document with the removed sub-map: no scene may keep them.
    for (const QString& id : ids)
        dropScene(id, false);
}

// Takes a scene out of the set and frees it. If it is the shown one, the view, m_pCurrentScene,
// m_pCurrentPicture and the thumbnail let go of it first, since the pointers would otherwise
// outlive it. With bXml the scene also clears its XML.
void CEMapView::dropScene(const QString& strID, bool bXml)
{
    CMapScene* pScene = m_scenes.take(strID);
    if (!pScene)
        return;
    if (pScene == m_pCurrentScene) {
        m_pCurrentScene = nullptr;
        m_pCurrentPicture = nullptr;
        setScene(nullptr);
        m_pThumbnail->setPixmap(QPixmap());
    }
    if (bXml)
        pScene->clearXml();
    // The call can come from a signal of a scene, through onSubMapsRemoved, so the object is freed
    // only once control is back in the event loop.
    pScene->deleteLater();
}

void CEMapView::removeScene(const QString& strID)
{
    CMapScene* pScene = m_scenes.value(strID, nullptr);
    if (!pScene)
        return;
    // Every map below goes with it, at any depth; the deepest first.
    QStringList below = CMapFile::mapIdsBelow(pScene->mapElement());
    // The ids are collected before anything is dropped, because dropping with bXml clears the
    // elements they are read from. The map's own id is taken out so that it goes last and is
    // reported once.
    below.removeAll(strID);
    for (int i = below.size() - 1; i >= 0; --i) {
        // Ids without a scene are passed over, so itemRemove is sent only for maps that were
        // really dropped here.
        if (!m_scenes.contains(below.at(i)))
            continue;
        dropScene(below.at(i), true);
        emit itemRemove(below.at(i));
    }
    dropScene(strID, true);
    emit itemRemove(strID);
}

void CEMapView::removeItem(const QString& strID)
{
    // Looped over as a copy, because removing a sub-map's point can come back through
    // onSubMapsRemoved and change m_scenes meanwhile.
    const QList<CMapScene*> scenes = m_scenes.values();
    for (CMapScene* pScene : scenes) {
        // A removed sub-map can take later scenes of the list with it.
        if (m_scenes.values().contains(pScene))
            pScene->removeItem(strID);
    }
}

void CEMapView::updateItem(const QString& strID, const QString& strText)
{
    for (CMapScene* pScene : qAsConst(m_scenes))
        pScene->updateItem(strID, strText);
}

bool CEMapView::newMapitem(XMLElement* pElement, const QPoint& pos)
{
    return newMapitem(pElement, pos.x(), pos.y());
}

// Adds an element to the shown map at a scene position. On false the element was not taken and is
// still the caller's to delete, as dropEvent does.
bool CEMapView::newMapitem(XMLElement* pElement, int x, int y)
{
    if (!pElement || !pElement->Attribute("id") || !m_pCurrentScene)
        return false;
    const QString id = CMapFile::text(pElement, "id");
    // An element whose id belongs to a map is a sub-map. It is refused when that map already holds
    // the shown one: with A shown, B cannot be added if A is a point on B, or the two would
    // contain each other.
    if (CMapScene* pScene = m_scenes.value(id, nullptr)) {
        if (pScene->item(m_pCurrentScene->mapId()))
            return false;
    }
    const bool bAdded = m_pCurrentScene->setMapitem(pElement, x, y);
    if (bAdded)
        emit mapChanged();
    return bAdded;
}

void CEMapView::clearScene(bool bXml)
{
    // A copy of the keys, since dropScene takes entries out of m_scenes while the loop runs.
    const QStringList ids = m_scenes.keys();
    for (const QString& id : ids)
        dropScene(id, bXml);
    m_pCurrentScene = nullptr;
    m_pCurrentPicture = nullptr;
    setScene(nullptr);
    m_pThumbnail->setPixmap(QPixmap());
}

void CEMapView::saveFile()
{
    if (m_pMaps && m_pFile)
        m_pFile->save();
}

void CEMapView::onEdit(bool bChecked)
{
    setEditble(bChecked);
}

void CEMapView::setEditble(bool bEdit)
{
    // A checkable button has already toggled itself when its click arrives, so without a map it is
    // set back by hand. m_bEdit keeps its value in this case.
    if (!m_pCurrentScene) {
        m_pEditBtn->setChecked(false);
        m_pEditBtn->setText(tr("Enter the edit mode"));
        return;
    }
    m_bEdit = bEdit;
    if (bEdit) {
        m_pEditBtn->setText(tr("Cancel the editor"));
        m_pEditBtn->setChecked(true);
    } else {
        m_pEditBtn->setText(tr("Enter the edit mode"));
        m_pEditBtn->setChecked(false);
        saveFile();
    }
    m_pCurrentScene->setEditble(bEdit);
}

// Hides the function of the base class so that the thumbnail follows the view. It does not store
// the point: a caller that wants to keep the place over a resize sets m_center first, because
// resizeEvent goes back to that.
void CEMapView::centerOn(const QPoint& pos)
{
    QGraphicsView::centerOn(pos);
    m_pThumbnail->translate(pos.x(), pos.y());
}

void CEMapView::centerOn(double x, double y)
{
    QGraphicsView::centerOn(x, y);
    m_pThumbnail->translate(int(x), int(y));
}

// Scene y grows downwards, so adding to it lowers the centre and the picture moves up on the
// screen. The four buttons push the picture, not the point of view, which is why left adds to x
// and right subtracts.
void CEMapView::on_moveCenterUp()
{
    m_center.ry() += PanStep;
    centerOn(m_center);
}

void CEMapView::on_moveCenterDown()
{
    m_center.ry() -= PanStep;
    centerOn(m_center);
}

void CEMapView::on_moveCenterLeft()
{
    m_center.rx() += PanStep;
    centerOn(m_center);
}

void CEMapView::on_moveCenterRight()
{
    m_center.rx() -= PanStep;
    centerOn(m_center);
}

// Only the slider is moved. It keeps the value within MinZoom and MaxZoom, and its valueChanged
// signal leads to on_zoomChanged, which does the scaling.
void CEMapView::on_zoomLarger()
{
    m_pPanelUi->slider->setValue(m_nZoom + 1);
}

void CEMapView::on_zoomSmaller()
{
    m_pPanelUi->slider->setValue(m_nZoom - 1);
}

void CEMapView::on_zoomChanged(int val)
{
    if (val == m_nZoom || val < MinZoom || val > MaxZoom || !m_pCurrentPicture || m_pCurrentPicture->isNull())
        return;
    // scale() multiplies the transformation already in place, so the factor covers only the
    // difference between the levels. From 3 to 5 it is ZoomFactor squared, and from 5 back to 3
    // the inverse of that.
    const double factor = std::pow(ZoomFactor, val - m_nZoom);
    scale(factor, factor);
    m_nZoom = val;
    scaleThumbnail();
    m_pThumbnail->translate(m_center);
    emit zoomChanged(m_nZoom);
}

void CEMapView::translateto(QPoint pos)
{
    m_center = pos;
    centerOn(m_center);
}

void CEMapView::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    QGraphicsView::mousePressEvent(event);
}

void CEMapView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    // A click without movement leaves m_center alone; reading it back from the view would replace
    // it with a rounded point, or with the place where scrolling hit its limit.
    if (m_pressPos != event->pos()) {
        // A hand drag moved the picture: the centre is the scene point now in the middle.
        m_center = mapToScene(viewport()->rect().center()).toPoint();
        m_pThumbnail->translate(m_center);
    }
    if (event->button() == Qt::RightButton && m_pCurrentScene) {
        // Kept in view coordinates. onMapAdded turns it into a scene point later, once the new map
        // has been named.
        m_menuPos = event->pos();
        onShowMapRightMenu();
    }
}

void CEMapView::wheelEvent(QWheelEvent* event)
{
    // The angle comes in eighths of a degree and a common wheel notch is 15 degrees, so a delta of
    // 120 makes one step. The minus sign makes a positive delta lower the zoom.
    const double steps = -event->angleDelta().y() / 8.0 / 15.0;
    m_pPanelUi->slider->setValue(int(m_nZoom + steps));
    // The base class is not called, as it would scroll the picture as well.
    event->accept();
}

void CEMapView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    const QSize size = event->size();
    if (size.width() > 0)
        m_pThumbnail->sethwscale(double(size.height()) / size.width());
    const QSize viewport = this->viewport()->size();
    // Puts the thumbnail in the lower right corner of the viewport: with 800 by 600 and a
    // thumbnail of 200 by 150 it lands at (600, 450).
    m_pThumbnail->move(viewport.width() - m_pThumbnail->width(), viewport.height() - m_pThumbnail->height());
    // The view goes back to the remembered centre first; the thumbnail is scaled to the new width
    // after that and only then moved to the same point.
    QGraphicsView::centerOn(m_center);
    scaleThumbnail();
    m_pThumbnail->translate(m_center);
}

bool CEMapView::eventFilter(QObject* watched, QEvent* event)
{
    return QGraphicsView::eventFilter(watched, event);
}

void CEMapView::dragEnterEvent(QDragEnterEvent* event)
{
    QGraphicsView::dragEnterEvent(event);
}

void CEMapView::dropEvent(QDropEvent* event)
{
    if (!m_bEdit) {
        FancyMessageBox::showMessage(tr("Not edit mode are not allowed to drag and drop the device"));
        return;
    }
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasFormat(QStringLiteral("id")))
        return;
    // The event gives a place in the view, while items are placed in scene coordinates, which
    // depend on scrolling and zoom.
    const QPoint pos = mapToScene(event->pos()).toPoint();
    const QString strKey = QString::fromLocal8Bit(CDropWidget::dragId(data));
    // A channel may stand on one map only, so every scene is searched and not just the shown one.
    for (CMapScene* pScene : qAsConst(m_scenes)) {
        if (pScene->item(strKey)) {
            FancyMessageBox::showMessage(tr("Channel has been placed!"));
            return;
        }
    }
    // The element is made in the shown map's document; without a map there is none to make it in,
    // and nothing could be added anyway.
    XMLElement* pCamera = m_pCurrentScene && m_pCurrentScene->mapElement()
                              ? m_pCurrentScene->mapElement()->GetDocument()->NewElement("Camera")
                              : nullptr;
    if (pCamera) {
        pCamera->SetAttribute("id", strKey.toLocal8Bit().constData());
        pCamera->SetAttribute("type", "1");
        pCamera->SetAttribute("direction", "0");
        // Listeners hear of the new point only when it was really added. An element that was not
        // taken is linked nowhere but still held by the document, so it is deleted at once instead
        // of staying until the document goes.
        if (newMapitem(pCamera, pos))
            emit addItem(currentMapId(), strKey, pos);
        else
            pCamera->GetDocument()->DeleteNode(pCamera);
    }
    // IgnoreAction tells the source of the drag that nothing was moved away, so it has no reason
    // to drop its own entry.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void CEMapView::onShowMapRightMenu()
{
    QMenu menu(this);
    menu.addAction(tr("Add Map"))->setData(Menu_AddMap);
    if (!m_bEdit) {
        // Preview is offered only while the selected point has no window that is already
        // displaying. All three preview entries are left out in edit mode.
        CMapPreviewFrame* pFrame = findPreviewWnd(m_strSelectedKey);
        if (!pFrame || !pFrame->windowStatusDisapley())
            menu.addAction(tr("Preview"))->setData(Menu_Preview);
        menu.addAction(tr("CloseVideo"))->setData(Menu_CloseVideo);
        menu.addAction(tr("CloseALLPreview"))->setData(Menu_CloseAll);
    }
    // The chosen action belongs to the local menu, so it has to be handled before this method
    // returns.
    if (QAction* pChosen = CSeams::get().runMenu(&menu, QCursor::pos()))
        onMenuTriggered(pChosen);
}

void CEMapView::onMenuTriggered(QAction* pAction)
{
    if (!pAction)
        return;
    switch (pAction->data().toInt()) {
    case Menu_AddMap: onAddMap(); break;
    case Menu_Preview: onStartPreview(m_strSelectedKey); break;
    case Menu_CloseVideo: onPreviewClose(m_strSelectedKey); break;
    case Menu_CloseAll: onRightALLClose(); break;
    default: break;
    }
}

void CEMapView::onAddMap()
{
    const QString strPath = CSeams::get().chooseFile(this, tr("Browse"), QDir::currentPath(),
                                                     QStringLiteral("*.png *.xpm *.jpg *.bmp"), false);
    if (strPath.isEmpty())
        return;
    CEditMapSources dialog(nullptr);
    // A direct call runs onMapAdded inside the dialog's own emit, before the dialog decides
    // whether to close.
    connect(&dialog, &CEditMapSources::addMap, this, &CEMapView::onMapAdded, Qt::DirectConnection);
    dialog.setFile(strPath);
    CSeams::get().runDialog(&dialog);
}

// Makes no map itself: it reports the parent map, the picture, the name and the scene point under
// the right click, and leaves the rest to the listeners of addMap.
void CEMapView::onMapAdded(const QString& strPath, const QString& strName)
{
    if (!m_pCurrentScene)
        return;
    emit addMap(currentMapId(), strPath, strName, mapToScene(m_menuPos).toPoint());
}

void CEMapView::onItemDeviceInfo(QString strID, QPoint)
{
    m_strSelectedKey = strID;
}

// Starts or ends the alarm display of a point; Status 1 is a start and any other value an end.
// Nothing happens in edit mode or for type -1. A start gives -1 when no point was found, also when
// the other maps were not searched because the shown one has alarms; all other cases give 0.
int CEMapView::on_emapAlarm(const QString& sId, int nType, int Status, int nVendorType, bool bShowView)
{
    if (sId.isNull() || m_bEdit || nType == -1)
        return 0;
    const bool bStart = Status == 1;
    CMapScene* pOwner = m_pCurrentScene;
    // The cast is unchecked and relies on the scenes holding only CMapLabelItem objects under
    // their ids.
    auto* pPoint = m_pCurrentScene ? static_cast<CMapLabelItem*>(m_pCurrentScene->item(sId)) : nullptr;
    if (!pPoint) {
        pOwner = nullptr;
        // An alarm start brings the point's map to the front unless the shown map has an alarm of
        // its own; an alarm end reaches its point wherever it lies.
        if (!bStart || !m_pCurrentScene || m_pCurrentScene->alarmCount() <= 0) {
            for (CMapScene* pScene : qAsConst(m_scenes)) {
                if (auto* pFound = static_cast<CMapLabelItem*>(pScene->item(sId))) {
                    pPoint = pFound;
                    pOwner = pScene;
                    break;
                }
            }
            if (pPoint && bStart)
                switchMapScene(pOwner, pPoint->pos());
        }
    }
    if (!pPoint)
        return bStart ? -1 : 0;
    if (bStart) {
        pOwner->alarmStarted(sId, nType);
        pPoint->start(0);
        centerOn(pPoint->pos().toPoint());
        const bool bVendor = nVendorType == 0 || nVendorType == 8 || nVendorType == 9 || nVendorType == 10;
        if (isVisible() && bShowView && bVendor) {
            m_menuPos = pPoint->pos().toPoint();
            onItemDeviceAlarmInfoStatus(sId, true);
        }
    } else {
        pOwner->alarmEnded(sId, nType);
        // Asked after alarmEnded, because a point can have alarms of several types: it stops only
        // when none is left.
        if (!pOwner->hasAlarm(sId))
            pPoint->stop(1);
    }
    return 0;
}

// ---- preview windows ----

bool CEMapView::GetDeviceIDAndChannelByString(const QString& strID, long& lDeviceID, int& nChannelNo)
{
    // The key is device and channel joined by one underscore: 12_3 gives device 12 and channel 3.
    // Keys like 12 or 1_2_3 are refused and leave both outputs unchanged, and a part that is not a
    // number becomes 0.
    const QStringList parts = strID.split(QLatin1Char('_'));
    if (parts.size() != 2)
        return false;
    lDeviceID = parts.at(0).toLong();
    nChannelNo = parts.at(1).toInt();
    return true;
}

CMapPreviewFrame* CEMapView::findPreviewWnd(const QString& strID) const
{
    CMapPreviewFrame* pFound = nullptr;
    for (CMapPreviewFrame* pFrame : m_previews) {
        if (pFrame->getStrID() == strID)
            pFound = pFrame;
    }
    return pFound;
}

CMapPreviewFrame* CEMapView::findPreviewWnd(int nSlot) const
{
    return m_previews.value(nSlot, nullptr);
}

CMapPreviewFrame* CEMapView::findPreviewWnd(long, int) const
{
    return nullptr;
}

// Gives the lowest free slot. The result 0 has two meanings, slot 0 is free or all are taken, and
// preparePreview treats both alike.
int CEMapView::getUnuseWndID() const
{
    for (int slot = 0; slot < CMapPreviewFrame::SlotCount; ++slot) {
        if (!m_previews.contains(slot))
            return slot;
    }
    return 0;
}

// Finds or makes the window for a key. A null result means that bKeyChecked was set and the key
// did not split into device and channel. When *pShown is true the window is already visible and
// needs nothing more; otherwise the caller still has to pass it the device and show it.
CMapPreviewFrame* CEMapView::preparePreview(const QString& strID, bool bKeyChecked, bool* pShown)
{
    *pShown = false;
    long lDeviceID = 0;
    int nChannel = 0;
    if (bKeyChecked && !GetDeviceIDAndChannelByString(strID, lDeviceID, nChannel))
        return nullptr;
    CMapPreviewFrame* pFrame = findPreviewWnd(strID);
    if (pFrame && pFrame->windowStatusDisapley()) {
        if (pFrame->isVisible()) {
            *pShown = true;
            return pFrame;
        }
        // Hidden by other means than its close button: it is opened again from scratch.
        onPreviewClose(strID);
        // The frame has been handed to deleteLater, so the pointer is dropped and a new frame is
        // made below.
        pFrame = nullptr;
    }
    if (!pFrame) {
        const int nSlot = getUnuseWndID();
        // With slot 0 free this closes nothing. With all slots taken it gives up the window in
        // slot 0 to make room for the new one.
        if (nSlot == 0)
            onPreviewClose(0);
        pFrame = new CMapPreviewFrame(nullptr, nSlot, 0, strID);
        connect(pFrame, &CMapPreviewFrame::closePreviewID, this, &CEMapView::onPreviewCloseByBtn);
        // Locked only here, because onPreviewClose above takes the same mutex itself.
        QMutexLocker lock(&m_previewLock);
        m_previews.insert(nSlot, pFrame);
    }
    return pFrame;
}

void CEMapView::onStartPreview(const QString& strID)
{
    // No window opens for a user who may not watch live video: it would stay dark without a word.
    if (!CRightCheck::allows(CRightsTable::LiveVideo))
        return;
    bool bShown = false;
    CMapPreviewFrame* pFrame = preparePreview(strID, true, &bShown);
    if (!pFrame || bShown)
        return;
    long lDeviceID = 0;
    int nChannel = 0;
    // This cannot fail, since preparePreview has already checked the same key.
    GetDeviceIDAndChannelByString(strID, lDeviceID, nChannel);
    pFrame->show();
    // The menu position, a place in the view, is taken as it stands for the window's place.
    pFrame->gainDeviceInfo(lDeviceID, m_menuPos, pFrame->getWndID(), nChannel);
}

void CEMapView::onItemDeviceAlarmInfoStatus(const QString& strID, bool)
{
    bool bShown = false;
    CMapPreviewFrame* pFrame = preparePreview(strID, false, &bShown);
    if (!pFrame || bShown)
        return;
    long lDeviceID = 0;
    int nChannel = 0;
    CMapFile::scanChannelKey(strID, &lDeviceID, &nChannel);
    const int nSlot = pFrame->getWndID();
    QPoint origin;
    // Screen coordinates run across all monitors, so the corner of the view's own screen is added;
    // on a second monitor it is usually not (0, 0).
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        origin = screen->geometry().topLeft();
    // Windows fill a column of four from top to bottom before the next column starts: slot 5 gives
    // column 1, row 1.
    const QPoint cell = origin + QPoint((nSlot / 4) * CMapPreviewFrame::Width, (nSlot % 4) * CMapPreviewFrame::Height);
    pFrame->gainDeviceInfo(lDeviceID, cell, nSlot, nChannel);
    pFrame->show();
}

void CEMapView::onMouseDoubleEvent(QString strID, QPoint)
{
    if (m_bEdit)
        return;
    m_strSelectedKey = strID;
    // Qt reports the second press of a double click as its own event, so m_pressPos still holds
    // the first press, and the window opens there.
    m_menuPos = m_pressPos;
    onStartPreview(strID);
}

void CEMapView::onPreviewClose(const QString& strID)
{
    QMutexLocker lock(&m_previewLock);
    for (auto it = m_previews.begin(); it != m_previews.end(); ++it) {
        if (it.value()->getStrID() == strID) {
            CMapPreviewFrame* pFrame = it.value();
            // erase makes the iterator invalid, so the frame is fetched beforehand and the method
            // returns without going on with the loop.
            m_previews.erase(it);
            pFrame->closeFrame();
            pFrame->deleteLater();
            return;
        }
    }
}

void CEMapView::onPreviewClose(int nWndID)
{
    QMutexLocker lock(&m_previewLock);
    if (CMapPreviewFrame* pFrame = m_previews.take(nWndID)) {
        pFrame->closeFrame();
        pFrame->deleteLater();
    }
}

void CEMapView::onPreviewCloseByBtn(int nWndID)
{
    QMutexLocker lock(&m_previewLock);
    if (CMapPreviewFrame* pFrame = m_previews.take(nWndID)) {
        pFrame->closeFrame();
        // The frame is the sender of the signal being handled, so deleting it directly would
        // return into a destroyed object.
        pFrame->deleteLater();
    }
}

void CEMapView::onRightALLClose()
{
    QMutexLocker lock(&m_previewLock);
    const QMap<int, CMapPreviewFrame*> previews = m_previews;
    m_previews.clear();
    for (CMapPreviewFrame* pFrame : previews) {
        pFrame->closeFrame();
        pFrame->deleteLater();
    }
}

void CEMapView::checkCurrentWindowStatus()
{
    // Closes the frames for which windowStatusDisapley is true and keeps the others. erase gives
    // the next entry, so the iterator is advanced by hand only when an entry stays.
    for (auto it = m_previews.begin(); it != m_previews.end();) {
        CMapPreviewFrame* pFrame = it.value();
        if (!pFrame->windowStatusDisapley()) {
            ++it;
            continue;
        }
        it = m_previews.erase(it);
        pFrame->closeFrame();
        pFrame->deleteLater();
    }
}

QPoint CEMapView::alarmPreviewWindowDisplayPositon(int nIndex) const
{
    // Four places in a row, 200 apart, with rows 120 apart: index 3 gives (600, 0) and index 5
    // gives (200, 120).
    return QPoint((nIndex % 4) * 200, (nIndex / 4) * 120);
}

void CEMapView::previewWindowDisplayPositon()
{
    // The index is that of the last window: with six open it is 5, which gives (200, 120).
    m_menuPos = alarmPreviewWindowDisplayPositon(m_previews.size() - 1);
}

void CEMapView::anewArrangedWindow()
{
    int nIndex = 0;
    // Places follow the order in the map and not the slot numbers, which closes the gaps: slots 0,
    // 2 and 5 take places 0, 1 and 2. Each frame keeps its slot number.
    for (CMapPreviewFrame* pFrame : qAsConst(m_previews)) {
        long lDeviceID = 0;
        int nChannel = 0;
        GetDeviceIDAndChannelByString(pFrame->getStrID(), lDeviceID, nChannel);
        pFrame->gainDeviceInfo(lDeviceID, alarmPreviewWindowDisplayPositon(nIndex), pFrame->getWndID(), nChannel);
        pFrame->show();
        ++nIndex;
    }
}
