// Device models under load: 2,000 devices of 64 channels loaded into the models, then one status
// poll whose answers change every device's state. Each phase is timed against building (or
// changing) the same rows in bare QStandardItemModels in the same run, and the poll is checked to
// change the rows in place (no reset, no row removed, inserted or moved).
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kDevices = 2000;
constexpr int kChannels = 64;
using MM = CModelManager;

void settle()
{
    for (int i = 0; i < 3; ++i) {
        TavuTest_WaitIdle(60000);
        QCoreApplication::processEvents();
    }
}

struct Baseline {
    QStandardItemModel models[12];
    std::vector<QStandardItem*> channels[12]; // per model: device-major channel items
    std::vector<QStandardItem*> status6, status11, first6, first11;
    QIcon group, dvr, channel;

    QStandardItem* device(const Tavu_DeviceInfo& info, bool connected)
    {
        const QString name = CRecordText::read(info.szDevName);
        auto* item = new QStandardItem(connected ? dvr : dvr, name);
        item->setToolTip(name);
        item->setData(1, MM::Role_Kind);
        item->setData(0, MM::Role_IsIPC);
        item->setData(int(info.lDeviceID), MM::Role_ID);
        item->setData(name, MM::Role_Name);
        item->setData(1, MM::Role_Online);
        item->setData(info.nVendor, MM::Role_Vendor);
        item->setData(int(info.lGroupID), MM::Role_GroupID);
        item->setData(1, MM::Role_HasSource);
        return item;
    }

    void load(const std::vector<Tavu_DeviceInfo>& devices)
    {
        QStandardItem* groups[5];
        for (int m = 0; m < 5; ++m) {
            groups[m] = new QStandardItem(group, "Default Group");
            groups[m]->setData(0, MM::Role_Kind);
            groups[m]->setData(0, MM::Role_ID);
            models[m].appendRow(groups[m]);
        }
        for (const Tavu_DeviceInfo& info : devices) {
            for (int m : {0, 1, 3, 4}) {
                QStandardItem* dev = device(info, true);
                if (m == 1)
                    dev->setCheckable(true);
                if (m != 4) {
                    QList<QStandardItem*> list;
                    for (int ch = 0; ch < kChannels; ++ch) {
                        const QString text = QString("Channel%1").arg(ch + 1);
                        auto* c = new QStandardItem(channel, text);
                        c->setToolTip(text);
                        c->setData(2, MM::Role_Kind);
                        c->setData(0, MM::Role_IsIPC);
                        c->setData(1, MM::Role_HasSource);
                        c->setData(ch, MM::Role_ID);
                        c->setData(int(info.lDeviceID), MM::Role_Online);
                        c->setData(2, MM::Role_Stream);
                        c->setData(info.nVendor, MM::Role_Vendor);
                        c->setEditable(false);
                        if (m == 1)
                            c->setCheckable(true);
                        list << c;
                        channels[m].push_back(c);
                    }
                    dev->appendRows(list);
                }
                groups[m]->appendRow(dev);
            }
            const QString name = CRecordText::read(info.szDevName);
            auto* first = new QStandardItem;
            first->setData(int(info.lDeviceID), MM::Role_ID);
            first->setData(name, MM::Role_DevName);
            first->setData(CRecordText::read(info.szIP), MM::Role_Address);
            first->setData(CRecordText::read(info.szSerialNo), MM::Role_Serial);
            first->setData(0, MM::Role_Status);
            first->setCheckable(true);
            QList<QStandardItem*> row;
            row << first;
            for (int c = 1; c < 11; ++c) {
                auto* cell = new QStandardItem(c == 1 ? name : QString("cell %1").arg(c));
                cell->setTextAlignment(Qt::AlignCenter);
                cell->setToolTip(cell->text());
                row << cell;
            }
            models[6].appendRow(row);
            first6.push_back(first);
            status6.push_back(row.at(6));
            QList<QStandardItem*> up;
            auto* first11 = new QStandardItem;
            first11->setData(int(info.lDeviceID), MM::Role_ID);
            up << first11;
            for (int c = 1; c < 7; ++c) {
                auto* cell = new QStandardItem(c == 1 ? name : QString("cell %1").arg(c));
                cell->setTextAlignment(Qt::AlignCenter);
                up << cell;
            }
            models[11].appendRow(up);
            this->first11.push_back(first11);
            status11.push_back(up.at(2));
        }
    }

    void poll(const std::vector<QByteArray>& names)
    {
        for (size_t d = 0; d < status6.size(); ++d) {
            status6[d]->setText("Connected");
            status6[d]->setForeground(QColor(0, 0, 255));
            first6[d]->setData(1, MM::Role_Status);
            first6[d]->setToolTip("Connected");
            status11[d]->setText("Connected");
            status11[d]->setForeground(QColor(0, 0, 255));
            first11[d]->setData(1, MM::Role_Status);
            for (int m : {0, 1, 3}) {
                for (int ch = 0; ch < kChannels; ++ch) {
                    QStandardItem* c = channels[m][d * kChannels + size_t(ch)];
                    const QString text = QString::fromLocal8Bit(names[d].constData() + ch * 64);
                    c->setText(text);
                    c->setToolTip(text);
                }
            }
        }
    }
};

