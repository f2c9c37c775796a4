// A small simulated site for the device tree tests: the bridge and the models are brought up
// against the device library stand-in, one user is logged in and a few devices are added.
#pragma once

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "widgets/cmessagebox.h"
#include "models/cmodelmanager.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"

#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QFrame>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace DeviceTreeTest {

// Records every signal of one object as "name(arg,arg)".
class SignalLog
{
public:
    explicit SignalLog(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = QFrame::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            m_names << QString::fromLatin1(method.name());
            m_spies.emplace_back(new QSignalSpy(object, method));
        }
    }

    QStringList take()
    {
        QStringList out;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (const QList<QVariant>& args : *m_spies[i]) {
                QStringList parts;
                for (const QVariant& v : args)
                    parts << (v.userType() == QMetaType::QString ? "\"" + v.toString() + "\"" : v.toString());
                out << QString("%1(%2)").arg(m_names[int(i)], parts.join(','));
            }
            m_spies[i]->clear();
        }
        return out;
    }

private:
    QStringList m_names;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// The toast's current text, emptied by clearToast().
inline QString toast()
{
    return FancyMessageBox::Instance()->text();
}

inline void clearToast()
{
    FancyMessageBox::Instance()->setText(QString());
}

struct Site
{
    QTemporaryDir dir;
    long dvr = 0;      // 192.168.1.10, 8 channels, vendor 0
    long ipc = 0;      // 192.168.1.21, single camera, vendor 0
    long foreign = 0;  // 192.168.1.11, hybrid recorder of vendor 5
    long cloudIpc = 0; // single camera added by cloud id (login type 4)
    long relayIpc = 0; // single camera added by serial through the relay (login type 2)
    long offline = 0;  // 192.168.1.99: no such device answers

    static QStandardItem* device(long id)
    {
        return CModelManager::Instance()->findDeviceItem(ModelType_DeviceTree, id);
    }
    static QStandardItem* checkDevice(long id)
    {
        return CModelManager::Instance()->findDeviceItem(ModelType_CheckDeviceTree, id);
    }
    static QStandardItem* channel(long id, int n)
    {
        return CModelManager::Instance()->findChannelItem(ModelType_DeviceTree, id, n, 2);
    }
    static QStandardItem* group(long id)
    {
        return CModelManager::Instance()->findGroupItem(ModelType_DeviceTree, id);
    }
    static bool online(long id)
    {
        QStandardItem* item = device(id);
        return item && item->data(CModelManager::Role_Online).toInt() > 0;
    }

    bool setUp()
    {
        if (!dir.isValid())
            return false;
        CAppFolder::setPath(dir.path());
        TavuTest_SetDataDir(dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetInstantSearch(true);
        TavuTest_SetAlarmInterval(0);
        CModelManager::Instance();
        CGlobalLogic* logic = CGlobalLogic::Instance();
        if (logic->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        CGlobalData::_User = "admin";
        logic->updateDeviceList();
        dvr = logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Front DVR", 0, 8, 0, 0);
        ipc = logic->addDevice(0, 0, "192.168.1.21", 34567, "", "admin", "", "parking camera", 0, 1, 2, 0);
        foreign = logic->addDevice(0, 0, "192.168.1.11", 34567, "", "admin", "admin", "Other Vendor HVR", 5, 8, 3, 0);
        cloudIpc = logic->addDevice(0, 4, "", 0, "5d2f8e61c0a720f2", "admin", "", "Cloud Camera", 0, 1, 2, 0);
        relayIpc = logic->addDevice(0, 2, "", 0, "7c3e90a1d2b4108c", "admin", "admin", "Relay Camera", 0, 1, 2, 0);
        offline = logic->addDevice(0, 0, "192.168.1.99", 34567, "", "admin", "", "Lost Device", 0, 4, 0, 0);
        return dvr > 0 && ipc > 0 && foreign > 0 && cloudIpc > 0 && relayIpc > 0 && offline > 0;
    }

    // Waits until the devices that answer are connected and their channel rows exist.
    bool waitOnline()
    {
        for (int i = 0; i < 100; ++i) {
            TavuTest_WaitIdle(1000);
            QCoreApplication::processEvents();
            if (online(dvr) && online(ipc) && online(foreign) && online(cloudIpc) && online(relayIpc)
                && device(dvr)->rowCount() == 8)
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    static void tearDown()
    {
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        CMessageBox::s_fnAnswer = nullptr;
        FancyMessageBox::UnInstance();
        CAppFolder::setPath(QString());
    }
};

} // namespace DeviceTreeTest
