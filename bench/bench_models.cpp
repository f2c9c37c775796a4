// Device models under load, as a user meets them: a live-view device tree is attached to the models
// and shown (offscreen), and every phase is timed until the events it caused were handled, the view's
// layout and paints included.
//
// For 4, 32, 500 and 2,000 devices of 64 channels (256 to 128,000 channel rows) it times
//   fill:    the default group and every device announced to the models (devices offline),
//   connect: every device reporting its connection (channel rows made, the reconnection log written,
//            the channel-name and channel-source requests sent; both are answered outside the phase),
//   names:   every device answering the channel-name request (one answer per device),
// and prints the cost per channel row, which stays flat when the work grows linearly with the site.
// At 2,000 x 64 the name burst must stay under 1 s and change the rows in place (no reset, no row
// removed, inserted or moved).
//
// Then, at 2,000 x 64, the client's models and bare QStandardItemModels under a plain tree view take
// turns in short rounds, and the ratio client / bare of each phase is taken per round: a machine busy
// with other work slows both sides of a round alike. Each kind first has a round that is not counted,
// and the kind that goes first alternates from round to round (client first, then bare first, ...).
// The bare side makes exactly the rows the client's models make, in the same trees and tables (see
// runBare). The median of the per-round ratios is printed with their spread. The client's connect
// also writes its reconnection log and sends two requests per device; the bare side does neither. For
// comparison with the floors used before, the bare connect and names of the shown tree alone are
// printed as well (one tree against the client's three).
//
// Run in a release build: bench/bench_models [rounds]   (5 rounds when not given)
#include "core/cappfolder.h"
#include "benchmedian.h"
#include "benchsite.h"
#include "core/cgloballogic.h"
#include "core/crecordtext.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "models/cdevicetreeview.h"
#include "models/cdevicetree.h"
#include "models/cmodelmanager.h"

#include "TavuClient.h"
#include "TavuTestControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kChannels = 64;
const int kSizes[] = {4, 32, 500, 2000};
using MM = CModelManager;

void settle()
{
    for (int i = 0; i < 3; ++i) {
        TavuTest_WaitIdle(60000);
        QCoreApplication::processEvents();
    }
}

// Handles what a phase left queued: delayed layouts, paints.
void handleEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QByteArray channelNames(size_t device)
{
    QByteArray names(MM::kChannelNameBufferSize, '\0');
    for (int ch = 0; ch < kChannels; ++ch)
        std::snprintf(names.data() + ch * MM::kChannelNameWidth, MM::kChannelNameWidth, "Site %d cam %d", int(device),
                      ch + 1);
    return names;
}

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

struct Phases {
    int devices = 0;
    qint64 fill = 0;
    qint64 connect = 0;
    qint64 names = 0;
    bool inPlace = false;
};

