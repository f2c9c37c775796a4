/*
 * Drives the batch upgrade page against a test site with several devices and checks what it
 * refuses, what it shows while running and how each device ends. The tests tick devices in the
 * shared batch upgrade model, put a path into the page's edit field and call startUpgrade, then
 * read results back from the same model's rows. One site and one page serve all the tests, so
 * ticks are cleared after each.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "devicemanager/cbatchupgradewidget.h"
#include "shell/cfuncwidgetmanager.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

using namespace KestoTest;

class TestBatchUpgradeWidget : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ClientSite> m_site;
    // Created without a parent, so cleanupTestCase has to delete it.
    CBatchUpgradeWidget* m_page = nullptr;

    QStandardItemModel* model() const { return CModelManager::Instance()->getModel(ModelType_BatchUpgrade); }

    // Finds the device's row through its first item, then takes the wanted column of that row.
    // Gives null when the device has no row; the item stays the model's.
    QStandardItem* cell(long lDeviceID, int nColumn) const
    {
        QStandardItem* first = CModelManager::Instance()->findDeviceItem(ModelType_BatchUpgrade, lDeviceID);
        return first ? model()->item(first->row(), nColumn) : nullptr;
    }

    // A failed QVERIFY leaves only this helper: the test is marked as failed, but its caller runs
    // on.
    void check(long lDeviceID, bool bOn)
    {
        QStandardItem* first = CModelManager::Instance()->findDeviceItem(ModelType_BatchUpgrade, lDeviceID);
        QVERIFY(first);
        first->setCheckState(bOn ? Qt::Checked : Qt::Unchecked);
    }

    // Returns an empty string when the file can't be opened or is written only in part. An
    // existing file of that name is replaced.
    QString writeFile(const QString& strName, const QByteArray& content)
    {
        const QString path = m_site->dir.path() + "/" + strName;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        m_site.reset(new ClientSite);
        QVERIFY(m_site->start() && m_site->addSiteDevices());
        m_page = new CBatchUpgradeWidget(nullptr);
    }

    // Takes things down in the reverse order of setup: the page goes first, while the site is
    // still running.
    void cleanupTestCase()
    {
        delete m_page;
        CSeams::restore(&CSeams::chooseFile);
        CFuncWidgetManager::Uninstance();
        m_site->stop();
        m_site.reset();
    }

    // Qt Test runs this after each test function. Without it a device ticked earlier would join
    // the next test's upgrade.
    void cleanup()
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            model()->item(r, 0)->setCheckState(Qt::Unchecked);
    }

    void refusesWithoutFileOrDevices()
    {
        // With a device ticked, the missing path is the only reason left to refuse.
        m_page->pathEdit()->clear();
        check(m_site->dvr, true);
        QVERIFY(!m_page->startUpgrade());
        QCOMPARE(toast(), QString("Please select upgrade file"));

        const QString firmware = writeFile("firmware.bin", QByteArray(4096, '\x5a'));
        QVERIFY(!firmware.isEmpty());
        CSeams::get().chooseFile = [&](QWidget*, const QString&, const QString&, const QString&, bool) {
            return firmware;
        };
        m_page->onBtnBrowse();
        QCOMPARE(m_page->pathEdit()->text(), QDir::toNativeSeparators(firmware));
        // Now the other way round: the path is good and no device is ticked.
        check(m_site->dvr, false);
        QVERIFY(!m_page->startUpgrade());
        QCOMPARE(toast(), QString("Please select device"));

        // Set directly, past the file chooser, so it is startUpgrade itself that finds the file
        // can't be opened.
        m_page->pathEdit()->setText(m_site->dir.path() + "/missing.bin");
        check(m_site->dvr, true);
        QVERIFY(!m_page->startUpgrade());
        QCOMPARE(toast(), QString("Open file error"));
        QVERIFY(!m_page->isUpgrading());
    }

    void progressRunsToTheEndState()
    {
        const QString firmware = writeFile("firmware.bin", QByteArray(4096, '\x5a'));
        m_page->pathEdit()->setText(firmware);
        check(m_site->dvr, true);
        check(m_site->ipc, true);
        check(m_site->offline, true);
        QCOMPARE(m_page->checkedDevices().size(), 3);

        // Collects each progress value the model reports for the one device, in order, so that the
        // steps between start and end can be checked too.
        QList<int> dvrProgress;
        connect(model(), &QStandardItemModel::dataChanged, this, [&](const QModelIndex& index) {
            QStandardItem* first = model()->item(index.row(), 0);
            if (index.column() == CBatchUpgradeWidget::Column_Progress && first
                && first->data(CModelManager::Role_ID).toLongLong() == m_site->dvr)
                dvrProgress << model()->item(index.row(), index.column())->data(Qt::UserRole).toInt();
        });
        QVERIFY(m_page->startUpgrade());
        QVERIFY(m_page->isUpgrading());
        QVERIFY(!m_page->upgradeButton()->isEnabled());
        QCOMPARE(cell(m_site->dvr, CBatchUpgradeWidget::Column_Result)->text(), QString("Waiting"));

        // Runs the event loop while waiting, for at most 10 seconds, so that queued progress can
        // reach the page.
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->isUpgrading(), 10000);
        // The lambda refers to the local list, and its context object outlives this function, so
        // the connection must end here.
        disconnect(model(), &QStandardItemModel::dataChanged, this, nullptr);
        QVERIFY(m_page->upgradeButton()->isEnabled());
        for (long id : {m_site->dvr, m_site->ipc}) {
            QCOMPARE(cell(id, CBatchUpgradeWidget::Column_Result)->text(), QString("Success"));
            QCOMPARE(cell(id, CBatchUpgradeWidget::Column_Progress)->data(Qt::UserRole).toInt(), 1000);
        }
        QCOMPARE(cell(m_site->offline, CBatchUpgradeWidget::Column_Result)->text(),
                 QString("Device is not connected"));
        // Progress runs up to 1000 on success; a device that is not connected shows -1000 instead.
        QCOMPARE(cell(m_site->offline, CBatchUpgradeWidget::Column_Progress)->data(Qt::UserRole).toInt(), -1000);
        // The bar went through the steps before it ended.
        QVERIFY(dvrProgress.size() > 3);
        QVERIFY(dvrProgress.contains(500));
        QCOMPARE(dvrProgress.last(), 1000);
        // A device that was not picked is left alone.
        QCOMPARE(cell(m_site->foreign, CBatchUpgradeWidget::Column_Result)->text(), QString());
    }

    // An empty file can be opened, so unlike a missing one it gets past startUpgrade, and the
    // failure shows up later as the device's result.
    void invalidFirmwareEndsInFailure()
    {
        const QString empty = writeFile("empty.bin", QByteArray());
        m_page->pathEdit()->setText(empty);
        check(m_site->foreign, true);
        QVERIFY(m_page->startUpgrade());
        // Progress of another upgrade id is not taken for this one.
        m_page->onUpdateBatchUpgradeProgress(m_site->foreign, m_page->upgradeID() + 100, 2, 100, 1, 1);
        QVERIFY(m_page->isUpgrading());
        QTRY_VERIFY_WITH_TIMEOUT(!m_page->isUpgrading(), 10000);
        QCOMPARE(cell(m_site->foreign, CBatchUpgradeWidget::Column_Result)->text(), QString("Invalid Format"));
    }
};

KESTO_TEST(TestBatchUpgradeWidget)
#include "tst_batchupgradewidget.moc"
