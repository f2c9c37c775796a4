/*
 * Builds the device panel and turns what the user does on a row into an operation code, an id and
 * a channel number. The click handlers first store the row in m_currentIndex; double clicks and
 * menu choices then pass through onDeviceOperation, which checks the right and emits a signal or
 * calls a local helper. Single clicks and check changes emit their signals directly. A rename
 * takes two steps: the operation notes the id and opens the row's editor, and the model's
 * itemChanged later brings the typed text to a finish method, which saves it or puts the old name
 * back.
 */
#include "models/cdevicetree.h"
#include "core/cseams.h"

#include "models/cdevicetreedelegate.h"
#include "core/cdevicelisting.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "core/crecordtext.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "widgets/filterwidget.h"
#include "core/globaldata.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <vector>

namespace {
// Two roles change meaning with the kind of row. On a device row RoleId is the device id and
// RoleOnline is above 0 while it is online; on a channel row RoleOnline holds the id of the device
// and RoleId the channel number. Read RoleKind before using either.
constexpr int RoleName = CModelManager::Role_Name;
constexpr int RoleId = CModelManager::Role_ID;
constexpr int RoleKind = CModelManager::Role_Kind;
constexpr int RoleIpc = CModelManager::Role_IsIPC;
constexpr int RoleOnline = CModelManager::Role_Online;
constexpr int RoleVendor = CModelManager::Role_Vendor;
constexpr int RolePlaying = CModelManager::Role_Playing;
constexpr int RoleHasSource = CModelManager::Role_HasSource;
constexpr int RoleStream = CModelManager::Role_Stream;

// A row without a kind reads as 0 and so counts as a group, because an empty QVariant converts to
// 0.
constexpr int KindGroup = 0;
constexpr int KindDevice = 1;
constexpr int KindChannel = 2;

// Vendors whose devices the client configures itself.
bool isOwnVendor(int nVendor)
{
    return nVendor == 0 || nVendor == 8 || nVendor == 9 || nVendor == 10;
}

int roleInt(const QModelIndex& index, int role)
{
    return index.data(role).toInt();
}

// Ids are read as 64-bit values and then cast, so where long has 32 bits a larger id would be cut.
long roleLong(const QModelIndex& index, int role)
{
    return long(index.data(role).toLongLong());
}

// Callers pass a record they have not filled, so its fields may be read only after this returned
// true.
bool readDevice(long lDeviceID, Tavu_DeviceInfo* pInfo)
{
    return CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, pInfo) > 0;
}

// The operation code travels as the action's data; onCommand reads it back from there, so an entry
// added without it would run as code 0, the main stream.
QAction* addEntry(QMenu* menu, const QString& text, int op)
{
    QAction* action = menu->addAction(text);
    action->setData(op);
    return action;
}
} // namespace

