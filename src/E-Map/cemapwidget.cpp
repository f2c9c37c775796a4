/*
 * Keeps the user's map document, the rows of the map tree and the scenes of the map view in step.
 * A load reads the document, hands its Maps element to the view and then builds one row per
 * element that has an id, sub-maps recursively. Tree clicks choose the scene, while the view
 * reports new maps, new points and removals through signals that change the rows or save the file.
 * Scenes hold pointers into the document, so the document must outlive the view. Device and alarm
 * signals are translated into channel keys, which are the ids of camera points in both the tree
 * and the scenes.
 */
#include "E-Map/cemapwidget.h"

#include "ui_cemapwidget.h"

#include "E-Map/ceditmapsources.h"
#include "E-Map/cemapview.h"
#include "E-Map/cmapscene.h"
#include "E-Map/mymimedata.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/cpicturereader.h"
#include "core/crecordtext.h"
#include "core/cregularfile.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "core/cuserfolder.h"
#include "models/cdevicetreeview.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/fancymessagebox.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QStandardItemModel>

using namespace tinyxml2;

namespace {

// Read in the constructor and written by onShowPriviewCheckStateChanged, so the spelling must stay
// as it is: a changed key would no longer find a stored choice, and the default true would apply.
const char* const kPreviewKey = "Monitor/ShowPriviewWhenAlarm";

// The registry makes this page for function 50.
const bool cEMapWidgetRegistered = [] {
    // Runs during the static initialisation of this translation unit; the bool exists to give the
    // call a place to run.
    CEMapWidget::registerFunctionPage();
    return true;
}();

} // namespace

// The factory ignores its int argument and makes a new page at each call. The page has no parent,
// so whoever asks for it has to place it and settle its ownership.
void CEMapWidget::registerFunctionPage()
{
    CFuncWidgetManager::setPageFactory(FunctionWidget_EMap, [](int) -> QWidget* { return new CEMapWidget(nullptr); });
}

