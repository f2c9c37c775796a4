#include "testregistry.h"
#include "testpaths.h"

#include "core/cappfolder.h"
#include "core/cuserfolder.h"
#include "fifowatch.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The user's settings file is handed to QSettings only when QSettings can read it without harm:
// missing (made on the first write) or a regular file. QSettings opens the file itself, and a FIFO
// at its place would block it for ever, a device feed it without end.
class TestUserFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString folder() const { return m_dir.filePath(QStringLiteral("data/users/alice")); }
    QString file() const { return folder() + QStringLiteral("/config.ini"); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
    }
    void init() { QVERIFY(QDir().mkpath(folder())); }
    void cleanup() { QVERIFY(QDir(folder()).removeRecursively()); }

    void settingsFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("regular") << "regular" << true;
        QTest::newRow("link to a regular file") << "link" << true;
        QTest::newRow("fifo") << "fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a device") << "device" << false;
    }

    void settingsFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        std::unique_ptr<KestoTest::FifoWatch> fifo;
        if (kind == QLatin1String("regular")) {
            QSettings(file(), QSettings::IniFormat).setValue(QStringLiteral("System/LogSavingdays"), 60);
        } else if (kind == QLatin1String("link")) {
            QSettings(folder() + QStringLiteral("/elsewhere.ini"), QSettings::IniFormat)
                .setValue(QStringLiteral("System/LogSavingdays"), 60);
            QVERIFY(QFile::link(folder() + QStringLiteral("/elsewhere.ini"), file()));
        } else if (kind == QLatin1String("fifo")) {
            fifo = std::make_unique<KestoTest::FifoWatch>(file());
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file()));
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file()));
        }
        QElapsedTimer clock;
        clock.start();
        const QString settings = CUserFolder::settingsFile(folder());
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(settings, used ? file() : QString());
        if (used && kind != QLatin1String("missing"))
            QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("System/LogSavingdays")).toInt(), 60);
        QVERIFY(!fifo || !fifo->blocked());
        QVERIFY(CUserFolder::settingsFile(QString()).isEmpty());
    }

    // Every place in the sources that names a settings file "config.ini" names the application's
    // own (in the application folder) or takes the user's through CUserFolder::settingsFile: a
    // user's file opened any other way would reach QSettings unchecked.
    void userSettingsOnlyThroughTheCheck()
    {
        const QString root = KestoTest::sourceDir() + QStringLiteral("/src/");
        static const QRegularExpression named(QStringLiteral("[^\\n]*\"/?config\\.ini\"[^\\n]*"));
        QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int nApplication = 0;
        QStringList outside;
        while (files.hasNext()) {
            const QString path = files.next();
            const QString name = path.mid(root.size());
            if (name == QLatin1String("core/cuserfolder.cpp"))
                continue;
            QFile source(path);
            QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(source.readAll());
            auto lines = named.globalMatch(text);
            while (lines.hasNext()) {
                const QString line = lines.next().captured().trimmed();
                if (line.startsWith(QLatin1String("//")))
                    continue;
                if (line.contains(QLatin1String("CAppFolder::path() + QStringLiteral(\"/config.ini\")")))
                    ++nApplication;
                else
                    outside << name + QStringLiteral(": ") + line;
            }
        }
        // A tree read as empty (a wrong path) would pass unseen.
        QVERIFY2(nApplication >= 2, qPrintable(QString::number(nApplication)));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
    }
};

KESTO_TEST(TestUserFolder)
#include "tst_userfolder.moc"