bool CDeviceTree::s_bNetDiagnostics = false;
CDeviceTree::CDeviceTree(QWidget* parent, DeviceTreeType type)
    : QFrame(parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("DeviceTreeFrame"));
    // Pixel sizes are scaled and then cut to whole numbers: at a scale of 1.5 the filter box gets
    // 37 pixels (37.5) and the indentation 22 (22.5).
    const float scale = CMainIni::GetGuiScale();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 3);
    layout->setSpacing(0);

    auto* filterLayout = new QHBoxLayout;
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->setSpacing(0);
    m_pFilterWidget = new FilterWidget(this, FilterWidget::LayoutFill);
    m_pFilterWidget->setFixedHeight(int(25 * scale));
    filterLayout->addWidget(m_pFilterWidget);
    layout->addLayout(filterLayout);

    m_pTreeView = new CDeviceTreeView(this, type);
    m_pTreeView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTreeView->setIndentation(int(15 * scale));
    m_pTreeView->setItemDelegate(new CDeviceTreeDelegate(m_pTreeView, this));
    // Every row is as high as the delegate says, whatever it shows: the view need not measure rows,
    // which on a site of many channels made each item change sum the heights of all rows above it.
    m_pTreeView->setUniformRowHeights(true);
    // These five kinds of tree share the plain model; the others use the model with check boxes.
    // Since a model serves several trees, a change made to its items through one tree shows in the
    // others too.
    const bool plainTree = type == DeviceTree_RealPlay || type == DeviceTree_AlarmSet || type == DeviceTree_Tour
                           || type == DeviceTree_DeviceConfig || type == DeviceTree_RecordPlan;
    QStandardItemModel* model = CModelManager::Instance()->getModel(plainTree ? ModelType_DeviceTree
                                                                              : ModelType_CheckDeviceTree);
    m_pTreeView->setModel(model);
    m_pTreeView->setAllColumnsShowFocus(true);
    m_pTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    // No click or key starts editing by itself. The editor opens only through the explicit edit()
    // calls in onEdit and onEditDevName, which also arm the flags the finish methods need.
    m_pTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTreeView->setAutoExpandDelay(800);
    m_pTreeView->setAnimated(true);
    m_pTreeView->setHeaderHidden(true);
    // The view's own drag and drop stays off; a drag is announced through its dragStart signal,
    // which this panel passes on below.
    m_pTreeView->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Opens the rows the model holds now, so it has to follow setModel. Rows that come later are
    // handled by onRowsInsert.
    m_pTreeView->expandAll();
    layout->addWidget(m_pTreeView);

    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);

    connect(m_pTreeView, &QAbstractItemView::doubleClicked, this, &CDeviceTree::onDoubleClicked);
    connect(m_pTreeView, &CDeviceTreeView::leftClicked, this, &CDeviceTree::onLeftClicked);
    connect(m_pTreeView, &CDeviceTreeView::rightClicked, this, &CDeviceTree::onRightClicked);
    connect(m_pTreeView, &CDeviceTreeView::checkChanged, this, &CDeviceTree::onCheckChanged);
    connect(m_pTreeView, &CDeviceTreeView::dragStart, this, &CDeviceTree::dragStart);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &CDeviceTree::onRowsInsert);
        // Only the live-view tree offers the rename entries, so only it has to listen for edited
        // items.
        if (type == DeviceTree_RealPlay)
            connect(model, &QStandardItemModel::itemChanged, this, &CDeviceTree::onTreeDataEdit);
    }
    connect(m_pFilterWidget, &FilterWidget::filterChanged, this, &CDeviceTree::onFliterChanged);
    connect(this, &CDeviceTree::config, CGlobalLogic::Instance(), &CGlobalLogic::config);
}

QStandardItemModel* CDeviceTree::treeModel() const
{
    return qobject_cast<QStandardItemModel*>(m_pTreeView->model());
}

void CDeviceTree::selectItem(QStandardItem* item)
{
    if (!item)
        return;
    const QModelIndex index = item->index();
    // An index is valid for one model only, so an item of another model, such as the one with
    // check boxes, is ignored here.
    if (index.model() == m_pTreeView->model())
        m_pTreeView->setCurrentIndex(index);
}

void CDeviceTree::selectDevice(long lDeviceID)
{
    m_pTreeView->selectDevice(lDeviceID);
}

// ---------------------------------------------------------------------------------------------
// Clicks
// ---------------------------------------------------------------------------------------------
void CDeviceTree::onLeftClicked(QModelIndex index)
{
    m_currentIndex = index;
    const int kind = roleInt(index, RoleKind);
    switch (m_type) {
    // On a channel row these two roles are the device id and the channel number.
    case DeviceTree_PlaybackDevice:
        emit GetRecordDevice(roleLong(index, RoleOnline), roleInt(index, RoleId));
        return;
    case DeviceTree_PlaybackLocal:
    case DeviceTree_AlarmPlan:
    case DeviceTree_AlarmPlanSource:
    case DeviceTree_AlarmPlanLink:
    case DeviceTree_RecordPlan:
        emit GetRecordLocal(roleLong(index, RoleOnline), roleInt(index, RoleId));
        return;
    default:
        break;
    }
    // A group row reports id 0 and channel -1. For a device with id 7: online with several
    // channels gives (7, -1), an online IPC gives (7, 0), and an IPC that is offline gives (0, 0),
    // as the id is passed on only while the device is online.
    long id = 0;
    int channel = -1;
    if (kind == KindChannel) {
        id = roleLong(index, RoleOnline);
        channel = roleInt(index, RoleId);
    } else if (kind == KindDevice) {
        if (roleInt(index, RoleIpc) == 1)
            channel = 0;
        id = roleInt(index, RoleOnline) < 1 ? 0 : roleLong(index, RoleId);
    }
    emit channelClicked(id, channel);
}

