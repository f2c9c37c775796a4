/*
 * Keeps the item models behind the device trees, the device, search, upgrade and alarm lists and
 * the saved views, and updates them as the logic signals changes. Its slots find rows through
 * findDeviceItem, which remembers device rows per model; the handlers set up in watchModel keep
 * that memory right. Requests for channel names and decoder states carry a buffer from
 * newRequestBuffer, which the answering slot takes back and frees. A poll thread repeats these
 * requests for online devices; it only emits and calls the logic and touches no model, so the
 * models need no lock.
 */
#include "models/cmodelmanager.h"
#include "models/cchannelitem.h"
#include "models/cdeviceitemmodel.h"
#include "core/cseams.h"
#include "core/kestologging.h"

#include "core/cgloballogic.h"
#include "core/cdevicelisting.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "core/mythread.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QStandardItem>
#include <QTime>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

CModelManager* CModelManager::s_this = nullptr;
// Counts the rows of the current LAN search; connected devices are counted in m_nOnlineNum.
int CModelManager::m_nOnlineDevicesNum = 0;
int CModelManager::m_nAllDevicesNum = 0;
int CModelManager::m_nOnlineNum = 0;

namespace {

constexpr int kTreeModels = 5; // models 0 to 4 are trees
// Bounds each of a device's two channel counts, so a wild record cannot build endless rows; both
// together give 2048 at most.
constexpr int kMaxChannels = 1024;

// The counts are clamped apart, so a bad one does not eat into the other: -1 and 16 give 16, 2000
// and 4 give 1028.
int channelTotal(const Tavu_DeviceInfo& info)
{
    return qBound(0, info.nChannelNum, kMaxChannels) + qBound(0, info.nExtChannelNum, kMaxChannels);
}

// Also the row number of the first digital channel, because analog channels come first. With 4
// analog and 16 digital channels, rows 0 to 3 are analog and rows 4 to 19 digital.
int analogCount(const Tavu_DeviceInfo& info)
{
    return qBound(0, info.nChannelNum, kMaxChannels);
}

// For these vendors the serial number is shown in the cloud column, and the OEM status is asked
// for as soon as a device connects.
bool isDefaultVendor(int nVendor)
{
    return nVendor == 0 || nVendor == 8 || nVendor == 9 || nVendor == 10;
}

// Text of a zero-terminated field of a buffer, read at most width bytes.
QString bufferText(const char* p, int width)
{
    // The width keeps the read inside one field when a text fills it to the last byte and no zero
    // follows.
    return QString::fromLocal8Bit(p, int(qstrnlen(p, uint(width))));
}

// Null stands for a device without a block; the two readers below turn that into an empty text.
const Tavu_OemStatus* oemBlock(const Tavu_DeviceInfo& info)
{
    return static_cast<const Tavu_OemStatus*>(info.pOemStatus);
}

// The version text of a device's OEM block; empty without a block.
QString oemVersion(const Tavu_DeviceInfo& info)
{
    const Tavu_OemStatus* oem = oemBlock(info);
    return oem ? CRecordText::read(oem->szVersion) : QString();
}

// The connection count of a device's OEM block as a text; empty without a block.
QString oemConnections(const Tavu_DeviceInfo& info)
{
    const Tavu_OemStatus* oem = oemBlock(info);
    return oem ? QString("%1").arg(oem->nConnections) : QString();
}

// The new cell has no owner until its row is appended to a model, which deletes it from then on.
QStandardItem* centred(const QString& text, bool bEditable, bool bToolTip)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(bEditable);
    if (bToolTip)
        item->setToolTip(text);
    return item;
}

// Works whether or not the cell exists. For a valid position without an item the model creates one
// in setData, so the item is fetched again before its tip is set; for a position outside the table
// nothing happens.
void setTextAndTip(QStandardItemModel* model, int row, int column, const QString& text, bool bToolTip = true)
{
    QStandardItem* item = model->item(row, column);
    if (!item) {
        model->setData(model->index(row, column), text, Qt::EditRole);
        item = model->item(row, column);
    } else {
        item->setText(text);
    }
    if (item && bToolTip)
        item->setToolTip(text);
}

// Runs change over the child rows first..last of parent with the model's signals held back, then
// reports those rows changed once, for the roles given (all of them when none are: then the check
// propagation looks at every row). Item by item, every text, tooltip or icon set is a signal of its
// own that each attached view and proxy handles; a device's channels change together (names on
// every poll, state on every connection), so one signal per device does.
template <typename Change>
void changeChildRows(QStandardItem* parent, int first, int last, const QVector<int>& roles, Change change)
{
    // Rows outside a model have no signals to hold back; they are changed without a report.
    QStandardItemModel* model = parent ? parent->model() : nullptr;
    if (!parent || first > last)
        return;
    // blockSignals returns the former state. When an outer caller has blocked the model already,
    // that state is put back below and no report is sent, since the outer caller wants silence.
    const bool blocked = model && model->blockSignals(true);
    for (int r = first; r <= last; ++r) {
        if (QStandardItem* child = parent->child(r, 0))
            change(child, r);
    }
    if (model) {
        // Signals must be released before the report, or it would be swallowed too. The roles
        // passed have to cover what change sets, because the lookup memory and the check
        // propagation learn of the change from this one signal.
        model->blockSignals(blocked);
        const QModelIndex under = parent->index();
        if (!blocked)
            emit model->dataChanged(model->index(first, 0, under), model->index(last, 0, under), roles);
    }
}

