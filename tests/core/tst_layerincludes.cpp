#include "testregistry.h"
#include "testpaths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

// Layers only look down: core, widgets, models, video windows, shell, pages. Every include is
// written relative to src/, so a file of a lower layer that reaches a higher one names the higher
// folder in an include line. Read from the source tree as text, headers and sources alike.
class TestLayerIncludes : public QObject
{
    Q_OBJECT

private slots:
    void lowerLayerIncludesNothingAbove_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("above");
        // The shell and the device manager pages sit above every one of these folders.
        const QStringList shellAndPages = {QStringLiteral("shell/"), QStringLiteral("devicemanager/")};
        QTest::newRow("core") << "core"
                              << QStringList{QStringLiteral("widgets/"), QStringLiteral("models/"),
                                             QStringLiteral("VideoWnd/")} + shellAndPages;
        QTest::newRow("widgets") << "widgets"
                                 << QStringList{QStringLiteral("models/"), QStringLiteral("VideoWnd/")}
                                        + shellAndPages;
        QTest::newRow("models") << "models" << QStringList{QStringLiteral("VideoWnd/")} + shellAndPages;
        QTest::newRow("VideoWnd") << "VideoWnd" << shellAndPages;
        // The shell offers the pages through the function registry and never names one itself.
        QTest::newRow("shell") << "shell"
                               << QStringList{QStringLiteral("devicemanager/"), QStringLiteral("deviceconfig/"),
                                              QStringLiteral("playback/"), QStringLiteral("localconfig/"),
                                              QStringLiteral("recordplan/"), QStringLiteral("alarm/"),
                                              QStringLiteral("log/"), QStringLiteral("E-Map/"),
                                              QStringLiteral("decoder/"), QStringLiteral("NetDetect/")};
    }

    void lowerLayerIncludesNothingAbove()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, above);
        static const QRegularExpression includeLine(
            QStringLiteral("^[ \\t]*#[ \\t]*include[ \\t]*[\"<]([^\">]+)[\">]"), QRegularExpression::MultilineOption);
        const QString root = KestoTest::sourceDir() + QStringLiteral("/src/");
        QDirIterator files(root + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int nIncludes = 0;
        QStringList backward;
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = includeLine.globalMatch(text);
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                ++nIncludes;
                const QString target = match.captured(1);
                for (const QString& higher : above) {
                    if (target.startsWith(higher)) {
                        const int line = text.leftRef(match.capturedStart(1)).count(QLatin1Char('\n')) + 1;
                        backward << QStringLiteral("%1:%2: %3").arg(path.mid(root.size())).arg(line).arg(target);
                    }
                }
            }
        }
        // A folder read as empty (a wrong path, a pattern that matches nothing) would pass unseen.
        QVERIFY2(nIncludes > 0, qPrintable(root + folder));
        QVERIFY2(backward.isEmpty(), qPrintable(QStringLiteral("includes from a higher layer:\n")
                                                + backward.join(QLatin1Char('\n'))));
    }
};

KESTO_TEST(TestLayerIncludes)
#include "tst_layerincludes.moc"
