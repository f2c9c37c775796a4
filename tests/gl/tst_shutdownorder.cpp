#include "testregistry.h"

#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"

#include <QTemporaryDir>
#include <QTest>

// The application's shutdown order: the bridge (and with it the library) goes first, then the
// pages of the registry, then the device models. Nothing destroyed after the bridge may bring it
// back, which would start the library again in a process that is ending.
class TestShutdownOrder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        CModelManager::Instance();
        QCOMPARE(CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr), 1);
    }

    void cleanupTestCase()
    {
        CFuncWidgetManager::Uninstance();
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        FancyMessageBox::UnInstance();
        CAppFolder::setPath(QString());
    }

    void pagesDestroyedAfterTheBridge()
    {
        CFuncWidgetManager* registry = CFuncWidgetManager::Instance();
        const int ids[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 45, 46, 47, 48, 49, 50};
        int made = 0;
        for (int id : ids)
            made += registry->getFuncWidget(id) ? 1 : 0;
        QVERIFY(made >= 10);
        QCoreApplication::processEvents();

        TavuTest_RecordCalls(true);
        CGlobalLogic::Uninstance();
        TavuTest_TakeCalls();
        CFuncWidgetManager::Uninstance();
        CModelManager::Uninstance();
        QCoreApplication::processEvents();

        QVERIFY(!CGlobalLogic::existing());
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QVERIFY2(!calls.join(' ').contains("Tavu_Client_Init"), qPrintable(calls.join("; ")));
    }
};

KESTO_TEST(TestShutdownOrder)
#include "tst_shutdownorder.moc"