// One run at a site size, on fresh models with a live-view tree shown.
Phases runModels(const std::vector<Tavu_DeviceInfo>& records, int devices)
{
    Phases out;
    out.devices = devices;
    MM* keeper = MM::Instance();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Requests go nowhere during the run; the channel-name buffers are collected to answer by hand.
    QObject::disconnect(keeper, &MM::getChannelName, nullptr, nullptr);
    QObject::disconnect(keeper, &MM::getDecoderStatus, nullptr, nullptr);
    QHash<long, char*> buffers;
    QHash<long, char*> sourceBuffers;
    QObject::connect(keeper, &MM::getChannelName, [&buffers](long id, char* buffer) { buffers.insert(id, buffer); });
    QObject::connect(keeper, &MM::getDecoderStatus,
                     [&sourceBuffers](long id, char* buffer) { sourceBuffers.insert(id, buffer); });

    auto tree = std::make_unique<CDeviceTree>(nullptr, DeviceTree_RealPlay);
    tree->resize(320, 900);
    tree->show();
    handleEvents();

    QElapsedTimer timer;
    timer.start();
    Tavu_DeviceGroupInfo defaultGroup;
    std::memset(&defaultGroup, 0, sizeof defaultGroup);
    keeper->onGroupAdded(defaultGroup);
    for (int d = 0; d < devices; ++d)
        keeper->onDeviceAdded(records[size_t(d)]);
    handleEvents();
    out.fill = timer.nsecsElapsed();

    timer.restart();
    for (int d = 0; d < devices; ++d)
        emit logic->updateDeviceStatus(records[size_t(d)].lDeviceID, 1);
    handleEvents();
    out.connect = timer.nsecsElapsed();
    // The channel-source requests are answered as a library would, after the phase, so that their
    // buffers go back to the allocator instead of piling up from round to round.
    for (auto it = sourceBuffers.cbegin(); it != sourceBuffers.cend(); ++it)
        keeper->onUpdateDecoderStatus(it.key(), it.value(), 0);
    handleEvents();

    std::vector<QByteArray> names(static_cast<size_t>(devices));
    for (int d = 0; d < devices; ++d) {
        names[size_t(d)] = channelNames(size_t(d));
        if (char* buffer = buffers.value(records[size_t(d)].lDeviceID, nullptr))
            std::memcpy(buffer, names[size_t(d)].constData(), size_t(names[size_t(d)].size()));
    }
    const long middle = records[size_t(devices / 2)].lDeviceID;
    // A channel row to follow through the renaming; none when the device lost its rows.
    const auto channelRow = [keeper, middle]() -> QStandardItem* {
        QStandardItem* device = keeper->findDeviceItem(ModelType_DeviceTree, middle);
        return device ? device->child(10) : nullptr;
    };
    QStandardItem* sample = channelRow();
    StructureWatch watch;
    for (int m = 0; m < 12; ++m)
        watch.watch(keeper->getModel(m));
    timer.restart();
    for (int d = 0; d < devices; ++d) {
        const long id = records[size_t(d)].lDeviceID;
        keeper->onUpdateChannelName(id, buffers.value(id, nullptr), kChannels);
    }
    handleEvents();
    out.names = timer.nsecsElapsed();
    QStandardItem* after = channelRow();
    out.inPlace = watch.changes == 0 && after && after == sample
                  && after->text() == QString("Site %1 cam 11").arg(devices / 2);

    tree.reset();
    MM::Uninstance();
    return out;
}

// The same rows built, connected and renamed in bare item models, the shown one under a plain tree
// view: the floor. It makes exactly the rows the client's models make, in the same models:
//   fill:    the group row in the five trees; a device row in the shown tree, the check tree (with its
//            checkable channel rows) and the alarm tree; a row of eleven cells in the device list and
//            of seven in the upgrade table; the shown tree's group expanded;
//   connect: the shown tree's devices marked connected and given their channel rows, expanded; the
//            check tree's channel rows made afresh for the connected device (the old rows removed);
//            the decoder panel's camera tree given each device row and its channel rows; the alarm
//            tree's devices marked connected; the status cells of the list and the table;
//   names:   the channel rows renamed in the three trees that hold them (shown, check, camera tree),
//            one change per device and tree.
// The shown tree alone is timed too, for comparison with the floors of one tree used before.
struct Bare {
    qint64 fill = 0;
    qint64 connect = 0;
    qint64 connectShown = 0; // channel rows in the shown tree only
    qint64 names = 0;
    qint64 namesShown = 0; // renaming in the shown tree only
};

struct BareIcons {
    QIcon group{CStyleManager::styleDir() + "/icons/Group.png"};
    QIcon dvr{CStyleManager::styleDir() + "/icons/DVR_Disconnected.png"};
    QIcon connected{CStyleManager::styleDir() + "/icons/DVR_Connected.png"};
    QIcon channel{CStyleManager::styleDir() + "/icons/Channel_Disconnected.png"};
};