void CDeviceTree::onDoubleClicked(QModelIndex index)
{
    m_currentIndex = index;
    if (m_type != DeviceTree_RealPlay && m_type != DeviceTree_Tour && m_type != DeviceTree_RecordPlan)
        return;
    const int kind = roleInt(index, RoleKind);
    long id = 0;
    int channel = 0;
    bool playing = false;
    // A channel row without a source is left alone, whatever state it shows.
    if (kind == KindChannel) {
        id = roleLong(index, RoleOnline);
        channel = roleInt(index, RoleId);
        playing = roleInt(index, RolePlaying) == 1;
        if (roleInt(index, RoleHasSource) == 0)
            return;
    } else if (kind == KindDevice) {
        id = roleLong(index, RoleId);
        // A double click on an offline device asks for a login instead of video; the right to do
        // so is checked in onDeviceOperation.
        if (roleInt(index, RoleOnline) <= 0) {
            onDeviceOperation(Op_Login, id, 0, Triggered_DoubleClick);
            return;
        }
        // A device with several channels has no single stream to open, so only an IPC goes on,
        // with channel 0.
        if (roleInt(index, RoleIpc) != 1)
            return;
        playing = roleInt(index, RolePlaying) == 1;
    } else if (m_type == DeviceTree_RealPlay) {
        return; // group rows do nothing in the live-view tree
    }

    // In the live view a double click is a toggle: a row that plays is closed, one that does not
    // is opened. The tour tree never closes, and the record plan tree adds the row whether it
    // plays or not.
    int op = Op_MainStream;
    if (m_type == DeviceTree_RecordPlan) {
        op = Op_AddToRecordPlan;
    } else if (m_type == DeviceTree_RealPlay && playing) {
        op = Op_Close;
    } else {
        Tavu_DeviceInfo info;
        // The extra stream is chosen for login type 4, and for login type 2 when the connection
        // type is 0. Login type 2 with connection type 1 gets the main stream, and so does a
        // device whose record cannot be read.
        if (readDevice(id, &info)
            && ((info.nLoginType == 2 && info.nNetConnType == 0) || info.nLoginType == 4))
            op = Op_ExtraStream;
    }
    onDeviceOperation(op, id, channel, Triggered_DoubleClick);
}

void CDeviceTree::onCheckChanged(QModelIndex index)
{
    m_currentIndex = index;
    if (m_type == DeviceTree_AlarmPlan || m_type == DeviceTree_AlarmPlanSource || m_type == DeviceTree_AlarmPlanLink) {
        // The clearing signal goes out before the change itself. In the other order, directly
        // connected receivers would wipe what they had just built for the new check state.
        emit clearSourcetable();
        emit changedCheck(index);
    }
}

void CDeviceTree::onRowsInsert(const QModelIndex& parent, int, int)
{
    // The constructor's expandAll covers only the rows of that moment, so the parent of new rows
    // is handed to the view to be opened.
    m_pTreeView->expandWithNextLayout(parent);
}

