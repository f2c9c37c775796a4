#include "testregistry.h"
#include "clientsite.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "core/cstylemanager.h"
#include "widgets/csliderwithlabel.h"
#include "VideoWnd/cvideocolordlg.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>

using namespace KestoTest;

// The video colour dialog against the simulated device: configuration record 356 read, shown,
// edited and written back byte for byte.
class TestVideoColorDlg : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    long m_dvr = 0;

    static CSliderWithLabel* slider(CVideoColorDlg& dlg, const char* name)
    {
        return dlg.findChild<CSliderWithLabel*>(name);
    }
    static QAbstractButton* button(CVideoColorDlg& dlg, const QString& text)
    {
        for (QAbstractButton* b : dlg.findChildren<QAbstractButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    static void putInt(QByteArray* record, int offset, qint32 value)
    {
        std::memcpy(record->data() + offset, &value, sizeof value);
    }

    // A record whose every byte is known, with the edited fields set to the given values.
    static QByteArray patternRecord()
    {
        QByteArray record(CVideoColorDlg::kRecordSize, '\0');
        for (int i = 0; i < record.size(); ++i)
            record[i] = char(i * 7 + 3);
        putInt(&record, 40, 0);           // flip off
        putInt(&record, 44, 2);           // mirror: any non-zero value is on
        const qint32 close[] = {120, 30, 40, 50, 60};
        const qint32 open[] = {0, 100, 25, 75, 5};
        for (int i = 0; i < 5; ++i) {
            putInt(&record, 112 + 4 * i, close[i]);
            putInt(&record, 172 + 4 * i, open[i]);
        }
        putInt(&record, 136, 0x00F0F7A5); // horizontal 5, vertical 7, further bits set
        putInt(&record, 196, 0x0C03);     // horizontal 3, vertical 12
        return record;
    }

    void storeOnDevice(int channel, const QByteArray& record)
    {
        QByteArray copy = record;
        QCOMPARE(Tavu_Client_SetDeviceConfig(m_dvr, channel, 356, copy.data(), copy.size()), 1);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCoreApplication::processEvents();
    }

    QByteArray readFromDevice(int channel)
    {
        QByteArray record(CVideoColorDlg::kRecordSize, '\0');
        Tavu_Client_GetDeviceConfig_V2(m_dvr, channel, 356, record.data(), record.size(), -1);
        return record;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_logic = m_site.logic;
        m_dvr = m_logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "DVR", 0, 8, 0, 0);
        QVERIFY(m_dvr > 0);
        Tavu_DeviceInfo info;
        (void)QTest::qWaitFor([&] { return m_logic->getDeviceInfo(m_dvr, &info) > 0 && info.lOnline > 0; }, kWaitMs);
        QVERIFY(info.lOnline > 0);
        TavuTest_WaitIdle(kWaitMs);
    }

    void cleanupTestCase()
    {
        TavuTest_RecordCalls(false);
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();
        m_site.stop();
    }

    void init() { FancyMessageBox::Instance()->setText(QString()); }

    // The device's defaults reach the controls; "OK" waits for them.
    void showsTheDeviceDefaults()
    {
        CVideoColorDlg dlg;
        QVERIFY(!button(dlg, "OK")->isEnabled());
        dlg.initDevInfo(m_dvr, 0);
        QVERIFY(!button(dlg, "OK")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 5000);
        QVERIFY(button(dlg, "OK")->isEnabled());
        QCOMPARE(slider(dlg, "sliderLight1")->value(), 50);
        QCOMPARE(slider(dlg, "sliderGain1")->value(), 30);
        QCOMPARE(slider(dlg, "sliderHA1")->value(), 8);
        QCOMPARE(slider(dlg, "sliderVA2")->value(), 8);
    }

    // Read, show, edit nothing, save: every byte the dialog does not edit goes back as received;
    // values are clamped to the sliders and acutance keeps only its two fields.
    void byteRoundTrip()
    {
        const QByteArray sent = patternRecord();
        storeOnDevice(3, sent);

        CVideoColorDlg dlg;
        dlg.show();
        dlg.initDevInfo(m_dvr, 3);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 5000);
        QCOMPARE(dlg.record(), sent);
        QCOMPARE(slider(dlg, "sliderLight1")->value(), 100);
        QCOMPARE(slider(dlg, "sliderContrast1")->value(), 30);
        QCOMPARE(slider(dlg, "sliderGain1")->value(), 60);
        QCOMPARE(slider(dlg, "sliderHA1")->value(), 5);
        QCOMPARE(slider(dlg, "sliderVA1")->value(), 7);
        QCOMPARE(slider(dlg, "sliderLight2")->value(), 0);
        QCOMPARE(slider(dlg, "sliderGain2")->value(), 5);
        QCOMPARE(slider(dlg, "sliderHA2")->value(), 3);
        QCOMPARE(slider(dlg, "sliderVA2")->value(), 12);
        QVERIFY(dlg.findChild<QCheckBox*>("checkBoxMirror")->isChecked());
        QVERIFY(!dlg.findChild<QCheckBox*>("checkBoxFlip")->isChecked());

        button(dlg, "OK")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 5000);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(toast(), QString("Save Success !"));

        QByteArray expected = sent;
        putInt(&expected, 112, 100);
        putInt(&expected, 136, 5 | 7 << 8);
        putInt(&expected, 44, 1);
        const QByteArray stored = readFromDevice(3);
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(stored.at(i) == expected.at(i), qPrintable(QString("byte %1").arg(i)));

        // An edit lands in its field only.
        dlg.show();
        dlg.initDevInfo(m_dvr, 3);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 5000);
        slider(dlg, "sliderHue2")->setValue(33);
        dlg.findChild<QCheckBox*>("checkBoxFlip")->setChecked(true);
        button(dlg, "OK")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 5000);
        putInt(&expected, 184, 33);
        putInt(&expected, 40, 1);
        QCOMPARE(readFromDevice(3), expected);
    }

    // Only the answer to the dialog's own latest request is taken: an older request's answer, and a
    // read another page made of the same record, leave it alone.
    void answersMatchTheirRequest()
    {
        QByteArray other = patternRecord();
        putInt(&other, 116, 11);
        storeOnDevice(4, other);
        QByteArray mine = patternRecord();
        putInt(&mine, 116, 22);
        storeOnDevice(5, mine);

        CVideoColorDlg dlg;
        dlg.initDevInfo(m_dvr, 4);
        dlg.initDevInfo(m_dvr, 5); // asked again before the first answer
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 5000);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCoreApplication::processEvents();
        QCOMPARE(dlg.channel(), 5);
        QCOMPARE(slider(dlg, "sliderContrast1")->value(), 22);
        QCOMPARE(dlg.record(), mine);

        // Refused at once: OK stays disabled, and another buffer's answer for that channel is not
        // taken as the dialog's.
        TavuTest_FixNextResult("Tavu_Client_GetDeviceConfig", Tavu_Result_Offline);
        dlg.initDevInfo(m_dvr, 4);
        QCOMPARE(toast(), QString("Get Video Color Failed"));
        QVERIFY(!button(dlg, "OK")->isEnabled());
        QByteArray foreign(CVideoColorDlg::kRecordSize, '\0');
        QSignalSpy answers(m_logic, &CGlobalLogic::deviceConfigUpdated);
        m_logic->getDeviceConfig(m_dvr, 4, 356, foreign.data(), foreign.size(), -1);
        QTRY_VERIFY_WITH_TIMEOUT(answers.count() >= 1, 5000);
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCoreApplication::processEvents();
        QVERIFY(!dlg.isLoaded());
        QVERIFY(!button(dlg, "OK")->isEnabled());
    }

    // A failed read closes the dialog with its message; nothing can be saved from it.
    void failedReadCloses()
    {
        CVideoColorDlg dlg;
        dlg.show();
        TavuTest_TakeCalls();
        TavuTest_RecordCalls(true);
        dlg.initDevInfo(987654, 0); // no such device: the answer reports the failure
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 5000);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(toast(), QString("Get Video Color Failed"));
        dlg.onApply();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QVERIFY(!calls.isEmpty());
        for (const QString& call : calls)
            QVERIFY2(!call.startsWith("Tavu_Client_SetDeviceConfig"), qPrintable(call));
    }

    // A refused save keeps the dialog open with the operator's values; "Default" then "Cancel"
    // sends nothing.
    void failedSaveAndDefaultCancel()
    {
        CVideoColorDlg dlg;
        dlg.show();
        dlg.initDevInfo(m_dvr, 6);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 5000);
        const QByteArray before = readFromDevice(6);

        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfig", Tavu_Result_Timeout);
        slider(dlg, "sliderLight1")->setValue(90);
        button(dlg, "OK")->click();
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QTest::qWait(50);
        QVERIFY(dlg.isVisible());
        QCOMPARE(toast(), QString("Save Fail nRet=%1").arg(int(Tavu_Result_Timeout)));
        QCOMPARE(slider(dlg, "sliderLight1")->value(), 90);
        QCOMPARE(readFromDevice(6), before);

        // "OK" again sends the same record, which now lands.
        QVERIFY(button(dlg, "OK")->isEnabled());
        button(dlg, "OK")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 5000);
        QCOMPARE(toast(), QString("Save Success !"));
        QByteArray saved = before;
        putInt(&saved, 112, 90);
        QCOMPARE(readFromDevice(6).mid(112, 4), saved.mid(112, 4));
        const QByteArray afterSave = readFromDevice(6);

        // Opened a second time: "Default" then "Cancel" sends nothing.
        dlg.show();
        dlg.initDevInfo(m_dvr, 6);
        QTRY_VERIFY_WITH_TIMEOUT(dlg.isLoaded(), 5000);
        QCOMPARE(slider(dlg, "sliderLight1")->value(), 90);
        TavuTest_TakeCalls();
        TavuTest_RecordCalls(true);
        button(dlg, "Default")->click();
        QCOMPARE(slider(dlg, "sliderLight1")->value(), 50);
        QCOMPARE(slider(dlg, "sliderGain2")->value(), 0);
        QCOMPARE(slider(dlg, "sliderVA1")->value(), 8);
        button(dlg, "Cancel")->click();
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QVERIFY(!dlg.isVisible());
        for (const QString& call : calls)
            QVERIFY2(!call.startsWith("Tavu_Client_SetDeviceConfig"), qPrintable(call));
        QCOMPARE(readFromDevice(6), afterSave);
    }
};

KESTO_TEST(TestVideoColorDlg)
#include "tst_videocolordlg.moc"
