#include "testregistry.h"
#include "core/cgloballogic.h"
#include "clientsite.h"
#include "operatorinput.h"

#include "core/cseams.h"
#include "core/cuserfolder.h"
#include "localconfig/clocalvolumes.h"
#include "localconfig/crecordplanrun.h"
#include "localconfig/crecordsettings.h"
#include "shell/cfuncwidgetmanager.h"

#include "TavuTestControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace KestoTest;

// The local recording page: the volumes it offers from the mounted file systems, the note that
// names where recordings go, the free-space gate, the window record plans that "Apply" and "Restore
// Default" send from the worker, and what each run reports.
class TestRecordSettings : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    QTemporaryDir m_volumes;
    std::unique_ptr<CRecordSettings> m_page;
    QStringList m_questions;
    int m_nAnswer = 0;
    QMap<QString, qint64> m_free; // free bytes per volume key
    QList<CMountedVolume> m_mounts;
    QString m_videos;

    QString videoKey() const { return m_videos + "/"; }
    CMountedVolume mount(const QString& name, const QString& label, const QByteArray& type = "ext4",
                         bool readOnly = false) const
    {
        return CMountedVolume{m_volumes.path() + "/" + name, label, type, readOnly, true};
    }

    Ui_CRecordSettings& ui() { return m_page->form(); }

    static RecordPlanUnit plan(int w)
    {
        RecordPlanUnit p;
        Tavu_Client_GetRecordPlan(w, &p);
        return p;
    }
    static RecordSettings settings()
    {
        RecordSettings s;
        Tavu_Client_GetRecordSettings(&s);
        return s;
    }
    // Runs the worker and waits for its report; true for "Success!".
    bool run(void (CRecordSettings::*slot)())
    {
        QSignalSpy ok(m_page.get(), &CRecordSettings::SaveSucess);
        QSignalSpy failed(m_page.get(), &CRecordSettings::SaveError);
        (m_page.get()->*slot)();
        if (!m_page->isRunning())
            return false;
        [&] { QVERIFY(QTest::qWaitFor([&] { return !ok.isEmpty() || !failed.isEmpty(); }, kWaitMs)); }();
        return !ok.isEmpty();
    }
    void select(int window) { ui().comboBoxWindow->setCurrentIndex(window + 1); }
    void reshow()
    {
        m_page->hide();
        m_page->show();
        QCoreApplication::processEvents();
    }
    // Clicks a check box where the operator would: on its indicator, which must be what the shown
    // page has at that point.
    void clickBox(QCheckBox* box)
    {
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QStyleOptionButton option;
        option.initFrom(box);
        const QPoint at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        QCOMPARE(m_page->childAt(box->mapTo(m_page.get(), at)), static_cast<QWidget*>(box));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
    }
    static int countCalls(const QStringList& calls, const char* name)
    {
        return callsOf(calls, QString::fromLatin1(name)).size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_volumes.isValid());
        for (const char* name : {"USB One", "data", "ext", "system", "disc", "proc", "shm", "unready"})
            QVERIFY(QDir().mkpath(m_volumes.path() + "/" + name));
        // A volume holding a folder of the test folder's plain name, left by an earlier crash or made
        // by the user, is offered all the same, and that folder stays as it is.
        QVERIFY(QDir().mkpath(m_volumes.path() + "/busy/snvrtest"));
        QFile plain(m_volumes.path() + "/file-not-volume");
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // The user's video folder, on the system volume; not there yet.
        m_videos = m_volumes.path() + "/system/home/operator/Videos";
        CMountedVolume unready = mount("unready", "unready");
        unready.bReady = false;
        m_mounts = {mount("system", QString()),
                    mount("USB One", "USB One", "vfat"),
                    mount("data", "data"),
                    mount("ext", "ext"),
                    mount("busy", "busy"),
                    mount("file-not-volume", "file"),
                    mount("disc", "DVD", "iso9660", true),
                    mount("proc", "proc", "proc"),
                    mount("shm", "shm", "tmpfs"),
                    unready,
                    mount("data", "data again")};
        CSeams::get().mountedVolumes = [this] { return m_mounts; };
        CSeams::get().videoFolder = [this] { return m_videos; };
        CSeams::get().freeBytes = [this](const QString& path) { return m_free.value(path, -1); };
        QVERIFY(m_site.start(false));
        CSeams::get().ask = [this](const CQuestion& q) {
            m_questions << q.strText;
            return m_nAnswer;
        };
        m_page.reset(qobject_cast<CRecordSettings*>(
            CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_RecordSettings)));
        QVERIFY(m_page);
        m_page->setParent(nullptr);
        m_page->show();
        QCoreApplication::processEvents();
    }

    void cleanupTestCase()
    {
        m_page.reset();
        CSeams::reset();
        m_site.stop();
    }

    void init()
    {
        m_questions.clear();
        m_nAnswer = 0;
        m_free.clear();
        clearToast();
    }

    // Every mounted volume that can be written is offered, the one holding the user's video folder
    // with that folder (made when missing) as its record folder; read-only, kernel and memory file
    // systems, one not ready and one that is not a folder are left out.
    void volumes()
    {
        const QString root = m_volumes.path();
        QCOMPARE(m_page->diskCheckBoxes().keys(),
                 QStringList({root + "/USB One/", root + "/busy/", root + "/data/", root + "/ext/", videoKey()}));
        QStringList texts;
        for (const auto& volume : CLocalVolumes::offeredVolumes())
            texts << volume.first;
        QCOMPARE(texts, QStringList({"busy", "data", "ext", QString("Local Disk (%1)").arg(m_videos), "USB One"}));
        QCOMPARE(m_page->diskCheckBoxes().value(root + "/USB One/")->text(), QString("USB One"));
        QCOMPARE(QDir(root + "/busy").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"snvrtest"});
        QVERIFY(QFileInfo(root + "/busy/snvrtest").isDir());
        // The test folder went again at once.
        QCOMPARE(QDir(root + "/data").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QDir(m_videos).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // The boxes stand in the order of their texts.
        QGridLayout* grid = ui().gridLayoutDisks;
        int row = -1, column = -1, span = 0;
        grid->getItemPosition(grid->indexOf(m_page->diskCheckBoxes().value(videoKey())), &row, &column, &span, &span);
        QCOMPARE(QPoint(column, row), QPoint(3, 0));
    }

    // Whatever a volume's record folder already holds under the test folder's plain name never
    // hides the volume, and the test touches nothing it did not make: a leftover stays as it was
    // and the test leaves nothing behind. A folder nothing can be made in stays hidden.
    void probeLeftovers_data()
    {
        QTest::addColumn<QString>("leftover"); // "folder", "file", "link", "dangling link", "" none
        QTest::addColumn<bool>("writable");
        QTest::addColumn<int>("probes");
        QTest::newRow("leftover folder") << "folder" << true << 1;
        QTest::newRow("leftover file") << "file" << true << 1;
        QTest::newRow("leftover link to a folder") << "link" << true << 1;
        QTest::newRow("leftover dangling link") << "dangling link" << true << 1;
        QTest::newRow("second probe in the same run") << "folder" << true << 2;
        QTest::newRow("unwritable volume") << "" << false << 1;
    }

    void probeLeftovers()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, writable);
        QFETCH(int, probes);
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.path() + "/vol"));
        QVERIFY(QDir().mkpath(root.path() + "/elsewhere"));
        const QString probeName = root.path() + "/vol/snvrtest";
        if (leftover == "folder") {
            QVERIFY(QDir().mkpath(probeName));
            QFile inside(probeName + "/keep.txt");
            QVERIFY(inside.open(QIODevice::WriteOnly));
        } else if (leftover == "file") {
            QFile file(probeName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("mine"), qint64(4));
        } else if (leftover == "link") {
            QVERIFY(QFile::link(root.path() + "/elsewhere", probeName));
        } else if (leftover == "dangling link") {
            QVERIFY(QFile::link(root.path() + "/nowhere", probeName));
        }
        // Nothing can be made in the kernel's process folder, whoever runs the test.
        const QString folder = writable ? root.path() + "/vol" : QString("/proc");
        const QList<CMountedVolume> list{{folder, "vol", "ext4", false, true}};
        CSeams::get().mountedVolumes = [&] { return list; };
        CSeams::get().videoFolder = [] { return QString(); };
        const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        const QStringList before = QDir(root.path() + "/vol").entryList(all);
        QList<QStringList> offered;
        for (int i = 0; i < probes; ++i) {
            QStringList keys;
            for (const auto& volume : CLocalVolumes::offeredVolumes())
                keys << volume.second;
            offered << keys;
        }
        CSeams::get().mountedVolumes = [this] { return m_mounts; };
        CSeams::get().videoFolder = [this] { return m_videos; };
        for (const QStringList& keys : offered)
            QCOMPARE(keys, writable ? QStringList{folder + "/"} : QStringList{});
        QCOMPARE(QDir(root.path() + "/vol").entryList(all), before);
        const QFileInfo left(probeName);
        if (leftover == "folder") {
            QVERIFY(left.isDir() && !left.isSymLink());
            QCOMPARE(QDir(probeName).entryList(QDir::Files), QStringList{"keep.txt"});
        } else if (leftover == "file") {
            QVERIFY(left.isFile() && !left.isSymLink());
            QCOMPARE(left.size(), qint64(4));
        } else if (leftover == "link") {
            QCOMPARE(left.symLinkTarget(), root.path() + "/elsewhere");
            QCOMPARE(QDir(root.path() + "/elsewhere").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());
        } else if (leftover == "dangling link") {
            QCOMPARE(left.symLinkTarget(), root.path() + "/nowhere");
            QVERIFY(!left.exists());
        }
    }

    // Which volume holds the video folder: the one mounted deepest on its path.
    void homeVolume_data()
    {
        QTest::addColumn<QStringList>("mounts"); // folders below the test root, "ro:" read-only, "tmp:" tmpfs
        QTest::addColumn<QString>("videos");     // below the test root; empty: none
        QTest::addColumn<QStringList>("keys");   // below the test root
        QTest::newRow("on the system volume") << QStringList{"sys"} << "sys/home/op/Videos"
                                              << QStringList{"sys/home/op/Videos/"};
        QTest::newRow("home mounted of its own") << QStringList{"sys", "sys/home"} << "sys/home/op/Videos"
                                                 << QStringList{"sys/", "sys/home/op/Videos/"};
        QTest::newRow("a name that only begins like the mount") << QStringList{"sys", "sys/ho"} << "sys/home/Videos"
                                                                << QStringList{"sys/ho/", "sys/home/Videos/"};
        QTest::newRow("home volume read-only") << QStringList{"ro:sys"} << "sys/home/op/Videos" << QStringList{};
        QTest::newRow("home in memory") << QStringList{"sys", "tmp:sys/home"} << "sys/home/op/Videos"
                                        << QStringList{"sys/"};
        QTest::newRow("no video folder") << QStringList{"sys"} << "" << QStringList{"sys/"};
    }

    void homeVolume()
    {
        QFETCH(QStringList, mounts);
        QFETCH(QString, videos);
        QFETCH(QStringList, keys);
        QTemporaryDir root;
        QList<CMountedVolume> list;
        for (QString m : mounts) {
            CMountedVolume volume;
            volume.fileSystem = "ext4";
            if (m.startsWith("ro:"))
                volume.bReadOnly = true;
            if (m.startsWith("tmp:"))
                volume.fileSystem = "tmpfs";
            m = m.mid(m.indexOf(':') + 1);
            QVERIFY(QDir().mkpath(root.path() + "/" + m));
            volume.strRoot = root.path() + "/" + m;
            list << volume;
        }
        CSeams::get().mountedVolumes = [&] { return list; };
        CSeams::get().videoFolder = [&] { return videos.isEmpty() ? QString() : root.path() + "/" + videos; };
        QStringList offered;
        for (const auto& volume : CLocalVolumes::offeredVolumes())
            offered << volume.second.mid(root.path().size() + 1);
        CSeams::get().mountedVolumes = [this] { return m_mounts; };
        CSeams::get().videoFolder = [this] { return m_videos; };
        offered.sort();
        QCOMPARE(offered, keys);
    }

    void tenVolumesMakeTwoRows()
    {
        QTemporaryDir root;
        QList<CMountedVolume> ten;
        for (int i = 0; i < 10; ++i) {
            QVERIFY(QDir().mkpath(root.path() + QString("/v%1").arg(i)));
            ten << CMountedVolume{root.path() + QString("/v%1").arg(i), QString("v%1").arg(i), "ext4", false, true};
        }
        CSeams::get().mountedVolumes = [&] { return ten; };
        CRecordSettings page;
        CSeams::get().mountedVolumes = [this] { return m_mounts; };
        QGridLayout* grid = page.form().gridLayoutDisks;
        int row = -1, column = -1, span = 0;
        grid->getItemPosition(grid->indexOf(page.diskCheckBoxes().value(root.path() + "/v8/")), &row, &column, &span, &span);
        QCOMPARE(QPoint(column, row), QPoint(8, 0));
        grid->getItemPosition(grid->indexOf(page.diskCheckBoxes().value(root.path() + "/v9/")), &row, &column, &span, &span);
        QCOMPARE(QPoint(column, row), QPoint(0, 1));
    }

    // The note under the volumes says when none can be recorded on, and names the download folder
    // while no offered volume is the library's record folder.
    void diskNote()
    {
        const QString downloads = QDir::toNativeSeparators(m_site.logic->getDownloadPath());
        QVERIFY(!downloads.isEmpty());
        const QString noDisk = QString("No disk chosen: recordings go to the download folder %1").arg(downloads);
        CSeams::get().mountedVolumes = [] {
            return QList<CMountedVolume>{{"/", QString(), "ext4", true, true}, {"/proc", QString(), "proc", false, true}};
        };
        CRecordSettings bare;
        CSeams::get().mountedVolumes = [this] { return m_mounts; };
        bare.show();
        QCoreApplication::processEvents();
        QVERIFY(bare.diskCheckBoxes().isEmpty());
        QVERIFY(bare.form().labelDiskNote->isVisible());
        QCOMPARE(bare.form().labelDiskNote->text(),
                 QString("No disk can be recorded on: no mounted volume can be written.\n") + noDisk);

        const RecordSettings saved = settings();
        RecordSettings s = saved;
        s.lstRecordPath = {(m_volumes.path() + "/gone/").toStdString()}; // a folder no longer offered
        Tavu_Client_SetRecordSettings(&s);
        reshow();
        QVERIFY(ui().labelDiskNote->isVisible());
        QCOMPARE(ui().labelDiskNote->text(), noDisk);
        s.lstRecordPath.push_back(videoKey().toStdString());
        Tavu_Client_SetRecordSettings(&s);
        reshow();
        QVERIFY(ui().labelDiskNote->isHidden());
        RecordSettings back = saved;
        Tavu_Client_SetRecordSettings(&back);
    }

    // The note follows the boxes as the operator ticks them, before anything is applied.
    void diskNoteFollowsTicks()
    {
        const QString noDisk = QString("No disk chosen: recordings go to the download folder %1")
                                   .arg(QDir::toNativeSeparators(m_site.logic->getDownloadPath()));
        const RecordSettings saved = settings();
        RecordSettings none = saved;
        none.lstRecordPath.clear();
        Tavu_Client_SetRecordSettings(&none);
        reshow();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get(), kWaitMs));
        QVERIFY(ui().labelDiskNote->isVisible());
        QCOMPARE(ui().labelDiskNote->text(), noDisk);
        QCheckBox* data = m_page->diskCheckBoxes().value(m_volumes.path() + "/data/");
        QCheckBox* ext = m_page->diskCheckBoxes().value(m_volumes.path() + "/ext/");
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        clickBox(data);
        QVERIFY(data->isChecked());
        QVERIFY(ui().labelDiskNote->isHidden());
        clickBox(ext);
        clickBox(data);
        QVERIFY(!data->isChecked());
        QVERIFY(ui().labelDiskNote->isHidden()); // "ext" is still ticked
        clickBox(ext);
        QVERIFY(ui().labelDiskNote->isVisible());
        QCOMPARE(ui().labelDiskNote->text(), noDisk);
        // Ticking stores nothing: the library keeps its settings until Apply.
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(countCalls(calls, "Tavu_Client_SetRecordSettings"), 0);
        RecordSettings back = saved;
        Tavu_Client_SetRecordSettings(&back);
    }

    // The note keeps its room when a ticked disk hides it: "Enable Record" and every control below
    // the note stay where the operator saw them, so the next click lands where it was aimed.
    void controlsStayWhileDisksAreTicked()
    {
        const RecordSettings saved = settings();
        RecordSettings none = saved;
        none.lstRecordPath.clear();
        Tavu_Client_SetRecordSettings(&none);
        reshow();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get(), kWaitMs));
        QVERIFY(ui().labelDiskNote->isVisible());
        const QList<QWidget*> below{ui().m_sbLeaveSpace, ui().m_sbPackageTime, ui().m_rbStopRec, ui().m_rbRecover,
                                    ui().comboBoxWindow,  ui().m_ckbEnable,     ui().m_teStart,   ui().m_teEnd,
                                    ui().m_btnApply,      ui().m_btnDefault};
        auto places = [&] {
            QList<QRect> rects;
            for (QWidget* w : below)
                rects << QRect(w->mapTo(m_page.get(), QPoint(0, 0)), w->size());
            return rects;
        };
        // A change inside a nested layout reaches the page's layout one level per round of events.
        auto laidOut = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents();
        };
        const QList<QRect> before = places();
        QCheckBox* data = m_page->diskCheckBoxes().value(m_volumes.path() + "/data/");
        clickBox(data);
        laidOut();
        QVERIFY(ui().labelDiskNote->isHidden());
        QCOMPARE(places(), before);
        // The operator's next click, aimed where "Enable Record" was, reaches it.
        QCOMPARE(shownWidgetAt(m_page.get(), before.at(below.indexOf(ui().m_ckbEnable)).center()),
                 static_cast<QWidget*>(ui().m_ckbEnable));
        clickBox(data);
        laidOut();
        QVERIFY(ui().labelDiskNote->isVisible());
        QCOMPARE(places(), before);
        RecordSettings back = saved;
        Tavu_Client_SetRecordSettings(&back);
    }

    void ranges()
    {
        QCOMPARE(ui().labelLeaveSpaceRange->text(), QString("5000-5000000(MB)"));
        QCOMPARE(ui().labelPackageTimeRange->text(), QString("5-120(minute)"));
        QCOMPARE(ui().m_sbLeaveSpace->minimum(), 5000);
        QCOMPARE(ui().m_sbPackageTime->maximum(), 120);
    }

    // A record folder checks the volume whose key it equals exactly; a folder without the trailing
    // "/" or one no longer offered checks nothing, wherever it stands in the list. The note names
    // the download folder exactly when no box is checked. A value outside the spin box is clamped.
    void foldersCheckTheirVolumes_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("exact key") << QStringList{"/data/"} << QStringList{"/data/"};
        QTest::newRow("two, blanks kept") << QStringList{"/ext/", "/USB One/"} << QStringList{"/USB One/", "/ext/"};
        QTest::newRow("no trailing slash") << QStringList{"/data"} << QStringList{};
        QTest::newRow("offered, then one no longer offered") << QStringList{"/ext/", "/gone/"} << QStringList{"/ext/"};
        QTest::newRow("no longer offered, then offered") << QStringList{"/gone/", "/ext/"} << QStringList{"/ext/"};
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("only ones no longer offered") << QStringList{"/gone/", "/lost/"} << QStringList{};
    }
    void foldersCheckTheirVolumes()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, checked);
        const RecordSettings saved = settings();
        // Shown first with the opposite choice, so that the row's show has to change the note.
        RecordSettings other;
        if (checked.isEmpty())
            other.lstRecordPath = {(m_volumes.path() + "/busy/").toStdString()};
        Tavu_Client_SetRecordSettings(&other);
        reshow();
        QCOMPARE(ui().labelDiskNote->isVisible(), !checked.isEmpty());
        RecordSettings s;
        s.nReserveSpace = 6000000;
        s.nPacketTime = 1;
        s.bOverwrite = true;
        for (const QString& f : folders)
            s.lstRecordPath.push_back((m_volumes.path() + f).toStdString());
        Tavu_Client_SetRecordSettings(&s);
        reshow();
        QStringList shown;
        for (auto it = m_page->diskCheckBoxes().begin(); it != m_page->diskCheckBoxes().end(); ++it) {
            if (it.value()->isChecked())
                shown << it.key().mid(m_volumes.path().size());
        }
        QCOMPARE(shown, checked);
        QCOMPARE(ui().labelDiskNote->isVisible(), checked.isEmpty());
        // Hidden, the note keeps its text, and so the room it takes when shown.
        QCOMPARE(ui().labelDiskNote->text(), QString("No disk chosen: recordings go to the download folder %1")
                                                 .arg(QDir::toNativeSeparators(m_site.logic->getDownloadPath())));
        QCOMPARE(ui().m_sbLeaveSpace->value(), 5000000);
        QCOMPARE(ui().m_sbPackageTime->value(), 5);
        QVERIFY(ui().m_rbRecover->isChecked());
        RecordSettings back = saved;
        Tavu_Client_SetRecordSettings(&back);
    }

    void freeSpace_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("gib");
        QTest::newRow("8 GiB") << (qint64(8) << 30) << 8;
        QTest::newRow("1 byte short of 1 GiB") << qint64(1073741823) << 0;
        QTest::newRow("cannot be queried") << qint64(-1) << -1;
    }

    void freeSpace()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, gib);
        m_free.insert("/somewhere", bytes);
        QCOMPARE(CRecordSettings::GetDiskFreeSpace("/somewhere"), gib);
    }

    // The gate each checked volume passes before anything is sent.
    void spaceGate_data()
    {
        QTest::addColumn<int>("freeGiB");
        QTest::addColumn<int>("reserveMB");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("4 GiB, 5000 MB kept") << 4 << 5000 << false;
        QTest::newRow("5 GiB, 5000 MB kept") << 5 << 5000 << true;
        QTest::newRow("cannot be queried") << -1 << 5000 << false;
        QTest::newRow("1 GiB, 1023 MB kept") << 1 << 1023 << true;
        QTest::newRow("0 GiB, 1023 MB kept") << 0 << 1023 << false;
        QTest::newRow("6 GiB, 6144 MB kept") << 6 << 6144 << false;
    }

    void spaceGate()
    {
        QFETCH(int, freeGiB);
        QFETCH(int, reserveMB);
        QFETCH(bool, accepted);
        QCOMPARE(CLocalVolumes::enoughSpace(freeGiB, reserveMB), accepted);
    }

    void startNotBeforeEnd_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::newRow("equal") << QTime(8, 0) << QTime(8, 0);
        QTest::newRow("later") << QTime(9, 0) << QTime(8, 0);
    }

    void startNotBeforeEnd()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        reshow();
        ui().m_teStart->setTime(start);
        ui().m_teEnd->setTime(end);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_page->onApply();
        QVERIFY(!m_page->isRunning());
        QCOMPARE(m_questions, QStringList({"the start time is larger than or equal to the end time,please select "
                                           "the right time!"}));
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(countCalls(calls, "Tavu_Client_SetRecordPlan") + countCalls(calls, "Tavu_Client_SetRecordSettings"), 0);
    }

    void applyAll()
    {
        reshow();
        QCOMPARE(m_page->heldPlans().size(), size_t(1)); // only "All", read from window 0
        QVERIFY(!ui().m_ckbEnable->isChecked());
        // A window beyond the list that the page holds no plan of starts from a new plan: the whole
        // day, every day, whatever the library kept for it.
        RecordPlanUnit far = plan(100);
        far.bDays[3] = 0;
        far.bDays[0] = 0;
        far.lBeginTime = 3600;
        far.lEndTime = 7200;
        far.nFlag = 0;
        QVERIFY(Tavu_Client_SetRecordPlan(&far) > 0);

        ui().m_teStart->setTime(QTime(0, 0, 0));
        ui().m_teEnd->setTime(QTime(23, 59, 59));
        ui().m_ckbEnable->setChecked(true);
        ui().m_sbLeaveSpace->setValue(5000);
        ui().m_sbPackageTime->setValue(30);
        ui().m_rbStopRec->setChecked(true);
        const QString data = m_volumes.path() + "/data/";
        m_page->diskCheckBoxes().value(data)->setChecked(true);
        m_free.insert(data, qint64(5) << 30);

        QStringList events;
        QMetaObject::Connection onOk = connect(m_page.get(), &CRecordSettings::SaveSucess, [&] { events << "SaveSucess"; });
        QMetaObject::Connection onEnable = connect(m_page.get(), &CRecordSettings::enableAllWindows,
                                                   [&](bool b) { events << QString("enable(%1)").arg(b); });
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QVERIFY(run(&CRecordSettings::onApply));
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        disconnect(onOk);
        disconnect(onEnable);
        QCOMPARE(events, (QStringList{"enable(0)", "enable(1)", "SaveSucess"}));
        // The storage settings reach the library before the first plan, which may start a recording
        // at once: the 256 plans follow the one settings call.
        QStringList order;
        for (const QString& call : calls)
            if (call.startsWith("Tavu_Client_SetRecordSettings(") || call.startsWith("Tavu_Client_SetRecordPlan("))
                order << call.left(call.indexOf('('));
        QStringList expected{"Tavu_Client_SetRecordSettings"};
        for (int i = 0; i < 256; ++i)
            expected << "Tavu_Client_SetRecordPlan";
        QCOMPARE(order, expected);
        QCOMPARE(toast(), QString("Success!"));
        QVERIFY(m_page->isEnabled());

        for (int w : {0, 24}) {
            const RecordPlanUnit p = plan(w);
            QCOMPARE(int(p.bRecord), 1);
            QCOMPARE(p.lBeginTime, 0L);
            QCOMPARE(p.lEndTime, 86399L);
        }
        const RecordPlanUnit after = plan(100);
        QCOMPARE(int(after.bRecord), 1);
        QCOMPARE(int(after.bDays[0]), 1);
        QCOMPARE(int(after.bDays[3]), 1);
        QCOMPARE(after.lBeginTime, 0L);
        QCOMPARE(after.lEndTime, 86399L);
        QCOMPARE(int(after.nFlag), 1);
        const RecordSettings s = settings();
        QCOMPARE(s.nReserveSpace, 5000);
        QCOMPARE(s.nPacketTime, 30);
        QCOMPARE(s.bOverwrite, false);
        QCOMPARE(s.lstRecordPath, std::list<std::string>({data.toStdString()}));

        // Shown again, "All" reads as recording: every window and "All" itself record.
        reshow();
        QCOMPARE(m_page->heldPlans().size(), size_t(257));
        QVERIFY(ui().m_ckbEnable->isChecked());
        QVERIFY(m_page->diskCheckBoxes().value(data)->isChecked());
    }

    void applyOneWindowSendsHeldPlansInOrder()
    {
        // A fresh page holds only what was shown.
        CRecordSettings page;
        page.show();
        QCoreApplication::processEvents();
        page.form().comboBoxWindow->setCurrentIndex(1);
        page.form().comboBoxWindow->setCurrentIndex(2);
        page.form().comboBoxWindow->setCurrentIndex(3);
        page.form().m_teStart->setTime(QTime(8, 0, 0));
        page.form().m_teEnd->setTime(QTime(9, 30, 0));
        page.form().m_ckbEnable->setChecked(false);
        // The volume chosen before has room.
        m_free.insert(m_volumes.path() + "/data/", qint64(50) << 30);
        QSignalSpy done(&page, &CRecordSettings::SaveSucess);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        page.onApply();
        QVERIFY(done.wait(kWaitMs));
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(countCalls(calls, "Tavu_Client_SetRecordPlan"), 3);
        const RecordPlanUnit p = plan(2);
        QCOMPARE(p.lBeginTime, 8L * 3600);
        QCOMPARE(p.lEndTime, 9L * 3600 + 30 * 60);
        QCOMPARE(int(p.bRecord), 0);
    }

    void refusedForSpace()
    {
        reshow();
        ui().m_teStart->setTime(QTime(1, 0));
        ui().m_teEnd->setTime(QTime(2, 0));
        ui().m_sbLeaveSpace->setValue(5000);
        const QString usb = m_volumes.path() + "/USB One/";
        const QString data = m_volumes.path() + "/data/";
        for (QCheckBox* box : m_page->diskCheckBoxes())
            box->setChecked(false);
        m_page->diskCheckBoxes().value(usb)->setChecked(true);
        m_page->diskCheckBoxes().value(data)->setChecked(true);
        m_free.insert(data, qint64(50) << 30);
        m_free.insert(usb, qint64(4) << 30); // the first in key order is short
        const RecordPlanUnit before = plan(0);
        QStringList events;
        QMetaObject::Connection onError = connect(m_page.get(), &CRecordSettings::SaveError, [&] { events << "SaveError"; });
        QMetaObject::Connection onEnable = connect(m_page.get(), &CRecordSettings::enableAllWindows,
                                                   [&](bool b) { events << QString("enable(%1)").arg(b); });
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QVERIFY(!run(&CRecordSettings::onApply));
        disconnect(onError);
        disconnect(onEnable);
        // The reason comes first, then the page is enabled again.
        QCOMPARE(events, (QStringList{"enable(0)", "SaveError", "enable(1)"}));
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(countCalls(calls, "Tavu_Client_SetRecordPlan") + countCalls(calls, "Tavu_Client_SetRecordSettings"), 0);
        QCOMPARE(toast(), QString("disk %1 was not enough free space, the free space must be more than 5GB").arg(usb));
        QVERIFY(m_page->isEnabled());
        QCOMPARE(plan(0).lBeginTime, before.lBeginTime);

        // A larger reserve says what it asks for.
        ui().m_sbLeaveSpace->setValue(10240);
        m_free.insert(usb, qint64(50) << 30);
        m_free.insert(data, qint64(10) << 30);
        QVERIFY(!run(&CRecordSettings::onApply));
        QCOMPARE(toast(), QString("disk %1 was not enough free space, the free space must be more than 11GB").arg(data));
    }

    void libraryFailureIsReported()
    {
        reshow();
        for (QCheckBox* box : m_page->diskCheckBoxes())
            box->setChecked(false);
        ui().m_ckbEnable->setChecked(false);
        ui().m_teStart->setTime(QTime(1, 0));
        ui().m_teEnd->setTime(QTime(2, 0));
        TavuTest_FixNextResult("Tavu_Client_SetRecordSettings", -1);
        QVERIFY(!run(&CRecordSettings::onApply));
        QCOMPARE(toast(), QString("The storage settings could not be saved: Invalid Param"));
        QVERIFY(m_page->isEnabled());
    }

    // Recordings go where the note says: with no disk chosen into the download folder it names,
    // once the video folder's volume is applied into that folder, from the first Apply on, also for
    // a window that was already playing when the disk was chosen and recording switched on at once.
    void recordPathUsed()
    {
        const long recorder = m_site.addDevice("192.168.1.10", "Front DVR", 8);
        QVERIFY(recorder > 0);
        const QString downloads = m_site.logic->getDownloadPath();
        auto recordingsIn = [](const QString& folder) {
            return QDir(folder).entryList({"*.h264"}, QDir::Files);
        };
        // No record folder yet, and the windows used here not recorded.
        RecordSettings none = settings();
        none.lstRecordPath.clear();
        QCOMPARE(Tavu_Client_SetRecordSettings(&none), 1);
        for (int w : {4, 5, 6}) {
            RecordPlanUnit off = plan(w);
            off.nWndNo = w;
            off.bRecord = 0;
            QCOMPARE(Tavu_Client_SetRecordPlan(&off), 1);
        }
        QVERIFY(m_site.logic->startRealPlay(recorder, 2, 4, 1) > 0);
        settle();
        QVERIFY(!m_site.logic->isRecording(4));
        const QStringList downloadsBefore = recordingsIn(downloads);
        const QStringList videosBefore = recordingsIn(m_videos);

        // Every window records the whole day, on the video folder's volume.
        reshow();
        select(-1);
        ui().m_teStart->setTime(QTime(0, 0, 0));
        ui().m_teEnd->setTime(QTime(23, 59, 59));
        ui().m_ckbEnable->setChecked(true);
        for (QCheckBox* box : m_page->diskCheckBoxes())
            box->setChecked(false);
        m_page->diskCheckBoxes().value(videoKey())->setChecked(true);
        m_free.insert(videoKey(), qint64(50) << 30);
        QVERIFY(run(&CRecordSettings::onApply));
        RecordSettings s = settings();
        QCOMPARE(s.lstRecordPath, std::list<std::string>({videoKey().toStdString()}));
        QVERIFY(ui().labelDiskNote->isHidden());
        // The window playing all along records into the chosen folder, not the download folder.
        QVERIFY(m_site.logic->isRecording(4));
        QCOMPARE(recordingsIn(m_videos).size(), videosBefore.size() + 1);
        QCOMPARE(recordingsIn(downloads), downloadsBefore);
        // So does a window started afterwards.
        QVERIFY(m_site.logic->startRealPlay(recorder, 0, 5, 1) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(recordingsIn(m_videos).size(), videosBefore.size() + 2, 10000);
        QCOMPARE(recordingsIn(downloads), downloadsBefore);
        for (int w : {4, 5}) {
            QVERIFY(m_site.logic->stopRealPlayByWnd(w, 0) > 0);
            QTRY_VERIFY_WITH_TIMEOUT(!m_site.logic->isRecording(w), 5000);
        }

        s.lstRecordPath.clear();
        QCOMPARE(Tavu_Client_SetRecordSettings(&s), 1);
        reshow();
        QCOMPARE(ui().labelDiskNote->text(),
                 QString("No disk chosen: recordings go to the download folder %1").arg(QDir::toNativeSeparators(downloads)));
        const QStringList before = recordingsIn(downloads);
        QVERIFY(m_site.logic->startRealPlay(recorder, 1, 6, 1) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(recordingsIn(downloads).size() > before.size(), 10000);
        QVERIFY(m_site.logic->stopRealPlayByWnd(6, 0) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_site.logic->isRecording(6), 5000);
    }

    void restoreDefault()
    {
        // "No" changes nothing.
        m_nAnswer = 1;
        reshow();
        m_page->onDefault();
        QVERIFY(!m_page->isRunning());
        QCOMPARE(m_questions, QStringList({"Do you want to delete the record plan?"}));

        m_nAnswer = 0;
        ui().m_sbLeaveSpace->setValue(7000);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QVERIFY(run(&CRecordSettings::onDefault));
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        // The cleared plans go first, window by window upwards, then the storage settings.
        QStringList order;
        for (const QString& call : calls)
            if (call.startsWith("Tavu_Client_SetRecordPlan(") || call.startsWith("Tavu_Client_SetRecordSettings("))
                order << call;
        QStringList expected;
        for (int w = 0; w < 256; ++w)
            expected << QString("Tavu_Client_SetRecordPlan(window %1)").arg(w);
        expected << "Tavu_Client_SetRecordSettings(ptr)";
        QCOMPARE(order, expected);
        for (int w : {0, 24, 100, 255}) {
            const RecordPlanUnit p = plan(w);
            QCOMPARE(int(p.bRecord), 0);
            QCOMPARE(p.lBeginTime, 0L);
            QCOMPARE(p.lEndTime, 0L);
        }
        const RecordSettings s = settings();
        QCOMPARE(s.nReserveSpace, 5000);
        QCOMPARE(s.nPacketTime, 60);
        QCOMPARE(s.bOverwrite, true);
        QVERIFY(s.lstRecordPath.empty());
        QCOMPARE(ui().m_sbLeaveSpace->value(), 5000);
        QCOMPARE(ui().m_sbPackageTime->value(), 60);
        QVERIFY(ui().m_rbRecover->isChecked());
        QVERIFY(!ui().m_ckbEnable->isChecked());
        QCOMPARE(ui().m_teStart->time(), QTime(0, 0, 0));
        QCOMPARE(ui().m_teEnd->time(), QTime(23, 59, 59));
        for (QCheckBox* box : m_page->diskCheckBoxes())
            QVERIFY(!box->isChecked());
        QCOMPARE(toast(), QString("Success!"));
    }

    // Recording is not switched on without a disk to record on: Apply says so and sends nothing.
    // Switching it off needs none.
    void applyWithoutDisk_data()
    {
        QTest::addColumn<int>("window"); // -1 for "All"
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("sent");
        QTest::newRow("All, recording on") << -1 << true << false;
        QTest::newRow("window 3, recording on") << 2 << true << false;
        QTest::newRow("window 3, recording off") << 2 << false << true;
    }

    void applyWithoutDisk()
    {
        QFETCH(int, window);
        QFETCH(bool, enable);
        QFETCH(bool, sent);
        reshow();
        select(window);
        ui().m_teStart->setTime(QTime(1, 0));
        ui().m_teEnd->setTime(QTime(2, 0));
        ui().m_ckbEnable->setChecked(enable);
        for (QCheckBox* box : m_page->diskCheckBoxes())
            box->setChecked(false);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QCOMPARE(run(&CRecordSettings::onApply), sent);
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(countCalls(calls, "Tavu_Client_SetRecordSettings"), sent ? 1 : 0);
        QCOMPARE(toast(), sent ? QString("Success!") : QString("Please select a disk to record on first!"));
        QVERIFY(m_page->isEnabled());
        if (!sent)
            QCOMPARE(countCalls(calls, "Tavu_Client_SetRecordPlan"), 0);
    }

    // Without the local-recording right neither run starts and nothing is asked.
    void refusedWithoutTheRight()
    {
        CGlobalLogic* logic = CGlobalLogic::Instance();
        QVERIFY(logic->addUser("watcher", "watcher1", 1 << Tavu_Right_Monitor) > 0);
        QCOMPARE(logic->userLogin("watcher", "watcher1", 0, nullptr), 1);
        reshow();
        ui().m_teStart->setTime(QTime(1, 0));
        ui().m_teEnd->setTime(QTime(2, 0));
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        m_page->onApply();
        QCOMPARE(toast(), QString("No Power!"));
        QVERIFY(!m_page->isRunning());
        clearToast();
        m_page->onDefault();
        QCOMPARE(toast(), QString("No Power!"));
        QVERIFY(!m_page->isRunning());
        QVERIFY(m_questions.isEmpty());
        const QStringList calls = TavuTest_TakeCalls();
        TavuTest_RecordCalls(false);
        QCOMPARE(countCalls(calls, "Tavu_Client_SetRecordPlan") + countCalls(calls, "Tavu_Client_SetRecordSettings"), 0);
        QVERIFY(m_page->isEnabled());
        QCOMPARE(logic->userLogin("admin", "admin", 0, nullptr), 1);
    }

    void pasteWithoutCopy()
    {
        m_page->onPaste();
        QCOMPARE(toast(), QString("Please select a plan to copy first!"));
    }
};

KESTO_TEST(TestRecordSettings)
#include "tst_recordsettings.moc"