struct StructureWatch {
    int changes = 0;
    void watch(QAbstractItemModel* model)
    {
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++changes; });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this] { ++changes; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this] { ++changes; });
        QObject::connect(model, &QAbstractItemModel::rowsMoved, [this] { ++changes; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [this] { ++changes; });
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    CAppFolder::setPath(dir.path());
    TavuTest_SetDataDir(dir.path() + "/data");
    TavuTest_SetSiteFile(QString());
    TavuTest_SetAlarmInterval(0);
    CStyleManager::_styleDir = QCoreApplication::applicationDirPath() + "/../bin/skin/default";
    CModelManager* keeper = CModelManager::Instance();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->userLogin("admin", "admin", 0, nullptr) != 1)
        return 1;

    // The devices exist in the library (offline addresses); the models have not heard of them.
    std::fprintf(stdout, "adding %d devices of %d channels to the library...\n", kDevices, kChannels);
    std::fflush(stdout);
    std::vector<long> ids;
    for (int i = 0; i < kDevices; ++i) {
        const QByteArray ip = "10.77." + QByteArray::number(i / 250) + "." + QByteArray::number(i % 250 + 1);
        const QByteArray name = "Recorder " + QByteArray::number(i + 1);
        const int id = Tavu_Client_AddDeviceByIP(ip.constData(), 34567, "admin", "", 0, name.constData(), 0, kChannels,
                                                 0, 0);
        if (id <= 0)
            return 1;
        ids.push_back(id);
    }
    QThread::msleep(500); // the logins fail and are reported before the models are timed
    settle();

    std::vector<Tavu_DeviceInfo> records(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        logic->getDeviceInfo(ids[i], &records[i]);

    // Requests go nowhere during the run; the buffers are collected to answer them by hand.
    QObject::disconnect(keeper, &CModelManager::getChannelName, nullptr, nullptr);
    QObject::disconnect(keeper, &CModelManager::getDecoderStatus, nullptr, nullptr);
    QHash<long, char*> nameBuffers;
    QObject::connect(keeper, &CModelManager::getChannelName,
                     [&nameBuffers](long id, char* buffer) { nameBuffers.insert(id, buffer); });

    QIcon group(CStyleManager::styleDir() + "/icons/Group.png");
    QIcon dvr(CStyleManager::styleDir() + "/icons/DVR_Connected.png");
    QIcon channel(CStyleManager::styleDir() + "/icons/Channel_Disconnected.png");

    // ---- load ----
    QElapsedTimer timer;
    timer.start();
    Tavu_DeviceGroupInfo defaultGroup;
    std::memset(&defaultGroup, 0, sizeof defaultGroup);
    keeper->onGroupAdded(defaultGroup);
    for (const Tavu_DeviceInfo& info : records)
        keeper->onDeviceAdded(info);
    for (long id : ids)
        keeper->onDeviceConnected(id);
    const qint64 loadModels = timer.nsecsElapsed();

    Baseline* base = new Baseline;
    base->group = group;
    base->dvr = dvr;
    base->channel = channel;
    timer.restart();
    base->load(records);
    const qint64 loadBare = timer.nsecsElapsed();

    int channelRows = 0;
    for (int m : {0, 1, 3}) {
        QStandardItem* g = keeper->findGroupItem(m, 0);
        for (int r = 0; g && r < g->rowCount(); ++r)
            channelRows += g->child(r)->rowCount();
    }

    // ---- one poll: every device reports online and new channel names ----
    std::vector<QByteArray> names(ids.size());
    for (size_t d = 0; d < ids.size(); ++d) {
        names[d] = QByteArray(MM::kChannelNameBufferSize, '\0');
        for (int ch = 0; ch < kChannels; ++ch)
            std::snprintf(names[d].data() + ch * 64, 64, "Site %d cam %d", int(d), ch + 1);
    }
    StructureWatch ours;
    for (int m = 0; m < 12; ++m)
        ours.watch(keeper->getModel(m));
    QStandardItem* sample = keeper->findDeviceItem(0, ids[kDevices / 2])->child(10);
    for (size_t d = 0; d < ids.size(); ++d) {
        char* buffer = nameBuffers.value(ids[d], nullptr);
        if (buffer)
            std::memcpy(buffer, names[d].constData(), size_t(names[d].size()));
    }
    const int onlineBefore = MM::m_nOnlineNum;
    timer.restart();
    for (size_t d = 0; d < ids.size(); ++d) {
        keeper->onDeviceStatusChanged(ids[d], 1);
        keeper->onUpdateChannelName(ids[d], nameBuffers.value(ids[d], nullptr), kChannels);
    }
    const qint64 pollModels = timer.nsecsElapsed();

    StructureWatch bare;
    for (auto& m : base->models)
        bare.watch(&m);
    timer.restart();
    base->poll(names);
    const qint64 pollBare = timer.nsecsElapsed();

    QStandardItem* after = keeper->findDeviceItem(0, ids[kDevices / 2])->child(10);
    const bool sameRow = after == sample && after->text() == QString("Site %1 cam 11").arg(kDevices / 2);

    const double loadRatio = double(loadModels) / double(loadBare);
    const double pollRatio = double(pollModels) / double(pollBare);
    std::printf("devices %d, channel rows in trees 0, 1 and 3: %d\n", kDevices, channelRows);
    std::printf("load:  models %8.1f ms, bare models %8.1f ms, ratio %.2f (target <= 2)\n", loadModels / 1e6,
                loadBare / 1e6, loadRatio);
    std::printf("poll:  models %8.1f ms, bare models %8.1f ms, ratio %.2f (target <= 2)\n", pollModels / 1e6,
                pollBare / 1e6, pollRatio);
    std::printf("poll in place: %s (structure signals %d, same item and new name: %s; online %d -> %d)\n",
                ours.changes == 0 && sameRow ? "yes" : "NO", ours.changes, sameRow ? "yes" : "no", onlineBefore,
                MM::m_nOnlineNum);
    std::fflush(stdout);

    delete base;
    settle();
    CGlobalLogic::Uninstance();
    CModelManager::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return (ours.changes == 0 && sameRow) ? 0 : 1;
}