// ---------------------------------------------------------------------------------------------
// Context menu
// ---------------------------------------------------------------------------------------------
void CDeviceTree::buildContextMenu(QMenu* menu, const QModelIndex& index)
{
    // The entries follow the kind of row, its online state and whether it is an IPC. An invalid
    // index leaves the menu empty.
    if (!menu || !index.isValid() || (m_type != DeviceTree_RealPlay && m_type != DeviceTree_Tour))
        return;
    const bool live = m_type == DeviceTree_RealPlay;
    const int kind = roleInt(index, RoleKind);
    const bool online = roleInt(index, RoleOnline) > 0;
    const bool ipc = roleInt(index, RoleIpc) == 1;
    const long id = roleLong(index, RoleId);

    if (kind == KindGroup) {
        if (!live)
            return;
        // The group with id 0 can be neither removed nor renamed; it only gets the entries below.
        if (id != 0) {
            if (hasRight(Op_RemoveGroup))
                addEntry(menu, tr("Remove"), Op_RemoveGroup);
            if (hasRight(Op_EditGroupName))
                addEntry(menu, tr("Edit Group Name"), Op_EditGroupName);
        }
        addEntry(menu, tr("AscendingOrder"), Op_Ascending);
        addEntry(menu, tr("DescendingOrder"), Op_Descending);
        if (hasRight(Op_SyncTimeByGroup))
            addEntry(menu, tr("Sync all device System Time"), Op_SyncTimeByGroup);
        addEntry(menu, tr("Auto Realplay Main Stream"), Op_AutoPlayMain);
        addEntry(menu, tr("Auto Realplay Sub Stream"), Op_AutoPlaySub);
        return;
    }

    // A channel row and an online IPC's device row both stand for one stream, so they share these
    // entries.
    const bool streamRow = kind == KindChannel || (kind == KindDevice && online && ipc);
    if (streamRow && roleInt(index, RoleHasSource) > 0) {
        QAction* main = addEntry(menu, tr("Main Stream"), Op_MainStream);
        QAction* extra = addEntry(menu, tr("Extra Stream"), Op_ExtraStream);
        main->setCheckable(true);
        extra->setCheckable(true);
        if (live) {
            // Stream 0 ticks the main entry, 1 the extra entry. With 2 neither is ticked and there
            // is nothing to close, so that entry is left out.
            const int stream = roleInt(index, RoleStream);
            main->setChecked(stream == 0);
            extra->setChecked(stream == 1);
            if (stream != 2)
                addEntry(menu, tr("Close"), Op_Close);
            if (kind == KindDevice) {
                // The vendor is taken from the device record here, not from the row; without a
                // record it becomes -1, which matches none of the numbers below.
                const DEVICE_INFO* device = CGlobalData::Instance()->GetDevice(id);
                const int vendor = device ? device->nVendor : -1;
                // Vendor 3 gets these entries although isOwnVendor does not count it, so for such
                // a device openDeviceConfig does not emit config but goes on to the web page
                // branch.
                if (vendor == 0 || vendor == 3 || vendor == 8 || vendor == 9 || vendor == 10) {
                    if (hasRight(Op_Reboot))
                        addEntry(menu, tr("Reboot Device"), Op_Reboot);
                    if (hasRight(Op_EditDeviceName))
                        addEntry(menu, tr("Edit Device Name"), Op_EditDeviceName);
                    if (hasRight(Op_SyncTime))
                        addEntry(menu, tr("Sync The System Time"), Op_SyncTime);
                    if (s_bNetDiagnostics)
                        addEntry(menu, tr("Stream Statistics"), Op_StreamStatistics);
                    if (hasRight(Op_Config))
                        addEntry(menu, tr("Config"), Op_Config);
                    if (hasRight(Op_ResetConfig))
                        addEntry(menu, tr("Reset Config"), Op_ResetConfig);
                }
            }
        }
    }

    // What follows is for device rows of the live view alone; channel rows and the tour tree end
    // here with the stream entries.
    if (kind != KindDevice || !live)
        return;
    // An IPC is left out because its maintenance entries were added with its stream entries above;
    // adding them here as well would show them twice.
    if (online && !ipc) {
        addEntry(menu, tr("OpenAll By Main Stream"), Op_OpenAllMain);
        addEntry(menu, tr("OpenAll By Sub Stream"), Op_OpenAllSub);
        addEntry(menu, tr("CloseAll Channels"), Op_CloseAll);
        if (isOwnVendor(roleInt(index, RoleVendor)) && s_bNetDiagnostics) {
            addEntry(menu, tr("Stream Statistics"), Op_StreamStatistics);
            Tavu_DeviceInfo info;
            // The record is read only once the vendor and the diagnostics switch have allowed it,
            // and its bNetDetect field decides whether the device can be offered this test.
            if (readDevice(id, &info) && info.bNetDetect != 0)
                addEntry(menu, tr("Net Detect"), Op_NetDetect);
        }
        if (hasRight(Op_EditDeviceName))
            addEntry(menu, tr("Edit Device Name"), Op_EditDeviceName);
        if (hasRight(Op_Reboot))
            addEntry(menu, tr("Reboot Device"), Op_Reboot);
        if (hasRight(Op_SyncTime))
            addEntry(menu, tr("Sync The System Time"), Op_SyncTime);
        if (hasRight(Op_Config))
            addEntry(menu, tr("Config"), Op_Config);
        if (hasRight(Op_ResetConfig))
            addEntry(menu, tr("Reset Config"), Op_ResetConfig);
    }
    // One check covers both entries, since actionOf maps login and logout to the same right. They
    // appear for an offline device as well, as does the delete entry.
    if (hasRight(Op_Login)) {
        if (online)
            addEntry(menu, tr("Logout"), Op_Logout);
        else
            addEntry(menu, tr("Login"), Op_Login);
    }
    if (hasRight(Op_DeleteDevice))
        addEntry(menu, tr("Delete Device"), Op_DeleteDevice);
}

void CDeviceTree::onRightClicked(QModelIndex index)
{
    // Stored before the menu opens, because onCommand takes the row from this member and not from
    // the menu.
    m_currentIndex = index;
    if (m_type != DeviceTree_RealPlay && m_type != DeviceTree_Tour)
        return;
    // The menu lives on the stack, so a choice can reach onCommand only before runMenu returns. If
    // the menu were shown without waiting, it would be destroyed at the end of this method.
    QMenu menu(this);
    buildContextMenu(&menu, index);
    connect(&menu, &QMenu::triggered, this, &CDeviceTree::onCommand);
    CSeams::get().runMenu(&menu, QCursor::pos());
}