QStandardItem* bareDevice(const BareIcons& icons, const Tavu_DeviceInfo& info)
{
    const QString name = CRecordText::read(info.szDevName);
    auto* device = new QStandardItem(icons.dvr, name);
    device->setToolTip(name);
    // The roles the client's device rows carry.
    device->setData(MM::Kind_Device, MM::Role_Kind);
    device->setData(0, MM::Role_IsIPC);
    device->setData(int(info.lDeviceID), MM::Role_ID);
    device->setData(name, MM::Role_Name);
    device->setData(0, MM::Role_Online);
    device->setData(info.nVendor, MM::Role_Vendor);
    device->setData(int(info.lGroupID), MM::Role_GroupID);
    return device;
}

// A device's channel rows; those of a connected device carry their stream and the device's maker.
QList<QStandardItem*> bareChannels(const BareIcons& icons, bool checkable, const Tavu_DeviceInfo* connected)
{
    QList<QStandardItem*> list;
    list.reserve(kChannels);
    for (int ch = 0; ch < kChannels; ++ch) {
        const QString text = QString("Channel%1").arg(ch + 1);
        auto* c = new QStandardItem(icons.channel, text);
        c->setToolTip(text);
        c->setData(MM::Kind_Channel, MM::Role_Kind);
        c->setData(ch, MM::Role_ID);
        if (connected) {
            c->setData(2, MM::Role_Stream);
            c->setData(connected->nVendor, MM::Role_Vendor);
        }
        if (checkable)
            c->setCheckable(true);
        list << c;
    }
    return list;
}

QStandardItem* bareCell(const QString& text)
{
    auto* cell = new QStandardItem(text);
    cell->setToolTip(text);
    cell->setTextAlignment(Qt::AlignCenter);
    return cell;
}

// Changes the child rows of a device with the model's signals held back, then reports them in one
// change, as the client's models do.
template <typename Change>
void bareChangeChildren(QStandardItem* device, const QVector<int>& roles, Change change)
{
    QStandardItemModel* model = device->model();
    const int rows = device->rowCount();
    if (rows == 0)
        return;
    model->blockSignals(true);
    for (int r = 0; r < rows; ++r)
        change(device->child(r), r);
    model->blockSignals(false);
    emit model->dataChanged(model->index(0, 0, device->index()), model->index(rows - 1, 0, device->index()), roles);
}

void showBare(QTreeView& view, QStandardItemModel& model)
{
    view.setUniformRowHeights(true);
    view.setHeaderHidden(true);
    view.setModel(&model);
    view.resize(320, 900);
    view.show();
    handleEvents();
}

