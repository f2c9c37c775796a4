// The record-plan disk settings: the settings and their stored keys, the question when the reserve
// leaves no disk, the ticked disks and their names, and the rows of disks without capacity.
#include "testregistry.h"

#include "tst_recordplanfixture.h"

#include "core/cmainini.h"
#include "recordplan/crecordplandisksetwidget.h"

#include <QStandardItemModel>

using namespace KestoTest;
using namespace RecordPlanTest;

namespace {

// The disk tab with the machine's disks given by the test.
class DiskPage : public CRecordPlanDiskSetWidget
{
public:
    // Tests that need disks fill this before show(). Left empty, it stands for a machine without
    // disks, as noDisksAsks() needs.
    QList<Disk> machine;

protected:
    QList<Disk> machineDisks() const override { return machine; }
};

// The used space is derived, so disk("D", 500, 100) has 400 GB used. The sizes are unsigned: free
// must not exceed total, or the difference wraps to a huge number.
CRecordPlanDiskSetWidget::Disk disk(const QString& name, quint64 total, quint64 free, bool disabled = false)
{
    CRecordPlanDiskSetWidget::Disk d;
    d.strName = name;
    d.ulTotalGB = total;
    d.ulFreeGB = free;
    d.ulUsedGB = total - free;
    d.bDisabled = disabled;
    return d;
}

} // namespace

// Runs the disk page against the real CMainIni settings, which outlast each page. init() therefore
// puts the five keys back to known values before every test and data row, and the tests compare
// what onBtnSave() stores with those values.
class TestRecordPlanDisks : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    // Must be a member: install() hands out a lambda that holds this object's address, so it has
    // to outlive every page that asks.
    Questions m_questions;

