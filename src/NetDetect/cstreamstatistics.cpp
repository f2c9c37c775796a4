/*
 * Polls the selected device once a second for its work state as JSON and shows the channel rates
 * in a table and one channel's rate as a curve. Selecting a device in the combo box drives
 * everything: onDeviceChanged clears the old state, counts the channels, sends a first request and
 * starts the timer. Each request record stays in m_pending until onGetConfig recognises its
 * pointer in an answer and releases it; records still out when the dialog is destroyed pass to
 * keepOrphans. A failure reported for the device on show stops the polling.
 */
#include "NetDetect/cstreamstatistics.h"

#include "NetDetect/cstreamdatawidget.h"
#include "core/cconfigsecrets.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "core/crecordtext.h"
#include "core/cjsonanswer.h"
#include "core/csaturated.h"
#include "widgets/fancymessagebox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimerEvent>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

// Size of the answer buffer in bytes. onGetConfig uses it again as the limit when it looks for the
// end of the text.
const int kAnswerSize = 65536;
const char kWorkState[] = "WorkState";
// The channels of a device, each kind at most: a count from the device fills a list.
const int kStreamStatsMaxChannels = 1024;

// Requests whose answer had not come when the dialog went. The library may still write into them, so
// they are released when their answer arrives, or when the bridge (which shuts the library down)
// goes.
void keepOrphans(const QSet<tagTavu_JsonConfigRequest*>& pending)
{
    if (pending.isEmpty())
        return;
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // The keeper is a child of the bridge and ends in one of two ways: after the last answer, or
    // together with the bridge. Its destroyed handler then frees whatever is still in the set.
    auto* keeper = new QObject(logic);
    // Both handlers below share this one set, so a record freed on its answer is no longer there
    // to be freed a second time.
    auto requests = std::make_shared<QSet<tagTavu_JsonConfigRequest*>>(pending);
    auto free = [](tagTavu_JsonConfigRequest* p) {
        CConfigSecrets::forget(p);
        // pInJson needs no delete here, because GetStreamStatistics leaves it null.
        delete[] p->pOutJson;
        delete p;
    };
    QObject::connect(logic, &CGlobalLogic::deviceConfigUpdated, keeper,
                     [requests, keeper, free](long, int, int nType, const char* config, int, int) {
                         auto* p = reinterpret_cast<tagTavu_JsonConfigRequest*>(const_cast<char*>(config));
                         // The pointer is only compared until the set has confirmed it; other
                         // answers may carry a different kind of record.
                         if (nType != Tavu_Cfg_Json || !requests->remove(p))
                             return;
                         free(p);
                         if (requests->isEmpty())
                             keeper->deleteLater();
                     });
    QObject::connect(keeper, &QObject::destroyed, [requests, free] {
        for (tagTavu_JsonConfigRequest* p : qAsConst(*requests))
            free(p);
        requests->clear();
    });
}

} // namespace

CStreamStatistics::CStreamStatistics(QWidget* parent)
    : CDialogWidget(parent, tr("Stream Statistics"))
{
    // The form comes first, since limitUi and the connections below use its widgets.
    buildForm();
    connect(closeButton(), &QToolButton::clicked, this, &CStreamStatistics::on_closed_slots);
    limitUi();
    m_pModel = new QStandardItemModel(this);
    m_pModel->setHorizontalHeaderLabels(
        {tr("Channel"), tr("Kb/s"), tr("MB/H"), tr("Channel"), tr("Kb/s"), tr("MB/H")});
    m_pTableView->setModel(m_pModel);
    m_pTableView->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_pTableView->verticalHeader()->hide();
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTabWidget->setCurrentIndex(0);
    connect(m_pComboBoxDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CStreamStatistics::onDeviceChanged);
    connect(m_pComboBoxChannel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CStreamStatistics::onDeviceChannelChanged);
    // The connection lasts as long as the dialog, hidden or not, so that records answered after
    // closing are still released.
    connect(CGlobalLogic::Instance(), &CGlobalLogic::deviceConfigUpdated, this, &CStreamStatistics::onGetConfig);
}

CStreamStatistics::~CStreamStatistics()
{
    stopTimer();
    keepOrphans(m_pending);
}