// The order of the steps matters. The trees and the view must exist before the first load, which
// fills both; the user folder must be known before any path is built from it; and the logic's
// device and alarm signals are connected after the load, so their handlers find rows and scenes in
// place.
CEMapWidget::CEMapWidget(QWidget* parent) : CDropWidget(parent), ui(new Ui_CEMapWidget)
{
    Q_UNUSED(cEMapWidgetRegistered);
    setObjectName(QStringLiteral("MainWidget_CEMapWidget"));
    ui->setupUi(this);
    ui->checkBoxShowPriviewWhenAlarm->setText(tr("Show Priview When Alarm"));
    CModelManager* models = CModelManager::Instance();

    m_pChannelTree = new CDeviceTreeView(ui->tabWidget, DeviceTree_RealPlay);
    m_pChannelTree->header()->hide();
    m_pChannelTree->setModel(models->getModel(ModelType_DeviceTree));
    m_pChannelTree->expandAll();

    m_pMapTree = new CDeviceTreeView(ui->tabWidget, DeviceTree_RealPlay);
    m_pMapTree->header()->hide();
    // The rows belong to a model held by the model manager; the tree merely displays them. The
    // methods below therefore change the model and leave the drawing to the tree.
    m_pMapTree->setModel(models->getModel(ModelType_EMapTree));

    ui->tabWidget->addTab(m_pMapTree, tr("Maps"));
    ui->tabWidget->addTab(m_pChannelTree, tr("All Channels"));
    ui->tabWidget->setFixedWidth(scaled(220));

    m_pRemoveAction = new QAction(tr("Remove"), this);
    m_pAddMapAction = new QAction(tr("Add Map"), this);

    m_pView = new CEMapView(false, this);
    ui->gridLayout->addWidget(m_pView, 0, 1, 2, 1);

    connect(m_pRemoveAction, &QAction::triggered, this, &CEMapWidget::onRemove);
    connect(m_pAddMapAction, &QAction::triggered, this, &CEMapWidget::onAddMap);
    connect(m_pMapTree, &CDeviceTreeView::leftClicked, this, &CEMapWidget::onViewItemLClicked);
    connect(m_pMapTree, &CDeviceTreeView::rightClicked, this, &CEMapWidget::onViewItemRClicked);
    connect(m_pMapTree, &CDeviceTreeView::triggerBackContext, this, &CEMapWidget::onTriggerTreeBackContex);
    // itemDoubleClicked has a QString and a void* form, so the overload must be named for the
    // connection to compile. onMapAdded needs the same below, where the form with parent id and
    // position is chosen.
    connect(m_pView, QOverload<QString>::of(&CEMapView::itemDoubleClicked), this,
            &CEMapWidget::onViewItemDoubleClicked);
    connect(m_pView, &CEMapView::itemRemove, this, &CEMapWidget::onItemRemove);
    connect(m_pView, &CEMapView::addMap, this,
            QOverload<const QString&, const QString&, const QString&, QPoint>::of(&CEMapWidget::onMapAdded));
    connect(m_pView, &CEMapView::addItem, this, &CEMapWidget::onItemAdded);
    connect(m_pView, &CEMapView::mapChanged, this, &CEMapWidget::onMapChanged);
    connect(m_pChannelTree, &CDeviceTreeView::dragStart, this, &CEMapWidget::onChannelDraged);
    connect(m_pChannelTree, &CDeviceTreeView::leftClicked, this, &CEMapWidget::onChannelItemLClicked);
    // Right clicks are remembered as well, because onChannelDraged takes the channel from the last
    // clicked row.
    connect(m_pChannelTree, &CDeviceTreeView::rightClicked, this, &CEMapWidget::onChannelItemLClicked);
    connect(this, &CEMapWidget::sig_mapAlarmPreSet, m_pView, &CEMapView::onSetMapAlarmInfo);

    Tavu_UserInfo user;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    logic->getCurrentUser(&user);
    m_strUserFolder = CUserFolder::ensure(CRecordText::read(user.szUserName));
    // The view gets the document and the picture folder before the first load, since it saves
    // through the one and limits picture deletion to the other.
    m_pView->setMapFile(&m_file);
    m_pView->setPictureFolder(pictureFolder());

    onUpdateMap(mapFilePath());
    // expandAll opens the rows that exist at the time of the call, so it has to follow the load.
    m_pMapTree->expandAll();

    connect(logic, &CGlobalLogic::alarmInfo, this, &CEMapWidget::onEmapAlarm);
    connect(logic, &CGlobalLogic::updateDeviceInfo, this, &CEMapWidget::onUpdateDeviceInfo);
    connect(logic, &CGlobalLogic::deviceRemoved, this, &CEMapWidget::onDeviceRemoved);

    if (!pictureFolder().isEmpty())
        QDir().mkpath(pictureFolder());

    // Previews on alarm are on unless the user's settings file says otherwise; without a user
    // folder the default stands.
    bool bShow = true;
    const QString settings = CUserFolder::settingsFile(m_strUserFolder);
    if (!settings.isEmpty())
        bShow = QSettings(settings, QSettings::IniFormat)
                    .value(QLatin1String(kPreviewKey), true)
                    .toBool();
    // Set before the signal is connected, so that restoring the stored choice does not write it
    // straight back to the settings file.
    ui->checkBoxShowPriviewWhenAlarm->setChecked(bShow);
    connect(ui->checkBoxShowPriviewWhenAlarm, &QCheckBox::stateChanged, this,
            &CEMapWidget::onShowPriviewCheckStateChanged);
}

CEMapWidget::~CEMapWidget()
{
    // The view's scenes point into the document: they go before it.
    delete m_pView;
    // parsermapsources and onEmapAlarm test this pointer and leave the view alone once it is null.
    m_pView = nullptr;
    delete ui;
}

QCheckBox* CEMapWidget::previewCheckBox() const
{
    return ui->checkBoxShowPriviewWhenAlarm;
}

QStandardItemModel* CEMapWidget::mapModel() const
{
    return CModelManager::Instance()->getModel(ModelType_EMapTree);
}

// An empty user folder gives an empty path here and in mapFilePath, never a path at the file
// system root such as "/maps". Callers read the empty string as "nothing can be stored".
QString CEMapWidget::pictureFolder() const
{
    return m_strUserFolder.isEmpty() ? QString() : m_strUserFolder + QStringLiteral("/maps");
}

QString CEMapWidget::mapFilePath() const
{
    return m_strUserFolder.isEmpty() ? QString() : m_strUserFolder + QStringLiteral("/map.xml");
}

void CEMapWidget::onUpdateMap(const QString& strPath)
{
    initMap(strPath);
}

