/*
 * Drives the configuration pages for recording, snapshots, disks and timed snapshots, together
 * with the partition dialog, against a simulated recorder. A typical test puts a raw record on the
 * recorder, opens the page so that it reads it, works its widgets, and compares the bytes the page
 * sends with the bytes it received. Questions, dialogs and reboots are answered by seams and
 * simulator controls, so no test waits for a person. One recorder serves all tests and keeps what
 * they store, so each test that depends on a record stores or fills in its own, and init() resets
 * the binding, the answer and the messages.
 */
#include "testregistry.h"

#include "configtestpage.h"

#include "core/cseams.h"
#include "core/cappfolder.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/cdiskconfig.h"
#include "deviceconfig/frame/cdiskpartitionwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "deviceconfig/frame/crecordconfig.h"
#include "deviceconfig/frame/csnapconfig.h"
#include "deviceconfig/frame/csnapscheduleconfig.h"
#include "core/cstylemanager.h"
#include "widgets/ctimeperiodwidget.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <cstddef>
#include <cstring>
#include <memory>

using namespace KestoTest;

// The slots share one configuration frame and one recorder. A new test should therefore not rely
// on what a record holds unless it wrote it, and has to call settle() before it ends if a save or
// read is still under way.
class TestStoragePages : public QObject
{
    Q_OBJECT

private:
    // Has to be started before the three members below mean anything; initTestCase fills them from
    // it.
    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    CDeviceConfigWidget* m_frame = nullptr;
    long m_dvr = 0; // 192.168.1.10, 8 channels
    // What the replaced question box returns: 0 lets an operation go ahead, 1 stands for "No".
    int m_nAnswer = 0;
    // The texts asked since init(), so that a test can check the wording and how often it was
    // asked.
    QStringList m_questions;

    // Stores a record on the simulated recorder, as if the device held it.
    void store(int nChannel, int nType, QByteArray data)
    {
        // The array is taken by value because the call wants a writable pointer; the caller's copy
        // stays as it was for later comparison. A failed check leaves this helper only, not the
        // test that called it.
        QVERIFY(m_logic->saveDeviceConfig(m_dvr, nChannel, nType, data.data(), data.size()) > 0);
        settle();
    }

    // The disk page shows a disk record as the bound device answered it. The disks are the device's
    // own state, which no save replaces: a test hands the page the record it is to show.
    void answerDisks(CDiskConfig* page, const QByteArray& record)
    {
        // Guards the copy below, which writes the whole record into the page's own buffer. Record
        // and buffer must have the same length.
        QCOMPARE(page->configLength(), record.size());
        std::memcpy(page->configBuffer(), record.constData(), size_t(record.size()));
        // Plays the answer to a read: record type 36, the device, channel 2, the data, and 1 for
        // success.
        page->onUpdateConfig(36, m_dvr, 2, page->configBuffer(), 1);
    }

    // Shows the page of a function, which reads its record for the bound channel.
    template <typename Page>
    Page* open(int nFunction)
    {
        // The result may be used only after a null check, which is why the tests begin with "page
        // &&".
        return ClientSite::openConfigPage<Page>(m_frame, nFunction);
    }

    // Finds a widget by object name and type; a wrong name or type gives null.
    template <typename T>
    static T* child(QWidget* page, const char* name)
    {
        return page->findChild<T*>(QLatin1String(name));
    }

    // A button by its text (the buttons carry the style sheet's object name).
    template <typename T>
    static T* button(QWidget* page, const QString& text)
    {
        // Returns the first button of type T with exactly this text, hidden ones included, or null
        // when none has it.
        for (T* b : page->findChildren<T*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // Changes the bound device and channel directly. This lets tests use channel numbers such as
    // 63 or 64, which the recorder with its 8 channels does not have.
    static void setBound(long lDeviceID, int nChannel)
    {
        bind(lDeviceID, nChannel);
    }

private slots:
    void initTestCase()
    {
        // The order matters: the site has to run before a recorder can be added, and the recorder
        // has to exist before the frame is bound to it in init().
        QVERIFY(m_site.start());
        m_logic = m_site.logic;
        m_dvr = m_site.addRecorder("DVR");
        QVERIFY(m_dvr > 0);
        m_frame = ClientSite::showConfigFrame();
        QVERIFY(m_frame);
        // Replaces the question box: the text is noted and the prepared answer returned at once. A
        // real box would block the test run.
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_questions << ask.strText;
            return m_nAnswer;
        };
    }

    void cleanupTestCase()
    {
        // Lets answers still under way arrive before the site they belong to is stopped.
        settle();
        m_site.stop();
    }

    // Runs before each test and each data row. The frame is taken back to its main panel first, so
    // that opening a page shows it afresh and makes it read its record.
    void init()
    {
        m_frame->onReturnMainPanel();
        // Channels count from 0 here: 2 is the one the pages show as "3".
        m_frame->onBindDeviceChannel(m_dvr, 2);
        settle();
        setBound(m_dvr, 2);
        m_nAnswer = 0;
        m_questions.clear();
        // Cleared last, as binding and settling may have brought up messages of their own.
        clearToast();
    }

    // ---- record settings (37) ------------------------------------------------------------------

    void recordPageRoundTrip()
    {
        // The record starts out filled rather than zeroed, so that a byte the page loses or
        // overwrites shows up in the comparison. The typed pointer edits these same bytes.
        QByteArray stored = pattern(1372);
        auto* rec = as<tagTavu_RecordConfig>(stored);
        rec->bSDAvailable = 1;
        rec->bUSBAvailable = 0;
        rec->nPreRecordTime = 5;
        rec->bRedundancy = 0;
        rec->nRecordLength = 45;
        rec->nRecordMode = 1;
        // One call clears two arrays; it relies on nTypeMask following stSection directly in the
        // record.
        std::memset(rec->stSection, 0, sizeof rec->stSection + sizeof rec->nTypeMask);
        // An active period from 08:00:00 to 18:30:00. The first index is the weekday, the second
        // the period within the day.
        rec->stSection[3][0] = {1, 8, 0, 0, 18, 30, 0};
        rec->nTypeMask[3][0] = 4;
        rec->bRecordToSD = 1;
        rec->bRecordToUSB = 0;
        // The storage a device can record to is its own report: the recorder made as one with an SD
        // card and no USB disk, for this test only.
        TavuTest_SetDeviceOwnBytes(m_dvr, Tavu_Cfg_Record, stored);
        // The guard takes the override back even when a check ends the test early, so the later
        // tests see the recorder's normal storage again.
        const auto made = qScopeGuard([this] { TavuTest_SetDeviceOwnBytes(m_dvr, Tavu_Cfg_Record, QByteArray()); });
        // Stored after the override, so that the page finds both the settings and the reported
        // storage when it opens.
        store(2, 37, stored);

        auto* page = open<CRecordConfig>(ConfigFunction_RecordConfig);
        QVERIFY(page && page->isVisible() && page->isEnabled());
        QVERIFY(page->isConfigLoaded());
        QCOMPARE(child<QLineEdit>(page, "lineEditRecordLen")->text(), QString("45"));
        QCOMPARE(child<QLineEdit>(page, "lineEditPreRecord")->text(), QString("5"));
        QVERIFY(child<QRadioButton>(page, "radioButtonManual")->isChecked());
        // Manual mode leaves the weekly plan without effect, so its widget is disabled; choosing
        // automatic mode below enables it.
        QVERIFY(!child<QWidget>(page, "timeWidget")->isEnabled());
        // The SD box is offered because the device reports a card, the USB box is hidden because
        // it reports no disk.
        QVERIFY(!child<QCheckBox>(page, "checkBoxEnableSD")->isHidden());
        QVERIFY(child<QCheckBox>(page, "checkBoxEnableUSB")->isHidden());
        QVERIFY(child<QCheckBox>(page, "checkBoxEnableSD")->isChecked());
        auto* channels = child<QComboBox>(page, "comboBoxCho");
        QCOMPARE(channels->count(), 9); // 1 to 8 and "ALL"
        QCOMPARE(channels->itemText(8), QString("ALL"));
        QCOMPARE(channels->currentText(), QString("3"));

        // Edit: length, redundancy, mode.
        child<QLineEdit>(page, "lineEditRecordLen")->setText("90");
        child<QCheckBox>(page, "checkBoxEnableReduce")->setChecked(true);
        // A click, not setChecked, so that the page reacts as to an operator. The mode is in the
        // page's record at once, before Apply.
        child<QRadioButton>(page, "radioButtonAuto")->click();
        QCOMPARE(page->record()->nRecordMode, 2);
        QVERIFY(child<QWidget>(page, "timeWidget")->isEnabled());

        // Created after the edits, so that it holds only what Apply sends.
        SentRecords sent(page);
        button<QToolButton>(page, "Apply")->click();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records[0].first, 37);
        const QByteArray back = sent.records[0].second;
        const int week = int(offsetof(tagTavu_RecordConfig, stSection));
        // The listed byte ranges are those the page may rewrite. Everything outside them must come
        // back as received, including fields this form does not show.
        QCOMPARE(diffOutside(back, stored, {{8, 24}, {week, 1368}, {1369, 1371}}), QString());
        tagTavu_RecordConfig out;
        // Copied into a real structure so that the fields can be read without caring how the byte
        // array is aligned.
        std::memcpy(&out, back.constData(), sizeof out);
        QCOMPARE(out.nPreRecordTime, 5);
        QCOMPARE(out.bRedundancy, quint8(1));
        QCOMPARE(out.nRecordLength, 90);
        QCOMPARE(out.nRecordMode, 2);
        QCOMPARE(out.bRecordToSD, quint8(1));
        QCOMPARE(out.bRecordToUSB, quint8(0));
        // Bytes 13 to 15 lie inside a range left out of the comparison above, so they are checked
        // here: the page must not disturb them.
        QCOMPARE(QByteArray(back.constData() + 13, 3), stored.mid(13, 3));
        QCOMPARE(out.stSection[3][0].nStartHour, 8);
        QCOMPARE(out.stSection[3][0].nEndMinute, 30);
        QCOMPARE(out.nTypeMask[3][0], 4u);
        settle();
        // The save is answered later, so the message can be checked only after settle().
        QCOMPARE(toast(), QString("Record Config Save Config Success"));
        QVERIFY(page->isEnabled());
    }