// An unprocessed alarm: white on a red dark enough for the white to read (pure red gives 4 to 1).
const QColor kAlarmRed(208, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kLightGrey(219, 221, 225);

// The text colour of a device's connection state, as the skin writes it readably on its lists and
// their hovered rows: its link colour for a connected device, its warning colour for one offline or
// refused; blue and red where the skin names neither.
QColor connectionColour(int nStatus)
{
    return nStatus < 1 ? CStyleManager::namedColor(QStringLiteral("#WarningText"), QColor(255, 0, 0))
                       : CStyleManager::namedColor(QStringLiteral("#LinkText"), QColor(0, 0, 255));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Singleton, construction and destruction
// ---------------------------------------------------------------------------------------------
CModelManager* CModelManager::Instance()
{
    // s_this stays null until the constructor has returned, so code run by the constructor must
    // not call Instance: it would build a second keeper.
    if (!s_this)
        s_this = new CModelManager();
    return s_this;
}

void CModelManager::Uninstance()
{
    // While the destructor runs s_this still points to the dying object; it is cleared afterwards,
    // so that a later Instance builds a new one.
    delete s_this;
    s_this = nullptr;
}

CModelManager::CModelManager()
    : QObject(nullptr)
{
    m_pJudgeThread = new CKestoThread(nullptr);
    // The models are children of the keeper. QObject deletes them after the destructor's body, by
    // which time the poll has ended.
    for (auto& model : m_models)
        model = new CDeviceItemModel(this);

    // The position is the alarm's sub-type, so no entry may move or be dropped. The texts are the
    // keys of the translations, spelling and spaces included, and the empty one at the end belongs
    // to kind 10.
    m_alarmKindTexts << tr("Video Loss") << tr("Exteranl") << tr("Motion Detect") << tr("VideoAnalyse")
                     << tr("Video Blind") << tr("Disk  Full") << tr("Disk Error") << tr("Blur Check")
                     << tr("Human Detect") << tr("Face Detect") << QString();
    // Two pairs: 0 and 1 read Happen and Stop, 2 and 3 read Stop and Happen. onAlarmInfo picks the
    // second pair for sub-type 1 by adding 2.
    m_alarmStateTexts << tr("Happen ") << tr("Stop") << tr("Stop") << tr("Happen");
    m_nUnprocessedAlarmNum = 0;
    m_nOnlineDevicesNum = 0;
    m_nAllDevicesNum = 0;
    m_nOnlineNum = 0;

    CMainIni::DeviceDefaultVendor(); // loads the settings, among them the cloud column's name
    CGlobalLogic* logic = CGlobalLogic::Instance();

    QStringList searched{QString(), tr("Name"), CMainIni::_CloudName, tr("IP/Port")};
    const int vendorCap = logic->getVendorCap();
    // onDeviceSearched tests the same condition before it adds a vendor cell. The two must stay
    // alike, or the group cells would stand under the wrong heading.
    if (vendorCap != 0 && vendorCap != 1)
        searched << tr("Vendor");
    searched << tr("Group");
    m_models[ModelType_SearchedDevices]->setHorizontalHeaderLabels(searched);

    // The slots address these columns by number: 1 name, 2 cloud, 3 address, 4 version, 5 group, 6
    // connection, 9 connections. A column put in between shifts them all.
    m_models[ModelType_DeviceList]->setHorizontalHeaderLabels(
        {QString(), tr("Name"), CMainIni::_CloudName, tr("IP/Port"), tr("Version"), tr("Group"), tr("Connect"),
         tr("Pswd Status"), tr("Record Status"), tr("Connections"), tr("Operation")});
    m_bStopJudge = false;
    // Only the function and its argument are set here; StartJudgeDeviceStatusThread starts the
    // thread.
    m_pJudgeThread->SetThreadProcess(&CModelManager::JudgeDeviceStatusThread, this);

    m_models[ModelType_AlarmList]->setHorizontalHeaderLabels(
        {tr("No."), tr("Processing Status"), tr("Alarm Type"), tr("Time"), tr("Device"), tr("Channel")});
    m_models[ModelType_PlanList]->setHorizontalHeaderLabels({tr("Plan Name"), tr("Plan Description"), tr("Operation")});
    m_models[ModelType_BatchUpgrade]->setHorizontalHeaderLabels({QString(), tr("Device Name"), tr("Device Status"),
                                                                 tr("Device Type"), tr("Group"),
                                                                 tr("Upgrade Progress"), tr("Result")});

    // These are the models whose device rows findDeviceItem remembers. Unwatched, a model would
    // leave it with pointers to rows that are already deleted.
    for (int type : {0, 1, 2, 3, 4, 6, 11})
        watchModel(type);

    // Check propagation reacts to changes of the check state only, so that the many other role
    // changes of the checkable tree do not walk the siblings of every channel.
    QStandardItemModel* check = m_models[ModelType_CheckDeviceTree];
    connect(check, &QStandardItemModel::dataChanged, this,
            [this, check](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                // By Qt's convention an empty role list means that anything may have changed, so
                // it has to pass.
                if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))
                    return;
                for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                    for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
                        onTreeItemChanged(check->itemFromIndex(topLeft.sibling(r, c)));
            });
    // Both requests are also emitted from the poll thread. The automatic connection then queues
    // them to the thread in which the logic lives.
    connect(this, &CModelManager::getChannelName, logic, &CGlobalLogic::onGetChannelName);
    connect(this, &CModelManager::getDecoderStatus, logic, &CGlobalLogic::onGetDecoderStatus);
    connect(logic, &CGlobalLogic::updateChannelNames, this, &CModelManager::onUpdateChannelName);
    connect(logic, &CGlobalLogic::updateDecoderStatus, this, &CModelManager::onUpdateDecoderStatus);
    connect(logic, &CGlobalLogic::updateFishEyeEnable, this, &CModelManager::onUpdateFishEyeEnable);
    connect(logic, &CGlobalLogic::updateOemDeviceStatusInfo, this, &CModelManager::onUpdateOemDeviceStatusInfo);
    connect(logic, &CGlobalLogic::outputModeConfigChanged, this, &CModelManager::onOutputModeConfigChanged);
    connect(logic, &CGlobalLogic::groupAdded, this, &CModelManager::onGroupAdded);
    connect(logic, &CGlobalLogic::deviceAdded, this, &CModelManager::onDeviceAdded);
    connect(logic, &CGlobalLogic::deviceRemoved, this, &CModelManager::onDeviceRemoved);
    connect(logic, &CGlobalLogic::groupRemoved, this, &CModelManager::onGroupRemoved);
    connect(logic, &CGlobalLogic::deviceConnected, this, &CModelManager::onDeviceConnected);
    connect(logic, &CGlobalLogic::deviceDisconected, this, &CModelManager::onDeviceDisconnected);
    connect(logic, &CGlobalLogic::realPlayStarted, this, &CModelManager::onRealPlayStarted);
    connect(logic, &CGlobalLogic::realPlayStoped, this, &CModelManager::onRealPlayStoped);
    connect(logic, &CGlobalLogic::viewProjectAdded, this, &CModelManager::onViewProjectAdded);
    connect(logic, &CGlobalLogic::searchedOneDevice, this, &CModelManager::onDeviceSearched);
    connect(logic, &CGlobalLogic::updateDeviceStatus, this, &CModelManager::onDeviceStatusChanged);
    connect(logic, &CGlobalLogic::updateDeviceInfo, this, &CModelManager::onUpdateDeviceInfo);
    // A queued connection looks its argument types up by name, so the struct is registered under
    // the alias used in the signal.
    qRegisterMetaType<tagTavu_LogInfo>("Tavu_LogInfo");
    connect(logic, &CGlobalLogic::alarmInfo, this, &CModelManager::onAlarmInfo);

    // Once the bridge is gone the library has shut down and answers no request any more: the
    // buffers it still held come back to us.
    connect(logic, &QObject::destroyed, this, [this] {
        QMutexLocker lock(&m_bufferMutex);
        m_bLibraryDown = true;
        // freeAllRequestBuffers locks the same mutex itself, and a plain QMutex does not let its
        // holder in a second time.
        lock.unlock();
        freeAllRequestBuffers();
    });

    // The function captures nothing and asks s_this on each call, so it answers false while there
    // is no keeper. The destructor takes it out again.
    CSeams::get().channelAvailable = [](const Tavu_DeviceInfo& info, int nChannel) {
        return s_this && s_this->getDecoderStatusByRecord(info, nChannel) == 1;
    };
}

CModelManager::~CModelManager()
{
    // The poll goes first: it emits this object's signals and registers buffers under its mutex,
    // so it must have ended before either is torn down.
    StopJudgeDeviceStatusThread();
    delete m_pJudgeThread;
    m_pJudgeThread = nullptr;
    CSeams::get().channelAvailable = nullptr;
    bool down;
    {
        QMutexLocker lock(&m_bufferMutex);
        down = m_bLibraryDown;
    }
    // Buffers still pending belong to a library that is still running: they are freed once it has
    // shut down with the bridge, and never while it may still write its answers into them.
    if (down) {
        freeAllRequestBuffers();
    } else if (CGlobalLogic* logic = CGlobalLogic::existing()) {
        QSet<char*> buffers;
        {
            QMutexLocker lock(&m_bufferMutex);
            // The set is moved into a local that the function below copies, because the member is
            // gone by the time the logic is destroyed. The connection names no receiver, so it
            // outlives the keeper.
            buffers.swap(m_pendingBuffers);
        }
        QObject::connect(logic, &QObject::destroyed, [buffers] {
            for (char* buffer : buffers)
                std::free(buffer);
        });
    }
}

QStandardItemModel* CModelManager::getModel(ModelType type) const
{
    // A type outside the array gives null rather than a read beyond it, which is why callers test
    // the result.
    if (int(type) < 0 || int(type) > 11)
        return nullptr;
    return m_models[type];
}

QIcon CModelManager::icon(const QString& strFile)
{
    // The key holds the style directory, so after a change of skin the same file name loads the
    // new skin's icon instead of the remembered one.
    const QString path = CStyleManager::styleDir() + QStringLiteral("/icons/") + strFile;
    auto it = m_icons.constFind(path);
    if (it != m_icons.constEnd())
        return it.value();
    QIcon result(path);
    m_icons.insert(path, result);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------------------------
void CModelManager::watchModel(int type)
{
    QStandardItemModel* model = m_models[type];
    // Tables hold device rows at the top level, trees hold them one level down under a group;
    // inserted rows have to be read accordingly.
    const bool table = type == ModelType_DeviceList || type == ModelType_BatchUpgrade;
    // Rows of devices leave with their group (top level) or alone (under a group); channel rows
    // leaving under a device do not touch the device rows.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this, type](const QModelIndex& parent) {
        // The whole memory is dropped, not one entry: the removed row may have been the first of
        // two with the same id, and only a new walk finds the other.
        if (!parent.isValid() || !parent.parent().isValid())
            forgetDevices(type);
    });
    // New device rows join the remembered ones; a row already known for an id stays first.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this, type, table, model](const QModelIndex& parent, int first, int last) {
                // While the memory is invalid nothing has to be added, since the next walk finds
                // the new rows anyway. A parent that itself has a parent is a device, so the new
                // rows are channels.
                if (!m_deviceRowsValid[type] || parent.parent().isValid())
                    return;
                QHash<long, QStandardItem*>& rows = m_deviceRows[type];
                auto remember = [&rows](QStandardItem* item) {
                    if (!item)
                        return;
                    const long id = item->data(Role_ID).toInt();
                    if (!rows.contains(id))
                        rows.insert(id, item);
                };
                auto rememberUnder = [&remember](QStandardItem* group) {
                    if (!group || group->data(Role_Kind).toInt() != Kind_Group)
                        return;
                    for (int c = 0; c < group->rowCount(); ++c) {
                        QStandardItem* device = group->child(c, 0);
                        if (device && device->data(Role_Kind).toInt() == Kind_Device)
                            remember(device);
                    }
                };
                if (table) {
                    if (!parent.isValid())
                        for (int r = first; r <= last; ++r)
                            remember(model->item(r, 0));
                    return;
                }
                // A group can arrive with devices already under it, and no separate insertion is
                // reported for those.
                if (!parent.isValid()) {
                    for (int r = first; r <= last; ++r)
                        rememberUnder(model->item(r, 0));
                    return;
                }
                QStandardItem* group = model->itemFromIndex(parent);
                if (!group || group->data(Role_Kind).toInt() != Kind_Group)
                    return;
                for (int r = first; r <= last; ++r) {
                    QStandardItem* device = group->child(r, 0);
                    if (device && device->data(Role_Kind).toInt() == Kind_Device)
                        remember(device);
                }
            });
    // A row that changes its id or kind makes the remembered rows doubtful.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this, type](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                // Handlers for text, icon or state changes end here, so the frequent updates do
                // not cost a new walk.
                if (m_deviceRowsValid[type] &&
                    (roles.isEmpty() || roles.contains(Role_ID) || roles.contains(Role_Kind)))
                    forgetDevices(type);
            });
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, [this, type] { forgetDevices(type); });
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this, type] { forgetDevices(type); });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this, type] { forgetDevices(type); });
}

// Clearing the rows matters as much as clearing the flag: findDeviceItem tries a remembered
// pointer before it looks at the flag, and after a removal that pointer would be dangling.
void CModelManager::forgetDevices(int type)
{
    m_deviceRows[type].clear();
    m_deviceRowsValid[type] = false;
}