Bare runBare(const std::vector<Tavu_DeviceInfo>& records, int devices)
{
    const BareIcons icons;
    Bare out;
    QElapsedTimer timer;
    enum { Shown, Check, Decoders, Cameras, Alarms, TreeCount };
    QStandardItemModel trees[TreeCount];
    QStandardItemModel list;
    QStandardItemModel upgrade;
    QTreeView view;
    showBare(view, trees[Shown]);

    // Fill.
    timer.start();
    QStandardItem* groups[TreeCount];
    for (int t = 0; t < TreeCount; ++t) {
        groups[t] = new QStandardItem(icons.group, "Default Group");
        groups[t]->setToolTip("Default Group");
        groups[t]->setData(0, MM::Role_ID);
        if (t == Check)
            groups[t]->setCheckable(true);
        trees[t].appendRow(groups[t]);
    }
    std::vector<QStandardItem*> shownRows, checkRows, alarmRows, listRows, upgradeRows;
    for (int d = 0; d < devices; ++d) {
        const Tavu_DeviceInfo& info = records[size_t(d)];
        shownRows.push_back(bareDevice(icons, info));
        groups[Shown]->appendRow(shownRows.back());
        checkRows.push_back(bareDevice(icons, info));
        checkRows.back()->setCheckable(true);
        checkRows.back()->appendRows(bareChannels(icons, true, nullptr));
        groups[Check]->appendRow(checkRows.back());
        alarmRows.push_back(bareDevice(icons, info));
        groups[Alarms]->appendRow(alarmRows.back());

        const QString name = CRecordText::read(info.szDevName);
        const QString address = CRecordText::read(info.szIP);
        auto* first = new QStandardItem;
        first->setData(int(info.lDeviceID), MM::Role_ID);
        first->setCheckable(true);
        QList<QStandardItem*> row;
        row << first << bareCell(name) << bareCell(CRecordText::read(info.szSerialNo))
            << bareCell(QString("%1:%2").arg(address).arg(info.nPort)) << bareCell(QString()) << bareCell("Default Group")
            << bareCell("Not Connected") << new QStandardItem << new QStandardItem << bareCell(QString())
            << new QStandardItem;
        list.appendRow(row);
        listRows.push_back(first);

        auto* upgradeFirst = bareCell(QString());
        upgradeFirst->setData(int(info.lDeviceID), MM::Role_ID);
        upgradeFirst->setCheckable(true);
        QList<QStandardItem*> upgradeRow;
        upgradeRow << upgradeFirst << bareCell(name) << bareCell("Not Connected") << bareCell("DVR")
                   << bareCell("Default Group") << new QStandardItem << bareCell(QString());
        upgrade.appendRow(upgradeRow);
        upgradeRows.push_back(upgradeFirst);
    }
    view.expand(groups[Shown]->index());
    handleEvents();
    out.fill = timer.nsecsElapsed();

    // Connect.
    timer.restart();
    for (int d = 0; d < devices; ++d) {
        QStandardItem* device = shownRows[size_t(d)];
        device->setIcon(icons.connected);
        device->setData(1, MM::Role_Online);
        device->appendRows(bareChannels(icons, false, &records[size_t(d)]));
        view.expand(device->index());
    }
    handleEvents();
    out.connectShown = timer.nsecsElapsed();
    for (int d = 0; d < devices; ++d) {
        QStandardItem* check = checkRows[size_t(d)];
        check->removeRows(0, check->rowCount());
        check->setIcon(icons.connected);
        check->setData(1, MM::Role_Online);
        check->appendRows(bareChannels(icons, true, &records[size_t(d)]));
        QStandardItem* camera = bareDevice(icons, records[size_t(d)]);
        camera->setIcon(icons.connected);
        camera->setData(1, MM::Role_Online);
        camera->appendRows(bareChannels(icons, false, &records[size_t(d)]));
        groups[Cameras]->appendRow(camera);
        alarmRows[size_t(d)]->setIcon(icons.connected);
        alarmRows[size_t(d)]->setData(1, MM::Role_Online);
        const int listRow = listRows[size_t(d)]->row();
        list.item(listRow, 6)->setText("Connected");
        list.item(listRow, 6)->setForeground(QColor(80, 170, 255));
        const int upgradeRow = upgradeRows[size_t(d)]->row();
        upgrade.item(upgradeRow, 2)->setText("Connected");
        upgrade.item(upgradeRow, 2)->setForeground(QColor(80, 170, 255));
    }
    handleEvents();
    out.connect = timer.nsecsElapsed();

    // Names: first the shown tree alone (the floor of one tree), with texts other than the final
    // ones, then the three trees, as the client renames them: each device's texts read once.
    std::vector<QByteArray> names(static_cast<size_t>(devices));
    std::vector<QByteArray> shownNames(static_cast<size_t>(devices));
    for (int d = 0; d < devices; ++d) {
        names[size_t(d)] = channelNames(size_t(d));
        shownNames[size_t(d)] = channelNames(size_t(devices + d));
    }
    const QVector<int> nameRoles{Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole};
    const auto readTexts = [](const QByteArray& buffer) {
        QVector<QString> texts(kChannels);
        for (int ch = 0; ch < kChannels; ++ch)
            texts[ch] = QString::fromLocal8Bit(buffer.constData() + ch * MM::kChannelNameWidth);
        return texts;
    };
    QStandardItem* cameraGroup = groups[Cameras];
    timer.restart();
    for (int d = 0; d < devices; ++d) {
        const QVector<QString> texts = readTexts(shownNames[size_t(d)]);
        bareChangeChildren(shownRows[size_t(d)], nameRoles, [&texts](QStandardItem* child, int ch) {
            child->setText(texts.at(ch));
            child->setToolTip(texts.at(ch));
        });
    }
    handleEvents();
    out.namesShown = timer.nsecsElapsed();
    timer.restart();
    for (int d = 0; d < devices; ++d) {
        const QVector<QString> texts = readTexts(names[size_t(d)]);
        const auto rename = [&texts](QStandardItem* child, int ch) {
            child->setText(texts.at(ch));
            child->setToolTip(texts.at(ch));
        };
        bareChangeChildren(shownRows[size_t(d)], nameRoles, rename);
        bareChangeChildren(checkRows[size_t(d)], nameRoles, rename);
        bareChangeChildren(cameraGroup->child(d), nameRoles, rename);
    }
    handleEvents();
    out.names = timer.nsecsElapsed();
    return out;
}