// Drops the remembered rows before anything can act on a row of the previous load. m_channelRow
// belongs to the channel tree but is dropped too, so after a map reload a channel has to be
// clicked again before onChannelDraged accepts it.
void CEMapWidget::forgetRows()
{
    m_currentMapRow = QPersistentModelIndex();
    m_clickedRow = QPersistentModelIndex();
    m_channelRow = QPersistentModelIndex();
}

void CEMapWidget::clean()
{
    QStandardItemModel* model = mapModel();
    model->removeRows(0, model->rowCount());
    forgetRows();
}

// Replaces the document, the scenes and the rows with what the file holds. An unreadable file is
// reported, with the name of the kept copy if there is one, and the load still goes on, so that
// view and tree match whatever the document now contains.
void CEMapWidget::initMap(const QString& strPath)
{
    clean();
    if (strPath.isEmpty()) {
        // No folder for this user: maps can be looked at only as far as they are in memory.
        m_file.load(QString());
    } else if (m_file.load(strPath) == CMapFile::Unreadable) {
        const QString copy = m_file.keptCopy();
        FancyMessageBox::showMessage(copy.isEmpty() ? tr("The map file cannot be read: %1").arg(m_file.errorString())
                                                    : tr("The map file cannot be read; it was kept as %1")
                                                          .arg(QDir::toNativeSeparators(copy)));
    }
    parsermapsources();
}

QStandardItem* CEMapWidget::newRow(const QString& strText, const QString& strID, const QString& strKind,
                                   const QString& strIcon)
{
    auto* row = new QStandardItem(strText);
    if (!strIcon.isEmpty())
        row->setIcon(QIcon(CStyleManager::styleDir() + strIcon));
    row->setData(strID, Role_ID);
    row->setData(strKind, Role_Kind);
    static const QStringList kFixed{QStringLiteral("Map"), QStringLiteral("Camera"), QStringLiteral("AlarmDev"),
                                    QStringLiteral("Device")};
    if (kFixed.contains(strKind))
        row->setEditable(false);
    return row;
}

// Rebuilds scenes and rows from the document in memory without reading the file. With no Maps
// element the view is still reset, and the tree stays empty.
void CEMapWidget::parsermapsources()
{
    XMLElement* pMaps = m_file.maps();
    if (m_pView) {
        // The shown map and its centre are read first because initView drops every scene.
        // Switching back afterwards keeps the user's place across a reload.
        const QString shown = m_pView->currentMapId();
        const QPoint centre = m_pView->center();
        m_pView->initView(pMaps);
        // Emptied here as well as in initMap, so that the loop below starts without rows and no
        // map appears twice.
        clean();
        if (!shown.isEmpty())
            m_pView->switchMapScene(shown, centre);
    }
    if (!pMaps)
        return;
    QStandardItemModel* model = mapModel();
    // The first Map and every element after it, whatever its name, is a top-level map.
    for (XMLElement* map = pMaps->FirstChildElement("Map"); map; map = map->NextSiblingElement()) {
        // Rows and scenes are found by id, so an element without one is left out together with all
        // that lies below it.
        if (!map->Attribute("id"))
            continue;
        QStandardItem* row = newRow(CMapFile::text(map, "name"), QString::fromLatin1(map->Attribute("id")),
                                    QStringLiteral("Map"), QStringLiteral("/icons/map.png"));
        model->appendRow(row);
        parserMap(map, row);
    }
}

// Channel numbers in keys count from 0 and shown ones from 1: channel 0 of a device named Gate
// reads "Gate:1". onUpdateDeviceInfo builds the same text and must stay in step with it.
QString CEMapWidget::cameraText(const QString& strKey) const
{
    long lDeviceID = 0;
    int nChannel = 0;
    CMapFile::scanChannelKey(strKey, &lDeviceID, &nChannel);
    Tavu_DeviceInfo info;
    CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    return QStringLiteral("%1:%2").arg(CRecordText::read(info.szDevName)).arg(nChannel + 1);
}

