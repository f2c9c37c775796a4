// What the tests of the bridge's rights share: a site started once per class, with the recorder
// 192.168.1.10 added as the administrator (the decoder and the AI box added when a row first needs
// them); operators who hold exactly the rights a row names; and reads and saves of records as the pages
// make them, waiting for the answer or answered later, and as another client of the site makes them
// behind the bridge's back. The tests are split over several classes by what they look at, so that
// the runner can run them side by side; each class has a site of its own.
#pragma once

#include "core/cappfolder.h"
#include "core/cgloballogic.h"

#include "TavuTestControl.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>

class BridgeRightsFixture : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned kEveryRight = (1u << (Tavu_Right_Record + 1)) - 1;
    // Where the tests set up a device password: a decoder's digital channel 2, entry 0 (a camera's
    // password); account 2 ("default") of a recorder's account lists; the first slot of an AI box.
    static constexpr int kDigitalBlock = 2;
    static constexpr int kAccount = 2;
    static constexpr char kSlot[] = "NetWork.AIBoxDeviceConnInfo.[0]";

    static QString callName(const QString& call)
    {
        return call.section('(', 0, 0);
    }

    static QStringList namesOf(const QStringList& calls)
    {
        QStringList names;
        for (const QString& call : calls)
            names << callName(call);
        return names;
    }

    // The text field of width bytes at offset of the record, set whole to value.
    static void setText(QByteArray* pRecord, int offset, int width, const QByteArray& value)
    {
        std::memset(pRecord->data() + offset, 0, size_t(width));
        std::memcpy(pRecord->data() + offset, value.constData(), size_t(qMin(value.size(), width - 1)));
    }

    static QByteArray textAt(const char* pRecord, int offset, int width)
    {
        return QByteArray(pRecord + offset, int(qstrnlen(pRecord + offset, uint(width))));
    }