// Only the trees have group rows; for other models the answer is null. The id is compared as int
// because the role stores it as int. With two rows of one id the first is returned, and
// onGroupRemoved relies on repeated calls to reach the rest.
QStandardItem* CModelManager::findGroupItem(ModelType type, long lGroupID)
{
    if (int(type) < 0 || int(type) >= kTreeModels)
        return nullptr;
    QStandardItemModel* model = m_models[type];
    const int rows = model->rowCount();
    for (int r = 0; r < rows; ++r) {
        QStandardItem* item = model->item(r, 0);
        if (item && item->data(Role_Kind).toInt() == Kind_Group && item->data(Role_ID).toInt() == int(lGroupID))
            return item;
    }
    return nullptr;
}

// Answers from the remembered rows where possible and walks the model only after they were
// dropped. A burst of updates for many devices thus costs one walk instead of one per device.
// Models without device rows give null.
QStandardItem* CModelManager::findDeviceItem(ModelType type, long lDeviceID)
{
    const int t = int(type);
    const bool tree = t >= 0 && t < kTreeModels;
    const bool table = t == ModelType_DeviceList || t == ModelType_BatchUpgrade;
    if (!tree && !table)
        return nullptr;

    // A remembered row is used only while it still is what the walk below would find.
    QStandardItem* known = m_deviceRows[t].value(lDeviceID, nullptr);
    if (known && known->model() == m_models[t] && known->data(Role_ID).toInt() == int(lDeviceID)) {
        if (table && !known->parent() && known->column() == 0)
            return known;
        // In a tree a device counts only directly under a top-level group, the same place the walk
        // looks in.
        QStandardItem* parent = known->parent();
        if (tree && known->data(Role_Kind).toInt() == Kind_Device && parent && !parent->parent() &&
            parent->data(Role_Kind).toInt() == Kind_Group)
            return known;
    }
    // A valid memory is complete, so a miss means that the model has no such device; unknown ids
    // do not cause a walk.
    if (m_deviceRowsValid[t])
        return nullptr;

    // The walk remembers every device row it passes, first match per id.
    QStandardItemModel* model = m_models[t];
    QHash<long, QStandardItem*>& rows = m_deviceRows[t];
    rows.clear();
    const int top = model->rowCount();
    for (int r = 0; r < top; ++r) {
        QStandardItem* item = model->item(r, 0);
        if (!item)
            continue;
        if (table) {
            const long id = item->data(Role_ID).toInt();
            if (!rows.contains(id))
                rows.insert(id, item);
            continue;
        }
        if (item->data(Role_Kind).toInt() != Kind_Group)
            continue;
        const int children = item->rowCount();
        for (int c = 0; c < children; ++c) {
            QStandardItem* device = item->child(c, 0);
            if (device && device->data(Role_Kind).toInt() == Kind_Device) {
                const long id = device->data(Role_ID).toInt();
                if (!rows.contains(id))
                    rows.insert(id, device);
            }
        }
    }
    m_deviceRowsValid[t] = true;
    return rows.value(lDeviceID, nullptr);
}

QStandardItem* CModelManager::findChannelItem(ModelType type, long lDeviceID, int nChannel, int nKind)
{
    QStandardItem* device = findDeviceItem(type, lDeviceID);
    if (!device)
        return nullptr;
    // A single camera has no channel rows, so its device row stands for whatever channel and kind
    // were asked for.
    if (device->rowCount() == 0 && device->data(Role_IsIPC).toInt() == 1)
        return device;
    // Channel rows stand at the position of their number: look there first.
    if (nChannel >= 0 && nChannel < device->rowCount()) {
        QStandardItem* child = device->child(nChannel, 0);
        if (child && child->data(Role_Kind).toInt() == nKind && child->data(Role_ID).toInt() == nChannel)
            return child;
    }
    // Covers rows whose position and number differ.
    for (int r = 0; r < device->rowCount(); ++r) {
        QStandardItem* child = device->child(r, 0);
        if (child && child->data(Role_Kind).toInt() == nKind && child->data(Role_ID).toInt() == nChannel)
            return child;
    }
    return nullptr;
}

// Reads the device tree's row and not the logic, so it tells what the user sees; an unknown device
// counts as not connected.
bool CModelManager::isDeviceConnected(long lDeviceID)
{
    const QStandardItem* device = findDeviceItem(ModelType_DeviceTree, lDeviceID);
    return device && device->data(Role_Online).toInt() > 0;
}

QString CModelManager::GetChannelNameByIDAndChannelNo(long lDeviceID, int nChannel)
{
    // The fallback counts from 1: channel 4 becomes the word for channel followed by 5. It is
    // returned for single cameras, unknown devices and numbers outside the device's channels.
    const QString name = QString("%1%2").arg(tr("Channel")).arg(nChannel + 1);
    Tavu_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) < 0 || info.nDevType == Tavu_DevType_IPC)
        return name;
    // The checkable tree is asked because it keeps its channel rows while a device is offline; the
    // device tree loses them then.
    QStandardItem* device = findDeviceItem(ModelType_CheckDeviceTree, lDeviceID);
    if (!device || nChannel >= channelTotal(info) || nChannel < 0)
        return name;
    QStandardItem* child = device->child(nChannel, 0);
    return child ? child->text() : name;
}

int CModelManager::getDecoderStatusByIDAndChannelNo(long lDeviceID, int nChannel)
{
    Tavu_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) < 0)
        return 0;
    return getDecoderStatusByRecord(info, nChannel);
}

// Gives 1 for a channel with a source and 0 for one without. Single cameras and analog channels
// always count as having one; for a digital channel the row's mark decides, which
// onUpdateDecoderStatus writes. With 4 analog and 16 digital channels, channel 3 gives 1 at once,
// channel 4 reads row 4, and channel 20 gives 0.
int CModelManager::getDecoderStatusByRecord(const Tavu_DeviceInfo& info, int nChannel)
{
    if (info.nDevType == Tavu_DevType_IPC)
        return 1;
    if (nChannel >= 0 && nChannel < analogCount(info))
        return 1;
    QStandardItem* device = findDeviceItem(ModelType_CheckDeviceTree, info.lDeviceID);
    if (!device || nChannel >= channelTotal(info) || nChannel < 0)
        return 0;
    QStandardItem* child = device->child(nChannel, 0);
    return child ? child->data(Role_HasSource).toInt() : 0;
}

// The 1 only means that the request is out. The states arrive later in onUpdateDecoderStatus,
// which also frees the buffer.
int CModelManager::getDecoderStatusByDevice(long lDeviceID)
{
    emit getDecoderStatus(lDeviceID, newRequestBuffer(kDecoderStatusBufferSize));
    return 1;
}