// Adds a row for each child element with an id and descends into Map elements alone. A Map with a
// Camera and a sub-Map holding another Camera gives two child rows, the second with one child of
// its own. Tags without a case of their own still get a row, showing the id and no icon.
void CEMapWidget::parserMap(XMLElement* pElement, QStandardItem* pParentRow)
{
    if (!pElement || !pParentRow)
        return;
    for (XMLElement* child = pElement->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* szID = child->Attribute("id");
        if (!szID)
            continue;
        const QString id = QString::fromLatin1(szID);
        const QString tag = QString::fromLatin1(child->Name());
        QStandardItem* row = nullptr;
        if (tag == QLatin1String("Camera")) {
            row = newRow(cameraText(id), id, tag, QStringLiteral("/icons/IPC_Connected.png"));
        } else if (tag == QLatin1String("Device")) {
            row = newRow(id, id, tag, QStringLiteral("/icons/DVR_Connected.png"));
        } else if (tag == QLatin1String("Map")) {
            row = newRow(CMapFile::text(child, "name"), id, tag, QStringLiteral("/icons/map.png"));
            parserMap(child, row);
        } else {
            row = newRow(id, id, tag, QString());
        }
        // Kept on the row so that a click on a point can centre the view on it without going back
        // to the document.
        const QPoint pos = CMapFile::readPos(child);
        row->setData(pos.x(), Role_X);
        row->setData(pos.y(), Role_Y);
        pParentRow->appendRow(row);
    }
}

namespace {

// Searches depth first: a row is tested, then everything below it, then its next sibling. The same
// channel may stand on several maps, and then the first row in that order is returned.
QStandardItem* findRowBelow(QStandardItem* pParent, const QString& strID)
{
    for (int i = 0; i < pParent->rowCount(); ++i) {
        QStandardItem* child = pParent->child(i);
        if (child->data(CEMapWidget::Role_ID).toString() == strID)
            return child;
        if (QStandardItem* found = findRowBelow(child, strID))
            return found;
    }
    return nullptr;
}

} // namespace

QStandardItem* CEMapWidget::findRow(const QString& strID) const
{
    return strID.isEmpty() ? nullptr : findRowBelow(mapModel()->invisibleRootItem(), strID);
}

// A map row shows its own map; any other row shows the map of its parent and centres on the stored
// position. The row is remembered in both cases, because onRemove works on the last clicked one. A
// row that is neither a map nor below one changes nothing else.
void CEMapWidget::onViewItemLClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_clickedRow = index;
    if (index.data(Role_Kind).toString() == QLatin1String("Map")) {
        m_pView->setMapScene(index.data(Role_ID).toString());
        m_currentMapRow = index;
        return;
    }
    const QModelIndex parentRow = index.parent();
    if (!parentRow.isValid())
        return;
    m_pView->setMapScene(parentRow.data(Role_ID).toString());
    // New points and sub-maps go under the map shown, which is where the file holds them.
    m_currentMapRow = parentRow;
    m_pView->centerOn(index.data(Role_X).toDouble(), index.data(Role_Y).toDouble());
}

void CEMapWidget::onViewItemRClicked(const QModelIndex& index)
{
    // Handled as a left click first, so that Remove acts on the row under the mouse and not on an
    // earlier one.
    onViewItemLClicked(index);
    QMenu menu(this);
    menu.addAction(m_pRemoveAction);
    menu.addAction(m_pAddMapAction);
    CSeams::get().runMenu(&menu, QCursor::pos());
}

void CEMapWidget::onTriggerTreeBackContex()
{
    // A click beside the rows names no row, so Remove is not offered. The actions belong to the
    // page, and the menu on the stack does not delete them when it goes.
    QMenu menu(this);
    menu.addAction(m_pAddMapAction);
    CSeams::get().runMenu(&menu, QCursor::pos());
}

void CEMapWidget::onViewItemDoubleClicked(const QString& strID)
{
    m_pView->setMapScene(strID);
    // The row of the map or point, at whatever depth it lies.
    if (QStandardItem* row = findRow(strID))
        m_pMapTree->currentIndexChanged(row->index());
}

// A row with a parent is a point or sub-map and leaves through removeItem; a top-level row is a
// whole map and leaves through removeScene. The tree is then rebuilt from the file, so what it
// shows afterwards is what had been saved by then.
void CEMapWidget::onRemove()
{
    if (m_clickedRow.isValid()) {
        // Copied before the call, since removing the item can delete the row that the index points
        // to.
        const QString id = m_clickedRow.data(Role_ID).toString();
        if (m_clickedRow.parent().isValid())
            m_pView->removeItem(id);
        else
            m_pView->removeScene(id);
    }
    initMap(mapFilePath());
}