void CStreamStatistics::buildForm()
{
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("BoxDialog"));
    addMainWidget(m_pFrame);
    auto* grid = new QGridLayout(m_pFrame);
    grid->setObjectName(QStringLiteral("mainGridLayout"));
    grid->setSpacing(6);

    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(10);
    auto* deviceLabel = new QLabel(tr("Device"), m_pFrame);
    deviceLabel->setObjectName(QStringLiteral("label"));
    top->addWidget(deviceLabel);
    m_pComboBoxDevice = new QComboBox(m_pFrame);
    m_pComboBoxDevice->setObjectName(QStringLiteral("comboBoxDevice"));
    top->addWidget(m_pComboBoxDevice);
    // The expanding spacer takes the rest of the row and keeps the label and the combo box at the
    // left.
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(top, 0, 0);

    m_pTabWidget = new QTabWidget(m_pFrame);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    auto* tabGrid = new QGridLayout(tab);
    tabGrid->setObjectName(QStringLiteral("gridLayout"));
    tabGrid->setSpacing(6);
    tabGrid->setContentsMargins(11, 11, 11, 11);
    m_pTableView = new QTableView(tab);
    m_pTableView->setObjectName(QStringLiteral("tableView"));
    tabGrid->addWidget(m_pTableView, 0, 0);
    m_pTabWidget->addTab(tab, tr("BitRate Statistics"));

    auto* tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("tab_2"));
    auto* tab2Grid = new QGridLayout(tab2);
    tab2Grid->setObjectName(QStringLiteral("gridLayout_2"));
    tab2Grid->setSpacing(6);
    tab2Grid->setHorizontalSpacing(10);
    tab2Grid->setContentsMargins(11, 11, 11, 11);
    auto* channelLabel = new QLabel(tr("Channel"), tab2);
    channelLabel->setObjectName(QStringLiteral("label_2"));
    tab2Grid->addWidget(channelLabel, 0, 0);
    m_pComboBoxChannel = new QComboBox(tab2);
    m_pComboBoxChannel->setObjectName(QStringLiteral("comboBoxChannel"));
    tab2Grid->addWidget(m_pComboBoxChannel, 0, 1);
    tab2Grid->addItem(new QSpacerItem(636, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    m_pChart = new CStreamDataWidget(tab2);
    m_pChart->setObjectName(QStringLiteral("dateWidget"));
    tab2Grid->addWidget(m_pChart, 1, 0, 1, 3);
    m_pTabWidget->addTab(tab2, tr("Waveform graph"));
    grid->addWidget(m_pTabWidget, 1, 0);
}

void CStreamStatistics::limitUi()
{
    // Needs the layout made by buildForm.
    m_pFrame->layout()->setContentsMargins(scaled(10), scaled(10), scaled(10), scaled(10));
    m_pComboBoxDevice->setFixedSize(scaled(200, 25));
    m_pComboBoxChannel->setFixedSize(scaled(100, 25));
    m_pFrame->setFixedSize(scaled(650, 500));
}

void CStreamStatistics::initDlg(long lDeviceID)
{
    clearData();
    // Clearing a combo box reports index -1, which both change handlers ignore.
    m_pComboBoxDevice->clear();
    m_pComboBoxChannel->clear();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    Tavu_DeviceInfo info;
    int position = 0;
    int listed = 0;
    // Devices are collected first and added to the combo box after the walk, because adding the
    // first item already runs onDeviceChanged, which queries the bridge.
    QList<QPair<QString, long>> devices;
    // Every device of every group (and those without one): the library walks one group at a time.
    QVector<Tavu_DeviceGroupInfo> groups(128);
    // Passed in as the room in the array and read back as the number of groups. It is bounded
    // again below before it is used as an index limit.
    int groupCount = groups.size();
    if (logic->getGroupList(groups.data(), &groupCount) < 0)
        groupCount = 0;
    // Repeated group ids are skipped, as walking a group twice would list its devices twice.
    QList<long> groupIds{0};
    for (int g = 0; g < qBound(0, groupCount, groups.size()); ++g)
        if (!groupIds.contains(groups.at(g).lGroupID))
            groupIds.append(groups.at(g).lGroupID);
    for (long group : qAsConst(groupIds)) {
        for (int more = logic->GetFirstDeviceInfo(&info, group); more; more = logic->GetNextDeviceInfo(&info, group)) {
            const int vendor = info.nVendor;
            if (info.lOnline <= 0 || !(vendor == 0 || vendor == 8 || vendor == 9 || vendor == 10))
                continue;
            // The position counts listed devices only, so it is a valid combo box index. If the
            // wanted device is not listed it stays 0 and the first entry is selected.
            if (info.lDeviceID == lDeviceID)
                position = listed;
            devices.append({CRecordText::read(info.szDevName), info.lDeviceID});
            ++listed;
        }
    }
    for (const auto& device : qAsConst(devices))
        m_pComboBoxDevice->addItem(device.first, static_cast<int>(device.second));
    // Index 0 is already current after filling, so this signals a change only for a later
    // position. In that case the first device has been asked once already; its answer no longer
    // matches m_lDeviceID and is released unused.
    if (listed > 0)
        m_pComboBoxDevice->setCurrentIndex(position);
}

void CStreamStatistics::stopTimer()
{
    // May be called when no timer runs. The id of -1 is what onDeviceChanged tests before it
    // starts one, so two timers never run side by side.
    if (m_nTimerId > 0)
        killTimer(m_nTimerId);
    m_nTimerId = -1;
}

void CStreamStatistics::clearData()
{
    // With the device reset, answers still under way no longer match and are not shown. Their
    // records stay in m_pending, since the library may still write into them.
    m_lDeviceID = -1;
    m_nChartChannel = -1;
    m_nChannelCount = 0;
    // The hourly estimates build on their previous values, so they must not carry over to another
    // device.
    m_hourlyVolumes.fill(0);
    m_pChart->clearData();
    m_pChart->update();
    {
        QMutexLocker lock(&m_tableMutex);
        m_pModel->removeRows(0, m_pModel->rowCount());
    }
    stopTimer();
}

void CStreamStatistics::on_closed_slots()
{
    // Ends the polling. The next initDlg starts it again by refilling the device list.
    clearData();
}

void CStreamStatistics::onDeviceChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    // Has to come before the new device is stored, because it resets the device, the channel count
    // and the timer.
    clearData();
    m_lDeviceID = m_pComboBoxDevice->itemData(nIndex).toInt();
    m_pComboBoxChannel->clear();
    Tavu_DeviceInfo info;
    // If the lookup fails, the count stays at the 0 set by clearData. Otherwise it is at most
    // 2048, 1024 of each kind.
    if (CGlobalLogic::Instance()->getDeviceInfo(m_lDeviceID, &info) > 0)
        m_nChannelCount = qBound(0, info.nChannelNum, kStreamStatsMaxChannels) + qBound(0, info.nExtChannelNum, kStreamStatsMaxChannels);
    // The text counts from 1, while the item data keeps the index from 0 that is compared with the
    // place in the answer.
    for (int k = 0; k < m_nChannelCount; ++k)
        m_pComboBoxChannel->addItem(QString::number(k + 1), k);
    m_pComboBoxChannel->setCurrentIndex(0);
    m_nChartChannel = 0;
    // Asks at once, so that the table need not wait a second for the first tick.
    GetStreamStatistics();
    if (m_nTimerId < 0)
        m_nTimerId = startTimer(1000, Qt::CoarseTimer);
}