double ms(qint64 ns) { return ns / 1e6; }

// Median and spread (lowest, highest) of the per-round ratios.
struct RatioSpread {
    double median = 0;
    double low = 0;
    double high = 0;
};

RatioSpread spreadOf(const std::vector<double>& ratios)
{
    RatioSpread out;
    if (ratios.empty())
        return out;
    out.median = benchMedian(ratios);
    const auto range = std::minmax_element(ratios.begin(), ratios.end());
    out.low = *range.first;
    out.high = *range.second;
    return out;
}
double usPerRow(qint64 ns, int devices) { return ns / 1e3 / (double(devices) * kChannels); }

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, std::atoi(argv[1])) : 5;
    benchQuietDebug();
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    benchUseFolder(dir.path());
    // The site's devices cannot be reached; the library tries them again only after a day, so that
    // no wave of reconnection reports lands inside a timed phase of the client (the bare models
    // never hear of them).
    TavuTest_SetReconnectDelay(24 * 3600 * 1000);
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->userLogin("admin", "admin", 0, nullptr) != 1)
        return 1;

    // The devices exist in the library (offline addresses); the models have not heard of them.
    const int most = kSizes[sizeof kSizes / sizeof kSizes[0] - 1];
    std::fprintf(stdout, "adding %d devices of %d channels to the library...\n", most, kChannels);
    std::fflush(stdout);
    std::vector<Tavu_DeviceInfo> records;
    for (int i = 0; i < most; ++i) {
        const QByteArray ip = "10.77." + QByteArray::number(i / 250) + "." + QByteArray::number(i % 250 + 1);
        const QByteArray name = "Recorder " + QByteArray::number(i + 1);
        const int id = Tavu_Client_AddDeviceByIP(ip.constData(), 34567, "admin", "", 0, name.constData(), 0, kChannels,
                                                 0, 0);
        if (id <= 0)
            return 1;
        Tavu_DeviceInfo info;
        logic->getDeviceInfo(id, &info);
        records.push_back(info);
    }
    QThread::msleep(500); // the logins fail and are reported before the models are timed
    settle();
    for (Tavu_DeviceInfo& info : records)
        logic->getDeviceInfo(info.lDeviceID, &info);

    std::printf("%8s %9s | %10s %10s %10s | per channel row: %7s %7s %7s\n", "devices", "channels", "fill ms",
                "connect ms", "names ms", "fill us", "conn us", "names us");
    std::vector<Phases> runs;
    for (int devices : kSizes) {
        const Phases p = runModels(records, devices);
        runs.push_back(p);
        std::printf("%8d %9d | %10.1f %10.1f %10.1f | %23.2f %7.2f %7.2f\n", devices, devices * kChannels, ms(p.fill),
                    ms(p.connect), ms(p.names), usPerRow(p.fill, devices), usPerRow(p.connect, devices),
                    usPerRow(p.names, devices));
        std::fflush(stdout);
        settle();
    }
    const Phases& small = runs[1];
    const Phases& large = runs.back();
    const double rows = double(large.devices) / small.devices;
    std::printf("growth from %d to %d channel rows (x%.1f): fill x%.1f, connect x%.1f, names x%.1f "
                "(linear: about x%.1f)\n",
                small.devices * kChannels, large.devices * kChannels, rows, double(large.fill) / small.fill,
                double(large.connect) / small.connect, double(large.names) / small.names, rows);

    // Client and bare in turns at the largest size, one ratio per phase and round. Each kind has an
    // unmeasured round first (the first run of a size is a cold one), and the kind that goes first
    // alternates from round to round.
    runModels(records, large.devices);
    settle();
    runBare(records, large.devices);
    settle();
    std::vector<double> fillRatios, connectRatios, namesRatios, connectShownRatios, namesShownRatios;
    std::printf("\nrounds at %d x %d after a warm-up of each kind, client / bare (ms):\n", large.devices, kChannels);
    for (int round = 0; round < rounds; ++round) {
        Phases client;
        Bare bare;
        if (round % 2 == 0) {
            client = runModels(records, large.devices);
            settle();
            bare = runBare(records, large.devices);
        } else {
            bare = runBare(records, large.devices);
            settle();
            client = runModels(records, large.devices);
        }
        settle();
        fillRatios.push_back(double(client.fill) / bare.fill);
        connectRatios.push_back(double(client.connect) / bare.connect);
        namesRatios.push_back(double(client.names) / bare.names);
        connectShownRatios.push_back(double(client.connect) / bare.connectShown);
        namesShownRatios.push_back(double(client.names) / bare.namesShown);
        std::printf("  round %d (%s first): fill %7.1f / %7.1f = %5.2f   connect %7.1f / %7.1f = %5.2f (shown tree "
                    "alone %6.1f)   names %7.1f / %7.1f = %5.2f (shown tree alone %6.1f)\n",
                    round + 1, round % 2 ? "bare" : "client", ms(client.fill), ms(bare.fill), fillRatios.back(),
                    ms(client.connect), ms(bare.connect), connectRatios.back(), ms(bare.connectShown),
                    ms(client.names), ms(bare.names), namesRatios.back(), ms(bare.namesShown));
        std::fflush(stdout);
    }
    const RatioSpread fill = spreadOf(fillRatios);
    const RatioSpread connect = spreadOf(connectRatios);
    const RatioSpread names = spreadOf(namesRatios);
    const RatioSpread connectShown = spreadOf(connectShownRatios);
    const RatioSpread namesShown = spreadOf(namesShownRatios);
    std::printf("client / bare at %d x %d over %d rounds (median, spread; goal at most 1.0):\n"
                "  fill %.2f (%.2f-%.2f)   connect %.2f (%.2f-%.2f)   names %.2f (%.2f-%.2f)\n"
                "  (against the bare shown tree alone, the floor of one tree: connect %.2f (%.2f-%.2f), names %.2f "
                "(%.2f-%.2f))\n",
                large.devices, kChannels, rounds, fill.median, fill.low, fill.high, connect.median, connect.low,
                connect.high, names.median, names.low, names.high, connectShown.median, connectShown.low,
                connectShown.high, namesShown.median, namesShown.low, namesShown.high);
    const bool fast = large.names < 1000000000LL;
    std::printf("name burst at %d x %d: %.1f ms (target under 1000 ms): %s; rows changed in place: %s\n",
                large.devices, kChannels, ms(large.names), fast ? "yes" : "NO", large.inPlace ? "yes" : "NO");
    std::fflush(stdout);

    settle();
    CGlobalLogic::Uninstance();
    CGlobalData::UnInstance();
    CAppFolder::setPath(QString());
    return fast && large.inPlace ? 0 : 1;
}