// Adds a top-level map, whichever row was clicked, because the dialog's signal reaches the
// onMapAdded form that passes an empty parent id.
void CEMapWidget::onAddMap()
{
    const QString strPath = CSeams::get().chooseFile(this, tr("Browse"), QDir::currentPath(),
                                                     QStringLiteral("*.png *.xpm *.jpg *.bmp"), false);
    if (strPath.isEmpty())
        return;
    CEditMapSources dialog(nullptr);
    // Both connections are direct, so onMapAdded runs inside the dialog's signal and a refusal
    // reaches the dialog before that signal returns.
    connect(&dialog, &CEditMapSources::addMap, this,
            QOverload<const QString&, const QString&>::of(&CEMapWidget::onMapAdded), Qt::DirectConnection);
    connect(this, &CEMapWidget::setAddMapResult, &dialog, &CEditMapSources::onSetAddMapResult,
            Qt::DirectConnection);
    dialog.setFile(strPath);
    CSeams::get().runDialog(&dialog);
}

void CEMapWidget::onMapAdded(const QString& strPath, const QString& strName)
{
    onMapAdded(QString(), strPath, strName, QPoint(0, 0));
}

// Shows the reason and answers the dialog with 0. It always returns false and does not stop the
// caller, which has to return by itself.
bool CEMapWidget::refuseMap(const QString& strText)
{
    FancyMessageBox::showMessage(strText);
    emit setAddMapResult(0);
    return false;
}

// Checks everything first and changes things afterwards: until the picture is copied, a refusal
// leaves document, scenes and tree as they were. Then the steps run in the order copy, element,
// scenes, save, row. An empty parent id means a top-level map, which is placed at 0,0 whatever
// position was passed.
void CEMapWidget::onMapAdded(const QString& strParentID, const QString& strPath, const QString& strName, QPoint pos)
{
    const QString folder = pictureFolder();
    XMLElement* pMaps = m_file.maps();
    if (folder.isEmpty() || !pMaps || m_file.path().isEmpty()) {
        refuseMap(tr("Maps cannot be stored for this user!"));
        return;
    }
    if (m_file.topLevelNameExists(strName)) {
        refuseMap(tr("Map name is exist!"));
        return;
    }
    if (!CMapFile::isPictureSuffix(QFileInfo(strPath).suffix())) {
        refuseMap(tr("The picture must be a PNG, XPM, JPG or BMP file!"));
        return;
    }
    const QString tooLarge = CPictureReader::refusal(strPath);
    if (!tooLarge.isEmpty()) {
        refuseMap(tooLarge);
        return;
    }
    const QString target = CMapFile::pictureTarget(folder, strName, strPath);
    if (target.isEmpty()) {
        refuseMap(tr("FileName error, can not contain .[ ]%/\\*?<>|"));
        return;
    }
    // An existing file may be the picture of another map, so it is refused and not overwritten.
    if (QFileInfo::exists(target)) {
        refuseMap(tr("File is Exist!"));
        return;
    }
    XMLElement* pParent = nullptr;
    if (!strParentID.isEmpty()) {
        // A parent id that is no longer in the document is refused; falling back to the top level
        // would put the map where the user did not ask for it.
        pParent = m_file.findMap(strParentID);
        if (!pParent) {
            refuseMap(tr("The map to add to no longer exists!"));
            return;
        }
    }
    QDir().mkpath(folder);
    // Only from a regular file (a FIFO would block the page for ever), into a new file.
    if (!CRegularFile::copy(strPath, target)) {
        refuseMap(tr("FileName error, can not contain .[ ]%/\\*?<>|"));
        return;
    }

    // Taken after the copy has succeeded, so a failed copy uses up no id.
    const QString id = m_file.takeNextId();
    XMLElement* pMap = m_file.newMap(id, pParent ? pos : QPoint(0, 0), strName, target);
    if (pParent) {
        pParent->InsertEndChild(pMap);
        // The parent's scene is refreshed without being shown, so that it takes in its new
        // sub-map, and then the new map is shown. Both calls pass false for bNew because the
        // element is already in the document; true would append it to Maps.
        m_pView->setMapScene(pParent, false, false);
        m_pView->setMapScene(pMap, false, true);
    } else {
        pMaps->InsertEndChild(pMap);
        m_pView->setMapScene(pMap, false, true);
    }
    saveFile();

    QStandardItem* row = newRow(strName, id, QStringLiteral("Map"), QStringLiteral("/icons/map.png"));
    // When the parent has no row, the new map gets a top-level row, so that it stays reachable in
    // the tree.
    QStandardItem* parentRow = pParent ? findRow(strParentID) : nullptr;
    if (parentRow)
        parentRow->appendRow(row);
    else
        mapModel()->appendRow(row);
    m_pMapTree->currentIndexChanged(row->index());
}