void CDeviceTree::onCommand(QAction* action)
{
    // The row may vanish while the menu is open; the persistent index then turns invalid and the
    // choice is dropped.
    if (!action || !m_currentIndex.isValid())
        return;
    const QModelIndex index(m_currentIndex);
    const int kind = roleInt(index, RoleKind);
    if (m_type == DeviceTree_RealPlay && kind != KindGroup && kind != KindDevice && kind != KindChannel)
        return;
    int op = action->data().toInt();
    // For groups and devices the id is the row's own. A channel row replaces it with the id of its
    // device and adds its channel number.
    long id = roleLong(index, RoleId);
    int channel = 0;
    if (kind == KindChannel) {
        id = roleLong(index, RoleOnline);
        channel = roleInt(index, RoleId);
    }
    // Codes from Op_AlarmOut upwards carry the number of the output: 31 becomes Op_AlarmOut with
    // channel 3, since 31 - 28 = 3. Without this step onDeviceOperation would reject 31 as out of
    // range.
    if (op >= Op_AlarmOut) {
        channel = op - Op_AlarmOut;
        op = Op_AlarmOut;
    }
    onDeviceOperation(op, id, channel, Triggered_ContextMenu);
}

// ---------------------------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------------------------
bool CDeviceTree::actionOf(int op, CRightsTable::Action* pAction)
{
    // The rights come from the bridge's table, so that the menu offers what the bridge will run.
    CRightsTable::Action& action = *pAction;
    switch (op) {
    case Op_MainStream:
    case Op_ExtraStream:
    case Op_OpenAllMain:
    case Op_OpenAllSub:
    case Op_AutoPlayMain:
    case Op_AutoPlaySub: action = CRightsTable::LiveVideo; break;
    case Op_ResetConfig:
    case Op_Config: action = CRightsTable::DeviceConfig; break;
    case Op_Reboot: action = CRightsTable::DeviceReboot; break;
    case Op_DeleteDevice:
    case Op_RemoveGroup:
    case Op_EditGroupName:
    case Op_EditDeviceName: action = CRightsTable::DeviceEdit; break;
    case Op_SyncTime:
    case Op_SyncTimeByGroup: action = CRightsTable::DeviceTime; break;
    case Op_AddToRecordPlan: action = CRightsTable::RecordPlan; break;
    case Op_Login:
    case Op_Logout: action = CRightsTable::DeviceLogin; break;
    case Op_AlarmOut: action = CRightsTable::AlarmOut; break;
    // Closing video, sorting and the statistics change nothing. Talk is a toggle that may end a
    // running talk: the page that runs it asks for the right only when it starts one.
    default: return false;
    }
    return true;
}

bool CDeviceTree::hasRight(int op) const
{
    // Asks the bridge without telling the operator anything, so that building a menu stays quiet;
    // allows is the variant for the moment an operation runs.
    CRightsTable::Action action;
    return !actionOf(op, &action) || CGlobalLogic::Instance()->isAllowed(action);
}

bool CDeviceTree::allows(int op) const
{
    CRightsTable::Action action;
    return !actionOf(op, &action) || CRightCheck::allows(action);
}