void CStreamStatistics::onDeviceChannelChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    // The curve so far and its grown unit belong to the channel shown before.
    m_pChart->clearData();
    m_pChart->update();
    m_nChartChannel = m_pComboBoxChannel->itemData(nIndex).toInt();
}

void CStreamStatistics::GetStreamStatistics()
{
    // The record lives on the heap because the answer comes after this method may have returned.
    // The timer does not wait for it, so several records can be pending together.
    auto* request = new tagTavu_JsonConfigRequest();
    std::memset(request, 0, sizeof *request);
    request->pOutJson = new char[kAnswerSize]();
    request->nOutSize = kAnswerSize;
    request->nMsgCode = 1020;
    qstrncpy(request->szName, kWorkState, sizeof request->szName);
    // The answer, a failure too, brings the record back; it is released then.
    m_pending.insert(request);
    // The same pointer comes back in deviceConfigUpdated. The record must be in m_pending before
    // this call, or an answer arriving during it would not be recognised.
    CGlobalLogic::Instance()->getDeviceConfig(m_lDeviceID, -1, Tavu_Cfg_Json, reinterpret_cast<char*>(request),
                                              int(sizeof *request), -1);
}

void CStreamStatistics::release(tagTavu_JsonConfigRequest* pRequest)
{
    // Taken out first, so that the set never holds a pointer to a deleted record.
    m_pending.remove(pRequest);
    // What the bridge remembers of a read goes with its record.
    CConfigSecrets::forget(pRequest);
    delete[] pRequest->pInJson;
    delete[] pRequest->pOutJson;
    delete pRequest;
}

void CStreamStatistics::timerEvent(QTimerEvent* event)
{
    // After stopTimer the stored id is -1, which matches no timer event.
    if (event->timerId() == m_nTimerId)
        GetStreamStatistics();
}