// Makes the shown map the current row. When the view shows no map or the map has no row, it
// returns false and leaves m_currentMapRow alone, which onItemAdded then uses as its fallback.
bool CEMapWidget::getCurrentSenceModelIndex()
{
    const QString shown = m_pView->currentMapId();
    // The shown map's row at whatever depth it lies, so that the new row goes where the file holds it.
    if (QStandardItem* row = findRow(shown)) {
        m_currentMapRow = row->index();
        m_pMapTree->currentIndexChanged(row->index());
        return true;
    }
    return false;
}

// Adds just the tree row for a point dropped on the view. The map id that comes with the signal is
// ignored in favour of the map shown. Nothing is saved here; that happens when the view emits
// mapChanged.
void CEMapWidget::onItemAdded(const QString&, const QString& strKey, QPoint pos)
{
    if (!getCurrentSenceModelIndex() && !m_currentMapRow.isValid())
        return;
    QStandardItem* parentRow = mapModel()->itemFromIndex(m_currentMapRow);
    if (!parentRow)
        return;
    QStandardItem* row = newRow(cameraText(strKey), strKey, QStringLiteral("Camera"),
                                QStringLiteral("/icons/IPC_Connected.png"));
    row->setData(pos.x(), Role_X);
    row->setData(pos.y(), Role_Y);
    parentRow->appendRow(row);
}

// Does nothing without a path, which is the case for a user without a folder. A failure is shown
// to the user and not passed on to the caller.
void CEMapWidget::saveFile()
{
    QString error;
    if (!m_file.path().isEmpty() && !m_file.save(&error))
        FancyMessageBox::showMessage(tr("The map file cannot be saved: %1").arg(error));
}

void CEMapWidget::onMapChanged()
{
    saveFile();
}

// The result tells whether a row went at this level; results from deeper levels are dropped. If
// maps A and B both hold point X, a call on the root removes X from each of them and still returns
// false.
bool CEMapWidget::removeChildItem(QStandardItem* pRow, const QString& strID)
{
    // The first child with the id goes and ends the search at its level; every child passed before
    // it is searched the same way.
    for (int i = 0; i < pRow->rowCount(); ++i) {
        QStandardItem* child = pRow->child(i);
        if (child->data(Role_ID).toString() == strID) {
            pRow->removeRow(i);
            return true;
        }
        removeChildItem(child, strID);
    }
    return false;
}

void CEMapWidget::onItemRemove(const QString& strID)
{
    removeChildItem(mapModel()->invisibleRootItem(), strID);
    saveFile();
}

void CEMapWidget::onChannelItemLClicked(const QModelIndex& index)
{
    m_channelRow = index;
}

// Starts a drag whose data under "id" is a channel key, for the view to turn into a camera point.
// The device and channel that come with the signal are ignored; the last clicked row decides.
void CEMapWidget::onChannelDraged(long, int, int nTreeType)
{
    if (nTreeType != DeviceTree_RealPlay && nTreeType != DeviceTree_RecordPlan)
        return;
    // Stays set for as long as runDrag works, and onEmapAlarm discards alarms meanwhile, so none
    // of them can switch the map under the drag.
    m_bDragging = true;
    if (m_channelRow.isValid()) {
        long lDeviceID = 0;
        int nChannel = -1;
        const int kind = m_channelRow.data(CModelManager::Role_Kind).toInt();
        if (kind == CModelManager::Kind_Channel) {
            // The roles differ by kind: a channel row gives its device id under Role_Online and
            // its channel under Role_ID, while a device row gives its device id under Role_ID. An
            // IPC device row stands for its channel 0.
            lDeviceID = m_channelRow.data(CModelManager::Role_Online).toLongLong();
            nChannel = m_channelRow.data(CModelManager::Role_ID).toInt();
        } else if (kind == CModelManager::Kind_Device && m_channelRow.data(CModelManager::Role_IsIPC).toInt() == 1) {
            lDeviceID = m_channelRow.data(CModelManager::Role_ID).toLongLong();
            nChannel = 0;
        }
        // Rows of any other kind keep the starting values 0 and -1 and fail here, so no drag
        // starts.
        if (lDeviceID > 0 && nChannel >= 0) {
            auto* mime = new MyMimeData;
            mime->setData(QStringLiteral("id"), CMapFile::channelKey(lDeviceID, nChannel).toLocal8Bit());
            auto* drag = new QDrag(this);
            drag->setMimeData(mime);
            CSeams::get().runDrag(drag);
            // The drag object owns the mime data, so both go together, once control is back in the
            // event loop.
            drag->deleteLater();
        }
    }
    m_bDragging = false;
}