private slots:
    // When this check fails, Qt Test skips all the tests of the class.
    void initTestCase() { QVERIFY(m_site.start(false)); }
    void cleanupTestCase() { m_site.stop(); }
    void init()
    {
        // Drops answers and texts left by the test before, so that a spare answer cannot be taken
        // by the next question.
        m_questions = Questions();
        m_questions.install();
        clearToast();
        CMainIni::SetRecordPlanDiskReserveSpace(5);
        CMainIni::SetRecordPlanFilePacketTime(60);
        CMainIni::SetRecordPlanOverWrite(true);
        CMainIni::SetRecordPlanAlarmRecordDelayTime(10);
        CMainIni::SetRecordPlanDiskNo(QString());
    }

    // Without disks every OK asks; "No" stores nothing, "Yes" stores all five keys.
    void noDisksAsks()
    {
        DiskPage page;
        page.show();
        page.form().lineEditDiskReserveSpace->setValue(7);
        page.form().lineEditPackageTime->setValue(30);
        page.form().checkBoxOverwrite->setChecked(false);
        page.form().lineEditAlarmRecordTime->setValue(120);
        // Answers are button numbers: 1 is "No" here and 0 is "Yes".
        m_questions.answers = {1};
        page.onBtnSave();
        QCOMPARE(m_questions.asked, QStringList{"The space is more than every disk space!Sure to Save?"});
        QCOMPARE(CMainIni::GetRecordPlanDiskReserveSpace(), 5);
        QCOMPARE(CMainIni::GetRecordPlanFilePacketTime(), 60);

        m_questions.answers = {0};
        page.onBtnSave();
        QCOMPARE(CMainIni::GetRecordPlanDiskReserveSpace(), 7);
        QCOMPARE(CMainIni::GetRecordPlanFilePacketTime(), 30);
        QCOMPARE(CMainIni::GetRecordPlanOverWrite(), false);
        QCOMPARE(CMainIni::GetRecordPlanAlarmRecordDelayTime(), 120);
        QCOMPARE(CMainIni::GetRecordPlanDiskNo(), QString());
        QCOMPARE(toast(), QStringLiteral("Save Success"));
    }

    void question_data()
    {
        QTest::addColumn<int>("reserve");
        QTest::addColumn<bool>("asked");
        // A disk must have more free than the reserve. At 3, disk E with 4 GB passes; at 4 it does
        // not, since 4 > 4 is false; at 0 two full disks fail in the same way.
        QTest::newRow("both disks full at 0") << 0 << true;
        QTest::newRow("one disk above 3") << 3 << false;
        QTest::newRow("reserve equals the larger") << 4 << true;
    }
    // The question comes only when no disk keeps more than the reserve.
    void question()
    {
        QFETCH(int, reserve);
        QFETCH(bool, asked);
        DiskPage page;
        page.machine = {disk("D", 100, 0), disk("E", 100, 4)};
        // E's 4 GB would exceed a reserve of 0, so this row empties it too.
        if (reserve == 0)
            page.machine[1].ulFreeGB = 0;
        page.show();
        page.form().lineEditDiskReserveSpace->setValue(reserve);
        m_questions.answers = {0};
        page.onBtnSave();
        QCOMPARE(!m_questions.asked.isEmpty(), asked);
    }

    // The stored names tick their rows; a disk without capacity gets no row but the disks after it
    // do, and each row stands for its own disk.
    void tickedDisks()
    {
        CMainIni::SetRecordPlanDiskNo("D,F");
        DiskPage page;
        // X makes rows and disks differ: F is disk 3 but row 2. Ticking by disk number would hit
        // the wrong row.
        page.machine = {disk("D", 500, 100), disk("X", 0, 0), disk("E", 200, 50), disk("F", 100, 25),
                        disk("G", 100, 100, true)};
        page.show();
        QStandardItemModel* model = page.model();
        QCOMPARE(model->rowCount(), 4);
        QStringList names;
        for (int r = 0; r < model->rowCount(); ++r)
            names << model->item(r, 1)->text();
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(names, (QStringList{"D", "E", "F", "G"}));
        QCOMPARE(model->item(0, 0)->checkState(), Qt::Checked);
        QCOMPARE(model->item(1, 0)->checkState(), Qt::Unchecked);
        QCOMPARE(model->item(2, 0)->checkState(), Qt::Checked);
        QVERIFY(!model->item(3, 0)->isEnabled());
        // Column 5 is the free share in percent: 100 of 500 is 20, and 25 of 100 is 25. The used
        // share would give 80 and 75.
        QCOMPARE(model->item(0, 5)->text(), QStringLiteral("20"));
        QCOMPARE(model->item(2, 5)->text(), QStringLiteral("25"));

        model->item(0, 0)->setCheckState(Qt::Unchecked);
        model->item(1, 0)->setCheckState(Qt::Checked);
        QCOMPARE(page.getSelectDiskInfo(), QStringLiteral("E,F"));
        // D's 100 GB free exceeds the reserve of 5 from init(), so the save needs no answer.
        page.onBtnSave();
        QCOMPARE(CMainIni::GetRecordPlanDiskNo(), QStringLiteral("E,F"));
    }

    void limits_data()
    {
        QTest::addColumn<int>("packet");
        QTest::addColumn<int>("alarm");
        QTest::addColumn<int>("storedPacket");
        QTest::addColumn<int>("storedAlarm");
        QTest::newRow("lowest") << 10 << 10 << 10 << 10;
        QTest::newRow("highest") << 60 << 120 << 60 << 120;
        QTest::newRow("beyond, held by the boxes") << 61 << 121 << 60 << 120;
        QTest::newRow("below, held by the boxes") << 9 << 9 << 10 << 10;
    }
    void limits()
    {
        QFETCH(int, packet);
        QFETCH(int, alarm);
        DiskPage page;
        // With 90 GB free against a reserve of 5 no question comes up, and only the limits are
        // tested.
        page.machine = {disk("D", 100, 90)};
        page.show();
        page.form().lineEditPackageTime->setValue(packet);
        page.form().lineEditAlarmRecordTime->setValue(alarm);
        page.onBtnSave();
        QTEST(CMainIni::GetRecordPlanFilePacketTime(), "storedPacket");
        QTEST(CMainIni::GetRecordPlanAlarmRecordDelayTime(), "storedAlarm");
    }

    // The machine's own disks: whatever the host mounts, every row has a capacity and a name.
    void machineDisksHaveCapacity()
    {
        // The base class, not DiskPage, so that its own machineDisks() runs.
        CRecordPlanDiskSetWidget page;
        page.show();
        for (int r = 0; r < page.model()->rowCount(); ++r) {
            QVERIFY(!page.model()->item(r, 1)->text().isEmpty());
            // toULongLong() gives 0 for text that is not a number, so such a capacity fails here
            // too.
            QVERIFY(page.model()->item(r, 2)->text().toULongLong() > 0);
        }
    }
};

KESTO_TEST(TestRecordPlanDisks)
#include "tst_recordplandisks.moc"