protected:
    QTemporaryDir m_dir;
    CGlobalLogic* m_bridge = nullptr;
    long m_device = 0;
    long m_decoder = 0;
    long m_aiBox = 0;

    // A device of the site, added once as the administrator and waited for until it is online.
    long siteDevice(long* pId, const char* szAddress, const char* szPassword, const char* szName)
    {
        if (!*pId) {
            *pId = m_bridge->addDevice(0, 0, szAddress, 34567, "", "admin", szPassword, szName, 0, 1, 0, 1);
            Tavu_DeviceInfo info;
            if (*pId <= 0 ||
                !QTest::qWaitFor([&] { return m_bridge->getDeviceInfo(*pId, &info) > 0 && info.lOnline > 0; }, kWaitMs))
                return 0;
        }
        return *pId;
    }
    bool decoder() { return siteDevice(&m_decoder, "192.168.1.30", "", "wall") > 0; }
    bool aiBox() { return siteDevice(&m_aiBox, "192.168.1.40", "admin", "ai box") > 0; }

    // Logs in an operator who holds exactly the rights of the word.
    bool loginWithRights(unsigned rights)
    {
        if (m_bridge->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        const QString name = QString("rights%1").arg(rights);
        if (!m_bridge->CheckUserExist(name.toLocal8Bit().data()) && m_bridge->addUser(name, "secret1", int(rights)) <= 0)
            return false;
        return m_bridge->userLogin(name, "secret1", 0, nullptr) == 1;
    }

    // The user of a row: "administrator", "manager" (device management), "configurator" (device
    // configuration without device management), "monitor" (live video only), "configuration only"
    // (device configuration and live video) or "all but configuration".
    bool loginAs(const QString& user)
    {
        const unsigned manager = 1u << Tavu_Right_DeviceManager;
        const unsigned config = 1u << Tavu_Right_DeviceConfig;
        const unsigned monitor = 1u << Tavu_Right_Monitor;
        if (user == "manager")
            return loginWithRights(manager | config);
        if (user == "configurator")
            return loginWithRights(kEveryRight & ~manager);
        if (user == "monitor")
            return loginWithRights(monitor);
        if (user == "configuration only")
            return loginWithRights(config | monitor);
        if (user == "all but configuration")
            return loginWithRights(kEveryRight & ~config);
        return m_bridge->userLogin("admin", "admin", 0, nullptr) == 1;
    }

    // Reads nSize bytes of configuration nCommand into pData as a page does, waiting for the answer
    // of an asynchronous read.
    bool readRaw(bool bSync, long lDevice, int nCommand, char* pData, int nSize, int nChannel = -1)
    {
        if (bSync)
            return m_bridge->getDeviceConfig_By_Sync(lDevice, nChannel, nCommand, pData, nSize, -1) > 0;
        int result = 0;
        const QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::deviceConfigUpdated, this,
                    [&](long id, int, int command, const char* p, int, int r) {
                        if (id == lDevice && command == nCommand && p == pData)
                            result = r;
                    });
        const bool asked = m_bridge->getDeviceConfig(lDevice, nChannel, nCommand, pData, nSize, -1) >= 0;
        const bool answered = asked && QTest::qWaitFor([&] { return result != 0; }, kWaitMs);
        disconnect(c);
        return answered && result > 0;
    }

    // Saves nSize bytes of configuration nCommand from pData as a page does, waiting for the answer
    // of an asynchronous save; the save's result.
    int saveRaw(bool bSync, long lDevice, int nCommand, char* pData, int nSize)
    {
        if (bSync)
            return m_bridge->saveDeviceConfig_By_Sync(lDevice, -1, nCommand, pData, nSize);
        int result = 0;
        const QMetaObject::Connection c =
            connect(m_bridge, &CGlobalLogic::deviceConfigSaved, this, [&](long id, int, int command, int r) {
                if (id == lDevice && command == nCommand)
                    result = r;
            });
        const int sent = m_bridge->saveDeviceConfig(lDevice, -1, nCommand, pData, nSize);
        if (sent > 0 && !QTest::qWaitFor([&] { return result != 0; }, kWaitMs))
            result = Tavu_Result_Timeout;
        disconnect(c);
        return sent > 0 ? result : sent;
    }

    // Another client of the site (the administrator's, say) changes the device's record with fn,
    // secrets and all: nothing of this client's bridge sees it.
    bool setElsewhere(long lDevice, int nCommand, int nSize, const std::function<void(char*)>& fn)
    {
        QByteArray now(nSize, '\0');
        if (Tavu_Client_GetDeviceConfig_V2(lDevice, -1, nCommand, now.data(), nSize, -1) <= 0)
            return false;
        fn(now.data());
        return Tavu_Client_SetDeviceConfig_V2(lDevice, -1, nCommand, now.data(), nSize) > 0;
    }
    // The device's record as another client reads it, secrets and all.
    QByteArray storedElsewhere(long lDevice, int nCommand, int nSize)
    {
        QByteArray now(nSize, '\0');
        if (Tavu_Client_GetDeviceConfig_V2(lDevice, -1, nCommand, now.data(), nSize, -1) <= 0)
            return QByteArray();
        return now;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        TavuTest_SetPasswordHashRounds(1); // the rows log in and out many times
        m_bridge = CGlobalLogic::Instance();
        QCOMPARE(m_bridge->userLogin("admin", "admin", 0, nullptr), 1);
        m_device = m_bridge->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "dvr", 0, 1, 0, 1);
        QVERIFY(m_device > 0);
        // The device's login is answered later, on the library's thread.
        Tavu_DeviceInfo info;
        QTRY_VERIFY_WITH_TIMEOUT(m_bridge->getDeviceInfo(m_device, &info) > 0 && info.lOnline > 0, 5000);
        TavuTest_RecordCalls(true);
    }

    void cleanupTestCase()
    {
        TavuTest_RecordCalls(false);
        CGlobalLogic::Uninstance();
        CAppFolder::setPath(QString());
    }
};