// A change of 0 resets the counter and does not mean "no change"; other values are added with
// their sign. The signal goes out in each case, even for a type without a counter.
int CModelManager::setTheDeviceNum(DeviceNum_Type type, int nChange)
{
    int* counter = nullptr;
    switch (type) {
    case DeviceNum_Searched: counter = &m_nOnlineDevicesNum; break;
    case DeviceNum_All: counter = &m_nAllDevicesNum; break;
    case DeviceNum_Online: counter = &m_nOnlineNum; break;
    default: break;
    }
    if (counter) {
        if (nChange == 0)
            *counter = 0;
        else
            *counter += nChange;
    }
    emit updateAllDevicesNum();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Request buffers
// ---------------------------------------------------------------------------------------------
char* CModelManager::newRequestBuffer(int nSize)
{
    // Zeroed, so that an answer that fills only part of it never leaves old bytes to be read. calloc
    // gets memory that is zero already without writing it: a burst of connections (two buffers per
    // device) does not have to touch every page before the library writes its answer there.
    char* buffer = static_cast<char*>(std::calloc(size_t(nSize), 1));
    // Thrown before anything is registered, so a failed request leaves no trace in the set.
    if (!buffer)
        throw std::bad_alloc();
    // The buffer is registered before the caller can send it off, so that its answer is recognised
    // however soon it comes. The lock is needed because the poll thread also gets buffers here.
    QMutexLocker lock(&m_bufferMutex);
    m_pendingBuffers.insert(buffer);
    return buffer;
}

// Taking the pointer out of the set passes ownership: whoever gets true has to free the buffer. A
// null pointer, a foreign one or one already taken gives false and must not be read or freed.
bool CModelManager::takeRequestBuffer(char* pBuffer)
{
    if (!pBuffer)
        return false;
    QMutexLocker lock(&m_bufferMutex);
    return m_pendingBuffers.remove(pBuffer);
}

void CModelManager::freeAllRequestBuffers()
{
    // The set is emptied under the lock and the memory freed outside it. After the swap a late
    // answer no longer finds its buffer, so nothing is freed twice.
    QSet<char*> buffers;
    {
        QMutexLocker lock(&m_bufferMutex);
        buffers.swap(m_pendingBuffers);
    }
    for (char* buffer : buffers)
        std::free(buffer);
}

int CModelManager::pendingBufferCount() const
{
    QMutexLocker lock(&m_bufferMutex);
    return m_pendingBuffers.size();
}

void CModelManager::requestChannelNames(long lDeviceID)
{
    // The answer comes to onUpdateChannelName, which owns the buffer from then on.
    emit getChannelName(lDeviceID, newRequestBuffer(kChannelNameBufferSize));
}

// ---------------------------------------------------------------------------------------------
// Check propagation
// ---------------------------------------------------------------------------------------------
void CModelManager::onTreeItemChanged(QStandardItem* item)
{
    // Ticks run down from a group or device and up from a channel. Each setCheckState leads back
    // here through dataChanged; this ends because setting a state that is already there sends no
    // signal. Ticking a device with three channels ticks them in turn, and after the third the
    // device is set to Checked once more, without effect.
    if (!item || !item->isCheckable())
        return;
    if (item->data(Role_Kind).toInt() == Kind_Channel)
        onTreeCheckChildChanged(item);
    else
        treeItem_checkAllChild(item, item->checkState() == Qt::Checked);
}

void CModelManager::treeItem_checkAllChild(QStandardItem* item, bool bChecked)
{
    treeItem_checkAllChild_recursion(item, bChecked);
}

// Goes to the bottom first, so the row that started the walk, already in its new state, is set
// last and stays silent. Rows without a box are left as they are, but their children are still
// visited.
void CModelManager::treeItem_checkAllChild_recursion(QStandardItem* item, bool bChecked)
{
    if (!item)
        return;
    for (int r = 0; r < item->rowCount(); ++r)
        treeItem_checkAllChild_recursion(item->child(r, 0), bChecked);
    if (item->isCheckable())
        item->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

void CModelManager::onTreeCheckChildChanged(QStandardItem* item)
{
    if (!item || !item->parent())
        return;
    QStandardItem* parent = item->parent();
    // 0 means no sibling is ticked, 1 a mixture and 2 all of them. A mixture is shown only by a
    // parent that is tristate; another parent keeps its state until its channels agree.
    const int s = checkSibling(item);
    if (s == 1) {
        if (parent->isCheckable() && parent->isUserTristate())
            parent->setCheckState(Qt::PartiallyChecked);
    } else if (s == 2) {
        if (parent->isCheckable())
            parent->setCheckState(Qt::Checked);
    } else if (s == 0) {
        if (parent->isCheckable())
            parent->setCheckState(Qt::Unchecked);
    }
}

// The results have the values of Qt::CheckState, which is why a row without a parent can return
// its own state. The walk stops as soon as a mixture is proved: with ticked, ticked, unticked it
// returns 1 at the third row.
int CModelManager::checkSibling(QStandardItem* item)
{
    if (!item)
        return 0;
    QStandardItem* parent = item->parent();
    if (!parent)
        return int(item->checkState());
    int checked = 0;
    int unchecked = 0;
    for (int r = 0; r < parent->rowCount(); ++r) {
        QStandardItem* child = parent->child(r, 0);
        if (!child)
            continue;
        const Qt::CheckState state = child->checkState();
        if (state == Qt::PartiallyChecked)
            return 1;
        if (state == Qt::Checked)
            ++checked;
        else
            ++unchecked;
        if (checked > 0 && unchecked > 0)
            return 1;
    }
    // Only uniform rows get this far, so one unticked row speaks for all of them.
    return unchecked > 0 ? 0 : 2;
}

// ---------------------------------------------------------------------------------------------
// Device rows: add, change, remove
// ---------------------------------------------------------------------------------------------
QString CModelManager::groupText(long lGroupID, bool bUpdate)
{
    // Group 0 has a built-in, translated name and needs no lookup.
    if (lGroupID == 0)
        return tr("Default Group");
    Tavu_DeviceGroupInfo group;
    // Zeroed, so that a failed lookup leaves an empty name instead of stray bytes. With bUpdate a
    // failed lookup shows the default group's name instead.
    std::memset(&group, 0, sizeof group);
    const int result = CGlobalLogic::Instance()->getGroupInfo(lGroupID, &group);
    if (bUpdate && result < 1)
        return tr("Default Group");
    return CRecordText::read(group.szGroupName);
}

// The device type is the index, and several types share a name: 1 and 3 both give NVR. A type
// outside 0 to 5 gives an empty text.
QString CModelManager::deviceTypeName(int nDevType)
{
    static const char* const names[] = {"DVR", "NVR", "IPC", "NVR", "DVR", "DVR"};
    if (nDevType < 0 || nDevType >= int(sizeof names / sizeof names[0]))
        return QString();
    return QString::fromLatin1(names[nDevType]);
}

// Builds the rows for channels 0 to nCount - 1 in that order. Lookups and the answers with names
// and states rely on row and channel number being the same. The caller owns the rows until it
// appends them.
QList<QStandardItem*> CModelManager::newChannelRows(long lDeviceID, int nCount, int nVendor, bool bCheckable,
                                                   bool bConnect)
{
    const QIcon channelIcon = icon(QStringLiteral("Channel_Disconnected.png"));
    const QString prefix = tr("Channel");
    // The texts are shared by all devices, as they differ by number only. A changed translation of
    // the prefix makes them all outdated.
    if (prefix != m_strChannelPrefix) {
        m_strChannelPrefix = prefix;
        m_channelTexts.clear();
    }
    // Only the missing texts are made: after a device with 16 channels, one with 32 adds numbers
    // 17 to 32.
    for (int ch = m_channelTexts.size(); ch < nCount; ++ch)
        m_channelTexts.append(prefix + QString::number(ch + 1));
    QList<QStandardItem*> channels;
    channels.reserve(nCount);
    for (int ch = 0; ch < nCount; ++ch) {
        // Kind, no IPC, a source, its number, its device, selectable and not editable.
        auto* channel = new CChannelItem(channelIcon, m_channelTexts.at(ch), ch, int(lDeviceID));
        // Stream 2 is the idle value: onRealPlayStoped puts it back, and onUpdateDecoderStatus
        // reads it as not playing.
        if (bConnect) {
            channel->setData(2, Role_Stream);
            channel->setData(nVendor, Role_Vendor);
        }
        if (bCheckable)
            channel->setCheckable(true);
        channels << channel;
    }
    return channels;
}

// Adds a device to the trees that have its group, to the device list and, with one exception, to
// the upgrade list. The rows start as not connected; onDeviceConnected and onDeviceStatusChanged
// bring them to life.
void CModelManager::onDeviceAdded(Tavu_DeviceInfo info)
{
    const QString name = CRecordText::read(info.szDevName);
    const bool ipc = info.nDevType == Tavu_DevType_IPC;
    Tavu_DeviceInfo record;
    // A device the logic no longer knows by the time the signal arrives gets no rows and is not
    // counted.
    if (CGlobalLogic::Instance()->getDeviceInfo(info.lDeviceID, &record) <= 0)
        return;
    // A device that already has its rows (the list announced again) is brought up to date instead of
    // being added and counted a second time.
    if (findDeviceItem(ModelType_DeviceList, info.lDeviceID)) {
        onUpdateDeviceInfo(info);
        return;
    }
    setTheDeviceNum(DeviceNum_All, 1);

    const QIcon deviceIcon = icon(ipc ? QStringLiteral("IPC_Disconnected.png") : QStringLiteral("DVR_Disconnected.png"));
    for (int m = 0; m < kTreeModels; ++m) {
        QStandardItemModel* model = m_models[m];
        QStandardItem* group = findGroupItem(ModelType(m), info.lGroupID);
        // The two decoder panel trees get their device rows in onDeviceConnected. A tree without
        // the group is passed over, so groups have to be announced before their devices.
        if (!group || m == ModelType_DecoderPanelTree || m == ModelType_DecoderPanelTree2)
            continue;
        auto* device = new QStandardItem(deviceIcon, name);
        device->setToolTip(name);
        device->setData(Kind_Device, Role_Kind);
        device->setData(ipc ? 1 : 0, Role_IsIPC);
        device->setData(int(info.lDeviceID), Role_ID);
        device->setData(name, Role_Name);
        device->setData(0, Role_Online);
        device->setData(info.nVendor, Role_Vendor);
        device->setData(int(info.lGroupID), Role_GroupID);
        device->setSelectable(true);
        device->setEditable(m == ModelType_DeviceTree);
        // The checkable tree lists the channels before any connection, so that they can be ticked
        // while the device is offline. The other trees get theirs when it connects.
        if (m == ModelType_CheckDeviceTree) {
            device->setCheckable(true);
            if (!ipc)
                device->appendRows(newChannelRows(info.lDeviceID, channelTotal(info), info.nVendor, true, false));
        }
        Q_UNUSED(model);
        // Appended only after id and kind are set: the insertion handler in watchModel reads both
        // at this moment. Set afterwards, they would make the remembered rows doubtful and cost
        // another walk.
        group->appendRow(device);
    }

    if (QStandardItemModel* list = m_models[ModelType_DeviceList]) {
        const QString serial = CRecordText::read(info.szSerialNo);
        const QString address = CRecordText::read(info.szIP);
        auto* first = new QStandardItem(QString());
        // The first cell carries the device's data for the whole row; findDeviceItem goes by the
        // id, and onDeviceSearched compares address and serial number.
        first->setData(int(info.lDeviceID), Role_ID);
        first->setData(name, Role_DevName);
        first->setData(address, Role_Address);
        first->setData(serial, Role_Serial);
        // The status has to start below 1, so that the first connection raises the online counter
        // in onDeviceStatusChanged.
        first->setData(0, Role_Status);
        first->setCheckable(true);
        first->setEditable(false);
        auto* nameItem = centred(name, true, true);
        const QString cloud = isDefaultVendor(info.nVendor) ? serial : tr("Not Available");
        const QString ipPort = QString("%1:%2").arg(address).arg(info.nPort);
        const QString group = groupText(info.lGroupID, false);
        // Eleven cells in the order of the headings; the empty items hold the places of columns 7,
        // 8 and 10.
        QList<QStandardItem*> row;
        row << first << nameItem << centred(cloud, false, true) << centred(ipPort, false, true)
            << centred(oemVersion(info), false, true) << centred(group, false, true)
            << centred(tr("Not Connected"), false, true) << new QStandardItem << new QStandardItem
            << centred(oemConnections(info), false, true) << new QStandardItem;
        list->appendRow(row);
    }

    if (QStandardItemModel* upgrade = m_models[ModelType_BatchUpgrade]) {
        // Devices of login type 2 get no upgrade row. Later updates find none for them and skip
        // that table.
        if (record.nLoginType != 2) {
            auto* first = centred(QString(), true, false);
            first->setData(int(info.lDeviceID), Role_ID);
            first->setCheckable(true);
            QList<QStandardItem*> row;
            auto* status = centred(tr("Not Connected"), true, false);
            row << first << centred(name, false, false) << status << centred(deviceTypeName(info.nDevType), false, false)
                << centred(groupText(info.lGroupID, false), false, false) << new QStandardItem
                << centred(QString(), false, false);
            upgrade->appendRow(row);
        }
    }

    auto* entry = new DEVICE_INFO;
    entry->nVendor = info.nVendor;
    entry->lDeviceID = info.lDeviceID;
    entry->bTalking = false;
    CGlobalData::Instance()->AddDevice(entry);
}

// Rewrites the existing rows instead of building new ones, so ticks and channel rows survive a
// change of name, address or group.
void CModelManager::onUpdateDeviceInfo(Tavu_DeviceInfo info)
{
    const QString name = CRecordText::read(info.szDevName);
    const bool ipc = info.nDevType == Tavu_DevType_IPC;
    for (int m = 0; m < kTreeModels; ++m) {
        QStandardItem* device = findDeviceItem(ModelType(m), info.lDeviceID);
        if (!device)
            continue;
        if (device->data(Role_GroupID).toInt() != int(info.lGroupID)) {
            QStandardItem* group = findGroupItem(ModelType(m), info.lGroupID);
            QStandardItem* parent = device->parent();
            // Where a tree lacks the new group the row stays put and keeps its old group id, so
            // the next update tries the move again.
            if (group && parent) {
                // takeRow releases the row without deleting it, and the channel rows below come
                // along. The device pointer therefore stays usable, although the removal has
                // emptied the lookup memory.
                const QList<QStandardItem*> taken = parent->takeRow(device->row());
                group->appendRow(taken);
                device->setData(int(info.lGroupID), Role_GroupID);
            }
        }
        device->setText(name);
        device->setToolTip(name);
        // Writing a value that is already there sends no signal, so repeating kind and id does not
        // drop the remembered rows.
        device->setData(Kind_Device, Role_Kind);
        device->setData(ipc ? 1 : 0, Role_IsIPC);
        device->setData(int(info.lDeviceID), Role_ID);
        device->setData(name, Role_Name);
        device->setData(info.nVendor, Role_Vendor);
        device->setData(info.nDevType, Role_DevType);
    }

    QStandardItemModel* list = m_models[ModelType_DeviceList];
    if (QStandardItem* first = findDeviceItem(ModelType_DeviceList, info.lDeviceID)) {
        const int row = first->row();
        const QString serial = CRecordText::read(info.szSerialNo);
        const QString address = CRecordText::read(info.szIP);
        // Column 6 is left out on purpose of the split: the connection text belongs to
        // onDeviceStatusChanged.
        setTextAndTip(list, row, 1, name);
        setTextAndTip(list, row, 2, isDefaultVendor(info.nVendor) && !serial.isEmpty() ? serial : tr("Not Available"));
        setTextAndTip(list, row, 3, QString("%1:%2").arg(address).arg(info.nPort));
        setTextAndTip(list, row, 4, oemVersion(info));
        setTextAndTip(list, row, 5, groupText(info.lGroupID, true));
        setTextAndTip(list, row, 9, oemConnections(info));
        first->setData(int(info.lDeviceID), Role_ID);
        first->setData(name, Role_DevName);
        first->setData(address, Role_Address);
        first->setData(serial, Role_Serial);
    }

    QStandardItemModel* upgrade = m_models[ModelType_BatchUpgrade];
    if (QStandardItem* first = findDeviceItem(ModelType_BatchUpgrade, info.lDeviceID)) {
        const int row = first->row();
        setTextAndTip(upgrade, row, 1, name, false);
        setTextAndTip(upgrade, row, 3, deviceTypeName(info.nDevType), false);
        setTextAndTip(upgrade, row, 4, groupText(info.lGroupID, true), false);
        first->setData(int(info.lDeviceID), Role_ID);
    }
}

// Takes the device out of the trees, both tables and the global data. Receivers of removeDevice
// find it gone from the trees and the device list, while its entry in the global data still
// exists.
void CModelManager::onDeviceRemoved(Tavu_DeviceInfo info)
{
    setTheDeviceNum(DeviceNum_All, -1);
    for (int m = 0; m < kTreeModels; ++m) {
        QStandardItem* device = findDeviceItem(ModelType(m), info.lDeviceID);
        if (device && device->parent())
            device->parent()->removeRow(device->row());
    }
    QStandardItemModel* list = m_models[ModelType_DeviceList];
    if (QStandardItem* first = findDeviceItem(ModelType_DeviceList, info.lDeviceID)) {
        // The status on this row tells whether the device was counted as online, so it has to be
        // read before the row goes; otherwise the counter would stay one too high.
        if (first->data(Role_Status).toInt() > 0)
            setTheDeviceNum(DeviceNum_Online, -1);
        list->removeRow(first->row());
    }
    emit removeDevice(info.lDeviceID);
    QStandardItemModel* upgrade = m_models[ModelType_BatchUpgrade];
    if (QStandardItem* first = findDeviceItem(ModelType_BatchUpgrade, info.lDeviceID))
        upgrade->removeRow(first->row());
    CGlobalData::Instance()->RemoveDevice(info.lDeviceID);
}

void CModelManager::onGroupRemoved(long lGroupID)
{
    for (int m = 0; m < kTreeModels; ++m) {
        // The loop removes each row with this id, since one call finds only the first. Device rows
        // go with their group; the tables and the counters are not touched here.
        while (QStandardItem* group = findGroupItem(ModelType(m), lGroupID))
            m_models[m]->removeRow(group->row());
    }
}

// ---------------------------------------------------------------------------------------------
// Device state
// ---------------------------------------------------------------------------------------------
int CModelManager::removeModelRow(QStandardItem* item, int row)
{
    if (!item)
        return 0;
    // -1 means all child rows. A row number out of range is ignored and still returns 1; 0 is
    // returned only for a null item.
    if (row == -1) {
        if (item->rowCount() > 0)
            item->removeRows(0, item->rowCount());
    } else if (row >= 0 && row < item->rowCount()) {
        item->removeRow(row);
    }
    return 1;
}

// Does the same for the top-level rows of a model. Removing rows keeps the column headings, which
// clear() would drop as well.
int CModelManager::removeModelRow(QStandardItemModel* model, int row)
{
    if (!model)
        return 0;
    if (row == -1) {
        if (model->rowCount() > 0)
            model->removeRows(0, model->rowCount());
    } else if (row >= 0 && row < model->rowCount()) {
        model->removeRow(row);
    }
    return 1;
}

void CModelManager::onGroupAdded(Tavu_DeviceGroupInfo info)
{
    const QString text = info.lGroupID == 0 ? tr("Default Group") : CRecordText::read(info.szGroupName);
    const QIcon groupIcon = icon(QStringLiteral("Group.png"));
    for (int m = 0; m < kTreeModels; ++m) {
        auto* group = new QStandardItem(groupIcon, text);
        group->setData(Kind_Group, Role_Kind);
        group->setData(int(info.lGroupID), Role_ID);
        // The default group cannot be renamed in any tree, because its name is a translated text
        // and not a stored one.
        if (info.lGroupID == 0)
            group->setEditable(false);
        group->setData(text, Role_Name);
        group->setToolTip(text);
        if (m == ModelType_CheckDeviceTree)
            group->setCheckable(true);
        m_models[m]->appendRow(group);
    }
}

// Adds the decoder panel rows that are missing, then marks the device online and builds its
// channel rows in each tree, and last asks for the names and states to fill them.
void CModelManager::onDeviceConnected(long lDeviceID)
{
    Tavu_DeviceInfo info;
    const int result = CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    qCDebug(lcModels) << "id = " << info.lDeviceID << "ip = " << CRecordText::read(info.szIP) << "type = " << info.nDevType;
    if (result < 0)
        return;
    const QString name = CRecordText::read(info.szDevName);
    const bool ipc = info.nDevType == Tavu_DevType_IPC;
    const int total = channelTotal(info);
    const int analog = analogCount(info);

    auto addDecoderRow = [&](ModelType type, const QString& file) {
        QStandardItem* group = findGroupItem(type, info.lGroupID);
        // On a reconnection the row from the first time is still there, so no second one is added.
        if (!group || findDeviceItem(type, lDeviceID))
            return;
        auto* device = new QStandardItem(icon(file), name);
        device->setData(Kind_Device, Role_Kind);
        device->setData(ipc ? 1 : 0, Role_IsIPC);
        device->setData(int(lDeviceID), Role_ID);
        device->setData(name, Role_Name);
        device->setData(0, Role_Online);
        device->setData(info.nVendor, Role_Vendor);
        device->setData(int(info.lGroupID), Role_GroupID);
        device->setData(info.nDevType, Role_DevType);
        device->setData(int(type), Role_ModelType);
        device->setSelectable(true);
        device->setEditable(false);
        device->setToolTip(name);
        group->appendRow(device);
    };
    // A decoder with digital channels goes into the first panel, single cameras and devices with
    // analog channels into the second. These rows start offline; the loop below reaches them too
    // and turns them online.
    if (info.nDevType == Tavu_DevType_Decoder && info.nExtChannelNum > 0)
        addDecoderRow(ModelType_DecoderPanelTree, QStringLiteral("DVR_Connected.png"));
    if (info.nDevType == Tavu_DevType_IPC || info.nChannelNum > 0)
        addDecoderRow(ModelType_DecoderPanelTree2, QStringLiteral("IPC_Connected.png"));

    const QIcon deviceIcon = icon(ipc ? QStringLiteral("IPC_Connected.png") : QStringLiteral("DVR_Connected.png"));
    for (int m = 0; m < kTreeModels; ++m) {
        QStandardItem* device = findDeviceItem(ModelType(m), lDeviceID);
        if (!device)
            continue;
        // The live-view tree keeps the rows of a device it already shows connected; the other trees
        // build the device's channel rows afresh on every connection.
        if (m == ModelType_DeviceTree) {
            if (device->data(Role_Online).toInt() > 0)
                continue;
        } else {
            removeModelRow(device, -1);
        }
        device->setData(1, Role_Online);
        device->setData(ipc ? 1 : 0, Role_IsIPC);
        device->setData(1, Role_HasSource);
        device->setIcon(deviceIcon);
        // Single cameras, and every device in these two trees, end at the device row, so the idle
        // stream value is kept on that row.
        if (ipc || m == ModelType_DecoderPanelTree || m == ModelType_AlarmConfigTree) {
            removeModelRow(device, -1);
            device->setData(2, Role_Stream);
            continue;
        }
        // The second decoder panel lists analog channels only: a device with 8 analog and 16
        // digital channels gets 8 rows there and 24 in the device tree.
        const int count = m == ModelType_DecoderPanelTree2 ? analog : total;
        device->appendRows(newChannelRows(lDeviceID, count, info.nVendor, m == ModelType_CheckDeviceTree, true));
    }

    // Asked only after the rows stand, because the answers write into existing rows and create
    // none. A single camera has no channel rows to fill.
    if (info.nDevType != Tavu_DevType_IPC) {
        requestChannelNames(lDeviceID);
        getDecoderStatusByDevice(lDeviceID);
    }
    if (isDefaultVendor(info.nVendor))
        CGlobalLogic::Instance()->getOemDeviceStatusInfo(lDeviceID);
}

// Marks the device offline in each tree with the icon of its type. A device the logic does not
// know changes nothing.
void CModelManager::onDeviceDisconnected(long lDeviceID)
{
    Tavu_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) < 0)
        return;
    for (int m = 0; m < kTreeModels; ++m) {
        QStandardItem* device = findDeviceItem(ModelType(m), lDeviceID);
        if (!device)
            continue;
        device->setData(0, Role_Online);
        const int ipc = device->data(Role_IsIPC).toInt();
        if (ipc == 1)
            device->setIcon(icon(QStringLiteral("IPC_Disconnected.png")));
        else if (ipc == 0)
            device->setIcon(icon(QStringLiteral("DVR_Disconnected.png")));
        // This goes together with the 0 in Role_Online: the next connection sees the device
        // offline and appends its rows here without clearing first, so rows left behind would
        // appear twice.
        if (m == ModelType_DeviceTree)
            removeModelRow(device, -1);
    }
}

