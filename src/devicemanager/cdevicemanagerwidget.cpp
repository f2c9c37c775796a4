/*
 * Shows the added devices above the results of a LAN search and carries out the operator's actions
 * on both. The tables are views of models owned by CModelManager; adding, removing and grouping go
 * through CGlobalLogic, whose result codes become toast messages. A search runs on the registry's
 * shared thread, and onSearchStateChanged is the one place that moves the page between idle and
 * searching, while a timer drives the bar. Import reads a whole backup file first and then adds
 * its devices one by one, creating groups as needed. Slots ask the operator and check rights; the
 * methods they call do the work and return a count or success.
 */
#include "devicemanager/cdevicemanagerwidget.h"
#include "core/cseams.h"

#include "devicemanager/cadddevicedialog.h"
#include "devicemanager/cdevicebackupfile.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cdevicelisting.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "core/crecordtext.h"
#include "models/csearchdevicethread.h"
#include "widgets/crightcheck.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace {

// The registry makes this page for function 6.
const bool cDeviceManagerWidgetRegistered = [] {
    // Registers during static initialization, before a page can be requested; the page is created
    // without a parent.
    CFuncWidgetManager::setPageFactory(FunctionWidget_DeviceManager,
                                       [](int) -> QWidget* { return new CDeviceManagerWidget(nullptr); });
    return true;
}();

QTableView* makeTable(QWidget* parent, QStandardItemModel* model)
{
    auto* view = new QTableView(parent);
    // Set before the width of column 0 below, since a header without a model has no section to
    // resize.
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Wide enough for an address with its port, a firmware version and a login error.
    view->horizontalHeader()->setDefaultSectionSize(int(125 * CMainIni::GetGuiScale()));
    view->setColumnWidth(0, int(30 * CMainIni::GetGuiScale()));
    view->setAlternatingRowColors(true);
    return view;
}

QPushButton* makeManagerButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName("CommonPushButton");
    button->setMinimumSize(int(80 * CMainIni::GetGuiScale()), int(25 * CMainIni::GetGuiScale()));
    return button;
}

bool isChecked(QStandardItemModel* model, int row)
{
    // A row without an item in column 0, or with one that cannot be checked, counts as unchecked.
    QStandardItem* item = model->item(row, 0);
    return item && item->isCheckable() && item->checkState() == Qt::Checked;
}

} // namespace

