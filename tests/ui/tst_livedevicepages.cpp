// Configuration pages on the simulated recorder as an operator comes back to them: the general page
// shows the device's clock run on from the time saved, the alarm output page the state an output's
// mode drives, the disk page a formatted disk filling as the device records.
#include "testregistry.h"

#include "configtestpage.h"
#include "operatorinput.h"

#include "core/cseams.h"
#include "deviceconfig/alarm/calarmoutputconfig.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/frame/cdiskconfig.h"
#include "deviceconfig/system/csystemconfig.h"

#include "TavuTestControl.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTimeEdit>
#include <QToolButton>

using namespace KestoTest;

class TestLiveDevicePages : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CDeviceConfigWidget* m_frame = nullptr;
    long m_dvr = 0; // 192.168.1.10: 8 channels, one alarm output
    time_t m_t0 = 0;

    template <typename Page>
    Page* open(int nFunction)
    {
        return ClientSite::openConfigPage<Page>(m_frame, nFunction);
    }

    static QToolButton* button(QWidget* page, const QString& text)
    {
        for (QToolButton* b : page->findChildren<QToolButton*>())
            if (b->text() == text && b->isVisible())
                return b;
        return nullptr;
    }

    static bool click(QWidget* w) { return w && clickAt(w, w->rect().center()) == w; }

    // The date and time the general page shows.
    static time_t shownTime(CSystemConfig* page)
    {
        const QDate date = page->findChild<QDateEdit*>("dateEditDate")->date();
        const QTime time = page->findChild<QTimeEdit*>("timeEditTime")->time();
        return time_t(QDateTime(date, time).toSecsSinceEpoch());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_dvr = m_site.addRecorder("DVR");
        QVERIFY(m_dvr > 0);
        m_frame = ClientSite::showConfigFrame();
        QVERIFY(m_frame);
        CSeams::get().ask = [](const CQuestion&) { return 0; }; // "OK"
    }

    void cleanupTestCase()
    {
        CSeams::restore(&CSeams::ask);
        TavuTest_SetClock(0);
        settle();
        m_site.stop();
    }

    void init()
    {
        // The library's clock stands but for the tests' steps.
        m_t0 = time_t(QDateTime::currentSecsSinceEpoch());
        TavuTest_SetClock(m_t0);
        QVERIFY(Tavu_Client_SycDeviceTime(m_dvr) > 0); // the device's clock from the computer's again
        m_frame->onReturnMainPanel();
        emit m_frame->bindDeviceChannel(m_dvr, -1); // as the tree binds the device entry
        settle();
        clearToast();
    }

    // The operator sets the time an hour ahead and applies; the page opened again 26 minutes later
    // shows the device's clock run on from the time set. (The page's own clock ticks on in between:
    // a second or two.)
    void generalPageReopenedAfterASave()
    {
        auto* page = open<CSystemConfig>(ConfigFunction_SystemConfig);
        QVERIFY(page && page->isConfigLoaded());
        QVERIFY(qAbs(shownTime(page) - m_t0) <= 2);
        const QDateTime typed = QDateTime::fromSecsSinceEpoch(m_t0 + 3600);
        page->findChild<QDateEdit*>("dateEditDate")->setDate(typed.date());
        page->findChild<QTimeEdit*>("timeEditTime")->setTime(typed.time());
        QVERIFY(click(button(page, "Apply")));
        settle();
        QCOMPARE(toast(), QString("System Save Config Success"));

        TavuTest_SetClock(m_t0 + 1560);
        m_frame->onReturnMainPanel();
        page = open<CSystemConfig>(ConfigFunction_SystemConfig);
        QVERIFY(page->isConfigLoaded());
        const time_t shown = shownTime(page);
        QVERIFY2(shown >= m_t0 + 3600 + 1560 && shown <= m_t0 + 3600 + 1562,
                 qPrintable(QDateTime::fromSecsSinceEpoch(shown).toString()));

        // Applied again unedited, the running time the page shows leaves the clock as it runs.
        QVERIFY(click(button(page, "Apply")));
        settle();
        TavuTest_SetClock(m_t0 + 1620);
        m_frame->onReturnMainPanel();
        page = open<CSystemConfig>(ConfigFunction_SystemConfig);
        QVERIFY(qAbs(shownTime(page) - (m_t0 + 3600 + 1620)) <= 2);
    }

    void alarmOutputPageShowsTheState_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("on");
        QTest::newRow("Manual") << 1 << true;
        QTest::newRow("Closed") << 2 << false;
        QTest::newRow("Auto, no alarm") << 0 << false;
    }

    // The output held on "Manual" reads on when the page comes back; closed or automatic without an
    // alarm, off.
    void alarmOutputPageShowsTheState()
    {
        QFETCH(int, mode);
        QFETCH(bool, on);
        auto* page = open<CAlarmOutputConfig>(ConfigFunction_AlarmOutput);
        QVERIFY(page && page->isConfigLoaded());
        QVERIFY(click(page->modeButton(0, mode)));
        QVERIFY(page->modeButton(0, mode)->isChecked());
        QVERIFY(click(button(page, "Apply")));
        settle();
        m_frame->onReturnMainPanel();
        page = open<CAlarmOutputConfig>(ConfigFunction_AlarmOutput);
        QVERIFY(page->isConfigLoaded());
        QVERIFY(page->modeButton(0, mode)->isChecked());
        QCOMPARE(page->statusBox(0)->isChecked(), on);
    }

    // A disk formatted from the disk page shows empty; ten minutes later the page shows what the
    // device recorded onto it since.
    void diskPageAfterAFormat()
    {
        auto* page = open<CDiskConfig>(ConfigFunction_DiskManager);
        QVERIFY(page && page->isConfigLoaded());
        QStandardItemModel* model = page->model();
        QCOMPARE(model->item(1, 0)->text(), QString("1-1"));
        const QString total = model->item(1, 3)->text();
        page->onClickedTableViewDisk(model->index(1, 0));
        QVERIFY(click(button(page, "Format")));
        settle();
        QCOMPARE(model->item(1, 4)->text(), total);
        QCOMPARE(model->item(1, 5)->text(), QString("0000-00-00 00:00:00"));
        QCOMPARE(model->item(1, 6)->text(), QString("0000-00-00 00:00:00"));

        TavuTest_SetClock(m_t0 + 600);
        m_frame->onReturnMainPanel();
        page = open<CDiskConfig>(ConfigFunction_DiskManager);
        model = page->model();
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        QCOMPARE(model->item(1, 5)->text(), QDateTime::fromSecsSinceEpoch(m_t0).toString(format));
        QCOMPARE(model->item(1, 6)->text(), QDateTime::fromSecsSinceEpoch(m_t0 + 600).toString(format));
        QVERIFY(model->item(1, 4)->text() != total);
    }
};

KESTO_TEST(TestLiveDevicePages)
#include "tst_livedevicepages.moc"