// From 1 up the device is connected, 0 is offline, and a negative value is an error code that
// parseError turns into text.
void CModelManager::onDeviceStatusChanged(long lDeviceID, int nStatus)
{
    QString text;
    if (nStatus >= 1)
        text = tr("Connected");
    else if (nStatus == 0)
        text = tr("Offline");
    else
        text = CGlobalLogic::parseError(nStatus);
    const QColor colour = connectionColour(nStatus);

    QStandardItemModel* list = m_models[ModelType_DeviceList];
    if (QStandardItem* first = findDeviceItem(ModelType_DeviceList, lDeviceID)) {
        const int row = first->row();
        // The former status is read before it is overwritten below. The counter moves only when
        // the line between 0 and 1 is crossed: 0 to 1 adds one, 1 to 2 changes nothing, 1 to -5
        // takes one away.
        const int previous = first->data(Role_Status).toInt();
        if (previous < 1 && nStatus > 0)
            setTheDeviceNum(DeviceNum_Online, 1);
        else if (previous >= 1 && nStatus < 1)
            setTheDeviceNum(DeviceNum_Online, -1);
        // The cell's tip follows its text: the "Not Connected" it was made with would contradict it.
        setTextAndTip(list, row, 6, text);
        first->setData(nStatus, Role_Status);
        first->setToolTip(text);
        if (QStandardItem* cell = list->item(row, 6))
            cell->setForeground(colour);
        emit updateDevicePswdStatusInfo(lDeviceID);
        if (nStatus < 1) {
            Tavu_DeviceInfo info;
            if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0 && info.pOemStatus) {
                auto* oem = static_cast<Tavu_OemStatus*>(info.pOemStatus);
                // A block whose version is already empty is left alone, so repeated offline
                // reports do not refresh the row each time.
                if (qstrnlen(oem->szVersion, sizeof oem->szVersion) > 0) {
                    std::memset(oem, 0, sizeof(Tavu_OemStatus));
                    onUpdateOemDeviceStatusInfo(lDeviceID);
                }
            }
        }
    }

    QStandardItemModel* upgrade = m_models[ModelType_BatchUpgrade];
    if (QStandardItem* first = findDeviceItem(ModelType_BatchUpgrade, lDeviceID)) {
        const int row = first->row();
        setTextAndTip(upgrade, row, 2, text, false);
        first->setData(nStatus, Role_Status);
        if (QStandardItem* cell = upgrade->item(row, 2))
            cell->setForeground(colour);
    }
}

