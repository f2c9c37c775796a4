// The log page's device tab on the simulated site: the device list, search and paging, export,
// clearing, and the log storage settings through "Set".
#include "testregistry.h"
#include "shownwindows.h"

#include "tst_logpagefixture.h"

#include "core/cmainini.h"
#include "log/clogcsvfile.h"
#include "log/cdevicelogexport.h"
#include "log/cloginfodevice.h"
#include "log/cloginfowidget.h"
#include "log/clogstorage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <functional>

using namespace LogTest;

class TestLogInfoDevice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    long m_dvr = 0;
    long m_camera = 0;
    QDateTime m_now;
    CLogInfoWidget* m_page = nullptr;
    CLogInfoDevice* m_tab = nullptr;
    int m_nAnswer = 0;
    QStringList m_questions;

    void setSpan(int hours)
    {
        m_tab->beginEdit()->setDateTime(m_now.addSecs(-3600 * hours));
        m_tab->endEdit()->setDateTime(m_now);
    }

    void choose(long lDeviceID)
    {
        const int index = m_tab->deviceCombo()->findData(int(lDeviceID));
        QVERIFY(index >= 0);
        m_tab->deviceCombo()->setCurrentIndex(index);
        settle();
    }

    QStringList exportFiles() const
    {
        return QDir(CMainIni::GetLogExportPath()).entryList({"Device_Log_*.csv"}, QDir::Files, QDir::Name);
    }

    // Runs fn once the storage dialog shows, on screen (inside its modal loop).
    void whenDialogShows(std::function<void(CLogStorage*)> fn)
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timer, fn] {
            CLogStorage* dialog = m_tab->storageDialog();
            if (!dialog->isVisible() || !KestoTest::shownWindowsExposed())
                return;
            timer->stop();
            timer->deleteLater();
            fn(dialog);
        });
        timer->start(10);
    }

    // The device raises `count` alarms `step` seconds apart before the page's clock, each logged at
    // its time; of a kind the client's alarm handling drops, so that only the log shows them.
    void alarmsBefore(long lDeviceID, int count, int step)
    {
        for (int i = count; i >= 1; --i) {
            TavuTest_SetClock(m_now.addSecs(-qint64(i) * step).toSecsSinceEpoch());
            TavuTest_InjectAlarm(lDeviceID, 0, Tavu_Alarm_BlurCheck, 0);
        }
        TavuTest_SetClock(m_now.toSecsSinceEpoch());
    }

    // Refreshes the device list as the page does when it is shown again.
    void reshow()
    {
        m_page->hide();
        m_page->show();
        settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_dvr = startSite(m_dir, "Front Office DVR", "192.168.1.10");
        QVERIFY(m_dvr > 0);
        m_camera = CGlobalLogic::Instance()->addDevice(0, 0, "192.168.1.21", 34567, "", "admin", "",
                                                       "Parking Camera", 0, 1, 2, 0);
        QVERIFY(m_camera > m_dvr);
        QVERIFY(waitOnline(m_dvr));
        QVERIFY(waitOnline(m_camera));
        m_now = QDateTime(QDate(2024, 3, 10), QTime(12, 0, 0));
        alarmsBefore(m_dvr, 254, 1000);
        alarmsBefore(m_camera, 5, 3600);
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strText;
            return m_nAnswer;
        };

        m_page = qobject_cast<CLogInfoWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Log));
        QVERIFY(m_page);
        m_tab = m_page->deviceTab();
        m_page->resize(1400, 800);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page, kWaitMs));
        m_page->tabWidget()->setCurrentIndex(1);
        settle();
    }

    void cleanupTestCase()
    {
        TavuTest_RecordCalls(false);
        stopSite();
    }

    void init()
    {
        clearToast();
        m_nAnswer = 0;
        m_questions.clear();
        TavuTest_SetDeviceOnline(m_camera, true);
        QVERIFY(waitOnline(m_camera));
        reshow();
        choose(m_dvr);
    }

    void onlineDevicesById()
    {
        QComboBox* combo = m_tab->deviceCombo();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("Front Office DVR"));
        QCOMPARE(combo->itemData(0).toLongLong(), qlonglong(m_dvr));
        QCOMPARE(combo->itemText(1), QString("Parking Camera"));
        TavuTest_SetDeviceOnline(m_camera, false);
        QVERIFY(waitOnline(m_camera, false));
        m_page->tabWidget()->setCurrentIndex(0); // a tab switch refreshes too
        m_page->tabWidget()->setCurrentIndex(1);
        settle();
        QCOMPARE(combo->count(), 1);
        QCOMPARE(m_page->onlineDevices().keys(), QList<long>{m_dvr});
    }

    // A device filed in a group of its own is listed with the others, in id order across the groups,
    // and leaves the list with its group.
    void devicesOfEveryGroup()
    {
        CGlobalLogic* logic = CGlobalLogic::Instance();
        const long group = logic->addGroup("Warehouse");
        QVERIFY(group > 0);
        const long gate = logic->addDevice(group, 0, "192.168.1.22", 34567, "", "admin", "", "Gate Camera", 0, 1, 2, 0);
        QVERIFY(gate > m_camera);
        QVERIFY(waitOnline(gate));
        reshow();
        QComboBox* combo = m_tab->deviceCombo();
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QString("Gate Camera"));
        QCOMPARE(combo->itemData(2).toLongLong(), qlonglong(gate));
        QCOMPARE(m_page->onlineDevices().keys(), (QList<long>{m_dvr, m_camera, gate}));
        choose(gate);
        QCOMPARE(combo->currentText(), QString("Gate Camera"));

        QVERIFY(logic->removeDevice(gate) > 0);
        logic->removeGroup(group);
        reshow();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 0); // the chosen device is gone: the first one is chosen
    }

    void searchAndPaging()
    {
        setSpan(72); // about 254 entries: pages of 100
        m_tab->searchButton()->click();
        settle();
        QCOMPARE(m_tab->model()->rowCount(), 100);
        QCOMPARE(m_tab->model()->index(0, 0).data().toString(), QString("1"));
        QVERIFY(!m_tab->previousButton()->isEnabled());
        QVERIFY(m_tab->nextButton()->isEnabled());
        const QString firstTime = m_tab->model()->index(0, 1).data().toString();
        QVERIFY(!firstTime.isEmpty());
        QVERIFY(!m_tab->model()->index(0, 3).data().toString().isEmpty());

        m_tab->nextButton()->click();
        // Both wait for the library's answer, then follow it.
        QVERIFY(!m_tab->previousButton()->isEnabled());
        QVERIFY(!m_tab->nextButton()->isEnabled());
        settle();
        QCOMPARE(m_tab->model()->rowCount(), 100);
        QCOMPARE(m_tab->model()->index(0, 0).data().toString(), QString("1"));
        QVERIFY(m_tab->model()->index(0, 1).data().toString() > firstTime);
        QVERIFY(m_tab->previousButton()->isEnabled());
        QVERIFY(m_tab->nextButton()->isEnabled());

        // Another filter than the last search disables paging; going back restores it.
        m_tab->typeCombo()->setCurrentIndex(3);
        QVERIFY(!m_tab->previousButton()->isEnabled());
        QVERIFY(!m_tab->nextButton()->isEnabled());
        m_tab->typeCombo()->setCurrentIndex(0);
        QVERIFY(m_tab->previousButton()->isEnabled());
        QVERIFY(m_tab->nextButton()->isEnabled());

        m_tab->nextButton()->click();
        settle();
        QVERIFY(m_tab->model()->rowCount() > 0 && m_tab->model()->rowCount() < 100);
        QVERIFY(!m_tab->nextButton()->isEnabled());
        m_tab->previousButton()->click();
        settle();
        QCOMPARE(m_tab->model()->rowCount(), 100);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("beginOffset");
        QTest::addColumn<bool>("emptyList");
        QTest::addColumn<QString>("message");
        QTest::newRow("begin equals end") << 0 << false << "Begin time more than end time";
        QTest::newRow("begin after end") << 60 << false << "Begin time more than end time";
        QTest::newRow("no device") << -3600 << true << "There is no device!";
    }

    void refusals()
    {
        QFETCH(int, beginOffset);
        QFETCH(bool, emptyList);
        QFETCH(QString, message);
        m_tab->beginEdit()->setDateTime(m_now.addSecs(beginOffset));
        m_tab->endEdit()->setDateTime(m_now);
        if (emptyList)
            m_tab->deviceCombo()->clear();
        const QStringList files = exportFiles();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_tab->searchButton()->click();
        QCOMPARE(toast(), message);
        clearToast();
        m_tab->exportButton()->click();
        QCOMPARE(toast(), message);
        settle();
        const QStringList calls = TavuTest_TakeCalls().filter("DeviceLog");
        TavuTest_RecordCalls(false);
        QVERIFY2(calls.isEmpty(), qPrintable(calls.join(";")));
        // A refused export has already written its file: the header line alone.
        const QStringList after = exportFiles();
        QCOMPARE(after.size(), files.size() + 1);
        QVERIFY(after.contains(QFileInfo(m_tab->exportPath()).fileName()));
        QFile file(m_tab->exportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CLogCsvFile::encodeLine(CDeviceLogExport::csvHeader()));
    }

    void exportWritesEveryRecord()
    {
        setSpan(72);
        // The records of the span, counted through the pages.
        m_tab->searchButton()->click();
        settle();
        int expected = m_tab->model()->rowCount();
        while (m_tab->nextButton()->isEnabled()) {
            m_tab->nextButton()->click();
            settle();
            expected += m_tab->model()->rowCount();
        }
        QVERIFY(expected > 200);
        const int rowsOnShow = m_tab->model()->rowCount();

        m_tab->exportButton()->click();
        // The library writes the file on its own thread; the tab shows how far it got meanwhile.
        QVERIFY(m_tab->exportState()->isVisible());
        QVERIFY(m_tab->exportState()->text().startsWith("Exporting: "));
        QTRY_COMPARE(toast(), "Device log info export success: " + QDir::toNativeSeparators(m_tab->exportPath()));
        QVERIFY(!m_tab->exportState()->isVisible());
        QCOMPARE(m_tab->model()->rowCount(), rowsOnShow); // the table is not touched
        QFile file(m_tab->exportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), expected + 2); // header, records, and the empty rest after the last line feed
        QCOMPARE(lines.first() + '\n', CLogCsvFile::encodeLine(CDeviceLogExport::csvHeader()));
        QVERIFY(lines.last().isEmpty());
        for (int i = 1; i <= expected; ++i)
            QVERIFY2(lines.at(i).startsWith("\"" + QByteArray::number(i) + "\",\"2024-03-"), lines.at(i).constData());
    }

    void exportOfNothing()
    {
        TavuTest_SetClock(m_now.addSecs(3600).toSecsSinceEpoch());
        // A span after the device's clock holds no record.
        m_tab->beginEdit()->setDateTime(m_now.addSecs(7200));
        m_tab->endEdit()->setDateTime(m_now.addSecs(10800));
        m_tab->exportButton()->click();
        QTRY_COMPARE(toast(), QString("No logs"));
        QFile file(m_tab->exportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), CLogCsvFile::encodeLine(CDeviceLogExport::csvHeader()));
        TavuTest_SetClock(m_now.toSecsSinceEpoch());
    }

    void clearAsksFirst()
    {
        choose(m_camera);
        setSpan(24);
        m_tab->searchButton()->click();
        settle();
        QVERIFY(m_tab->model()->rowCount() > 0);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_nAnswer = 1; // "No"
        m_tab->clearButton()->click();
        QCOMPARE(m_questions, QStringList{"Do you want to clear the device log?"});
        QVERIFY(m_tab->model()->rowCount() > 0);
        m_nAnswer = 0;
        m_tab->clearButton()->click();
        settle();
        const QStringList calls = TavuTest_TakeCalls().filter("ClearDevLog");
        TavuTest_RecordCalls(false);
        QCOMPARE(calls.size(), 1);
        QVERIFY2(calls.first().contains("Parking Camera"), qPrintable(calls.first()));
        QCOMPARE(m_tab->model()->rowCount(), 0);
        QTRY_COMPARE(toast(), QString("Clear device log success"));
        m_tab->searchButton()->click();
        settle();
        QCOMPARE(toast(), QString("No logs"));
    }

    // The library names devices by name: while two listed devices share one, clearing could hit
    // the wrong device and is refused.
    void clearRefusesAnAmbiguousName()
    {
        m_tab->deviceCombo()->setItemText(1, "Front Office DVR");
        choose(m_dvr);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_nAnswer = 0;
        m_tab->clearButton()->click();
        settle();
        const QStringList calls = TavuTest_TakeCalls().filter("ClearDevLog");
        TavuTest_RecordCalls(false);
        QVERIFY2(calls.isEmpty(), qPrintable(calls.join(";")));
        QCOMPARE(toast(), QString("Several devices have this name: rename them before clearing the log"));
    }

    // A refresh while the tab is hidden keeps the chosen device while it is still online, found by
    // its id; once it is gone the first device is chosen and the table emptied. A refresh while the
    // tab is shown (showing it again) falls back to the first device as well.
    void refreshKeepsTheChoiceWhileHidden()
    {
        choose(m_camera);
        setSpan(24);
        m_tab->searchButton()->click();
        settle();
        // A row of the camera's log, whatever the camera holds.
        m_tab->model()->appendRow(new QStandardItem(QStringLiteral("1")));
        const int rows = m_tab->model()->rowCount();
        m_page->tabWidget()->setCurrentIndex(0); // refreshes with the device tab hidden
        settle();
        QCOMPARE(m_tab->deviceCombo()->currentData().toLongLong(), qlonglong(m_camera));
        QCOMPARE(m_tab->currentDeviceId(), m_camera);
        QCOMPARE(m_tab->model()->rowCount(), rows);
        m_page->tabWidget()->setCurrentIndex(1); // refreshes with the device tab shown
        settle();
        QCOMPARE(m_tab->deviceCombo()->currentData().toLongLong(), qlonglong(m_dvr));
        QCOMPARE(m_tab->currentDeviceId(), m_dvr);
        QCOMPARE(m_tab->model()->rowCount(), 0);

        choose(m_camera);
        m_tab->searchButton()->click();
        settle();
        m_tab->model()->appendRow(new QStandardItem(QStringLiteral("1")));
        QVERIFY(m_tab->model()->rowCount() > 0);
        TavuTest_SetDeviceOnline(m_camera, false);
        QVERIFY(waitOnline(m_camera, false));
        m_page->tabWidget()->setCurrentIndex(0);
        settle();
        QCOMPARE(m_tab->deviceCombo()->currentData().toLongLong(), qlonglong(m_dvr));
        QCOMPARE(m_tab->currentDeviceId(), m_dvr);
        QCOMPARE(m_tab->model()->rowCount(), 0);
        m_page->tabWidget()->setCurrentIndex(1);
        settle();
    }

    void storageSettingsThroughSet()
    {
        QTRY_VERIFY(m_tab->setButton()->isVisible());
        bool memoryShown = false, flashShown = false, flashAfter = true, flashEnabledAfter = true;
        whenDialogShows([&](CLogStorage* dialog) {
            memoryShown = dialog->memoryBox()->isChecked();
            flashShown = dialog->flashBox()->isChecked();
            dialog->memoryBox()->click();
            flashAfter = dialog->flashBox()->isChecked();
            flashEnabledAfter = dialog->flashBox()->isEnabled();
            dialog->saveButton()->click();
        });
        m_tab->setButton()->click();
        QTRY_COMPARE(toast(), QString("Save Success !"));
        QVERIFY(memoryShown);
        QVERIFY(flashShown); // a recorder keeps its log in memory and flash
        QVERIFY(!flashAfter);
        QVERIFY(!flashEnabledAfter);
        Tavu_LogStorage stored{9, 9};
        QVERIFY(CGlobalLogic::Instance()->getDeviceConfig_By_Sync(m_dvr, -1, Tavu_Cfg_LogStorage,
                                                                  reinterpret_cast<char*>(&stored), 2, -1) > 0);
        QCOMPARE(int(stored.bMemory), 0);
        QCOMPARE(int(stored.bFlash), 0);
    }

    void answersForAnotherDeviceAreIgnored()
    {
        QTRY_VERIFY(m_tab->setButton()->isVisible());
        m_tab->setButton()->hide();
        tagTavu_DeviceAbility ability;
        std::memset(&ability, 1, sizeof ability);
        emit CGlobalLogic::Instance()->deviceConfigUpdated(m_camera, -1, Tavu_Cfg_Ability,
                                                           reinterpret_cast<const char*>(&ability), 229, 1);
        Tavu_LogStorage storage{1, 1};
        emit CGlobalLogic::Instance()->deviceConfigUpdated(m_camera, -1, Tavu_Cfg_LogStorage,
                                                           reinterpret_cast<const char*>(&storage), 2, 1);
        QCoreApplication::processEvents();
        QVERIFY(!m_tab->setButton()->isVisible());
        QVERIFY(!m_tab->storageDialog()->isVisible());
    }
};

KESTO_TEST(TestLogInfoDevice)
#include "tst_loginfodevice.moc"