CDeviceManagerWidget::CDeviceManagerWidget(QWidget* parent)
    : CDropWidget(parent)
{
    // Nothing else reads the registration constant; this reference keeps it from counting as
    // unused.
    Q_UNUSED(cDeviceManagerWidgetRegistered);
    setObjectName("MainWidget_CDeviceManagerWidget");
    CModelManager* models = CModelManager::Instance();
    m_pDeviceModel = models->getModel(ModelType_DeviceList);
    m_pSearchModel = models->getModel(ModelType_SearchedDevices);

    auto* layout = new QVBoxLayout(this);
    const int margin = int(10 * CMainIni::GetGuiScale());
    layout->setContentsMargins(margin, margin, margin, margin);

    // Added devices.
    auto* deviceBar = new QHBoxLayout;
    auto* deviceTitle = new QLabel(tr("Added Device"), this);
    deviceTitle->setObjectName("TitleLabel");
    m_pDeviceCountLabel = new QLabel(this);
    deviceBar->addWidget(deviceTitle);
    deviceBar->addWidget(m_pDeviceCountLabel);
    deviceBar->addStretch();
    QPushButton* btnAdd = makeManagerButton(tr("Add"), this);
    QPushButton* btnModify = makeManagerButton(tr("Modify"), this);
    QPushButton* btnDelete = makeManagerButton(tr("Delete"), this);
    QPushButton* btnImport = makeManagerButton(tr("Import"), this);
    QPushButton* btnExport = makeManagerButton(tr("Export"), this);
    for (QPushButton* b : {btnAdd, btnModify, btnDelete, btnImport, btnExport})
        deviceBar->addWidget(b);
    layout->addLayout(deviceBar);
    m_pDeviceView = makeTable(this, m_pDeviceModel);
    // The cloud ID, the address with its port and the firmware version are the long texts.
    for (int column : {2, 3})
        m_pDeviceView->setColumnWidth(column, int(150 * CMainIni::GetGuiScale()));
    m_pDeviceView->setColumnWidth(4, int(230 * CMainIni::GetGuiScale()));
    // The stretch factors 3 here and 2 for the search table share the spare height: of 500 spare
    // pixels the added devices get about 300.
    layout->addWidget(m_pDeviceView, 3);

    // LAN search.
    auto* searchBar = new QHBoxLayout;
    auto* searchTitle = new QLabel(tr("Searched Device"), this);
    searchTitle->setObjectName("TitleLabel");
    m_pSearchCountLabel = new QLabel(this);
    m_pSearchProgress = new QProgressBar(this);
    m_pSearchProgress->setRange(0, 100);
    m_pSearchProgress->setTextVisible(true);
    m_pSearchProgress->setFixedWidth(int(160 * CMainIni::GetGuiScale()));
    m_pSearchProgress->hide();
    searchBar->addWidget(searchTitle);
    searchBar->addWidget(m_pSearchCountLabel);
    searchBar->addWidget(m_pSearchProgress);
    searchBar->addStretch();
    m_pBtnSearch = makeManagerButton(tr("Search"), this);
    m_pBtnSearchIPv6 = makeManagerButton(tr("IPv6 Search"), this);
    m_pBtnAddSearched = makeManagerButton(tr("Add"), this);
    for (QPushButton* b : {m_pBtnSearch, m_pBtnSearchIPv6, m_pBtnAddSearched})
        searchBar->addWidget(b);
    layout->addLayout(searchBar);
    m_pSearchView = makeTable(this, m_pSearchModel);
    for (int column : {2, 3})
        m_pSearchView->setColumnWidth(column, int(150 * CMainIni::GetGuiScale()));
    layout->addWidget(m_pSearchView, 2);

    m_pSearchTimer = new QTimer(this);
    // Ten updates a second are enough for a bar that moves in whole percents; the timer runs only
    // while a search is shown.
    m_pSearchTimer->setInterval(100);
    connect(m_pSearchTimer, &QTimer::timeout, this, &CDeviceManagerWidget::onSearchTick);

    connect(btnAdd, &QPushButton::clicked, this, &CDeviceManagerWidget::onBtnAdd);
    connect(btnModify, &QPushButton::clicked, this, &CDeviceManagerWidget::onBtnModify);
    connect(btnDelete, &QPushButton::clicked, this, &CDeviceManagerWidget::onBtnDelete);
    connect(btnImport, &QPushButton::clicked, this, &CDeviceManagerWidget::onBtnImport);
    connect(btnExport, &QPushButton::clicked, this, &CDeviceManagerWidget::onBtnExport);
    connect(m_pBtnSearch, &QPushButton::clicked, this, &CDeviceManagerWidget::onBtnSearch);
    connect(m_pBtnSearchIPv6, &QPushButton::clicked, this, &CDeviceManagerWidget::onBtnSearchIPv6);
    connect(m_pBtnAddSearched, &QPushButton::clicked, this, &CDeviceManagerWidget::onBtnAddSearched);
    connect(m_pDeviceView, &QTableView::doubleClicked, this, [this](const QModelIndex&) { onBtnModify(); });
    connect(models, &CModelManager::updateAllDevicesNum, this, &CDeviceManagerWidget::onUpdateDevicesNum);

    // The search thread belongs to the registry; this page follows its state. Results reach the
    // searched-devices model through the bridge.
    CSearchDeviceThread* thread = CFuncWidgetManager::Instance()->getSearchThread();
    // The thread is shared, so this signal also reports searches that other code starts, and the
    // page shows those as well.
    connect(thread, &CSearchDeviceThread::searchStateChanged, this, &CDeviceManagerWidget::onSearchStateChanged);
    // Fills both labels at once; otherwise they would stay empty until the first change of a
    // count.
    onUpdateDevicesNum();
}

CDeviceManagerWidget::~CDeviceManagerWidget() = default;

QString CDeviceManagerWidget::chooseFile(const QString& strCaption, const QString& strPath, const QString& strFilter,
                                         bool bSave)
{
    // File dialogs go through CSeams, so a replacement set there answers for the operator. An
    // empty path is taken as a cancel by the callers.
    return CSeams::get().chooseFile(this, strCaption, strPath, strFilter, bSave);
}

int CDeviceManagerWidget::runDialog(CAddDeviceDialog* dialog)
{
    // The callers pass a dialog that lives on their stack, so this call must not return while the
    // dialog is still in use.
    return CSeams::get().runDialog(dialog);
}

// ---------------------------------------------------------------------------------------------
// Counters and LAN search
// ---------------------------------------------------------------------------------------------
void CDeviceManagerWidget::onUpdateDevicesNum()
{
    // The counts are static members of CModelManager and are read afresh on each call. The search
    // label takes m_nOnlineDevicesNum, which is a different count from the m_nOnlineNum shown as
    // online.
    m_pDeviceCountLabel->setText(
        tr("All: %1  Online: %2").arg(CModelManager::m_nAllDevicesNum).arg(CModelManager::m_nOnlineNum));
    m_pSearchCountLabel->setText(tr("Found: %1").arg(CModelManager::m_nOnlineDevicesNum));
}

