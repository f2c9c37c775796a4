// The full device listing at the edge of its first arrays: 128 groups, and 512 devices of a group,
// fit the first call; one more of either is asked for again with room for all, so that none is left
// out.
#include "testregistry.h"

#include "clientsite.h"
#include "core/cdevicelisting.h"

#include "TavuTestControl.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace KestoTest;

class TestDeviceListing : public QObject
{
    Q_OBJECT

    ClientSite m_site;

    // What the bridge's full listing announced, and how often it asked the library for the groups
    // and for the devices of group lGroupID.
    struct Listing {
        QSet<long> groups;
        QSet<long> devices; // of lGroupID
        int groupCalls = 0;
        int deviceCalls = 0; // for lGroupID
    };

    Listing list(long lGroupID)
    {
        QSignalSpy groups(m_site.logic, &CGlobalLogic::groupAdded);
        QSignalSpy devices(m_site.logic, &CGlobalLogic::deviceAdded);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_site.logic->updateDeviceList();
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        Listing out;
        for (const QList<QVariant>& args : groups)
            out.groups.insert(args.at(0).value<Tavu_DeviceGroupInfo>().lGroupID);
        for (const QList<QVariant>& args : devices) {
            const Tavu_DeviceInfo device = args.at(0).value<Tavu_DeviceInfo>();
            if (device.lGroupID == lGroupID)
                out.devices.insert(device.lDeviceID);
        }
        out.groupCalls = callsOf(calls, "Tavu_Client_GetGroupList").size();
        const QString group = QString::number(lGroupID) + QLatin1Char(',');
        for (const QString& args : callsOf(calls, "Tavu_Client_GetLocalDeviceList"))
            out.deviceCalls += args.startsWith(group);
        return out;
    }

    static long addDevice(long lGroupID, int n)
    {
        const QByteArray ip = "10.40." + QByteArray::number(n / 250) + "." + QByteArray::number(n % 250 + 1);
        const QByteArray name = "Listed " + QByteArray::number(n);
        return Tavu_Client_AddDeviceByIP(ip.constData(), 34567, "admin", "", 0, name.constData(), lGroupID, 1, 2, 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        // The devices below answer nobody: one login attempt each, then quiet.
        TavuTest_SetReconnectDelay(3600 * 1000);
    }

    void cleanupTestCase() { m_site.stop(); }

    void groupsAtTheFirstArraysEdge()
    {
        QSet<long> ids;
        for (const Tavu_DeviceGroupInfo& group : CDeviceListing::groups())
            ids.insert(group.lGroupID);
        for (int n = ids.size(); n < CDeviceListing::kFirstGroupCapacity; ++n) {
            const long id = Tavu_Client_AddGroup(QByteArray("Group " + QByteArray::number(n)).constData());
            QVERIFY(id > 0);
            ids.insert(id);
        }
        Listing listed = list(0);
        QCOMPARE(listed.groups.size(), 128);
        QCOMPARE(listed.groups, ids);
        QCOMPARE(listed.groupCalls, 1);

        const long last = Tavu_Client_AddGroup("Group 128");
        QVERIFY(last > 0);
        ids.insert(last);
        listed = list(0);
        QCOMPARE(listed.groups.size(), 129);
        QCOMPARE(listed.groups, ids);
        QCOMPARE(listed.groupCalls, 2);
    }

    void devicesAtTheFirstArraysEdge()
    {
        const long group = Tavu_Client_AddGroup("Full group");
        QVERIFY(group > 0);
        QSet<long> ids;
        for (int n = 0; n < CDeviceListing::kFirstDeviceCapacity; ++n) {
            const long id = addDevice(group, n);
            QVERIFY(id > 0);
            ids.insert(id);
        }
        Listing listed = list(group);
        QCOMPARE(listed.devices.size(), 512);
        QCOMPARE(listed.devices, ids);
        QCOMPARE(listed.deviceCalls, 1);

        const long last = addDevice(group, 512);
        QVERIFY(last > 0);
        ids.insert(last);
        listed = list(group);
        QCOMPARE(listed.devices.size(), 513);
        QCOMPARE(listed.devices, ids);
        QCOMPARE(listed.deviceCalls, 2);
        settle();
    }
};

KESTO_TEST(TestDeviceListing)
#include "tst_devicelisting.moc"