void CDeviceTree::onDeviceOperation(int op, long id, int channel, Triggered_Source source)
{
    // Codes outside the range are dropped. The unassigned codes 6 and 7 pass this test and end in
    // the default branch, which does nothing.
    if (op < 0 || op > Op_AlarmOut)
        return;
    // Checked here although the menu was already filtered: double clicks and direct calls of this
    // slot come without a menu, and the rights may have changed while one was open.
    if (!allows(op))
        return;
    switch (op) {
    // The third value of the signal is the stream, 0 for main and 1 for extra; playDevice and
    // autoRealPlayByGroup below use the same numbers.
    case Op_MainStream: emit realPlay(id, channel, 0, int(source)); break;
    case Op_ExtraStream: emit realPlay(id, channel, 1, int(source)); break;
    case Op_Close: emit stopRealPlay(id, channel); break;
    case Op_OpenAllMain: emit playDevice(id, 0); break;
    case Op_OpenAllSub: emit playDevice(id, 1); break;
    case Op_CloseAll: emit stopDevice(id); break;
    case Op_ResetConfig: emit resetConfig(id); break;
    case Op_Reboot: emit rebootDevice(id); break;
    case Op_DeleteDevice: removeDevice(id); break;
    case Op_SyncTime: emit synDeviceTime(id); break;
    case Op_RemoveGroup: emit removeGroup(id); break;
    case Op_EditGroupName:
        // The id is noted before the editor opens, because finishGroupRename accepts a change only
        // from the row with this id. Device renaming below works the same way.
        m_lEditGroupID = id;
        onEdit();
        break;
    case Op_EditDeviceName:
        m_lEditDeviceID = id;
        onEditDevName();
        break;
    case Op_TalkChannel: emit talk(id, channel); break;
    // Channel -1 stands for the device as a whole, as in channelClicked.
    case Op_TalkDevice: emit talk(id, -1); break;
    case Op_Config: openDeviceConfig(id); break;
    case Op_SyncTimeByGroup: emit syncDeviceTimeByGroup(id); break;
    // The name is the text of the device's child at row number channel. A device without such a
    // child, for example an IPC with no channel rows, is added with an empty name; one missing
    // from the model is not added at all. Trees other than the record plan skip the lookup and
    // send an empty name.
    case Op_AddToRecordPlan: {
        QString name;
        if (m_type == DeviceTree_RecordPlan) {
            QStandardItem* device = CModelManager::Instance()->findDeviceItem(ModelType_DeviceTree, id);
            if (!device)
                return;
            if (channel >= 0 && channel < device->rowCount() && device->child(channel))
                name = device->child(channel)->text();
        }
        emit addDeviceToRecordPlan(id, channel, name);
        break;
    }
    case Op_AutoPlayMain: emit autoRealPlayByGroup(id, 0); break;
    case Op_AutoPlaySub: emit autoRealPlayByGroup(id, 1); break;
    case Op_Login: emit loginDevice(id); break;
    case Op_Logout: emit logoutDevice(id); break;
    case Op_Ascending: onOrderChanged(Qt::AscendingOrder); break;
    case Op_Descending: onOrderChanged(Qt::DescendingOrder); break;
    case Op_NetDetect: emit netDetect(id); break;
    case Op_StreamStatistics: emit streamStatistics(id); break;
    case Op_AlarmOut: emit devAlarmOut(id, channel); break;
    default: break;
    }
}

QUrl CDeviceTree::deviceWebUrl(const QString& strAddress)
{
    const QString address = strAddress.trimmed();
    QString host;
    QHostAddress ip;
    // An address that parses as IP is replaced by Qt's normal spelling of it, so the URL never
    // holds the raw text. What does not parse is tested as a host name below.
    if (ip.setAddress(address)) {
        if (ip.protocol() != QAbstractSocket::IPv4Protocol && ip.protocol() != QAbstractSocket::IPv6Protocol)
            return QUrl();
        host = ip.toString();
    } else {
        // A host name: letters, digits and hyphens in dot-separated labels, nothing else.
        static const QRegularExpression hostName(
            QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                           "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
        // Each label has 1 to 63 characters and neither starts nor ends with a hyphen: "cam-1.lan"
        // passes, "cam-.lan" does not. Colons, slashes and @ do not match, so the text cannot
        // bring along a port, a path or a user name.
        if (!hostName.match(address).hasMatch())
            return QUrl();
        host = address;
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host, QUrl::StrictMode);
    // In strict mode setHost does not repair a bad host but leaves the URL invalid or without a
    // host, and both cases become the empty URL that openDeviceConfig tests for.
    if (!url.isValid() || url.host().isEmpty())
        return QUrl();
    return url;
}

void CDeviceTree::openDeviceConfig(long id)
{
    Tavu_DeviceInfo info;
    // A device whose record cannot be read is also passed on as config; the vendor is looked at
    // only after a successful read.
    if (!readDevice(id, &info) || isOwnVendor(info.nVendor)) {
        emit config(id);
        return;
    }
    // A device of another vendor is configured on its own web page.
    if (info.nLoginType != 0 && info.nLoginType != 6) {
        FancyMessageBox::showMessage(tr("Device Not Support"));
        return;
    }
    const QUrl url = deviceWebUrl(CRecordText::read(info.szIP));
    // An empty URL means deviceWebUrl turned the address down, so the operator gets the
    // invalid-parameter text and nothing is opened.
    if (url.isEmpty()) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(Tavu_Result_InvalidParam));
        return;
    }
    CSeams::get().openUrl(url);
}