void CDeviceManagerWidget::startSearch(tagTavu_SearchDeviceType nType)
{
    // The flag is set by the direct call to onSearchStateChanged below, so a second click is
    // dropped even before the thread reports that it runs.
    if (m_bSearching)
        return;
    CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
    CSearchDeviceThread* thread = registry->getSearchThread();
    if (thread->isRunning()) {
        // A search started elsewhere is still running; its results land in the same list.
        FancyMessageBox::showMessage(tr("Searching, please wait"));
        return;
    }
    // The setting is in seconds and the thread takes milliseconds: 5 gives 5000. The value is kept
    // because onSearchTick measures the bar against it.
    m_nSearchTimeoutMs = CMainIni::_nSearchDeviceTime * 1000;
    thread->enableSearchAddedDevice(false);
    // Show the progress at once; the thread's own start signal arrives queued.
    onSearchStateChanged(true);
    registry->startSearchDevicesThread(m_nSearchTimeoutMs, nType);
}

void CDeviceManagerWidget::onBtnSearch()
{
    startSearch(Tavu_Search_Lan);
}

void CDeviceManagerWidget::onBtnSearchIPv6()
{
    startSearch(Tavu_Search_IPv6);
}

void CDeviceManagerWidget::onSearchStateChanged(bool bSearching)
{
    if (bSearching) {
        // A search started here arrives twice, once by direct call and once by the thread's
        // signal. Only the first may reset the clock and the bar, or the progress would jump back
        // to 0.
        if (!m_bSearching) {
            m_searchClock.start();
            m_pSearchProgress->setValue(0);
            m_pSearchTimer->start();
        }
        m_bSearching = true;
        m_pSearchProgress->show();
    } else {
        m_bSearching = false;
        m_pSearchTimer->stop();
        m_pSearchProgress->setValue(100);
        m_pSearchProgress->hide();
        // Results have come in during the search, so the count of found devices is read again at
        // its end.
        onUpdateDevicesNum();
    }
    // Both buttons follow the one flag, because the two kinds of search share a thread and cannot
    // run together.
    m_pBtnSearch->setEnabled(!m_bSearching);
    m_pBtnSearchIPv6->setEnabled(!m_bSearching);
}

void CDeviceManagerWidget::onSearchTick()
{
    // The time-out is still 0 when the page only follows a search started elsewhere; the test also
    // prevents a division by zero.
    if (!m_bSearching || m_nSearchTimeoutMs <= 0)
        return;
    // The library answers when the time-out ends; the bar follows the time and waits at 99 %.
    const qint64 percent = m_searchClock.elapsed() * 100 / m_nSearchTimeoutMs;
    // With a time-out of 5000 ms, 1250 ms give 25; 6000 ms would give 120 and are held at 99 until
    // the end of the search sets 100.
    m_pSearchProgress->setValue(int(qBound<qint64>(0, percent, 99)));
}

