/*
 * Runs the alarm sound widget against a real INI file in the "admin" user folder and checks both
 * directions: keys written with QSettings appear in the controls, and onApply() puts the controls
 * back under the same keys. The widget reads the file while it is constructed, so a test has to
 * store its values first. Between tests init() deletes the file and empties m_played. Playback and
 * the file chooser are replaced through CSeams.
 */
#include "testregistry.h"
#include "clientsite.h"

#include "core/cseams.h"
#include "core/cuserfolder.h"
#include "localconfig/calarmpromptconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

using namespace KestoTest;

// The alarm sound paths widget: what it reads from the user's settings file, what "Apply" writes
// back, and "Listen".
class TestAlarmPromptConfig : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    QString m_file;
    QList<QPair<int, QString>> m_played;


private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        m_file = CUserFolder::ensure("admin") + "/config.ini";
        CSeams::get().playSound = [this](int kind, const QString& path) { m_played.append({kind, path}); };
    }

    void cleanupTestCase() { m_site.stop(); }

    void init()
    {
        QFile::remove(m_file);
        m_played.clear();
    }

    void defaultsAndApply()
    {
        CAlarmPromptConfig widget;
        QCOMPARE(widget.linkVideoType()->currentText(), QString("Main Stream"));
        QVERIFY(!widget.loopPlay()->isChecked());
        for (int i = 0; i < CAlarmPromptConfig::KindCount; ++i)
            QCOMPARE(widget.pathField(i)->text(), QString());
        widget.onApply();
        QSettings s(m_file, QSettings::IniFormat);
        // Apply writes its keys even when nothing was edited. This count matters because toInt()
        // and toString() below give 0 and an empty string for a missing key as well.
        QCOMPARE(s.allKeys().filter("AlarmSoundPath/").size(), 8);
        QCOMPARE(s.value("AlarmSoundPath/AlarmLinkVideoType").toInt(), 0);
        QCOMPARE(s.value("AlarmSoundPath/isLoop").toInt(), 0);
        QCOMPARE(s.value("AlarmSoundPath/ExternalPath").toString(), QString());
    }

    void storedValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("loop");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<int>("storedLoop");
        QTest::newRow("sub stream, loop") << 1 << 1 << 1 << 1 << 1;
        // The combo box has items 0 and 1. Type 5 selects nothing, so the index is -1 and Apply
        // stores -1 in place of 5. Loop 3 is nonzero, ticks the box and comes back as 1.
        QTest::newRow("out of range, loop 3") << 5 << 3 << -1 << -1 << 1;
        QTest::newRow("main stream, no loop") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("one past the last item, loop -1") << 2 << -1 << -1 << -1 << 1;
        QTest::newRow("below the first item") << -1 << 0 << -1 << -1 << 0;
    }

    void storedValues()
    {
        QFETCH(int, type);
        QFETCH(int, loop);
        QFETCH(int, shownIndex);
        QFETCH(int, storedType);
        QFETCH(int, storedLoop);
        {
            // The inner scope ends this QSettings before the widget is built, and its destructor
            // writes pending changes to the file.
            QSettings s(m_file, QSettings::IniFormat);
            s.setValue("AlarmSoundPath/AlarmLinkVideoType", type);
            s.setValue("AlarmSoundPath/isLoop", loop);
            s.setValue("AlarmSoundPath/DiskFullPath", "/sounds/full.wav");
        }
        CAlarmPromptConfig widget;
        QCOMPARE(widget.linkVideoType()->currentIndex(), shownIndex);
        QCOMPARE(widget.pathField(3)->text(), QString("/sounds/full.wav"));
        widget.pathField(5)->setText("typed by hand");
        widget.onApply();
        QSettings s(m_file, QSettings::IniFormat);
        QCOMPARE(s.value("AlarmSoundPath/AlarmLinkVideoType").toInt(), storedType);
        QCOMPARE(s.value("AlarmSoundPath/isLoop").toInt(), storedLoop);
        QCOMPARE(s.value("AlarmSoundPath/ExternalPath").toString(), QString("typed by hand"));
    }

    void listen()
    {
        CAlarmPromptConfig widget;
        widget.onListenSoundVideoLoss();
        // An empty path must not reach the player at all.
        QVERIFY(m_played.isEmpty());
        widget.pathField(2)->setText("/sounds/lost.wav");
        widget.onListenSoundVideoLoss();
        widget.onListenSoundVideoLoss();
        QCOMPARE(m_played.size(), 2);
        // The first value is the kind handed to the player, which is 0 here although the path sits
        // in field 2.
        QCOMPARE(m_played.first(), qMakePair(0, QString("/sounds/lost.wav")));
    }

    void browse()
    {
        CAlarmPromptConfig widget;
        QString filter;
        CSeams::get().chooseFile = [&](QWidget*, const QString&, const QString&, const QString& f, bool) {
            filter = f;
            return QString("/picked/mask.wav");
        };
        widget.onOpenCameraMaskingFilePath();
        QCOMPARE(widget.pathField(0)->text(), QString("/picked/mask.wav"));
        QCOMPARE(filter, QString("Camera Masking File(*.wav)"));
        // An empty string is what a cancelled file dialog returns, and it must leave the path
        // picked before in the field.
        CSeams::get().chooseFile = [](QWidget*, const QString&, const QString&, const QString&, bool) {
            return QString();
        };
        widget.onOpenCameraMaskingFilePath();
        QCOMPARE(widget.pathField(0)->text(), QString("/picked/mask.wav"));
        CSeams::restore(&CSeams::chooseFile);
    }
};

KESTO_TEST(TestAlarmPromptConfig)
#include "tst_alarmpromptconfig.moc"