void CDeviceTree::removeDevice(long id)
{
    // The right is tested before the question, so that nobody confirms a removal that would then
    // be refused. This is a public slot and can be called without passing onDeviceOperation.
    if (id <= 0 || !allows(Op_DeleteDevice))
        return;
    Tavu_DeviceInfo info;
    if (!readDevice(id, &info))
        return;
    // The stored name is used for the question, not the text of the row; without a readable record
    // there is no question and no removal.
    const QString text = tr("Are you sure to remove device:") + CRecordText::read(info.szDevName) + " ?";
    // Only the answer 0, the first button, removes the device. The result then goes to
    // CRightCheck, as with the results of the rename calls.
    if (CMessageBox::question(QApplication::activeWindow(), tr("Prompt"), text, tr("Yes"), tr("No"), QString(), 0,
                              -1)
        == 0)
        CRightCheck::refused(CGlobalLogic::Instance()->removeDevice(id));
}

// ---------------------------------------------------------------------------------------------
// Renaming, filter and order
// ---------------------------------------------------------------------------------------------
void CDeviceTree::onEdit()
{
    if (!m_currentIndex.isValid())
        return;
    // edit() opens the editor and returns at once, so the flag set after it is in place before the
    // operator can commit. The id to compare with must already be in m_lEditGroupID.
    m_pTreeView->edit(QModelIndex(m_currentIndex));
    m_bEditGroupName = true;
}

void CDeviceTree::onEditDevName()
{
    if (!m_currentIndex.isValid())
        return;
    m_pTreeView->edit(QModelIndex(m_currentIndex));
    // Armed separately from the group flag, so the end of one kind of rename does not touch the
    // other.
    m_bEditDeviceName = true;
}

void CDeviceTree::onTreeDataEdit(QStandardItem* item)
{
    if (!item)
        return;
    // itemChanged fires for every changed value of an item, not just for typed text. The finish
    // methods therefore compare flag and id before they treat a change as a rename.
    const int kind = item->data(RoleKind).toInt();
    if (kind == KindGroup)
        finishGroupRename(item);
    else if (kind == KindDevice)
        finishDeviceRename(item);
}

void CDeviceTree::finishGroupRename(QStandardItem* item)
{
    // Only the group being renamed: a change of another group's row is no answer to the edit.
    if (!m_bEditGroupName || m_lEditGroupID < 0 || long(item->data(RoleId).toLongLong()) != m_lEditGroupID)
        return;
    // Cleared before anything writes to the item: setText and setToolTip emit itemChanged again,
    // and with the flag still set that would re-enter this method and judge the restored name as
    // new input.
    m_bEditGroupName = false;

    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_DeviceGroupInfo group;
    std::memset(&group, 0, sizeof group);
    // The old name comes from the stored record. If that cannot be read the tooltip serves, which
    // a successful rename below sets to the new name.
    const QString oldName = logic->getGroupInfo(m_lEditGroupID, &group) > 0 ? CRecordText::read(group.szGroupName)
                                                                             : item->toolTip();
    // Captures oldName by reference, so it must not be used after this method returns.
    auto restore = [item, &oldName]() {
        item->setText(oldName);
        item->setToolTip(oldName);
    };

    const QString name = item->text().trimmed();
    // The library keeps 63 bytes of local 8-bit text.
    if (name.toLocal8Bit().size() >= 64) {
        restore();
        FancyMessageBox::showMessage(tr("Group Name length mast less than 64"));
        return;
    }
    if (name.isEmpty()) {
        restore();
        FancyMessageBox::showMessage(tr("Group Name length can not be empty"));
        return;
    }
    if (name.contains(QLatin1Char('\''))) {
        restore();
        FancyMessageBox::showMessage(tr("Group name can't contains American single quotes!"));
        return;
    }
    // Asked again at the moment of saving, since the rights may have changed while the editor was
    // open.
    if (!allows(Op_EditGroupName)) {
        restore();
        return;
    }
    // The comparison is exact and case-sensitive, so "Gate" and "gate" count as two names.
    for (const Tavu_DeviceGroupInfo& group : CDeviceListing::groups()) {
        if (CRecordText::read(group.szGroupName) == name) {
            restore();
            FancyMessageBox::showMessage(tr("Group name is already exist"));
            return;
        }
    }
    // The call takes a writable char pointer, so the bytes need a named array that lives until it
    // returns.
    QByteArray local = name.toLocal8Bit();
    const int result = logic->editGroupInfoByID(m_lEditGroupID, local.data());
    if (result > 0) {
        item->setToolTip(name);
        FancyMessageBox::showMessage(tr("Group name edit success"));
    } else {
        restore();
        // A refusal is not followed by the general failure text; that is kept for other errors.
        if (!CRightCheck::refused(result))
            FancyMessageBox::showMessage(tr("Group name edit failed"));
    }
}

