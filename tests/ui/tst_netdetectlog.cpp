#include "testregistry.h"
#include "clientsite.h"
#include "guiscale.h"
#include "operatorinput.h"

#include "NetDetect/cnetlostconetlogdetail.h"
#include "NetDetect/cnetlostconetloginfo.h"
#include "core/cmainini.h"
#include "core/cseams.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <climits>
#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

void setLogText(char* field, int width, const char* text)
{
    std::memset(field, 0, size_t(width));
    qstrncpy(field, text, uint(width));
}

void setDrop(tagTavu_LostConetLogInfoAll* all, int index, int channel, const char* time)
{
    all->stLostTime[index].nChannel = channel;
    setLogText(all->stLostTime[index].szTime, sizeof all->stLostTime[index].szTime, time);
}

void setLostEntry(tagTavu_LostConetLogInfoAll* all, int i, const char* ip, int lost, int start, const char* ext = "IPC")
{
    tagTavu_LostConetLogInfo& e = all->stChannel[i];
    e.nChannel = i;
    e.nLostNum = lost;
    e.nStartIndex = start;
    setLogText(e.szIP, sizeof e.szIP, ip);
    setLogText(e.szGateway, sizeof e.szGateway, *ip ? "192.168.1.1" : "");
    setLogText(e.szExtInfo, sizeof e.szExtInfo, *ip ? ext : "");
}

// Four channels: 0 with three drops ending at record 12; 1 without a camera but with a last drop of
// its own; 2 with a run whose last record belongs to another channel; 3 with a run outside the table.
std::unique_ptr<tagTavu_LostConetLogInfoAll> fourChannels()
{
    auto all = std::make_unique<tagTavu_LostConetLogInfoAll>();
    std::memset(all.get(), 0, sizeof *all);
    all->nChannelNum = 4;
    all->bEnable = 1;
    setLostEntry(all.get(), 0, "192.168.1.101", 3, 10);
    setDrop(all.get(), 10, 0, "2024-05-14 08:00:01");
    setDrop(all.get(), 11, 0, "2024-05-14 09:30:00");
    setDrop(all.get(), 12, 0, "2024-05-15 23:59:59");
    setLostEntry(all.get(), 1, "", 1, 20);
    setDrop(all.get(), 20, 1, "2024-05-16 10:00:00");
    setLostEntry(all.get(), 2, "192.168.1.103", 2, 30);
    setDrop(all.get(), 30, 2, "2024-05-16 11:00:00");
    setDrop(all.get(), 31, 5, "2024-05-16 12:00:00");
    setLostEntry(all.get(), 3, "192.168.1.104", 5, 2046);
    return all;
}

} // namespace