// Alarms of devices that the logic does not know are dropped. The state is turned round on the
// way: nAlarmState 0 becomes Status 1, an alarm that began, and any other value becomes 0, one
// that ended.
void CEMapWidget::onEmapAlarm(Tavu_LogInfo info)
{
    if (m_bDragging || !m_pView)
        return;
    Tavu_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(info.lDeviceID, &device) < 0)
        return;
    m_pView->on_emapAlarm(CMapFile::channelKey(info.lDeviceID, info.nChannel), info.nSubLogType,
                          info.nAlarmState == 0 ? 1 : 0, device.nVendor,
                          ui->checkBoxShowPriviewWhenAlarm->isChecked());
}

// Renames the points of a device after its record changed. With 4 channels and 2 extension
// channels, k runs from 0 to 5 and the texts end in :1 to :6. The view is told as well, so that
// row and point show the same text.
void CEMapWidget::onUpdateDeviceInfo(Tavu_DeviceInfo info)
{
    // The points directly on the top-level maps; rows below sub-maps follow at the next reload.
    const int count = info.nChannelNum + info.nExtChannelNum;
    const QString name = CRecordText::read(info.szDevName);
    QStandardItemModel* model = mapModel();
    for (int i = 0; i < model->rowCount(); ++i) {
        QStandardItem* map = model->item(i);
        for (int j = 0; j < map->rowCount(); ++j) {
            QStandardItem* row = map->child(j);
            const QString id = row->data(Role_ID).toString();
            for (int k = 0; k < count; ++k) {
                if (id != CMapFile::channelKey(info.lDeviceID, k))
                    continue;
                const QString text = QStringLiteral("%1:%2").arg(name).arg(k + 1);
                row->setText(text);
                m_pView->updateItem(id, text);
            }
        }
    }
}

void CEMapWidget::onDeviceRemoved(Tavu_DeviceInfo info)
{
    m_clickedRow = QPersistentModelIndex();
    // Every point of the device leaves every map, whatever channel count its last record held.
    QStringList keys;
    // Keys are collected before anything is removed, because removeItem changes the scenes being
    // walked. Each key is listed once, since a single call takes the point out of every scene.
    for (const QString& mapId : m_pView->sceneIds()) {
        CMapScene* pScene = m_pView->getMapScene(mapId);
        const QStringList ids = pScene ? pScene->getItems().keys() : QStringList();
        for (const QString& id : ids) {
            long lDeviceID = 0;
            if (CMapFile::splitChannelKey(id, &lDeviceID, nullptr) && lDeviceID == info.lDeviceID && !keys.contains(id))
                keys << id;
        }
    }
    for (const QString& key : qAsConst(keys))
        m_pView->removeItem(key);
    initMap(mapFilePath());
}

// Any state other than unchecked counts as on. Without a settings file the choice holds for this
// page alone, and the next page starts with previews on again.
void CEMapWidget::onShowPriviewCheckStateChanged(int nState)
{
    const QString file = CUserFolder::settingsFile(m_strUserFolder);
    if (file.isEmpty())
        return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QLatin1String(kPreviewKey), nState != 0);
    settings.sync();
}

void CEMapWidget::DealEmapAlarm(long lDeviceID, int nChannel, int nAlarmType, int nAlarmState)
{
    emit sig_emapAlarm(lDeviceID, nChannel, nAlarmType, nAlarmState);
}

// Uses the same signal as DealEmapAlarm, with type -1 and state 0 in place of a particular alarm.
void CEMapWidget::AllAlarmMiss(long lDeviceID, int nChannel)
{
    emit sig_emapAlarm(lDeviceID, nChannel, -1, 0);
}

void CEMapWidget::closeAllPopWidget()
{
    m_pView->onRightALLClose();
}
