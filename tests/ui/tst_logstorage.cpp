// The device log storage dialog: loading a record, the memory rule, the bytes sent on "Save", and
// the rounded shape.
#include "testregistry.h"

#include "tst_logpagefixture.h"

#include "log/clogstorage.h"

#include <QBitmap>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QGridLayout>
#include <QRegion>
#include <QToolButton>

using namespace LogTest;

// Runs the log storage dialog against one simulated device, whose id startSite leaves in m_dvr for
// the later tests. The table tests load a two-byte record, compare the boxes with it, then click,
// save and compare the result both in the dialog and as read back from the device. The device
// keeps its record from one test to the next, so a test that reads it back first puts a known one
// there. The remaining tests look at the layout, the painted pixels and the window mask.
class TestLogStorage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    long m_dvr = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_dvr = startSite(m_dir, "Front Office DVR", "192.168.1.10");
        // startSite gives 0 when the login is refused, so this check covers the login as well as
        // the adding of the device.
        QVERIFY(m_dvr > 0);
        QVERIFY(waitOnline(m_dvr));
    }

    void cleanupTestCase() { stopSite(); }

    // The Flash box is enabled exactly where Memory is checked, but its tick follows the loaded
    // flash value even while it is disabled.
    void loads_data()
    {
        QTest::addColumn<int>("memory");
        QTest::addColumn<int>("flash");
        QTest::addColumn<bool>("memoryChecked");
        QTest::addColumn<bool>("flashEnabled");
        QTest::addColumn<bool>("flashChecked");
        QTest::newRow("both") << 1 << 1 << true << true << true;
        QTest::newRow("memory only") << 1 << 0 << true << true << false;
        QTest::newRow("flash without memory") << 0 << 1 << false << false << true;
        QTest::newRow("none") << 0 << 0 << false << false << false;
        // Only the lowest bit counts: 2 is binary 10, so Memory stays unchecked, while 3 is binary
        // 11, so Flash is checked.
        QTest::newRow("bit 0 only") << 2 << 3 << false << false << true;
    }

    void loads()
    {
        QFETCH(int, memory);
        QFETCH(int, flash);
        CLogStorage dialog;
        // The casts are required: braces do not allow an int variable to narrow to unsigned char.
        const Tavu_LogStorage record{static_cast<unsigned char>(memory), static_cast<unsigned char>(flash)};
        dialog.initLogStorageSet(m_dvr, &record);
        QTEST(dialog.memoryBox()->isChecked(), "memoryChecked");
        QTEST(dialog.flashBox()->isEnabled(), "flashEnabled");
        QTEST(dialog.flashBox()->isChecked(), "flashChecked");
        QCOMPARE(dialog.deviceId(), m_dvr);
    }

    // What "Save" sends after the operator's clicks on "Memory" and "Flash".
    void saves_data()
    {
        QTest::addColumn<int>("memory");
        QTest::addColumn<int>("flash");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("sentMemory");
        QTest::addColumn<int>("sentFlash");
        QTest::newRow("unchanged") << 1 << 1 << "" << 1 << 1;
        QTest::newRow("memory off clears flash") << 1 << 1 << "m" << 0 << 0;
        // The first click takes 1/1 to 0/0, and the second brings back Memory alone, giving 1/0.
        // The loaded flash value is not restored.
        QTest::newRow("memory back on leaves flash off") << 1 << 1 << "mm" << 1 << 0;
        QTest::newRow("flash on") << 1 << 0 << "f" << 1 << 1;
        // Flash is disabled here but still saved as 1, so opening and saving such a record does
        // not change it.
        QTest::newRow("flash without memory goes back as loaded") << 0 << 1 << "" << 0 << 1;
        QTest::newRow("flash without memory, memory on") << 0 << 1 << "m" << 1 << 1;
        QTest::newRow("none") << 0 << 0 << "" << 0 << 0;
    }

    void saves()
    {
        QFETCH(int, memory);
        QFETCH(int, flash);
        QFETCH(QString, clicks);
        CLogStorage dialog;
        const Tavu_LogStorage record{static_cast<unsigned char>(memory), static_cast<unsigned char>(flash)};
        dialog.initLogStorageSet(m_dvr, &record);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        // Qt's click() does nothing on a disabled button, so an "f" in a row needs Memory checked
        // at that point.
        for (QChar c : clicks)
            (c == QLatin1Char('m') ? dialog.memoryBox() : dialog.flashBox())->click();
        clearToast();
        dialog.saveButton()->click();
        QVERIFY(!dialog.isVisible()); // closed at once, before the device answers
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The dialog is closed but still alive on the stack, so its result can be read. The cast
        // to int matches the column type, which QTEST needs.
        QTEST(int(dialog.storage().bMemory), "sentMemory");
        QTEST(int(dialog.storage().bFlash), "sentFlash");
        settle();
        // No row expects 9, so a read that fills in nothing cannot pass for a stored record.
        Tavu_LogStorage stored{9, 9};
        QVERIFY(CGlobalLogic::Instance()->getDeviceConfig_By_Sync(m_dvr, -1, Tavu_Cfg_LogStorage,
                                                                  reinterpret_cast<char*>(&stored), 2, -1) > 0);
        QTEST(int(stored.bMemory), "sentMemory");
        QTEST(int(stored.bFlash), "sentFlash");
    }

    void cancelSendsNothing()
    {
        const Tavu_LogStorage before{1, 1};
        CLogStorage dialog;
        dialog.initLogStorageSet(m_dvr, &before);
        // Puts 1/1 on the device first, because the saves rows leave their own values there. The
        // click on Memory below would turn the boxes to 0/0, so a Cancel that sent anything would
        // show up as 0/0 in the read back.
        QVERIFY(CGlobalLogic::Instance()->saveDeviceConfig(m_dvr, -1, Tavu_Cfg_LogStorage,
                                                           const_cast<char*>(reinterpret_cast<const char*>(&before)), 2) > 0);
        settle();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        dialog.memoryBox()->click();
        dialog.cancelButton()->click();
        QVERIFY(!dialog.isVisible());
        settle();
        Tavu_LogStorage stored{9, 9};
        QVERIFY(CGlobalLogic::Instance()->getDeviceConfig_By_Sync(m_dvr, -1, Tavu_Cfg_LogStorage,
                                                                  reinterpret_cast<char*>(&stored), 2, -1) > 0);
        QCOMPARE(int(stored.bMemory), 1);
        QCOMPARE(int(stored.bFlash), 1);
    }

    // The form: the buttons in the corners of row 2 and, between them, a gap that takes the spare
    // width and is no widget.
    void form()
    {
        CLogStorage dialog;
        // The cast gives null for any other kind of layout, hence the check before the grid is
        // used.
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        QVERIFY(grid);
        QCOMPARE(grid->itemAtPosition(2, 0)->widget(), static_cast<QWidget*>(dialog.saveButton()));
        QCOMPARE(grid->itemAtPosition(2, 2)->widget(), static_cast<QWidget*>(dialog.cancelButton()));
        QLayoutItem* gap = grid->itemAtPosition(2, 1);
        QVERIFY(gap && !gap->widget() && gap->spacerItem());
        // Hint, minimum and maximum height are all 30, so the gap cannot stretch or squeeze its
        // row; only its width may grow.
        QCOMPARE(gap->sizeHint().height(), 30);
        QCOMPARE(gap->minimumSize().height(), 30);
        QCOMPARE(gap->maximumSize().height(), 30);
        QCOMPARE(gap->expandingDirections(), Qt::Horizontal);
        // Nothing but the two boxes and the two buttons is a child of the dialog.
        QCOMPARE(dialog.findChildren<QWidget*>().size(), 4);
        // The dialog has not been shown, so this size is already set when the constructor returns.
        QCOMPARE(dialog.size(), QSize(340, 200));
        QCOMPARE(dialog.objectName(), QStringLiteral("BoxDialog_LogStorageDlg"));
    }

    // Under the shipped skin the buttons stand at the margins, level with each other, and the row
    // between them shows the dialog's own background: the gap paints nothing of its own.
    void gapShowsTheDialog()
    {
        // m_dir is the application folder set by startSite. QFile::link fails when the name is
        // taken, so a link that already exists is accepted too.
        QVERIFY(QFile::link(KestoTest::runtimeDir() + "/skin", m_dir.path() + "/skin")
                || QFileInfo(m_dir.path() + "/skin").isSymLink());
        KestoTest::ClientLook look;
        CStyleManager::m_styleMap.clear();
        CAppStartup::prepareApplication();
        QVERIFY(qApp->styleSheet().size() > 1000);
        const QColor back = CStyleManager::namedColor(QStringLiteral("#BoxDialogBack"));
        QVERIFY(back.isValid());
        CLogStorage dialog;
        const Tavu_LogStorage record{1, 1};
        dialog.initLogStorageSet(m_dvr, &record);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        QCoreApplication::processEvents();
        const QRect save = dialog.saveButton()->geometry();
        const QRect cancel = dialog.cancelButton()->geometry();
        QCOMPARE(save.size(), QSize(100, 30));
        QCOMPARE(cancel.size(), QSize(100, 30));
        QCOMPARE(save.left(), 20);
        // QRect::right() is left + width - 1, hence the extra 1: in a dialog 340 wide, a margin of
        // 20 puts the last button column at 319.
        QCOMPARE(cancel.right(), dialog.width() - 20 - 1);
        QCOMPARE(cancel.top(), save.top());
        QCOMPARE(dialog.childAt(QPoint((save.right() + cancel.left()) / 2, save.center().y())),
                 static_cast<QWidget*>(nullptr));
        const QImage shot = dialog.grab().toImage();
        // Covers the columns strictly between the buttons. At a width of 340, Save ends at 119 and
        // Cancel starts at 220, which leaves 120 to 219, or 100 columns. Widget coordinates serve
        // as pixel positions in the shot, which holds at a device pixel ratio of 1.
        const QRect between(QPoint(save.right() + 1, save.top()), QPoint(cancel.left() - 1, save.bottom()));
        QVERIFY(between.width() > 50);
        int others = 0;
        for (int y = between.top(); y <= between.bottom(); ++y)
            for (int x = between.left(); x <= between.right(); ++x)
                if (QColor(shot.pixel(x, y)) != back)
                    ++others;
        QVERIFY2(others == 0, qPrintable(QStringLiteral("%1 pixels between the buttons are not the dialog's %2")
                                             .arg(others).arg(back.name())));
    }

    void cornersAreCut()
    {
        CLogStorage dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        const QRegion mask = dialog.mask();
        // mask() is empty when none was set, and the two corner checks would then pass without any
        // cut.
        QVERIFY(!mask.isEmpty());
        const QRect r = dialog.rect();
        QVERIFY(!mask.contains(r.topLeft()));
        QVERIFY(!mask.contains(r.bottomRight()));
        QVERIFY(mask.contains(r.center()));
    }
};

KESTO_TEST(TestLogStorage)
#include "tst_logstorage.moc"