int CDeviceManagerWidget::addSearchedDevices()
{
    // Everything needed is copied out before the first add, because successful adds remove rows
    // from the model being read.
    struct Pending {
        QPersistentModelIndex index;
        QString strAddress, strName, strUser, strPassword;
        int nPort, nVendor;
        long lGroupID;
    };
    QList<Pending> pending;
    for (int row = 0; row < m_pSearchModel->rowCount(); ++row) {
        if (!isChecked(m_pSearchModel, row))
            continue;
        QStandardItem* first = m_pSearchModel->item(row, 0);
        Pending p;
        // A persistent index follows its row when others are removed: with rows 1 and 3 checked,
        // removing row 1 turns the second index into row 2, where a stored number would hit the
        // wrong device.
        p.index = QPersistentModelIndex(first->index());
        p.strAddress = first->data(CModelManager::Role_Address).toString();
        p.strName = first->data(CModelManager::Role_DevName).toString();
        p.strUser = first->data(CModelManager::Role_LoginUser).toString();
        p.strPassword = first->data(CModelManager::Role_LoginPswd).toString();
        p.nPort = first->data(CModelManager::Role_Port).toInt();
        p.nVendor = first->data(CModelManager::Role_Vendor).toInt();
        p.lGroupID = long(first->data(CModelManager::Role_GroupID).toLongLong());
        pending << p;
    }
    if (pending.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select device"));
        return 0;
    }

    CGlobalLogic* logic = CGlobalLogic::Instance();
    int added = 0;
    QStringList failures;
    for (const Pending& p : pending) {
        // The login type is 0 with an empty serial number, so the device is added by its address.
        // A search result without a user name gets the configured default user. The last values
        // give one channel and device type 0.
        const long result = logic->addDevice(p.lGroupID, 0, p.strAddress, p.nPort, QString(),
                                             p.strUser.isEmpty() ? CMainIni::DeviceDefaultUser() : p.strUser,
                                             p.strPassword, p.strName, p.nVendor, 1, 0, 1);
        if (result > 0) {
            ++added;
            // The row may have gone while the device was being added, for instance through a new
            // search; the index is then invalid and there is nothing to remove or count down.
            if (p.index.isValid()) {
                m_pSearchModel->removeRow(p.index.row());
                CModelManager::Instance()->setTheDeviceNum(DeviceNum_Searched, -1);
            }
        } else {
            // A refused device keeps its row and its check mark, so the operator can try it again.
            failures << QString("%1: %2").arg(p.strName, CGlobalLogic::parseError(int(result)));
        }
    }
    // Code 1 stands for success here and supplies its text. Otherwise all refusals are joined in
    // one message, each with the device's name.
    if (failures.isEmpty())
        FancyMessageBox::showMessage(tr("Add Device") + " " + CGlobalLogic::parseError(1));
    else
        FancyMessageBox::showMessage(tr("Add Device") + " " + failures.join(", "));
    onUpdateDevicesNum();
    return added;
}

void CDeviceManagerWidget::onBtnAddSearched()
{
    addSearchedDevices();
}

// ---------------------------------------------------------------------------------------------
// Added devices
// ---------------------------------------------------------------------------------------------
QList<long> CDeviceManagerWidget::selectedDevices() const
{
    QList<long> ids;
    for (int row = 0; row < m_pDeviceModel->rowCount(); ++row)
        if (isChecked(m_pDeviceModel, row))
            ids << long(m_pDeviceModel->item(row, 0)->data(CModelManager::Role_ID).toLongLong());
    // Check marks win over the highlighted row, which counts only when nothing is checked. The
    // list is empty only if there is no current row either.
    if (ids.isEmpty()) {
        const QModelIndex current = m_pDeviceView->currentIndex();
        if (current.isValid())
            if (QStandardItem* first = m_pDeviceModel->item(current.row(), 0))
                ids << long(first->data(CModelManager::Role_ID).toLongLong());
    }
    return ids;
}

void CDeviceManagerWidget::onBtnAdd()
{
    CAddDeviceDialog dialog(this);
    // The result is not needed, since the dialog adds the device itself and shows its own errors.
    runDialog(&dialog);
}

void CDeviceManagerWidget::onBtnModify()
{
    const QList<long> ids = selectedDevices();
    // Editing works on one record, so no device and several checked devices are both turned away.
    if (ids.size() != 1) {
        FancyMessageBox::showMessage(tr("Please select one device"));
        return;
    }
    CAddDeviceDialog dialog(this, ids.first());
    runDialog(&dialog);
}

int CDeviceManagerWidget::removeDevices(const QList<long>& ids)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    int removed = 0;
    // Starts as the success code, so the message reports success unless a removal fails. With
    // results 0, -5 and 0 the method returns 2 and shows the text for -5, as a later failure
    // replaces an earlier one.
    int lastError = 1;
    for (long id : ids) {
        const int result = logic->removeDevice(id);
        if (result >= 0)
            ++removed;
        else
            lastError = result;
    }
    FancyMessageBox::showMessage(tr("Delete Device") + " " + CGlobalLogic::parseError(lastError));
    onUpdateDevicesNum();
    return removed;
}

void CDeviceManagerWidget::onBtnDelete()
{
    const QList<long> ids = selectedDevices();
    if (ids.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select device"));
        return;
    }
    // The answer is the position of the button, so 0 is OK; any other result leaves the devices
    // alone.
    if (CMessageBox::question(this, tr("Delete Device"), tr("Are you sure to delete the selected devices?"), tr("OK"),
                              tr("Cancel"), QString(), 0, 1) != 0)
        return;
    removeDevices(ids);
}

// ---------------------------------------------------------------------------------------------
// Device backup file
// ---------------------------------------------------------------------------------------------
bool CDeviceManagerWidget::exportDeviceFile(const QString& strPath)
{
    // The core writes the file itself; this method only turns its answer into a message and passes
    // it on.
    const bool ok = CGlobalData::Instance()->BackupDeviceInfo(strPath);
    FancyMessageBox::showMessage(ok ? tr("Successfully exported device congfig file!")
                                    : tr("Failure exported device congfig file!"));
    return ok;
}