void CDeviceTree::finishDeviceRename(QStandardItem* item)
{
    if (!m_bEditDeviceName || m_lEditDeviceID < 0 || long(item->data(RoleId).toLongLong()) != m_lEditDeviceID)
        return;
    // Cleared first for the same reason as in the group rename: each setText below comes back
    // through onTreeDataEdit.
    m_bEditDeviceName = false;

    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_DeviceInfo info;
    std::memset(static_cast<void*>(&info), 0, sizeof info);
    const QString oldName = logic->getDeviceInfo(m_lEditDeviceID, &info) > 0 ? CRecordText::read(info.szDevName)
                                                                              : item->data(RoleName).toString();

    const QString name = item->text().trimmed();
    if (name.isEmpty()) {
        FancyMessageBox::showMessage(tr("Device name is Empty!"));
        item->setText(oldName);
        return;
    }
    // The limit counts bytes, not characters: 63 plain letters fit, while 32 characters of two
    // bytes each already make 64 and are refused.
    if (name.toLocal8Bit().size() >= 64) {
        FancyMessageBox::showMessage(
            QStringLiteral("%1 %2 %3").arg(tr("Device name"), tr("Maximum character limit is")).arg(64));
        item->setText(oldName);
        return;
    }
    // An unchanged name needs no call and no message. Setting the text again drops blanks typed
    // around it, because the comparison used the trimmed name.
    if (name == oldName) {
        item->setText(oldName);
        return;
    }
    static const QString forbidden = QStringLiteral("?\\/*\"<>|'");
    for (const QChar c : forbidden) {
        if (name.contains(c)) {
            item->setText(oldName);
            FancyMessageBox::showMessage(tr("Device name can't contains ?\\/*\"<>|'"));
            return;
        }
    }
    if (!allows(Op_EditDeviceName)) {
        item->setText(oldName);
        return;
    }
    // editDevice receives the whole record, so the name is written into the one read above and the
    // other fields go back as they were read.
    CRecordText::write(info.szDevName, name);
    const long result = logic->editDevice(m_lEditDeviceID, &info);
    // Here 0 already counts as success, unlike the group call, which must return more than 0.
    if (result >= 0) {
        FancyMessageBox::showMessage(tr("Device Name Eidt Success !"));
    } else {
        item->setText(oldName);
        if (!CRightCheck::refused(int(result)))
            FancyMessageBox::showMessage(tr("Device Name Is Exist !"));
    }
}

void CDeviceTree::onFliterChanged(const QString& text)
{
    QStandardItemModel* model = treeModel();
    if (!model)
        return;
    const bool ownVendorsOnly = m_type == DeviceTree_AlarmSet || m_type == DeviceTree_DeviceConfig;
    for (int g = 0; g < model->rowCount(); ++g) {
        QStandardItem* group = model->item(g);
        // Only devices directly under a group row are filtered; groups and channels are never
        // hidden on their own.
        if (!group || group->data(RoleKind).toInt() != KindGroup)
            continue;
        const QModelIndex groupIndex = group->index();
        for (int d = 0; d < group->rowCount(); ++d) {
            QStandardItem* device = group->child(d);
            if (!device)
                continue;
            // Every string contains the empty one, so clearing the filter shows the devices again,
            // apart from those the vendor test below hides.
            bool hide = !device->data(RoleName).toString().contains(text, Qt::CaseInsensitive);
            // Runs only for devices whose name matched, which saves reading the other records. A
            // device whose record cannot be read stays visible.
            if (!hide && ownVendorsOnly) {
                Tavu_DeviceInfo info;
                if (readDevice(long(device->data(RoleId).toLongLong()), &info) && !isOwnVendor(info.nVendor))
                    hide = true;
            }
            // Hiding belongs to this view and not to the shared model, so the filter does not
            // reach other trees.
            m_pTreeView->setRowHidden(d, groupIndex, hide);
        }
    }
}

void CDeviceTree::onOrderChanged(Qt::SortOrder order)
{
    QStandardItemModel* model = treeModel();
    if (!model || !m_currentIndex.isValid())
        return;
    // The stored row may be a device or a channel; climbing to the top finds its group, and only
    // that group is sorted.
    QModelIndex top(m_currentIndex);
    while (top.parent().isValid())
        top = top.parent();
    // sortChildren works recursively, so channel rows are ordered along with the devices. It moves
    // items in the shared model, so other trees over it show the new order too.
    if (QStandardItem* item = model->item(top.row()))
        item->sortChildren(0, order);
}