void CStreamStatistics::onGetConfig(long lDeviceID, int, int nConfigType, const char* config, int, int result)
{
    if (nConfigType != Tavu_Cfg_Json || !config)
        return;
    auto* request = reinterpret_cast<tagTavu_JsonConfigRequest*>(const_cast<char*>(config));
    // Only the requests this dialog sent: answers of other pages carry records of their own.
    if (!m_pending.contains(request))
        return;
    // A hidden dialog shows neither data nor an error message, but the record still has to be
    // freed.
    if (!isVisible()) {
        release(request);
        return;
    }
    if (result < 0) {
        release(request);
        // A late failure of the device shown before changes nothing on screen.
        if (lDeviceID != m_lDeviceID)
            return;
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
        stopTimer();
        return;
    }
    // The length is bounded by the buffer, so a text that fills it without a terminator is not
    // read past its end. The text is copied into a QString before the record is released.
    if (lDeviceID == m_lDeviceID && request->pOutJson)
        DealWithJsonValue(QString::fromLocal8Bit(request->pOutJson, int(qstrnlen(request->pOutJson, kAnswerSize))));
    release(request);
}

int CStreamStatistics::DealWithJsonValue(QString strJson)
{
    QMutexLocker lock(&m_tableMutex);
    // The table is emptied before the answer is checked, so an unusable answer leaves it blank.
    // The result is 1 for an answer that was shown and 0 otherwise.
    m_pModel->removeRows(0, m_pModel->rowCount());
    KestoJson::Value root;
    if (!CJsonAnswer::read(strJson.toLocal8Bit(), &root) || !root.isObject())
        return 0;
    // Reading a value of an unexpected type may throw; the answer is then given up with result 0.
    try {
        const KestoJson::Value& ret = root["Ret"];
        if (!ret.isNumeric() || ret.asInt() != 100)
            return 0;
        const KestoJson::Value& states = root["WorkState"]["ChannelState"];
        if (!states.isArray())
            return 0;
        const int n = int(states.size());
        const int count = m_nChannelCount;
        const int left = (count + 1) / 2; // the first half holds the odd channel
        // A rate that cannot be read leaves the whole answer out: no row, no estimate, no point.
        for (int i = 0; i < n && i < count; ++i)
            if (!CJsonAnswer::readsAsNumber(states[i]["Bitrate"]))
                return 0;
        for (int i = 0; i < n && i < count; ++i) {
            // A rate from the device, in 64 bits: the hour's volume stops at the end of the range.
            const qint64 b = CJsonAnswer::toInt64(states[i]["Bitrate"]);
            // Channels past the estimates kept show no volume.
            QString volumeText;
            if (i < m_hourlyVolumes.size()) {
                qint64& volume = m_hourlyVolumes[i];
                // Averages the old estimate with the volume at the present rate, which evens out
                // jumps. At 2048 Kb/s the hour gives 2048 * 3600 / 1024 / 8 = 900 MB, so a new
                // estimate runs 450, 675, 787 and closes in on 900.
                volume = volume / 2 + (CSaturated::multiply(b, 3600) / 1024 / 8) / 2;
                volumeText = QString::number(volume);
            }
            // With five channels left is 3: channels 1 to 3 fill rows 0 to 2 in columns 0 to 2,
            // and channels 4 and 5 fill rows 0 and 1 in columns 3 to 5.
            const int row = i < left ? i : i - left;
            const int column = i < left ? 0 : 3;
            // Only the left half adds rows. It is never shorter than the right half and is filled
            // first, so the right half finds its rows in place.
            if (i < left)
                m_pModel->insertRow(row);
            const QString texts[3] = {QString::number(i + 1), QString::number(b), volumeText};
            for (int c = 0; c < 3; ++c) {
                auto* item = new QStandardItem(texts[c]);
                item->setTextAlignment(Qt::AlignCenter);
                // The model takes ownership of the item.
                m_pModel->setItem(row, column + c, item);
            }
            if (i == m_nChartChannel)
                m_pChart->insertData(b);
        }
    } catch (...) {
        return 0;
    }
    return 1;
}

void CStreamStatistics::showEvent(QShowEvent* event)
{
    // Done on showing, when the table has its laid-out width. A width of 600 gives one column of
    // 98 and five of 100, two pixels less than the table.
    const int w = m_pTableView->width() / 6;
    m_pTableView->setColumnWidth(0, w - 2);
    for (int c = 1; c < 6; ++c)
        m_pTableView->setColumnWidth(c, w);
    CDialogWidget::showEvent(event);
}