void CDeviceManagerWidget::onBtnExport()
{
    // The right is asked before the file dialog opens, so that a user without it does not choose a
    // path in vain.
    if (!CRightCheck::allows(CRightsTable::DeviceExport))
        return;
    // The name begins with the year and ends its stamp with the seconds, so exports sort by time
    // and two of them rarely propose the same name.
    const QString name = QString("%1_Device.xml").arg(QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss"));
    const QString path = chooseFile(tr("Export"), QDir::home().filePath(name), tr("XML files (*.xml)"), true);
    if (!path.isEmpty())
        exportDeviceFile(path);
}

long CDeviceManagerWidget::groupForImport(const QString& strName, QMap<QString, long>* pGroups)
{
    // Devices of a file without a group name go to the default group.
    if (strName.isEmpty())
        return 0;
    // Each new name is added to the library once: three devices of a new group "Gate" call
    // addGroup for the first and find the id in the map for the other two.
    auto it = pGroups->constFind(strName);
    if (it != pGroups->constEnd())
        return it.value();
    const long id = CGlobalLogic::Instance()->addGroup(strName);
    // A failed add is not remembered, so the next device with that name tries again. The error
    // code itself is returned for the caller to report.
    if (id > 0)
        pGroups->insert(strName, id);
    return id;
}

int CDeviceManagerWidget::importDeviceFile(const QString& strPath)
{
    QList<CDeviceBackupFile::Entry> entries;
    QString error;
    // The reader hands out nothing from a faulty file, so no device has been added at this point.
    // The -1 tells this case from 0, which means a readable file of which no device was added.
    if (!CDeviceBackupFile::read(strPath, &entries, &error)) {
        CMessageBox::warning(this, tr("Import"), tr("Failure imported device config file!") + "\n" + error, tr("OK"));
        return -1;
    }

    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Filled with the existing groups first, so devices whose group name is already known join
    // that group and no second one is created.
    QMap<QString, long> groups;
    for (const Tavu_DeviceGroupInfo& group : CDeviceListing::groups())
        groups.insert(CRecordText::read(group.szGroupName), group.lGroupID);

    int added = 0;
    QStringList failures;
    for (CDeviceBackupFile::Entry& entry : entries) {
        const long group = groupForImport(entry.strGroupName, &groups);
        // If the group could not be made, its negative code stands as the device's result and is
        // reported below as the reason, without trying to add the device.
        long result = group;
        if (group >= 0) {
            // Devices that log in by serial number or cloud ID keep their way of login; the others
            // are added by address.
            const bool bySerial = entry.nLoginType != 0 && entry.nLoginType != 5 && entry.nLoginType != -1
                                  && !entry.strSN.isEmpty();
            // Login type 2 with a serial number is passed on as 2; type 2 without one, like types
            // 0, 5 and -1, is passed as -1. The address and the serial number are handed over in
            // both cases.
            result = logic->addDevice(group, bySerial ? entry.nLoginType : -1, entry.strIP, entry.nPort, entry.strSN,
                                      entry.strUserName, entry.strPassword, entry.strName, entry.nVendor,
                                      entry.nChanNum, entry.nDevType, 1);
        }
        // Overwrites the entry's password as soon as it has been used. This must stay after
        // addDevice, which is given the same string.
        entry.strPassword.fill(QChar(0));
        if (result > 0)
            ++added;
        else
            failures << QString("%1: %2").arg(entry.strName, CGlobalLogic::parseError(int(result)));
        // Handles pending events between devices; without it the window would not repaint until
        // the last device of a long file is done.
        QCoreApplication::processEvents();
    }

    // One line, as the toast shows one: the count, and the first refusal with the number of others.
    QString summary = tr("Imported %1 of %2 devices").arg(added).arg(entries.size());
    if (!failures.isEmpty())
        summary += " - " + failures.first();
    if (failures.size() > 1)
        summary += " " + tr("(%1 more refused)").arg(failures.size() - 1);
    FancyMessageBox::showMessage(summary);
    onUpdateDevicesNum();
    return added;
}

void CDeviceManagerWidget::onBtnImport()
{
    // Import changes the device list, so it asks for the right to edit devices, where export asks
    // for a right of its own.
    if (!CRightCheck::allows(CRightsTable::DeviceEdit))
        return;
    const QString path = chooseFile(tr("Import"), QDir::homePath(), tr("XML files (*.xml)"), false);
    if (!path.isEmpty())
        importDeviceFile(path);
}