void CModelManager::onUpdateChannelName(long lDeviceID, char* pBuffer, int nResult)
{
    // Only a buffer this keeper handed out is read and freed; the library holds it until now.
    if (!takeRequestBuffer(pBuffer))
        return;
    Tavu_DeviceInfo info;
    if (nResult > 0 && CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) >= 0 && info.nDevType != Tavu_DevType_IPC) {
        // Channels beyond the number of names the buffer holds keep their text, and nothing past
        // its end is read.
        const int count = qMin(channelTotal(info), kBufferEntries);
        // Read once, shown in every tree.
        QVector<QString> names(count);
        for (int j = 0; j < count; ++j)
            names[j] = bufferText(pBuffer + j * kChannelNameWidth, kChannelNameWidth);
        for (int m = 0; m <= ModelType_DecoderPanelTree2; ++m) {
            QStandardItem* device = findDeviceItem(ModelType(m), lDeviceID);
            if (!device)
                continue;
            // A tree may hold fewer rows than the device has channels: the second decoder panel
            // has the analog ones only, and a single device row has none.
            const int rows = qMin(count, device->rowCount());
            // The roles leave out the check state, so new names do not set off the check
            // propagation.
            changeChildRows(device, 0, rows - 1, {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole},
                            [&](QStandardItem* child, int j) {
                                child->setText(names.at(j));
                                child->setToolTip(names.at(j));
                            });
        }
    }
    // Reached on each path once the buffer has been taken, failed answers and unknown devices
    // included.
    std::free(pBuffer);
}

// Sets icon and source mark of the digital channel rows from the answer. Analog rows are skipped,
// as they have no entry in it.
void CModelManager::onUpdateDecoderStatus(long lDeviceID, char* pBuffer, int nResult)
{
    if (!takeRequestBuffer(pBuffer))
        return;
    Tavu_DeviceInfo info;
    if (nResult > 0) {
        qCDebug(lcModels) << "onUpdateDecoderStatus 3333333333333333333";
        if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) >= 0 && info.nDevType != Tavu_DevType_IPC) {
            const int analog = analogCount(info);
            const int total = channelTotal(info);
            const QIcon idle = icon(QStringLiteral("Channel_Disconnected.png"));
            const QIcon playing = icon(QStringLiteral("Channel_Connected.png"));
            const QIcon noSource = icon(QStringLiteral("Channel_NoSource.png"));
            for (int m = 0; m <= ModelType_DecoderPanelTree2; ++m) {
                QStandardItem* device = findDeviceItem(ModelType(m), lDeviceID);
                if (!device)
                    continue;
                // The answer describes the first 64 digital channels.
                const int end = qMin(qMin(total, analog + kBufferEntries), device->rowCount());
                const QVector<int> roles{Qt::DecorationRole, Role_HasSource};
                changeChildRows(device, analog, end - 1, roles, [&](QStandardItem* child, int j) {
                    // Entries count from the first digital channel: with 4 analog channels, row 4
                    // reads entry 0 and row 19 entry 15.
                    const char* entry = pBuffer + (j - analog) * kDecoderStatusEntry;
                    // The length is bounded by what remains of the entry after the offset, so a
                    // text without a final zero does not run into the next channel.
                    const QByteArray status(entry + kDecoderStatusTextOffset,
                                            int(qstrnlen(entry + kDecoderStatusTextOffset,
                                                         kDecoderStatusEntry - kDecoderStatusTextOffset)));
                    if (status == "Connected") {
                        // The poll repeats this answer, so the icon has to respect a running play:
                        // only a row with the idle stream value 2 gets the idle icon.
                        child->setIcon(child->data(Role_Stream).toInt() == 2 ? idle : playing);
                        child->setData(1, Role_HasSource);
                    } else {
                        // Any text other than exactly "Connected" counts as no source, an empty
                        // one included.
                        child->setIcon(noSource);
                        child->setData(0, Role_HasSource);
                    }
                });
            }
        }
    }
    std::free(pBuffer);
}

