/*
 * Drives the client's alarm prompt page and compares three things: the widgets, the getters of
 * CMainIni and the settings file as a QSettings reads it. One site and one page serve the whole
 * run, so what a test applies stays stored for the tests after it. Tests that depend on what the
 * widgets hold therefore call reshow() first, which makes the page load the stored values. Sound
 * playback and the file dialog go through CSeams, where replacements record the requests; init()
 * empties the playback list and the toast before each test.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cmainini.h"
#include "core/cseams.h"
#include "core/globaldata.h"
#include "localconfig/calarmconfigwidget.h"
#include "localconfig/calarmglobalconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace KestoTest;

// The client alarm prompts: each row's switches reach their keys, a show puts the stored values and
// the default sound files back, "Play" plays the row's file, and "Success!" only follows a write
// that reached the file.
class TestAlarmGlobalConfig : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    // Owned by the test once initTestCase() has taken its parent away; cleanupTestCase() destroys
    // it while the site is still running.
    std::unique_ptr<CAlarmConfigWidget> m_page;
    // Kind and path of the playback requests in the order they came, filled by the playSound
    // replacement.
    QList<QPair<int, QString>> m_played;

    CAlarmGlobalConfigWidget* prompts() { return m_page->globalConfig(); }
    // Asks a QSettings made for the call, so a key is checked by its literal name and not through
    // the getters of CMainIni.
    static QVariant appValue(const QString& key)
    {
        return QSettings(CMainIni::iniFile(), QSettings::IniFormat).value(key);
    }
    // Loads the stored settings into the page again, because the page does that when it is shown.
    // Events are processed so that work queued by the show is done before the caller looks.
    void reshow()
    {
        m_page->hide();
        m_page->show();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        CGlobalData::Instance()->SetSoundPath(m_site.dir.path() + "/sound/English/");
        // Records instead of playing, so that rows() can count the requests.
        CSeams::get().playSound = [this](int kind, const QString& path) { m_played.append({kind, path}); };
        m_page.reset(qobject_cast<CAlarmConfigWidget*>(
            CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_AlarmConfig)));
        QVERIFY(m_page);
        // isVisible() needs all ancestors shown; as a window of its own the page depends on no
        // host for the checks in page().
        m_page->setParent(nullptr);
        m_page->show();
        QCoreApplication::processEvents();
    }

    void cleanupTestCase()
    {
        m_page.reset();
        m_site.stop();
    }

    // Qt Test runs this before each data row too, so no playback or toast of an earlier row can
    // satisfy a check.
    void init()
    {
        m_played.clear();
        clearToast();
    }

    void page()
    {
        auto* tabs = m_page->findChild<QTabWidget*>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QString("Global Config"));
        QCOMPARE(prompts()->objectName(), QString("AlarmGlobal"));
        // Only the nine rows and "Apply" are offered.
        for (int i = 0; i < CAlarmGlobalConfigWidget::RowCount; ++i) {
            QVERIFY(prompts()->row(i).enable->isVisible());
            QVERIFY(prompts()->row(i).play->isVisible());
            QVERIFY(!prompts()->row(i).browse->isVisible());
        }
        QVERIFY(!prompts()->form().checkBoxAlarmRecord->isVisible());
        QVERIFY(!prompts()->form().LinkFrame->isVisible());
    }

    // Row index and sound kind are two separate numberings: row 0 has kind 2, while row 2 has kind
    // 0.
    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("enableKey");
        QTest::addColumn<QString>("soundKey");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filter"); // of "Browse"; empty: the button plays the row
        QTest::newRow("motion") << 0 << 2 << "AlarmGlobal/MotionDetect" << "AlarmGlobal/SoundMD" << "motion.wav" << "(*.MP3)";
        QTest::newRow("masking") << 1 << 4 << "AlarmGlobal/BlindDetect" << "AlarmGlobal/SoundBD" << "cover.wav" << "(*.wav)";
        QTest::newRow("video loss") << 2 << 0 << "AlarmGlobal/VideoLoss" << "AlarmGlobal/SoundVL" << "lost.wav" << "(*.wav)";
        QTest::newRow("io") << 3 << 1 << "AlarmGlobal/IOAlarm" << "AlarmGlobal/SoundIOAlarm" << "outAlarm.wav" << "(*.wav)";
        // The one row with an empty filter: its browse button is wired to play, so rows() expects
        // a third playback and no file dialog.
        QTest::newRow("analysis") << 4 << 3 << "AlarmGlobal/VAalarm" << "AlarmGlobal/SoundVA" << "analyze.wav" << "";
        QTest::newRow("human") << 5 << 8 << "AlarmGlobal/HumanDetect" << "AlarmGlobal/SoundHumanDetect" << "humanDetect.wav" << "(*.wav)";
        QTest::newRow("face") << 6 << 9 << "AlarmGlobal/FaceDetect" << "AlarmGlobal/SoundFD" << "facedetect.wav" << "(*.wav)";
        QTest::newRow("disk full") << 7 << 5 << "AlarmGlobal/DiskFull" << "AlarmGlobal/SoundDF" << "diskfull.wav" << "(*.wav)";
        QTest::newRow("disk error") << 8 << 6 << "AlarmGlobal/DiskError" << "AlarmGlobal/SoundDE" << "diskerror.wav" << "(*.wav)";
    }

    // The two switches are set to opposite values in both rounds, so exchanged keys would show:
    // first enable must read true and sound false, then the reverse.
    void rows()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        QFETCH(QString, enableKey);
        QFETCH(QString, soundKey);
        QFETCH(QString, file);
        QFETCH(QString, filter);
        const CAlarmGlobalConfigWidget::Row& r = prompts()->row(row);
        QCOMPARE(r.nKind, kind);
        for (bool on : {true, false}) {
            reshow();
            r.enable->setChecked(on);
            r.sound->setChecked(!on);
            prompts()->form().toolButtonApply->click();
            QCOMPARE(toast(), QString("Success!"));
            QCOMPARE(appValue(enableKey).toBool(), on);
            QCOMPARE(appValue(soundKey).toBool(), !on);
            QCOMPARE(r.isEnabled(), on);
            QCOMPARE(r.isSound(), !on);
        }
        // The row's sound file follows the sound folder, whatever the edit showed.
        r.path->setText("/elsewhere.wav");
        reshow();
        QCOMPARE(r.path->text(), m_site.dir.path() + "/sound/English/" + file);
        r.play->click();
        r.play->click();
        // One request for each click: the second is neither dropped nor merged with the first.
        QCOMPARE(m_played.size(), 2);
        QCOMPARE(m_played.first(), qMakePair(kind, r.path->text()));

        // "Browse" (hidden, but wired) offers the row's kind of file; a cancelled dialog keeps the path.
        QStringList filters;
        QString picked = QStringLiteral("/picked/sound");
        // Answers with whatever picked holds at the time, so emptying that string later plays the
        // cancelled dialog. It refers to locals of this function, which is why another replacement
        // is put in at the end.
        CSeams::get().chooseFile = [&](QWidget*, const QString&, const QString&, const QString& f, bool) {
            filters << f;
            return picked;
        };
        r.browse->click();
        if (filter.isEmpty()) {
            QVERIFY(filters.isEmpty());
            QCOMPARE(m_played.size(), 3);
        } else {
            // The dialog gets the fixed text directly followed by the row's pattern, as in Sound
            // File(*.wav).
            QCOMPARE(filters, QStringList{"Sound File" + filter});
            QCOMPARE(r.path->text(), picked);
            picked.clear();
            r.browse->click();
            QCOMPARE(r.path->text(), QStringLiteral("/picked/sound"));
        }
        CSeams::get().chooseFile = [](QWidget*, const QString&, const QString&, const QString&, bool) {
            return QString();
        };
    }

    // Inverting the stored value makes the check independent of what rows() left in the settings.
    void showDiscardsUnappliedChanges()
    {
        reshow();
        const bool stored = CMainIni::isEnableMotionDetect();
        prompts()->row(0).enable->setChecked(!stored);
        reshow();
        QCOMPARE(prompts()->row(0).enable->isChecked(), stored);
    }

    // A null typed text leaves the field as loaded, while an empty one is entered; preRecordTime()
    // tells them apart with isNull().
    void preRecordTime_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::newRow("stored above the validator's range kept") << 25 << QString() << 25;
        QTest::newRow("empty stores 0") << 5 << "" << 0;
    }

    void preRecordTime()
    {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(int, expected);
        CMainIni::SetPreRecordTime(stored);
        reshow();
        QCOMPARE(prompts()->form().lineEditPreRecord->text(), QString::number(stored));
        if (!typed.isNull())
            prompts()->form().lineEditPreRecord->setText(typed);
        prompts()->form().toolButtonApply->click();
        QCOMPARE(CMainIni::GetPreRecordTime(), expected);
        QCOMPARE(appValue("AlarmGlobal/PreRecordTime").toInt(), expected);
    }

    // The check box of this switch is hidden on the page, so the test sets the stored value and
    // shows the page again.
    void alarmRecordEnablesPreRecord()
    {
        CMainIni::EnableAlarmRecord(true);
        reshow();
        QVERIFY(prompts()->form().lineEditPreRecord->isEnabled());
        CMainIni::EnableAlarmRecord(false);
        reshow();
        QVERIFY(!prompts()->form().lineEditPreRecord->isEnabled());
    }

    // A settings file that cannot be written is not reported as success.
    void failedWriteIsNotSuccess()
    {
        const QString ini = CMainIni::iniFile();
        const QString saved = ini + ".saved";
        // QFile::rename() does not overwrite, so a leftover of an earlier run would make the next
        // step fail.
        QFile::remove(saved);
        QVERIFY(QFile::rename(ini, saved));
        QVERIFY(QDir().mkdir(ini)); // a folder where the file should be: every write fails
        prompts()->form().toolButtonApply->click();
        QCOMPARE(toast(), QString("The settings could not be saved!"));
        // rmdir() takes only an empty folder, so this also shows that the failed save left nothing
        // inside.
        QVERIFY(QDir().rmdir(ini));
        QVERIFY(QFile::rename(saved, ini));
        // With the file back in place the same click must succeed: the earlier failure does not
        // stick.
        prompts()->form().toolButtonApply->click();
        QCOMPARE(toast(), QString("Success!"));
    }
};

KESTO_TEST(TestAlarmGlobalConfig)
#include "tst_alarmglobalconfig.moc"