    void recordPageRefusesOutOfRange_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("preRecord");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        // 120 and 30 are the upper limits and still allowed; the rows below go one step past them,
        // below zero, or use text that is no number.
        QTest::newRow("in range") << "120" << "30" << true << "";
        QTest::newRow("length 121") << "121" << "4" << false << "record length must be between 0 and 120";
        QTest::newRow("length negative") << "-1" << "4" << false << "record length must be between 0 and 120";
        QTest::newRow("pre-record 31") << "60" << "31" << false << "pre-record time must be between 0 and 30";
        QTest::newRow("pre-record letters") << "60" << "x" << false << "pre-record time must be between 0 and 30";
    }

    void recordPageRefusesOutOfRange()
    {
        QFETCH(QString, length);
        QFETCH(QString, preRecord);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        auto* page = open<CRecordConfig>(ConfigFunction_RecordConfig);
        QVERIFY(page && page->isConfigLoaded());
        // The validators refuse typing such values; text set from elsewhere passes them.
        child<QLineEdit>(page, "lineEditRecordLen")->setText(length);
        child<QLineEdit>(page, "lineEditPreRecord")->setText(preRecord);
        // Taken after the edits and before Apply, to show that a refused save does not write part
        // of the form into the record.
        const QByteArray before(page->configBuffer(), page->configLength());
        SentRecords sent(page);
        clearToast();
        button<QToolButton>(page, "Apply")->click();
        // Pressing Apply is tested here; the checks that OK adds are in recordPageOkChecksLength.
        QCOMPARE(sent.records.size(), ok ? 1 : 0);
        if (!ok) {
            QCOMPARE(toast(), message);
            QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), before);
            QVERIFY(page->isEnabled());
        }
        settle();
    }

    void recordPageOkChecksLength_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("empty") << "" << "record length can't empty" << false;
        // Zero lies within the limits that Apply's message names, but OK refuses it with a message
        // of its own.
        QTest::newRow("zero") << "0" << "record length can't equal zero" << false;
        QTest::newRow("valid") << "30" << "" << true;
    }

    void recordPageOkChecksLength()
    {
        QFETCH(QString, length);
        QFETCH(QString, message);
        QFETCH(bool, leaves);
        auto* page = open<CRecordConfig>(ConfigFunction_RecordConfig);
        QVERIFY(page && page->isConfigLoaded());
        child<QLineEdit>(page, "lineEditRecordLen")->setText(length);
        SentRecords sent(page);
        // The spy tells saving from leaving: OK does both or neither. A refused length sends no
        // record and keeps the page open.
        QSignalSpy returned(page, SIGNAL(returnToMainPanel()));
        clearToast();
        button<QToolButton>(page, "OK")->click();
        QCOMPARE(sent.records.size(), leaves ? 1 : 0);
        QCOMPARE(returned.count(), leaves ? 1 : 0);
        if (!leaves)
            QCOMPARE(toast(), message);
        settle();
    }

    void recordPageKeepsRecordWhenPlanCannotBeWritten()
    {
        // Builds a plan that the time widget can no longer express when it is time to save, to see
        // that the save is given up as a whole.
        QByteArray stored = pattern(1372);
        auto* rec = as<tagTavu_RecordConfig>(stored);
        rec->nPreRecordTime = 5;
        rec->nRecordLength = 45;
        rec->nRecordMode = 2;
        std::memset(rec->stSection, 0, sizeof rec->stSection + sizeof rec->nTypeMask);
        for (int i = 0; i < 5; ++i) {
            // Five separate one-hour periods on one day: 0 to 1, 2 to 3, 4 to 5, 6 to 7 and 8 to 9
            // o'clock. The gaps keep them from merging.
            rec->stSection[4][i] = {1, 2 * i, 0, 0, 2 * i + 1, 0, 0};
            rec->nTypeMask[4][i] = 1;
        }
        store(2, 37, stored);
        auto* page = open<CRecordConfig>(ConfigFunction_RecordConfig);
        QVERIFY(page && page->isConfigLoaded());
        // The rows now stand for other types: Thursday's five runs no longer fit.
        int bits[3] = {1, 2, 0};
        child<CTimePeriodWidget>(page, "timeWidget")->initTimeConfig(3, bits);
        // A valid length, so that the plan is the sole reason for the refusal.
        child<QLineEdit>(page, "lineEditRecordLen")->setText("50");
        const QByteArray before(page->configBuffer(), page->configLength());
        SentRecords sent(page);
        button<QToolButton>(page, "Apply")->click();
        QCOMPARE(sent.records.size(), 0);
        QVERIFY(toast().startsWith("Section Limit"));
        // Not even the new length of 50 may have reached the record: either the whole form is
        // written or nothing.
        QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), before);
    }

    void recordPageFailedReadSendsNothing()
    {
        auto* page = open<CRecordConfig>(ConfigFunction_RecordConfig);
        QVERIFY(page && page->isConfigLoaded());
        // The device answers the next read with a failure.
        page->hide();
        page->show();
        // The failed read arrives with no data, length 0 and result -3, in place of the answer to
        // the show above.
        m_frame->onDeviceConfigUpdate(m_dvr, 2, 37, nullptr, 0, -3);
        QCOMPARE(toast(), QString(" Get Config Offline"));
        QVERIFY(page->isEnabled());
        // The buffer no longer counts as loaded, so Apply is off. Cancel and the channel list stay
        // usable, so that the operator can leave or try another channel.
        QVERIFY(!page->isConfigLoaded());
        QVERIFY(!button<QToolButton>(page, "Apply")->isEnabled());
        QVERIFY(button<QToolButton>(page, "Cancel")->isEnabled());
        QVERIFY(child<QComboBox>(page, "comboBoxCho")->isEnabled());
        SentRecords sent(page);
        // Called directly, past the disabled button: the save itself has to refuse when no record
        // was read.
        page->onSaveConfig();
        QCOMPARE(sent.records.size(), 0);
    }

    // ---- snapshot settings (38) ----------------------------------------------------------------

    void snapPageRoundTrip_data()
    {
        QTest::addColumn<int>("received");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("sent");
        // The count is held between 1 and 3. A value outside is corrected when shown, and the
        // corrected one is what is sent back: 0 becomes 1, 5 becomes 3.
        QTest::newRow("in range") << 2 << "2" << 2;
        QTest::newRow("zero shown as 1") << 0 << "1" << 1;
        QTest::newRow("five shown as 3") << 5 << "3" << 3;
    }

    void snapPageRoundTrip()
    {
        QFETCH(int, received);
        QFETCH(QString, shown);
        QFETCH(int, sent);
        QByteArray stored = pattern(1356);
        auto* rec = as<tagTavu_SnapConfig>(stored);
        rec->nPreSnap = received;
        rec->nSnapMode = 0;
        // Clears the plan and its type masks together, which lie next to each other in the record.
        std::memset(rec->stSection, 0, sizeof rec->stSection + sizeof rec->nTypeMask);
        rec->stSection[0][0] = {1, 0, 0, 0, 12, 0, 0};
        rec->nTypeMask[0][0] = 4;
        store(2, 38, stored);

        auto* page = open<CSnapConfig>(ConfigFunction_SnapConfig);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(child<QLineEdit>(page, "lineEditPreRecord")->text(), shown);
        QVERIFY(child<QRadioButton>(page, "radioButtonClosed")->isChecked());
        QVERIFY(!child<QWidget>(page, "timeWidget")->isEnabled());
        // One entry per channel; unlike the record page this one has no "ALL".
        QCOMPARE(child<QComboBox>(page, "comboBoxCho")->count(), 8);
        child<QRadioButton>(page, "radioButtonManual")->click();

        SentRecords out(page);
        button<QToolButton>(page, "Apply")->click();
        QCOMPARE(out.records.size(), 1);
        const QByteArray back = out.records[0].second;
        // The count, the mode and the plan may be rewritten, which leaves bytes 4 to 7 as the ones
        // that must come back untouched.
        QCOMPARE(diffOutside(back, stored, {{0, 4}, {8, 12}, {12, 1356}}), QString());
        tagTavu_SnapConfig cfg;
        std::memcpy(&cfg, back.constData(), sizeof cfg);
        QCOMPARE(cfg.nPreSnap, sent);
        QCOMPARE(cfg.nSnapMode, 1);
        QCOMPARE(cfg.stSection[0][0].nEndHour, 12);
        settle();
    }

    // The correction happens as soon as the text changes, so neither an empty field nor a 9
    // remains visible, even before Apply.
    void snapPageClampsTypedCount()
    {
        auto* page = open<CSnapConfig>(ConfigFunction_SnapConfig);
        QVERIFY(page && page->isConfigLoaded());
        auto* edit = child<QLineEdit>(page, "lineEditPreRecord");
        edit->clear();
        QCOMPARE(edit->text(), QString("1"));
        edit->setText("9");
        QCOMPARE(edit->text(), QString("3"));
    }

    // ---- disk management (36) ------------------------------------------------------------------

    void diskPageTable()
    {
        // All zero, so that dates and partitions not filled in below show up as zeros in the
        // table.
        QByteArray stored(5608, '\0');
        auto* info = as<tagTavu_StorageInfo>(stored);
        info->bSnapshotDisk = 0;
        info->bOperationsAllowed = 1;
        info->nDiskNum = 2;
        info->stDisk[0].nDiskNo = 0;
        info->stDisk[0].nPartitionNum = 3;
        // Type 0, 1023 MB in all and 1000 MB free, state 0. One MB below 1 GB, it is still shown
        // in MB.
        info->stDisk[0].stPartition[0] = {0, 0, 1023, 1000, 0, 0, {2024, 2, 29, 0, 23, 59, 58, 0}, {}, {}};
        info->stDisk[0].stPartition[1] = {5, 0, 5000, 5000, 0, 0, {}, {}, {}}; // not listed, not counted
        // State 7 is listed as "Error" and type 2 as "Unknow". The month 13 is shown as it came,
        // not corrected.
        info->stDisk[0].stPartition[2] = {2, 0, 1536, 1, 7, 0, {2024, 13, 1, 0, 0, 0, 0, 0}, {}, {}};
        // The disk number differs from the position in the array: number 4 at index 1. The table
        // shows the number plus one, "5-1".
        info->stDisk[1].nDiskNo = 4;
        info->stDisk[1].nPartitionNum = 1;
        info->stDisk[1].stPartition[0] = {4, 0, 1024, 0, 0, 0, {}, {}, {}};
        auto* page = open<CDiskConfig>(ConfigFunction_DiskManager);
        QVERIFY(page && page->isConfigLoaded());
        answerDisks(page, stored);
        QStandardItemModel* model = page->model();
        // Joins the seven cells of a row for one comparison; a "-" would stand for a cell without
        // an item.
        auto row = [model](int r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << (model->item(r, c) ? model->item(r, c)->text() : QString("-"));
            return cells.join('|');
        };
        QCOMPARE(model->rowCount(), 4);
        // The sum covers the listed partitions: 1023 + 1536 + 1024 = 3583 MB, shown as 3.50GB, and
        // 1000 + 1 + 0 = 1001 MB free. The 5000 of the skipped partition are not in it.
        QCOMPARE(row(0), QString("All|--||3.50GB|1001MB||"));
        QCOMPARE(row(1), QString("1-1|Read/Wirte|Normal|1023MB|1000MB|2024-02-29 23:59:58|0000-00-00 00:00:00"));
        QCOMPARE(row(2), QString("1-3|Unknow|Error|1.50GB|1MB|2024-13-01 00:00:00|0000-00-00 00:00:00"));
        QCOMPARE(row(3), QString("5-1|Snapshot|Normal|1.00GB|0MB|0000-00-00 00:00:00|0000-00-00 00:00:00"));
        // Each row carries the index of its disk in the record, here 1, because the shown number 5
        // cannot be used to find the disk. The "All" row carries -1.
        QCOMPARE(model->item(3, 0)->data(CDiskConfig::DiskIndexRole).toInt(), 1);
        QCOMPARE(model->item(0, 0)->data(CDiskConfig::DiskIndexRole).toInt(), -1);
        QCOMPARE(page->findChildren<QToolButton*>("CommonToolButton").size(), 8);
        // The record's bSnapshotDisk is 0, so this button is not offered.
        QVERIFY(button<QToolButton>(page, "Snapshot Disk")->isHidden());
        QVERIFY(button<QToolButton>(page, "Format")->isEnabled());

        // Operations not allowed: the seven buttons are disabled.
        reinterpret_cast<tagTavu_StorageInfo*>(page->configBuffer())->bOperationsAllowed = 0;
        // Answering again with the edited buffer makes the page apply the changed flag.
        page->onUpdateConfig(36, m_dvr, 2, page->configBuffer(), 1);
        QVERIFY(!button<QToolButton>(page, "R/W Disk")->isEnabled());
        QVERIFY(!button<QToolButton>(page, "Partition")->isEnabled());
        QVERIFY(button<QToolButton>(page, "Cancel")->isEnabled());

        // A failed read: the children but "Cancel" are disabled, the table is rebuilt from the buffer as
        // it stands and the flags in it still show "Snapshot Disk" and enable the operation buttons.
        auto* held = reinterpret_cast<tagTavu_StorageInfo*>(page->configBuffer());
        held->bSnapshotDisk = 1;
        held->bOperationsAllowed = 1;
        held->stDisk[1].nPartitionNum = 0;
        // The last argument 0 marks the read as failed.
        page->onUpdateConfig(36, m_dvr, 2, page->configBuffer(), 0);
        QCOMPARE(model->rowCount(), 3);
        // Without the last disk 1023 + 1536 = 2559 MB remain, shown as 2.50GB. The free space does
        // not change, as that disk had none.
        QCOMPARE(row(0), QString("All|--||2.50GB|1001MB||"));
        QVERIFY(!child<QTableView>(page, "tableViewDisk")->isEnabled());
        QVERIFY(button<QToolButton>(page, "Cancel")->isEnabled());
        QVERIFY(!button<QToolButton>(page, "Snapshot Disk")->isHidden());
        QVERIFY(button<QToolButton>(page, "Format")->isEnabled());
    }

    void diskPageClampsCounts()
    {
        auto* page = open<CDiskConfig>(ConfigFunction_DiskManager);
        QVERIFY(page);
        // Counts beyond the record's arrays are read only as far as the arrays go.
        auto* info = reinterpret_cast<tagTavu_StorageInfo*>(page->configBuffer());
        // Works directly in the page's buffer, which the next answer reads from; everything not
        // set below is zero.
        std::memset(info, 0, sizeof *info);
        info->nDiskNum = 1000;
        for (auto& disk : info->stDisk) {
            disk.nPartitionNum = 77;
            for (auto& p : disk.stPartition)
                p.nTotalSize = 1;
        }
        page->onUpdateConfig(36, m_dvr, 2, page->configBuffer(), 1);
        // The record has room for 8 disks of 4 partitions, so 1000 and 77 are cut to 32 partitions
        // of 1 MB each, plus the "All" row.
        QCOMPARE(page->model()->rowCount(), 1 + 8 * 4);
        QCOMPARE(page->model()->item(0, 3)->text(), QString("32MB"));
        // A negative count is taken as 0: only "All" remains, with an empty sum.
        info->nDiskNum = -3;
        page->onUpdateConfig(36, m_dvr, 2, page->configBuffer(), 1);
        QCOMPARE(page->model()->rowCount(), 1);
        QCOMPARE(page->model()->item(0, 3)->text(), QString("0MB"));
    }

    void diskOperations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("newType");
        QTest::addColumn<QString>("question");
        // Operation 0 sets a partition's type, and newType says which: 0 read and write, 1 read
        // only, 3 redundant, 4 snapshot. For recover (1) and format (3) the new type is sent as 0.
        QTest::newRow("read-write") << "R/W Disk" << 0 << 0
                                    << "This Operation will Set the Storage Equipment As Work Disk ,can be read or written";
        QTest::newRow("read only") << "Read Only Disk" << 0 << 1
                                   << "This Operation will Set the Storage Equipment Read Only, All the Video Record "
                                      "will not be Covered, Are You Sure to Execute?";
        QTest::newRow("redundant") << "Redundant Disk" << 0 << 3
                                   << "This Operation will Set the Storage Equipment As Redundant Disk, and Store "
                                      "Redundancy Only, Are You Sure to Execute?";
        QTest::newRow("snapshot") << "Snapshot Disk" << 0 << 4
                                  << "This Operation will Set the Storage Equipment As Snapshot Disk, and Store "
                                     "Snapshot Only, Are You Sure to Execute?";
        QTest::newRow("recover") << "Recover" << 1 << 0 << "Are You Sure to Execute?";
        QTest::newRow("format") << "Format" << 3 << 0
                                << "This Operation Will Clear All Video Record In the Storage Equipment, Click OK to "
                                   "Continue, Click Cancel to Suspend";
    }

    // Walks one button through each of its stages: no selection, the "All" row, a real partition
    // with "No", and the same partition with the question confirmed.
    void diskOperations()
    {
        QFETCH(QString, text);
        QFETCH(int, operation);
        QFETCH(int, newType);
        QFETCH(QString, question);
        QByteArray stored = pattern(5608);
        auto* info = as<tagTavu_StorageInfo>(stored);
        // Both flags are needed: the first makes "Snapshot Disk" visible, the second enables the
        // operation buttons.
        info->bSnapshotDisk = 1;
        info->bOperationsAllowed = 1;
        info->nDiskNum = 2;
        info->stDisk[0].nDiskNo = 0;
        info->stDisk[0].nPartitionNum = 1;
        info->stDisk[0].stPartition[0].nType = 0;
        // Number 6 at index 1, chosen so that the checks can tell the disk's number from its
        // index.
        info->stDisk[1].nDiskNo = 6;
        info->stDisk[1].nPartitionNum = 2;
        info->stDisk[1].stPartition[0].nType = 0;
        info->stDisk[1].stPartition[1].nType = 3;
        auto* page = open<CDiskConfig>(ConfigFunction_DiskManager);
        QVERIFY(page && page->isConfigLoaded());
        answerDisks(page, stored);
        auto* target = button<QToolButton>(page, text);
        QVERIFY(target && target->isEnabled());
        SentRecords sent(page);

        // Nothing selected, then the "All" row: nothing is sent.
        target->click();
        QCOMPARE(toast(), QString("Please select a storage!"));
        // The "All" row can be clicked but names no partition, so it counts as no selection.
        page->onClickedTableViewDisk(page->model()->index(0, 2));
        clearToast();
        target->click();
        QCOMPARE(toast(), QString("Please select a storage!"));

        // "7-2": the second partition of the disk at index 1.
        QCOMPARE(page->model()->item(3, 0)->text(), QString("7-2"));
        // Row 3 follows "All", "1-1" and "7-1". The click falls on another column than before: the
        // row decides, not the cell.
        page->onClickedTableViewDisk(page->model()->index(3, 4));
        QCOMPARE(page->selectedDiskNo(), 6);
        QCOMPARE(page->selectedPartition(), 1);
        QCOMPARE(page->selectedDiskIndex(), 1);
        m_nAnswer = 1; // "No"
        target->click();
        QCOMPARE(m_questions, QStringList{question});
        // After "No" the question has been asked once and nothing has left the page.
        QCOMPARE(sent.records.size(), 0);

        m_nAnswer = 0;
        clearToast();
        target->click();
        QCOMPARE(sent.records.size(), 1);
        const QByteArray back = sent.records[0].second;
        // The operation sits in the last 32 bytes of the record, from 5576 on. The 5576 bytes
        // before it, the disk list, must go back as received.
        QCOMPARE(diffOutside(back, stored, {{5576, 5608}}), QString());
        tagTavu_StorageOperation op;
        std::memcpy(&op, back.constData() + 5576, sizeof op);
        QCOMPARE(op.nOperation, operation);
        // The recorder is told the position in the list, 1, and not the disk's number, 6.
        QCOMPARE(op.nDiskIndex, 1);
        QCOMPARE(op.nPartitionIndex, 1);
        QCOMPARE(op.nNewType, newType);
        // The fields this operation does not use are sent as zeros, not as whatever the received
        // record held there.
        QCOMPARE(op.nRecordSize, 0);
        QCOMPARE(op.nPictureSize, 0);
        QCOMPARE(QByteArray(op.reserved24, 8), QByteArray(8, '\0'));
        // Formatting takes a while, so its message comes with the sending and not with the result.
        if (operation == 3)
            QCOMPARE(toast(), QString("During formatting, please be patient and do not perform other operations"));
        settle();
    }

    // Results of a disk operation: above 0 reads the record again; 0 is a failure like the others;
    // -100 names what the operation sent did and restarts the device (whatever the restart answers).
    void diskOperationResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reread");
        QTest::addColumn<bool>("reboot");
        // The columns after the message tell whether the page reads the record again and whether
        // it restarts the device; no row does both.
        QTest::newRow("success") << 1 << 0 << "Save success" << true << false;
        QTest::newRow("zero is a failure") << 0 << 0 << "Save config failed!" << false << false;
        QTest::newRow("no power") << -15 << 0 << "No power" << false << false;
        QTest::newRow("timeout") << -4 << 0 << "Timeout" << false << false;
        QTest::newRow("offline") << -3 << 0 << "Save config failed!" << false << false;
        QTest::newRow("set type, restart") << -100 << 0 << "Save success!" << false << true;
        QTest::newRow("recover, restart") << -100 << 1 << "Save success!" << false << true;
        QTest::newRow("partition, restart") << -100 << 2 << "Partition success,Need to reboot!" << false << true;
        QTest::newRow("format, restart") << -100 << 3 << "Format has finished!" << false << true;
        // The neighbours of -100 on either side, to show that only the exact value means a
        // restart.
        QTest::newRow("-99") << -99 << 2 << "Save config failed!" << false << false;
        QTest::newRow("-101") << -101 << 3 << "Save config failed!" << false << false;
    }

    void diskOperationResults()
    {
        QFETCH(int, result);
        QFETCH(int, operation);
        QFETCH(QString, message);
        QFETCH(bool, reread);
        QFETCH(bool, reboot);
        auto* page = open<CDiskConfig>(ConfigFunction_DiskManager);
        QVERIFY(page && page->isConfigLoaded());
        // The result carries no operation, so the page looks up in its own buffer what was sent.
        // The test sets it there without sending anything.
        reinterpret_cast<tagTavu_StorageInfo*>(page->configBuffer())->stOperation.nOperation = operation;
        QSignalSpy refresh(page, SIGNAL(getConfigByRefush(int,char*,int)));
        // Another device, another type: ignored.
        page->onUpdateSaveOpertionStorageInfoResult(m_dvr + 1000, 2, 36, 1);
        page->onUpdateSaveOpertionStorageInfoResult(m_dvr, 2, 37, 1);
        QCOMPARE(toast(), QString());
        // The restart is refused, so that the recorder stays online for the next rows.
        if (reboot)
            TavuTest_FixNextResult("Tavu_Client_RebootDevice", -1);
        // Calls are noted only around the result under test, so that a reboot in the list can come
        // from nowhere else.
        TavuTest_RecordCalls(true);
        // Another channel of the bound device is taken.
        page->onUpdateSaveOpertionStorageInfoResult(m_dvr, 5, 36, result);
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(toast(), message);
        QCOMPARE(refresh.count(), reread ? 1 : 0);
        // The reboot has to be called exactly once and for this device, or not at all.
        QCOMPARE(callsOf(calls, "Tavu_Client_RebootDevice"),
                 reboot ? QStringList{QString::number(m_dvr)} : QStringList());
        if (reboot) { // the client marked the recorder offline for its restart
            // Reports the recorder as online again, so that the rows after this one find it
            // usable.
            emit m_logic->updateDeviceStatus(m_dvr, 1);
            settle();
        }
        if (reread) {
            // The buffer is being read into: nothing can be sent from it until the answer is in.
            QVERIFY(!page->isEnabled());
            // The signal asks for record type 36 with the full length of 5608 bytes. Once the
            // answer has come in, settle() returns and the page is enabled again.
            QCOMPARE(refresh.at(0).at(0).toInt(), 36);
            QCOMPARE(refresh.at(0).at(2).toInt(), 5608);
            settle();
            QVERIFY(page->isEnabled());
        }
    }

    void diskPartitionThroughDialog()
    {
        QByteArray stored(5608, '\0');
        auto* info = as<tagTavu_StorageInfo>(stored);
        info->bOperationsAllowed = 1;
        info->nDiskNum = 2;
        // Both disks hold 8000 + 2000 MB. They differ in the second partition: type 4, snapshot,
        // on the first disk and type 1, read only, on the second.
        info->stDisk[0].nPartitionNum = 2;
        info->stDisk[0].stPartition[0] = {0, 0, 8000, 0, 0, 0, {}, {}, {}};
        info->stDisk[0].stPartition[1] = {4, 0, 2000, 0, 0, 0, {}, {}, {}};
        info->stDisk[1].nDiskNo = 1;
        info->stDisk[1].nPartitionNum = 2;
        info->stDisk[1].stPartition[0] = {0, 0, 8000, 0, 0, 0, {}, {}, {}};
        info->stDisk[1].stPartition[1] = {1, 0, 2000, 0, 0, 0, {}, {}, {}};
        auto* page = open<CDiskConfig>(ConfigFunction_DiskManager);
        QVERIFY(page && page->isConfigLoaded());
        answerDisks(page, stored);
        SentRecords sent(page);

        // A disk with a read-only partition is refused before the dialog opens.
        page->onClickedTableViewDisk(page->model()->index(3, 0)); // "2-1", read-write
        // The selected partition is itself writable. The refusal comes from its neighbour on the
        // same disk, because partitioning affects the disk as a whole.
        page->onClickedBtnPartitionDisk();
        QCOMPARE(toast(), QString("Just read the disk can not be partitioned"));

        page->onClickedTableViewDisk(page->model()->index(1, 0)); // "1-1"
        QString opened;
        // Takes the place of the blocking dialog call: it edits and confirms the dialog in code
        // and hands back its result.
        CSeams::get().runDialog = [&opened](QDialog* shown) {
            auto* dialog = qobject_cast<CDiskPartitionWidget*>(shown);
            dialog->show(); // the show loads the sizes into the edits
            opened = QString("%1/%2/%3").arg(dialog->m_nRecordPart).arg(dialog->m_nPicturePart).arg(dialog->m_nDiskSize);
            // Typing 3000 for pictures leaves 10000 - 3000 = 7000 for recordings, which is what
            // the operation below carries.
            dialog->findChild<QLineEdit*>("lineEditPicturePartition")->setText("3000");
            dialog->onBtnOK();
            return dialog->result();
        };
        QCOMPARE(page->selectedDiskIndex(), 0);
        clearToast();
        page->onClickedBtnPartitionDisk();
        QCOMPARE(toast(), QString());
        QCOMPARE(opened, QString("8000/2000/10000"));
        QCOMPARE(sent.records.size(), 1);
        tagTavu_StorageOperation op;
        std::memcpy(&op, sent.records[0].second.constData() + 5576, sizeof op);
        // Operation 2 is partitioning; unlike the others it fills in the two sizes.
        QCOMPARE(op.nOperation, 2);
        QCOMPARE(op.nDiskIndex, 0);
        QCOMPARE(op.nPartitionIndex, 0);
        QCOMPARE(op.nRecordSize, 7000);
        QCOMPARE(op.nPictureSize, 3000);
        settle();

        // A cancelled dialog sends nothing.
        page->onClickedTableViewDisk(page->model()->index(1, 0));
        CSeams::get().runDialog = [](QDialog* shown) {
            auto* dialog = qobject_cast<CDiskPartitionWidget*>(shown);
            dialog->show();
            dialog->onBtnCancel();
            return dialog->result();
        };
        page->onClickedBtnPartitionDisk();
        // Still the one record from the confirmed dialog.
        QCOMPARE(sent.records.size(), 1);
        // The first replacement captured a local of this test, so none of them may stay behind.
        CSeams::restore(&CSeams::runDialog);
    }

    void partitionDialogEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("edits"); // record edit / picture edit
        QTest::addColumn<QString>("parts"); // record part / picture part
        // The two parts always have to add up to the disk of 10000, so each edit moves the other
        // field. A picture part of 0 gives the whole disk to recordings.
        QTest::newRow("picture 0") << "picture" << "0" << "10000/0" << "10000/0";
        // 20000 is cut to the disk's size, and a negative part is raised to 0 in the next row.
        QTest::newRow("record too large") << "record" << "20000" << "10000/0" << "10000/0";
        QTest::newRow("picture negative") << "picture" << "-5" << "10000/0" << "10000/0";
        // Letters stay in the field as typed but count as 0, so the picture part takes the whole
        // disk.
        QTest::newRow("record letters") << "record" << "abc" << "abc/10000" << "0/10000";
        QTest::newRow("record 4000") << "record" << "4000" << "4000/6000" << "4000/6000";
    }

    void partitionDialogEdits()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, edits);
        QFETCH(QString, parts);
        CDiskPartitionWidget dialog;
        // The sizes have to be set before show(), which is when the dialog loads them into its
        // fields.
        dialog.m_nRecordPart = 8000;
        dialog.m_nPicturePart = 2000;
        dialog.m_nDiskSize = 10000;
        dialog.show();
        auto* rec = dialog.findChild<QLineEdit*>("lineEditRecordPartition");
        auto* pic = dialog.findChild<QLineEdit*>("lineEditPicturePartition");
        QCOMPARE(rec->text() + "/" + pic->text(), QString("8000/2000"));
        (edit == "record" ? rec : pic)->setText(text);
        QCOMPARE(rec->text() + "/" + pic->text(), edits);
        QCOMPARE(QString("%1/%2").arg(dialog.m_nRecordPart).arg(dialog.m_nPicturePart), parts);
    }

    // Shown with parts that do not add up, the record part stands and the picture part follows.
    void partitionDialogShowsRecordPartFirst()
    {
        CDiskPartitionWidget dialog;
        dialog.m_nRecordPart = 8000;
        // 8000 + 3000 is 1000 more than the disk holds. The picture part is the one that gives way
        // and becomes 2000.
        dialog.m_nPicturePart = 3000;
        dialog.m_nDiskSize = 10000;
        dialog.show();
        auto* rec = dialog.findChild<QLineEdit*>("lineEditRecordPartition");
        auto* pic = dialog.findChild<QLineEdit*>("lineEditPicturePartition");
        QCOMPARE(rec->text() + "/" + pic->text(), QString("8000/2000"));
        QCOMPARE(QString("%1/%2").arg(dialog.m_nRecordPart).arg(dialog.m_nPicturePart), QString("8000/2000"));
    }

    void partitionDialogOk_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("message");
        // The record part is checked first and a single message is shown, even if both are too
        // small.
        QTest::newRow("both small") << 1000 << 1000 << "Record partition size can not be less than 1G";
        QTest::newRow("no picture part") << 5000 << 0 << "Snap partition size can not be less than 1G";
        // 1G means 1024 MB and is itself allowed; the rows below fall short of it by one.
        QTest::newRow("both 1G") << 1024 << 1024 << "";
        QTest::newRow("record one under 1G") << 1023 << 4000 << "Record partition size can not be less than 1G";
        QTest::newRow("picture one under 1G") << 4000 << 1023 << "Snap partition size can not be less than 1G";
    }

    void partitionDialogOk()
    {
        QFETCH(int, record);
        QFETCH(int, picture);
        QFETCH(QString, message);
        CDiskPartitionWidget dialog;
        dialog.m_nRecordPart = record;
        dialog.m_nPicturePart = picture;
        // The size is the sum of the parts, so that showing the dialog does not shift them before
        // OK is pressed.
        dialog.m_nDiskSize = record + picture;
        dialog.show();
        clearToast();
        dialog.onBtnOK();
        QCOMPARE(toast(), message);
        QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // A refused OK leaves the dialog open for a correction. Rejected is also the result of a
        // dialog that has not been closed, so visibility is checked as well.
        QCOMPARE(dialog.isVisible(), !message.isEmpty());
    }

    // ---- timed snapshot schedule (252) ---------------------------------------------------------

    void scheduleRoundTrip()
    {
        QByteArray stored = pattern(591112);
        auto* plan = as<tagTavu_SnapSchedule>(stored);
        // A reference into the stored bytes: the edits below go into the plan of channel index 2
        // and leave those of the others as the pattern has them.
        tagTavu_SnapScheduleChannel& block = plan->stChannel[2];
        block.nMode = 3; // no mode of the form: kept unless a mode is clicked
        block.nPointNum = 3;
        // Three cases of an interval: 0 means switched off, 10 is raised to the minimum of 32, and
        // 50 is taken as it is.
        block.nFtpInterval = 0;
        block.nEmailInterval = 10; // below the minimum of 4 x 8 channels
        block.nStorageInterval = 50;
        // Out of order on purpose, and the second is no time of day, to test both the sorting and
        // the handling of odd values.
        const int times[3][3] = {{18, 0, 0}, {25, 70, 3}, {7, 30, 15}};
        for (int i = 0; i < 3; ++i) {
            block.stPoint[i].nHour = times[i][0];
            block.stPoint[i].nMinute = times[i][1];
            block.stPoint[i].nSecond = times[i][2];
            block.stPoint[i].bFtp = i == 0;
            block.stPoint[i].bEmail = 0;
            block.stPoint[i].bStorage = 1;
        }
        store(2, 252, stored);

        auto* page = open<CSnapScheduleConfig>(ConfigFunction_SnapSchedule);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(page->pageChannel(), 2);
        // The unknown mode is remembered although the form can only show it as "Close".
        QCOMPARE(page->currentMode(), 3);
        QVERIFY(child<QRadioButton>(page, "radioButtonClose")->isChecked());
        QVERIFY(child<QCheckBox>(page, "checkBoxBreviary")->isHidden());
        auto* email = child<QSpinBox>(page, "lineEditEmail");
        auto* ftp = child<QSpinBox>(page, "lineEditFtp");
        QCOMPARE(email->value(), 32);
        QVERIFY(child<QCheckBox>(page, "checkBoxInEmail")->isChecked());
        QVERIFY(!child<QCheckBox>(page, "checkBoxInFtp")->isChecked());
        QVERIFY(!ftp->isEnabled());
        QCOMPARE(child<QSpinBox>(page, "lineEditStorage")->value(), 50);
        QStandardItemModel* model = page->model();
        QCOMPARE(model->rowCount(), 3);
        // The table is sorted by time whatever the order in the record, and the first column
        // numbers the rows from 1.
        QCOMPARE(model->item(0, 1)->text(), QString("07:30:15"));
        QCOMPARE(model->item(1, 1)->text(), QString("18:00:00"));
        QCOMPARE(model->item(2, 1)->text(), QString("25:70:03")); // listed as received
        QCOMPARE(model->item(1, 0)->text(), QString("2"));
        // A "*" in column 3 marks upload by FTP, in column 2 e-mail. A channel of upload that is
        // off has no item at all, so a null check is needed before its text is read.
        QVERIFY(model->item(1, 3) && model->item(1, 3)->text() == "*");
        QVERIFY(!model->item(0, 3));

        // Add a time point for e-mail.
        child<QRadioButton>(page, "radioButtonUploading")->click();
        QCOMPARE(page->currentMode(), 1);
        child<QCheckBox>(page, "checkBoxUpEmail")->setChecked(true);
        child<QTimeEdit>(page, "timeEdit")->setTime(QTime(9, 0, 0));
        button<QPushButton>(page, "Add")->click();
        QCOMPARE(model->rowCount(), 4);
        // 09:00:00 is placed between 07:30:15 and 18:00:00 and not at the end.
        QCOMPARE(model->item(1, 1)->text(), QString("09:00:00"));
        QCOMPARE(model->item(1, 2)->text(), QString("*"));

        SentRecords sent(page);
        button<QPushButton>(page, "Apply")->click();
        QCOMPARE(sent.records.size(), 1);
        const QByteArray back = sent.records[0].second;
        const int begin = 2 * int(sizeof(tagTavu_SnapScheduleChannel));
        // The record holds the plans of all channels together. Only the block of channel index 2
        // may differ from what was received, or saving one channel would change another.
        QCOMPARE(diffOutside(back, stored, {{begin, begin + int(sizeof(tagTavu_SnapScheduleChannel))}}), QString());
        const auto* out = reinterpret_cast<const tagTavu_SnapSchedule*>(back.constData());
        const tagTavu_SnapScheduleChannel& c = out->stChannel[2];
        QCOMPARE(c.nMode, 1);
        QCOMPARE(c.nPointNum, 4);
        // The raised minimum is what gets sent, not the 10 that was received.
        QCOMPARE(c.nEmailInterval, 32);
        QCOMPARE(c.nFtpInterval, 0);
        QCOMPARE(c.nStorageInterval, 50);
        QStringList written;
        // Goes through all 256 places: the four in use are written out as text, the rest must be
        // zero, although the received block was full of pattern bytes.
        for (int i = 0; i < 256; ++i) {
            const tagTavu_SnapTimePoint& p = c.stPoint[i];
            if (i < 4)
                written << QString::asprintf("%02d:%02d:%02d %d%d%d", p.nHour, p.nMinute, p.nSecond, p.bEmail,
                                             p.bFtp, p.bStorage);
            else
                QCOMPARE(QByteArray(reinterpret_cast<const char*>(&p), sizeof p), QByteArray(sizeof p, '\0'));
        }
        // The digits stand for e-mail, FTP and storage. The impossible 25:70:03 is limited field
        // by field to 23:59:03 when saved, although the table showed it as received.
        QCOMPARE(written, (QStringList{"07:30:15 001", "09:00:00 100", "18:00:00 011", "23:59:03 001"}));
        QCOMPARE(QByteArray(c.stPoint[0].reserved0, 16), QByteArray(16, '\0'));
        settle();
    }

    // A mode the form does not know selects "Close" and leaves both frames as the channel shown
    // before left them, also when the page's controls were all enabled again by the reply; it is
    // sent back as received.
    void scheduleUnknownModeKeepsFrames_data()
    {
        QTest::addColumn<int>("mode"); // of the channel shown first
        QTest::addColumn<bool>("interval");
        QTest::addColumn<bool>("upload");
        // The two frames follow the mode: 0 enables the interval part, 1 the upload part, 2
        // neither.
        QTest::newRow("after Interval") << 0 << true << false;
        QTest::newRow("after Uploading") << 1 << false << true;
        QTest::newRow("after Close") << 2 << false << false;
    }

    void scheduleUnknownModeKeepsFrames()
    {
        QFETCH(int, mode);
        QFETCH(bool, interval);
        QFETCH(bool, upload);
        QByteArray stored = pattern(591112);
        auto* plan = as<tagTavu_SnapSchedule>(stored);
        plan->stChannel[2].nMode = mode;
        plan->stChannel[3].nMode = 3;
        // Stored for both channels, as the page reads the record again for the channel it changes
        // to.
        store(2, 252, stored);
        store(3, 252, stored);

        auto* page = open<CSnapScheduleConfig>(ConfigFunction_SnapSchedule);
        QVERIFY(page && page->isConfigLoaded());
        QCOMPARE(page->pageChannel(), 2);
        auto* intervalFrame = child<QWidget>(page, "IntervalFrame");
        auto* uploadFrame = child<QWidget>(page, "UploadFrame");
        // The starting state, produced by a mode the form does know; the same values are expected
        // again after the change of channel.
        QCOMPARE(intervalFrame->isEnabled(), interval);
        QCOMPARE(uploadFrame->isEnabled(), upload);

        // The operator moves to channel 4; its record is read and shown.
        auto* channel = child<QComboBox>(page, "comboBoxCho");
        channel->setFocus();
        // A key press instead of setCurrentIndex, so that the change counts as the operator's. It
        // moves from index 2 to 3.
        QTest::keyClick(channel, Qt::Key_Down);
        settle();
        QCOMPARE(page->pageChannel(), 3);
        QVERIFY(page->isConfigLoaded() && page->isEnabled());
        QCOMPARE(page->currentMode(), 3);
        QVERIFY(child<QRadioButton>(page, "radioButtonClose")->isChecked());
        QCOMPARE(intervalFrame->isEnabled(), interval);
        QCOMPARE(uploadFrame->isEnabled(), upload);

        SentRecords sent(page);
        page->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        // Mode 3 goes back as it came, since no mode button was clicked.
        QCOMPARE(reinterpret_cast<const tagTavu_SnapSchedule*>(sent.records[0].second.constData())->stChannel[3].nMode, 3);
        settle();
    }

    void scheduleAddRules()
    {
        auto* page = open<CSnapScheduleConfig>(ConfigFunction_SnapSchedule);
        QVERIFY(page && page->isConfigLoaded());
        QStandardItemModel* model = page->model();
        // The table is emptied first, as the channel may still have points from a test before.
        model->removeRows(0, model->rowCount());
        auto* time = child<QTimeEdit>(page, "timeEdit");
        // Tries one time and returns the message it caused; an empty text means that there was no
        // objection.
        auto add = [&](const QTime& t) {
            clearToast();
            time->setTime(t);
            page->on_btnAdd_clicked();
            return toast();
        };
        QCOMPARE(add(QTime(8, 0, 0)), QString());
        // Exactly 5 s apart is still refused, before and after the existing point, while 6 s is
        // accepted below.
        QCOMPARE(add(QTime(8, 0, 5)), QString("The time interval cannot be less than 5s"));
        QCOMPARE(add(QTime(7, 59, 55)), QString("The time interval cannot be less than 5s"));
        // The same time once more brings no message and no second row.
        QCOMPARE(add(QTime(8, 0, 0)), QString());
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(add(QTime(8, 0, 6)), QString());
        // This point and 00:00:02 are 4 s apart across midnight, yet both are taken: the distance
        // is measured within one day.
        QCOMPARE(add(QTime(23, 59, 58)), QString());
        QCOMPARE(add(QTime(0, 0, 2)), QString());
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->item(0, 1)->text(), QString("00:00:02"));
        QCOMPARE(model->item(3, 0)->text(), QString("4"));

        // Delete the ticked rows only.
        page->on_btnDelete_clicked();
        // With no row ticked, Delete removes nothing.
        QCOMPARE(model->rowCount(), 4);
        model->item(0, 0)->setCheckState(Qt::Checked);
        model->item(1, 0)->setCheckState(Qt::Checked);
        page->on_btnDelete_clicked();
        // The points 00:00:02 and 08:00:00 are gone, and the remaining rows are numbered from 1
        // again.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->item(0, 1)->text(), QString("08:00:06"));
        QCOMPARE(model->item(0, 0)->text(), QString("1"));

        // At most 256 points.
        model->removeRows(0, model->rowCount());
        // Steps of 10 s keep clear of the spacing rule. The last point is 255 x 10 = 2550 s, or
        // 00:42:30, so nothing but the limit can refuse 20:00:00.
        for (int i = 0; i < 256; ++i)
            add(QTime(0, 0, 0).addSecs(10 * i));
        QCOMPARE(model->rowCount(), 256);
        QCOMPARE(add(QTime(20, 0, 0)), QString("The number of time configurations cannot be more than 256"));
        QCOMPARE(model->rowCount(), 256);
    }

    void scheduleClampsPointCount()
    {
        auto* page = open<CSnapScheduleConfig>(ConfigFunction_SnapSchedule);
        QVERIFY(page);
        // Points into the page's own buffer; the answers below hand that same buffer back to the
        // page.
        auto* plan = reinterpret_cast<tagTavu_SnapSchedule*>(page->configBuffer());
        // The last channel block: a count beyond 256 would read past the end of the record.
        setBound(m_dvr, 63);
        plan->stChannel[63].nMode = 1;
        plan->stChannel[63].nPointNum = 100000;
        page->onUpdateConfig(252, m_dvr, 63, page->configBuffer(), 1);
        // 100000 is cut to the 256 places of a block, and a negative count below gives an empty
        // table.
        QCOMPARE(page->model()->rowCount(), 256);
        plan->stChannel[63].nPointNum = -4;
        page->onUpdateConfig(252, m_dvr, 63, page->configBuffer(), 1);
        QCOMPARE(page->model()->rowCount(), 0);
    }

    void scheduleBeyondSixtyFourChannels()
    {
        auto* page = open<CSnapScheduleConfig>(ConfigFunction_SnapSchedule);
        QVERIFY(page);
        setBound(m_dvr, 64);
        // Kept to show at the end that neither the answer nor the save touched the buffer.
        const QByteArray before(page->configBuffer(), page->configLength());
        page->onUpdateConfig(252, m_dvr, 64, page->configBuffer(), 1);
        // Index 64 is channel 65, one past the last plan. The page as a whole stays enabled so
        // that Cancel works, while everything that would edit or send is off.
        QVERIFY(page->isEnabled());
        QVERIFY(!button<QPushButton>(page, "Apply")->isEnabled());
        QVERIFY(!child<QWidget>(page, "UploadFrame")->isEnabled());
        QVERIFY(button<QPushButton>(page, "Cancel")->isEnabled());
        QCOMPARE(toast(), QString("Channel 65 has no timed snapshot plan"));
        SentRecords sent(page);
        // Calls the save directly: it has to refuse by itself, as a write at this index would fall
        // behind the last block.
        page->onSaveConfig();
        QCOMPARE(sent.records.size(), 0);
        QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), before);
    }

    void simulatorDefaultsRunEndToEnd()
    {
        // Fresh channel records of the simulator: plausible values that pass the pages' checks.
        auto* record = open<CRecordConfig>(ConfigFunction_RecordConfig);
        QVERIFY(record && record->isConfigLoaded());
        // No test here stores a record or snapshot setting for channel index 6, so the record page
        // shows the simulator's own values.
        m_frame->onBindDeviceChannel(m_dvr, 6);
        settle();
        record = open<CRecordConfig>(ConfigFunction_RecordConfig);
        QVERIFY(record->isConfigLoaded());
        QCOMPARE(record->record()->nRecordLength, 60);
        QCOMPARE(record->record()->nRecordMode, 2);
        auto* disk = open<CDiskConfig>(ConfigFunction_DiskManager);
        QVERIFY(disk->isConfigLoaded());
        // The disks are the device's one record, as the disk rows before left it: a row for each of
        // its partitions under "All".
        tagTavu_StorageInfo disks;
        // Asks the recorder directly, past the page, so that the expected number of rows does not
        // come from the code under test.
        QCOMPARE(Tavu_Client_GetDeviceConfig_V2(m_dvr, 6, Tavu_Cfg_Storage, reinterpret_cast<char*>(&disks),
                                                int(sizeof disks), -1),
                 1);
        int partitions = 0;
        // The same limits as on the page, 8 disks and 4 partitions, so that the loop stays within
        // the arrays whatever the counts say.
        for (int d = 0; d < qBound(0, disks.nDiskNum, 8); ++d)
            partitions += qBound(0, disks.stDisk[d].nPartitionNum, 4);
        QVERIFY(partitions > 0);
        QCOMPARE(disk->model()->rowCount(), 1 + partitions);
        auto* schedule = open<CSnapScheduleConfig>(ConfigFunction_SnapSchedule);
        QVERIFY(schedule->isConfigLoaded());
        // The timed snapshot plans are one record of every channel, as the rows before left it.
        auto plans = std::make_unique<tagTavu_SnapSchedule>();
        // The plan record is over half a megabyte, which is why it is held on the heap and not as
        // a local like the disk record.
        QCOMPARE(Tavu_Client_GetDeviceConfig_V2(m_dvr, 6, 252, reinterpret_cast<char*>(plans.get()),
                                                int(sizeof *plans), -1),
                 1);
        // Compared with the recorder's current count instead of a fixed number, limited to 256 as
        // the page does.
        QCOMPARE(schedule->model()->rowCount(), qBound(0, plans->stChannel[6].nPointNum, 256));
        SentRecords sent(schedule);
        // Saving without an edit shows that the simulator's values pass the page's own checks.
        schedule->onSaveConfig();
        QCOMPARE(sent.records.size(), 1);
        settle();
        QCOMPARE(toast(), QString(" Save Config Success"));
    }
};

// As the Q_OBJECT class is defined in this .cpp, its generated moc file has to be included here,
// after the class.
KESTO_TEST(TestStoragePages)
#include "tst_storagepages.moc"