void CModelManager::onUpdateOemDeviceStatusInfo(long lDeviceID)
{
    Tavu_DeviceInfo info;
    const int result = CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info);
    qCDebug(lcModels) << "onUpdateOemDeviceStatusInfo";
    QStandardItemModel* list = m_models[ModelType_DeviceList];
    QStandardItem* first = findDeviceItem(ModelType_DeviceList, lDeviceID);
    if (result <= 0 || !first)
        return;
    const int row = first->row();
    const QString version = oemVersion(info);
    // An empty version leaves the text already shown. The connection count is written in either
    // case and becomes empty when there is no block.
    if (list->index(row, 4).isValid() && !version.isEmpty())
        setTextAndTip(list, row, 4, version);
    if (list->index(row, 9).isValid())
        setTextAndTip(list, row, 9, oemConnections(info));
    emit updateOemDeviceStatusInfo(lDeviceID);
}

void CModelManager::onOutputModeConfigChanged(long lDeviceID, int)
{
    // The names are read again after the change; the new mode itself is not needed for that.
    requestChannelNames(lDeviceID);
}

void CModelManager::onUpdateFishEyeEnable(long, bool, int, int)
{
    // Nothing the models show depends on the fish-eye setting.
}

void CModelManager::onVideoChannelRecordStatusChannged(long, int, int)
{
}

// Marks what is playing and with which stream, in the trees up to the checkable one. For a single
// camera the marks sit on the device row and the channel number is not used; elsewhere a number
// without a row changes nothing.
void CModelManager::onRealPlayStarted(long lDeviceID, int nChannel, int nStream)
{
    Tavu_DeviceInfo info;
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) < 0)
        return;
    for (int m = 0; m <= ModelType_CheckDeviceTree; ++m) {
        QStandardItem* device = findDeviceItem(ModelType(m), lDeviceID);
        if (!device)
            continue;
        const int ipc = device->data(Role_IsIPC).toInt();
        if (ipc == 1) {
            device->setData(1, Role_Playing);
            device->setData(nStream, Role_Stream);
            device->setIcon(icon(QStringLiteral("IPC_RealPlayed.png")));
        } else if (ipc == 0 && nChannel >= 0 && nChannel < device->rowCount()) {
            if (QStandardItem* child = device->child(nChannel, 0)) {
                child->setIcon(icon(QStringLiteral("Channel_Connected.png")));
                child->setData(1, Role_Playing);
                child->setData(nStream, Role_Stream);
            }
        }
    }
}