// The lost-connection log page and its detail dialog against the simulated recorder.
class TstNetDetectLog : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    long m_dvr = 0;

    // Keeps a history on the recorder, as if its channels had the cameras it names.
    void store(tagTavu_LostConetLogInfoAll* all)
    {
        TavuTest_SetDeviceOwnBytes(m_dvr, Tavu_Cfg_LostConnectLog,
                                   QByteArray(reinterpret_cast<const char*>(all), int(sizeof *all)));
        QCOMPARE(Tavu_Client_SetDeviceConfig_V2(m_dvr, -1, Tavu_Cfg_LostConnectLog, reinterpret_cast<char*>(all),
                                                int(sizeof *all)),
                 1);
    }

    static QString cell(CNetLostConetLogInfo& page, int row, int column)
    {
        return page.model()->index(row, column).data().toString();
    }

    void read(CNetLostConetLogInfo& page)
    {
        page.updateDevID(m_dvr);
        page.onCurrentIndex();
        settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder("Front/../DVR") > 0);
        m_dvr = m_site.dvr;
    }

    void cleanupTestCase() { m_site.stop(); }

    void init()
    {
        clearToast();
        CSeams::reset();
        CSeams::get().playSound = [](int, const QString&) {};
    }

    // One row per channel entry; a channel without a camera shows dashes and has no Detail button;
    // the last drop is shown only when it lies in the table and belongs to the channel.
    void rowsOfTheRecord()
    {
        auto all = fourChannels();
        store(all.get());
        CNetLostConetLogInfo page;
        QVERIFY(!page.enableBox()->isEnabled());
        QVERIFY(!page.resetButton()->isEnabled());
        read(page);
        QCOMPARE(page.model()->rowCount(), 4);
        QVERIFY(page.enableBox()->isChecked());
        QVERIFY(page.enableBox()->isEnabled());
        QVERIFY(page.resetButton()->isEnabled());
        const QString none = QStringLiteral("--------");
        QCOMPARE(cell(page, 0, 1), QStringLiteral("1"));
        QCOMPARE(cell(page, 0, 2), QStringLiteral("192.168.1.101"));
        QCOMPARE(cell(page, 0, 3), QStringLiteral("3"));
        QCOMPARE(cell(page, 0, 4), QStringLiteral("2024-05-15 23:59:59"));
        QCOMPARE(cell(page, 0, 5), QStringLiteral("On Line"));
        QCOMPARE(cell(page, 1, 2), none);
        QCOMPARE(cell(page, 1, 3), none);
        QCOMPARE(cell(page, 1, 4), QStringLiteral("2024-05-16 10:00:00"));
        QCOMPARE(cell(page, 1, 5), none);
        QCOMPARE(cell(page, 2, 4), none);
        QCOMPARE(cell(page, 3, 4), none);
        const QList<QAbstractButton*> details = page.detailButtons()->buttons();
        QCOMPARE(details.size(), 3);
        QCOMPARE(page.detailButtons()->id(details.at(1)), 2);
        // The skin has no rule for the Detail button: it shows its own picture.
        QVERIFY(!details.at(0)->icon().isNull());
        QVERIFY(page.model()->item(0, 0)->isCheckable());
    }

    // On a resize the columns after the tick column share the table's width less 25, 3:6:4:9:3:5.
    void columnsShareTheTableWidth()
    {
        CNetLostConetLogInfo page;
        page.resize(700, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        page.resize(760, 400);
        QCoreApplication::processEvents();
        const int w = page.tableView()->width() - 25;
        const int parts[6] = {3, 6, 4, 9, 3, 5};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(page.tableView()->columnWidth(c + 1), w * parts[c] / 30);
    }

    void clampsTheChannelCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("beyond the entries") << 100 << 64;
    }

    void clampsTheChannelCount()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        auto all = fourChannels();
        all->nChannelNum = count;
        all->bEnable = 0;
        store(all.get());
        CNetLostConetLogInfo page;
        read(page);
        QCOMPARE(page.model()->rowCount(), rows);
        QVERIFY(!page.enableBox()->isChecked());
    }

    // Answers for another device or buffer, or after the page was cleared, change nothing; a failed
    // read says why and leaves Enable and Reset closed.
    void answersMatchTheRequest()
    {
        auto all = fourChannels();
        store(all.get());
        CNetLostConetLogInfo page;
        page.updateDevID(m_dvr);
        page.onCurrentIndex();
        const char* buffer = reinterpret_cast<const char*>(page.record());
        emit m_site.logic->deviceConfigUpdated(m_dvr + 1, -1, Tavu_Cfg_LostConnectLog, buffer, 64268, 1);
        auto other = fourChannels();
        emit m_site.logic->deviceConfigUpdated(m_dvr, -1, Tavu_Cfg_LostConnectLog,
                                               reinterpret_cast<const char*>(other.get()), 64268, 1);
        QCOMPARE(page.model()->rowCount(), 0);
        page.clearData();
        settle();
        QCOMPARE(page.model()->rowCount(), 0);

        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", Tavu_Result_Offline);
        page.onCurrentIndex();
        settle();
        QCOMPARE(toast(), QStringLiteral("Get Lost Connect Info ") + CGlobalLogic::parseError(Tavu_Result_Offline));
        QVERIFY(!page.resetButton()->isEnabled());
        QCOMPARE(page.model()->rowCount(), 0);
    }

    // Reset sends one 351 save per ticked channel with a camera, then reads the record once more.
    void resetTickedChannels()
    {
        auto all = fourChannels();
        store(all.get());
        CNetLostConetLogInfo page;
        read(page);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        page.on_btnReset_clicked();
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig").isEmpty());

        page.model()->item(0, 0)->setCheckState(Qt::Checked);
        page.model()->item(1, 0)->setCheckState(Qt::Checked); // no camera: skipped
        page.model()->item(2, 0)->setCheckState(Qt::Checked);
        page.on_btnReset_clicked();
        const QStringList saves = callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig");
        QCOMPARE(saves.size(), 2);
        QVERIFY(saves.at(0).startsWith(QStringLiteral("%1, 0, 351,").arg(m_dvr)));
        QVERIFY(saves.at(1).startsWith(QStringLiteral("%1, 2, 351,").arg(m_dvr)));
        settle();
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_GetDeviceConfig").size(), 1);
        TavuTest_RecordCalls(false);
        QCOMPARE(cell(page, 0, 3), QStringLiteral("0"));
        QCOMPARE(cell(page, 2, 3), QStringLiteral("0"));
        QCOMPARE(cell(page, 3, 3), QStringLiteral("5"));
        QCOMPARE(page.model()->item(0, 0)->checkState(), Qt::Unchecked);
    }

    // Switching off asks first: "No" sends nothing and the box shows the device's state again; "Yes"
    // saves, and the cleared history is shown empty.
    void switchOff()
    {
        auto all = fourChannels();
        store(all.get());
        CNetLostConetLogInfo page;
        read(page);
        int asked = 0;
        int answer = 1;
        CSeams::get().ask = [&](const CQuestion& q) {
            ++asked;
            return q.strTitle == QLatin1String("Reset Data") ? answer : -1;
        };
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        page.enableBox()->click();
        QCOMPARE(asked, 1);
        QVERIFY(page.enableBox()->isChecked());
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig").isEmpty());

        answer = 0;
        page.enableBox()->click();
        QCOMPARE(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfig").size(), 1);
        TavuTest_RecordCalls(false);
        settle();
        QCOMPARE(toast(), QStringLiteral("Set Local Network Detection Success"));
        QCOMPARE(page.model()->rowCount(), 0);
        page.onCurrentIndex();
        settle();
        QVERIFY(!page.enableBox()->isChecked());
        QCOMPARE(cell(page, 0, 3), QStringLiteral("0"));
    }

    // A switch or reset the device does not take is told with the page's own words and the library's
    // reason, once per answer. A refused switch leaves the table and the box as the operator left
    // them; refused resets still read the record again, once, after the last answer.
    void failureTexts_data()
    {
        QTest::addColumn<QString>("action");      // "on", "off" (answered "Yes") or "reset" (every row ticked)
        QTest::addColumn<QList<int>>("answers");   // the device's answers to the saves, in the order sent
        QTest::addColumn<QStringList>("notices");  // the toast after each answer
        QTest::addColumn<int>("reads");            // reads of the record after the answers
        QTest::newRow("switch on, offline") << "on" << QList<int>{Tavu_Result_Offline}
                                            << QStringList{"Set Local Network Detection Offline"} << 0;
        QTest::newRow("switch off, timeout") << "off" << QList<int>{Tavu_Result_Timeout}
                                             << QStringList{"Set Local Network Detection Timeout"} << 0;
        QTest::newRow("reset, the first and last fail")
            << "reset" << QList<int>{Tavu_Result_Timeout, 1, Tavu_Result_Offline}
            << QStringList{"Reset Data Timeout", "", "Reset Data Offline"} << 1;
        QTest::newRow("reset, every one fails")
            << "reset" << QList<int>{Tavu_Result_Offline, Tavu_Result_Offline, Tavu_Result_Timeout}
            << QStringList{"Reset Data Offline", "Reset Data Offline", "Reset Data Timeout"} << 1;
    }
    void failureTexts()
    {
        QFETCH(QString, action);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, notices);
        QFETCH(int, reads);
        auto all = fourChannels();
        all->bEnable = action == QLatin1String("on") ? 0 : 1;
        store(all.get());
        CNetLostConetLogInfo page;
        page.resize(800, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        read(page);
        QCOMPARE(page.model()->rowCount(), 4);
        CSeams::get().ask = [](const CQuestion& q) { return q.strTitle == QLatin1String("Reset Data") ? 0 : -1; };
        // The toast as each answer left it; the page takes each answer before this does.
        QStringList told;
        connect(m_site.logic, &CGlobalLogic::deviceConfigSaved, &page, [&told](long, int, int nCommand, int) {
            if (nCommand == Tavu_Cfg_LostConnectLog || nCommand == Tavu_Cfg_LostConnectReset) {
                told << toast();
                clearToast();
            }
        });
        for (int answer : answers)
            TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfig", answer);
        clearToast();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QWidget* pressed = nullptr;
        if (action == QLatin1String("reset")) {
            QCheckBox* everyRow = page.selectAllBox();
            QCOMPARE(clickAt(everyRow, everyRow->rect().center()), static_cast<QWidget*>(everyRow));
            QVERIFY(everyRow->isChecked());
            pressed = page.resetButton();
        } else {
            pressed = page.enableBox();
        }
        QCOMPARE(clickAt(pressed, pressed->rect().center()), pressed);
        const QStringList saves = callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_SetDeviceConfig"));
        QCOMPARE(saves.size(), answers.size());
        settle();
        const QStringList after = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(told, notices);
        QCOMPARE(callsOf(after, QStringLiteral("Tavu_Client_GetDeviceConfig")).size(), reads);
        if (action == QLatin1String("reset")) {
            // Read again: the channels with a camera are back, unticked.
            QCOMPARE(page.model()->rowCount(), 4);
            QCOMPARE(page.model()->item(0, 0)->checkState(), Qt::Unchecked);
            return;
        }
        QCOMPARE(page.enableBox()->isChecked(), action == QLatin1String("on"));
        QCOMPARE(page.model()->rowCount(), 4);
        // A history the device keeps switched off holds no drops.
        QCOMPARE(cell(page, 0, 4),
                 action == QLatin1String("on") ? QStringLiteral("--------") : QStringLiteral("2024-05-15 23:59:59"));
    }

    void selectAll()
    {
        auto all = fourChannels();
        store(all.get());
        CNetLostConetLogInfo page;
        read(page);
        page.selectAllBox()->setChecked(true);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(page.model()->item(i, 0)->checkState(), Qt::Checked);
        page.selectAllBox()->setChecked(false);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(page.model()->item(i, 0)->checkState(), Qt::Unchecked);
    }

    void dropInfoFile_data()
    {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("two dates") << QStringList{"2024-05-14 08:00:01", "2024-05-14 09:30:00", "2024-05-15 23:59:59"}
                                   << QByteArray("IP:10.0.0.5\r\n\r\nTotal drop times:3\r\n\r\n"
                                                 "Date:2024-05-14 drop times:2\r\nDrop time :08:00:01\r\n"
                                                 "Drop time :09:30:00\r\n\r\n"
                                                 "Date:2024-05-15 drop times:1\r\nDrop time :23:59:59\r\n\r\n");
        QTest::newRow("no drops") << QStringList{}
                                  << QByteArray("IP:10.0.0.5\r\n\r\nTotal drop times:0\r\n\r\n");
        QTest::newRow("one date") << QStringList{"2024-05-14 08:00:01", "2024-05-14 09:30:00"}
                                  << QByteArray("IP:10.0.0.5\r\n\r\nTotal drop times:2\r\n\r\n"
                                                "Date:2024-05-14 drop times:2\r\nDrop time :08:00:01\r\n"
                                                "Drop time :09:30:00\r\n\r\n");
        QTest::newRow("date comes back") << QStringList{"2024-05-14 08:00:01", "2024-05-15 01:00:00",
                                                        "2024-05-14 09:00:00"}
                                         << QByteArray("IP:10.0.0.5\r\n\r\nTotal drop times:3\r\n\r\n"
                                                       "Date:2024-05-14 drop times:1\r\nDrop time :08:00:01\r\n\r\n"
                                                       "Date:2024-05-15 drop times:1\r\nDrop time :01:00:00\r\n\r\n"
                                                       "Date:2024-05-14 drop times:1\r\nDrop time :09:00:00\r\n\r\n");
    }

    void dropInfoFile()
    {
        QFETCH(QStringList, times);
        QFETCH(QByteArray, expected);
        auto all = std::make_unique<tagTavu_LostConetLogInfoAll>();
        std::memset(all.get(), 0, sizeof *all);
        all->nChannelNum = 1;
        setLostEntry(all.get(), 0, "10.0.0.5", times.size(), 2040);
        for (int j = 0; j < times.size(); ++j)
            setDrop(all.get(), 2040 + j, 0, times.at(j).toLatin1().constData());
        QCOMPARE(CNetLostConetLogDetail::dropInfoText(*all, 0), expected);
    }

    // A run reaching past the drop table stops at its end.
    void dropInfoStaysInTheTable()
    {
        auto all = fourChannels();
        const QByteArray text = CNetLostConetLogDetail::dropInfoText(*all, 3);
        QVERIFY(text.startsWith("IP:192.168.1.104\r\n\r\nTotal drop times:5\r\n\r\n"));
        QCOMPARE(text.count("Drop time :"), 2);
        // A start far below the table with a count to the end of int: the walk covers the table's
        // part of the run only (its first nine drops), at once.
        setLostEntry(all.get(), 3, "192.168.1.104", INT_MAX, INT_MIN + 10);
        QElapsedTimer timer;
        timer.start();
        const QByteArray far = CNetLostConetLogDetail::dropInfoText(*all, 3);
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(far.startsWith("IP:192.168.1.104\r\n\r\nTotal drop times:2147483647\r\n\r\n"));
    }

    // The detail's sizes at GUI scale 1 and 1.5: the sizes its construction fixes follow the scale,
    // the designed form's spacing and margins do not.
    void detailForm_data() { addGuiScaleRows(); }
    void detailForm()
    {
        QFETCH(float, scale);
        GuiScale guiScale(scale);
        CNetLostConetLogDetail detail;
        auto s = [scale](int w, int h) { return QSize(int(w * scale), int(h * scale)); };
        QCOMPARE(detail.size(), s(500, 500));
        QCOMPARE(detail.tableView()->size(), s(420, 150));
        QCOMPARE(detail.channelBox()->size(), s(80, 25));
        // Every button by its text (the style name they share replaces their own names): the form's
        // size at the scale, wider only where the name needs it.
        QMap<QString, QSize> buttons;
        QMap<QString, QSize> expected;
        const QMap<QString, QSize> form{{"Detail", s(80, 25)},
                                        {"Export", s(80, 25)},
                                        {"Diagnosis", s(90, 25)},
                                        {"Network tools", s(90, 25)}};
        for (QPushButton* button : detail.findChildren<QPushButton*>()) {
            buttons.insert(button->text(), button->size());
            const QSize designed = form.value(button->text());
            expected.insert(button->text(), QSize(qMax(designed.width(), button->sizeHint().width()), designed.height()));
        }
        QCOMPARE(buttons.keys(), form.keys());
        QCOMPARE(buttons, expected);
        auto* grid = detail.findChild<QGridLayout*>(QStringLiteral("gridLayout_3"));
        QVERIFY(grid);
        QCOMPARE(grid->spacing(), 10);
        QCOMPARE(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    }

    // The detail shows the chosen channel; the export writes one file per channel with a camera into
    // the device's folder, whose name is reduced to one path component.
    void detailAndExport()
    {
        auto all = fourChannels();
        CNetLostConetLogDetail detail;
        QVERIFY(!detail.initDlg(nullptr, 0, m_dvr));
        QVERIFY(detail.initDlg(all.get(), 2, m_dvr));
        QCOMPARE(detail.channelBox()->count(), 4);
        QCOMPARE(detail.channelBox()->currentIndex(), 2);
        QCOMPARE(detail.detailLabel()->text(), QStringLiteral("2 Times"));
        QCOMPARE(detail.model()->rowCount(), 2);
        QCOMPARE(detail.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("2"));
        QCOMPARE(detail.model()->index(1, 1).data().toString(), QStringLiteral("2024-05-16 12:00:00"));
        QCOMPARE(detail.stateLabel()->text(), QStringLiteral("Device connected"));
        detail.channelBox()->setCurrentIndex(1);
        QCOMPARE(detail.detailLabel()->text(), QStringLiteral("Device not connected"));
        QCOMPARE(detail.model()->rowCount(), 0);
        QVERIFY(!detail.networkToolsButton()->isEnabled());
        // The form's 90 x 25, wider where the name needs it.
        QPushButton* tools = detail.networkToolsButton();
        QCOMPARE(tools->size(), QSize(qMax(scaled(90), tools->sizeHint().width()), scaled(25)));

        QTemporaryDir out;
        int chosen = 0;
        CSeams::get().chooseFolder = [&](QWidget*, const QString&, const QString&) {
            ++chosen;
            return out.path();
        };
        detail.onExport();
        QCOMPARE(chosen, 1);
        QCOMPARE(toast(), QStringLiteral("Export Success"));
        const QDir folder(out.path() + QStringLiteral("/Front_.._DVR"));
        QCOMPARE(folder.entryList(QDir::Files), (QStringList{"DropInfo_1.txt", "DropInfo_3.txt", "DropInfo_4.txt"}));
        QFile file(folder.filePath(QStringLiteral("DropInfo_1.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CNetLostConetLogDetail::dropInfoText(*all, 0));

        // A folder that cannot be written is reported.
        QFile blocker(out.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        CSeams::get().chooseFolder = [&](QWidget*, const QString&, const QString&) { return blocker.fileName(); };
        detail.onExport();
        QCOMPARE(toast(), QStringLiteral("Export Failed"));
    }

    // An earlier export's file is replaced; a link under a file's name is neither written through
    // nor replaced: that channel's file is reported as failed, the others are written.
    void exportPastPlantedLinks()
    {
        auto all = fourChannels();
        CNetLostConetLogDetail detail;
        QVERIFY(detail.initDlg(all.get(), 0, m_dvr));
        QTemporaryDir out;
        QTemporaryDir outside;
        const QString folder = out.path() + QStringLiteral("/Front_.._DVR");
        QVERIFY(QDir().mkpath(folder));
        QFile target(outside.path() + "/target.txt");
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write("keep") == 4);
        target.close();
        QVERIFY(QFile::link(target.fileName(), folder + "/DropInfo_1.txt"));
        QVERIFY(QFile::link(outside.path() + "/new.txt", folder + "/DropInfo_3.txt"));
        QFile earlier(folder + "/DropInfo_4.txt");
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("an earlier export, longer than the new one") > 0);
        earlier.close();
        CSeams::get().chooseFolder = [&](QWidget*, const QString&, const QString&) { return out.path(); };
        detail.onExport();
        QCOMPARE(toast(), "Export Failed: " + QDir::toNativeSeparators(folder + "/DropInfo_1.txt") + ", "
                              + QDir::toNativeSeparators(folder + "/DropInfo_3.txt"));
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"target.txt"});
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("keep"));
        QVERIFY(QFileInfo(folder + "/DropInfo_1.txt").isSymLink() && QFileInfo(folder + "/DropInfo_3.txt").isSymLink());
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), CNetLostConetLogDetail::dropInfoText(*all, 3));
    }
};

KESTO_TEST(TstNetDetectLog)
#include "tst_netdetectlog.moc"
