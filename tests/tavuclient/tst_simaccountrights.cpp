// A device user's rights decide what it may do, action by action of the rights table.
#include "simaccountssite.h"
#include "testregistry.h"

class TestSimAccountRights : public SimAccountsSite
{
    Q_OBJECT

private slots:
    void rights_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QByteArrayList>("held");
        QTest::addColumn<bool>("allowed");
        const QByteArray staff("staff");
        const auto row = [&](const char* name, const char* action, const QByteArrayList& held, bool allowed) {
            QTest::newRow(name) << QString(action) << staff << held << allowed;
        };
        row("System Config with SysInfo and Monitor_01", "system config", {"SysInfo", "Monitor_01"}, false);
        row("System Config with GeneralConfig", "system config", {"GeneralConfig"}, true);
        row("encode with GeneralConfig", "encode", {"GeneralConfig", "RecordConfig"}, false);
        row("encode with EncodeConfig", "encode", {"EncodeConfig"}, true);
        row("video loss with EncodeConfig", "video loss", {"EncodeConfig", "GeneralConfig"}, false);
        row("video loss with AlarmConfig", "video loss", {"AlarmConfig"}, true);
        row("format with RecordConfig", "format", {"RecordConfig", "GeneralConfig"}, false);
        row("format with StorageManager", "format", {"StorageManager"}, true);
        row("factory restore with GeneralConfig", "factory restore", {"GeneralConfig", "ShutDown"}, false);
        row("factory restore with DefaultConfig", "factory restore", {"DefaultConfig"}, true);
        row("reboot with GeneralConfig", "reboot", {"GeneralConfig", "SysUpgrade"}, false);
        row("reboot with ShutDown", "reboot", {"ShutDown"}, true);
        row("upgrade with ShutDown", "upgrade", {"ShutDown", "DefaultConfig"}, false);
        row("upgrade with SysUpgrade", "upgrade", {"SysUpgrade"}, true);
        row("lost-connection history with NetConfig", "lost-connection history", {"NetConfig", "SysInfo"}, false);
        row("lost-connection history with DelLog", "lost-connection history", {"DelLog"}, true);
        row("add a user with GeneralConfig", "add a user", {"GeneralConfig", "SysInfo"}, false);
        row("add a user with Account", "add a user", {"Account"}, true);
        row("own password without Account", "own password", {"SysInfo", "Monitor_01"}, false);
        row("own password with Account", "own password", {"Account"}, true);
        row("whole accounts record with Account", "whole accounts record", {"Account", "GeneralConfig"}, false);
        QTest::newRow("whole accounts record by the administrator group")
            << QString("whole accounts record") << QByteArray("admin") << QByteArrayList{"SysInfo"} << true;
        QTest::newRow("System Config in the administrator group without GeneralConfig")
            << QString("system config") << QByteArray("admin") << QByteArrayList{"SysInfo"} << false;
    }

    // A device user's rights decide what it may do: without the right the device answers -15 (to
    // either save call, in the save's answer) and what the action would change stays as it was;
    // with the right the same action is done.
    void rights()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, group);
        QFETCH(QByteArrayList, held);
        QFETCH(bool, allowed);
        m_now = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(m_now);
        const long device = deviceAs(group, held);
        QVERIFY(device > 0);
        const QByteArray before = stateOf(action, device);
        QVERIFY(!before.isEmpty());
        const int answer = act(action, device);
        const QByteArray after = stateOf(action, device);
        if (allowed) {
            QVERIFY2(answer == 1 || answer == Tavu_Result_NeedReboot, qPrintable(QString::number(answer)));
            QVERIFY(after != before);
        } else {
            QCOMPARE(answer, int(Tavu_Result_NoPower));
            QVERIFY(after == before);
        }
    }
};

KESTO_TEST_LONG(TestSimAccountRights)
#include "tst_simaccountrights.moc"