void CModelManager::onRealPlayStoped(long lDeviceID, int nChannel)
{
    Tavu_DeviceInfo info;
    // An offline device already shows its disconnected icons, and the stop that follows a lost
    // connection must not replace them with connected ones.
    if (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) < 0 || info.lOnline < 1)
        return;
    for (int m = 0; m <= ModelType_CheckDeviceTree; ++m) {
        QStandardItem* device = findDeviceItem(ModelType(m), lDeviceID);
        if (!device)
            continue;
        // The same guard for the tree's own state, in case the rows went offline before the
        // logic's record did.
        if (device->data(Role_Online).toInt() < 1)
            return;
        if (device->data(Role_IsIPC).toInt() == 1) {
            device->setIcon(icon(QStringLiteral("IPC_Connected.png")));
            device->setData(0, Role_Playing);
            // Back to the idle stream value, so that the next decoder status shows the channel as
            // idle and not as playing.
            device->setData(2, Role_Stream);
        } else if (nChannel >= 0 && nChannel < device->rowCount()) {
            if (QStandardItem* child = device->child(nChannel, 0)) {
                child->setIcon(icon(QStringLiteral("Channel_Disconnected.png")));
                child->setData(0, Role_Playing);
                child->setData(2, Role_Stream);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Device-status poll
// ---------------------------------------------------------------------------------------------
void CModelManager::StartJudgeDeviceStatusThread()
{
    // A second start while the poll runs does nothing.
    if (!m_pJudgeThread || m_pJudgeThread->isRunning())
        return;
    {
        QMutexLocker lock(&m_stopMutex);
        // A former stop has left the flag set; without the reset the new run would end at its
        // first test.
        m_bStopJudge = false;
    }
    m_pJudgeThread->start(QThread::InheritPriority);
}

void CModelManager::StopJudgeDeviceStatusThread()
{
    {
        // Flag and wake-up are set under the lock, so a poll about to sleep either sees the flag
        // or is woken. The lock ends with this block because the poll needs the mutex to leave its
        // sleep; waiting for the thread while holding it would never end.
        QMutexLocker lock(&m_stopMutex);
        m_bStopJudge = true;
        m_stopCondition.wakeAll();
    }
    // The poll calls the library: it must have ended before the library or this keeper goes.
    if (m_pJudgeThread)
        m_pJudgeThread->wait();
}

bool CModelManager::isJudgeDeviceStatusRunning() const
{
    return m_pJudgeThread && m_pJudgeThread->isRunning();
}

unsigned long CModelManager::JudgeDeviceStatusThread(void* pData)
{
    if (pData)
        static_cast<CModelManager*>(pData)->JudgeDeviceStatus();
    return 0;
}

// Sleeps for ms and returns false once a stop is wanted. The flag is tested under the mutex before
// the wait, as a wake-up sent while nobody waits is lost. A wake-up without cause merely shortens
// one pause.
bool CModelManager::sleepUnlessStopped(int ms)
{
    QMutexLocker lock(&m_stopMutex);
    if (!m_bStopJudge)
        m_stopCondition.wait(&m_stopMutex, ulong(ms));
    return !m_bStopJudge;
}

// Runs in the poll thread. The counter goes from 0 to 29 with a pause of one second at each value,
// and only 0 asks the devices, so a round starts about every 30 seconds plus the time the round
// itself takes.
void CModelManager::JudgeDeviceStatus()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    int counter = 0;
    while (!m_bStopJudge) {
        if (counter == 0) {
            // The round works on its own copies of the lists. A device removed meanwhile may still
            // be asked; the answering slots look it up again before they use the answer.
            const std::vector<Tavu_DeviceGroupInfo> groups = CDeviceListing::groups();
            for (size_t g = 0; g < groups.size() && !m_bStopJudge; ++g) {
                const std::vector<Tavu_DeviceInfo> devices = CDeviceListing::devices(groups[g].lGroupID);
                // Both loops test the flag, so a stop takes effect after the current device and
                // not only after the whole round.
                for (size_t d = 0; d < devices.size() && !m_bStopJudge; ++d) {
                    const Tavu_DeviceInfo& device = devices[d];
                    if (device.lOnline <= 0)
                        continue;
                    const bool vendor7 = device.nVendor == 7;
                    // Vendor 7 is asked for decoder states when it has channels of either sort,
                    // other vendors only when they have digital ones. A device with 4 analog
                    // channels and no digital one is thus asked only if it is of vendor 7.
                    if ((device.nExtChannelNum > 0 && !vendor7) ||
                        (device.nChannelNum + device.nExtChannelNum > 0 && vendor7))
                        emit getDecoderStatus(device.lDeviceID, newRequestBuffer(kDecoderStatusBufferSize));
                    // A single camera has no channel rows to name, so its request would fetch an
                    // answer nobody uses.
                    if (device.nDevType != Tavu_DevType_IPC && !vendor7)
                        emit getChannelName(device.lDeviceID, newRequestBuffer(kChannelNameBufferSize));
                    if (!vendor7)
                        logic->getOemDeviceStatusInfo(device.lDeviceID);
                }
            }
        }
        if (!sleepUnlessStopped(1000))
            break;
        if (++counter > 29)
            counter = 0;
    }
    qCDebug(lcModels) << "JudgeDeviceStatus Thread Exit";
}

// ---------------------------------------------------------------------------------------------
// LAN search results
// ---------------------------------------------------------------------------------------------
void CModelManager::onStartSearchDevice()
{
    if (QStandardItemModel* model = m_models[ModelType_SearchedDevices]) {
        // Rows and counter are reset together, because each row listed later adds one to the
        // counter.
        removeModelRow(model, -1);
        setTheDeviceNum(DeviceNum_Searched, 0);
    }
}

void CModelManager::onDeviceSearched(Tavu_LanDeviceInfo info, int nType)
{
    // Type 1 is an IPv6 result, whose address, mask and gateway stand in fields of their own;
    // other types use the IPv4 fields.
    const bool ipv6 = nType == 1;
    const QString address = ipv6 ? CRecordText::read(info.szIP) : CRecordText::read(info.szHostIP);
    const QString mask = ipv6 ? CRecordText::read(info.szIPv6Submask) : CRecordText::read(info.szSubmask);
    const QString gateway = ipv6 ? CRecordText::read(info.szIPv6Gateway) : CRecordText::read(info.szGateway);
    const QString serial = CRecordText::read(info.szSerialNo);

    // A device already added is not listed: its IPv4 address (also in an IPv6 search, whose result
    // carries it too) or its serial number, when both sides have one, is that of an added device.
    const QString hostAddress = CRecordText::read(info.szHostIP);
    if (QStandardItemModel* list = m_models[ModelType_DeviceList]) {
        for (int r = 0; r < list->rowCount(); ++r) {
            QStandardItem* first = list->item(r, 0);
            if (!first)
                continue;
            const QString addedAddress = first->data(Role_Address).toString();
            const QString addedSerial = first->data(Role_Serial).toString();
            if (addedAddress == hostAddress || (!serial.isEmpty() && !addedSerial.isEmpty() && addedSerial == serial))
                return;
        }
    }

    QStandardItemModel* model = m_models[ModelType_SearchedDevices];
    if (!model)
        return;
    // Counted only after the test above, so the number matches the rows listed and not the answers
    // received.
    setTheDeviceNum(DeviceNum_Searched, 1);

    const int vendor = info.nVendor;
    const QString searchId = CRecordText::read(info.szSearchID);
    QString vendorText;
    QString key;
    // The key joins the serial number with itself for vendors 1 and 5 and with the search id for
    // 8, 9 and 10: serial A1 and search id S7 give A1_S7. For other vendors it stays empty. It
    // ends up in Role_Name of the first cell.
    switch (vendor) {
    case 0: vendorText = CMainIni::DeviceDefaultVendor(); break;
    case 1: vendorText = tr("Norvik"); key = QString("%1_%2").arg(serial, serial); break;
    case 3: vendorText = tr("Altessa"); break;
    case 5: vendorText = tr("Quorra"); key = QString("%1_%2").arg(serial, serial); break;
    case 8: vendorText = tr("Pellam Pro"); key = QString("%1_%2").arg(serial, searchId); break;
    case 9: vendorText = tr("Pellam Cloud"); key = QString("%1_%2").arg(serial, searchId); break;
    case 10: vendorText = tr("Pellam Lite"); key = QString("%1_%2").arg(serial, searchId); break;
    default: break;
    }
    const bool cloudVendor = vendor == 0 || vendor == 5 || isDefaultVendor(vendor);

    auto* first = centred(QString(), false, false);
    first->setCheckable(true);
    auto* name = centred(address, true, false);
    auto* cloud = centred(cloudVendor ? serial : tr("Not Available"), false, false);
    // The address can be edited in place only for the default vendors.
    auto* ipPort = centred(QString("%1:%2").arg(address).arg(info.nPort), isDefaultVendor(vendor), false);
    ipPort->setData(address, Role_Address);
    ipPort->setData(info.nPort, Role_Port);
    ipPort->setData(mask, Role_Mask);
    ipPort->setData(gateway, Role_Gateway);
    ipPort->setData(searchId, Role_SearchID);
    ipPort->setData(serial, Role_Serial);
    QList<QStandardItem*> row;
    row << first << name << cloud << ipPort;
    // Has to agree with the headings set in the constructor: without the vendor column the group
    // cell stands at index 4, with it at 5.
    const int vendorCap = CGlobalLogic::Instance()->getVendorCap();
    if (vendorCap != 0 && vendorCap != 1) {
        auto* vendorItem = centred(vendorText, false, false);
        vendorItem->setData(vendor, Role_Vendor);
        row << vendorItem;
    }
    auto* group = centred(tr("Default Group"), true, false);
    group->setData(0, Role_GroupID);
    row << group;

    first->setData(address, Role_DevName);
    first->setData(address, Role_Address);
    first->setData(info.nPort, Role_Port);
    first->setData(mask, Role_Mask);
    first->setData(gateway, Role_Gateway);
    first->setData(searchId, Role_SearchID);
    first->setData(serial, Role_Serial);
    first->setData(info.nReserved248, Role_Int248);
    first->setData(vendor, Role_Vendor);
    first->setData(key, Role_Name);
    first->setData(-1, Role_Minus1);
    first->setData(0, Role_Status);
    first->setData(0, Role_GroupID);
    first->setData(QStringLiteral("admin"), Role_LoginUser);
    first->setData(CRecordText::read(info.szAccountInit1), Role_Account1);
    first->setData(CRecordText::read(info.szAccountInit2), Role_Account2);
    first->setData(QString(), Role_LoginPswd);
    first->setData(0, Role_Playing);
    // Appended when all data is set, so views get one insertion with a complete row instead of a
    // signal per role.
    model->appendRow(row);
}

// ---------------------------------------------------------------------------------------------
// View projects
// ---------------------------------------------------------------------------------------------
void CModelManager::onViewProjectAdded(int nID, const QString& strName)
{
    QStandardItemModel* model = m_models[ModelType_ViewProjects];
    if (!model)
        return;
    auto* item = new QStandardItem(icon(QStringLiteral("View.png")), strName);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setEditable(false);
    item->setToolTip(strName);
    // The view list reads this id when a row is opened or removed, so a row without it could not
    // be tied to its project.
    item->setData(nID, Role_ProjectID);
    model->appendRow(item);
}

// ---------------------------------------------------------------------------------------------
// Alarm list
// ---------------------------------------------------------------------------------------------
QString CModelManager::alarmKindText(int nKind) const
{
    // An unknown sub-type gives an empty text, so the alarm is still listed with its state.
    return nKind >= 0 && nKind < m_alarmKindTexts.size() ? m_alarmKindTexts.at(nKind) : QString();
}

QString CModelManager::alarmStateText(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_alarmStateTexts.size() ? m_alarmStateTexts.at(nIndex) : QString();
}

void CModelManager::ClearAlarmList()
{
    // Acts only when the list has reached its limit, and then drops all rows, not just the oldest.
    // With a limit of 100, the alarm after the hundredth starts again as No. 1.
    QStandardItemModel* model = m_models[ModelType_AlarmList];
    if (model && model->rowCount() >= CMainIni::_nAlarmInfoNum)
        onClearList();
}

void CModelManager::onAlarmInfo(Tavu_LogInfo info)
{
    QStandardItemModel* model = m_models[ModelType_AlarmList];
    if (!model)
        return;
    ClearAlarmList();
    // Counted after the call above, which may have emptied the list; the number of the new row
    // follows from it.
    const int n = model->rowCount();
    ++m_nUnprocessedAlarmNum;
    // Sent before the row is appended, so the total is given as n + 1 to include it.
    emit updateUnprocessedAlarmNum(n + 1, m_nUnprocessedAlarmNum);

    // For sub-type 1 the meaning of the state is reversed: 0 becomes index 2, Stop, and 1 becomes
    // index 3, Happen. For other sub-types 0 is Happen and 1 is Stop.
    const int stateIndex = info.nSubLogType == 1 ? info.nAlarmState + 2 : info.nAlarmState;
    const QDateTime when(QDate(info.nYear, info.nMonth, info.nDay), QTime(info.nHour, info.nMinute, info.nSecond, 0));
    QString device;
    if (info.lDeviceID > 0) {
        Tavu_DeviceInfo record;
        CGlobalLogic::Instance()->getDeviceInfo(info.lDeviceID, &record);
        device = CRecordText::read(record.szDevName);
    }
    // Channels count from 0 inside and from 1 on screen. A negative number belongs to no channel
    // and leaves the cell empty.
    const QString channel = info.nChannel >= 0 ? QString("%1").arg(info.nChannel + 1) : QString();

    QList<QStandardItem*> row;
    row << centred(QString("%1").arg(n + 1), true, false) << centred(tr("Unprocess"), false, false)
        << centred(QString("%1 %2").arg(alarmKindText(info.nSubLogType), alarmStateText(stateIndex)), true, false)
        << centred(when.toString("yyyy-MM-dd hh:mm:ss"), true, false) << centred(device, true, false)
        << centred(channel, true, false);
    QStandardItem* status = row.at(1);
    // onProcessSatusChanged compares against this mark, so that an alarm is taken off the
    // unprocessed counter once.
    status->setData(false, Role_Processed);
    status->setForeground(kWhite);
    status->setBackground(kAlarmRed);
    model->appendRow(row);
}

// Marks one row, or every row for -1, as processed or not; a number outside the list changes no
// row. The totals are sent out in each case.
void CModelManager::onProcessSatusChanged(int nRow, bool bProcessed)
{
    QStandardItemModel* model = m_models[ModelType_AlarmList];
    if (!model)
        return;
    const int n = model->rowCount();
    auto mark = [&](int row) {
        if (row < 0 || row >= n)
            return;
        model->setData(model->index(row, 1), bProcessed ? tr("Processed") : tr("Unprocess"), Qt::EditRole);
        QStandardItem* item = model->item(row, 1);
        if (!item)
            return;
        item->setTextAlignment(Qt::AlignCenter);
        // A row already in the wanted state leaves the counter alone. With 3 unprocessed alarms,
        // marking the same row twice gives 2, not 1.
        if (item->data(Role_Processed).toBool() == bProcessed)
            return;
        item->setData(bProcessed, Role_Processed);
        if (bProcessed) {
            item->setForeground(kBlack);
            item->setBackground(kLightGrey);
            --m_nUnprocessedAlarmNum;
        } else {
            item->setForeground(kWhite);
            item->setBackground(kAlarmRed);
            ++m_nUnprocessedAlarmNum;
        }
    };
    if (nRow == -1) {
        for (int i = 0; i < n; ++i)
            mark(i);
    } else {
        mark(nRow);
    }
    emit updateUnprocessedAlarmNum(n, m_nUnprocessedAlarmNum);
}

void CModelManager::onClearList()
{
    QStandardItemModel* model = m_models[ModelType_AlarmList];
    if (model)
        removeModelRow(model, -1);
    // The counter goes with the rows, since the marks it was counted from are deleted with them.
    m_nUnprocessedAlarmNum = 0;
    emit updateUnprocessedAlarmNum(0, 0);
}
