#include "testregistry.h"

#include "widgets/cfileiconengine.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

class TestFileIconEngine : public QObject
{
    Q_OBJECT

private slots:
    // The file is read when the icon is first asked for a picture, its sizes or whether it is null,
    // not when the icon is made or copied; what it then gives is what an icon of the file gives.
    void readsTheFileOnFirstUse_data()
    {
        QTest::addColumn<QString>("use");
        QTest::newRow("pixmap") << "pixmap";
        QTest::newRow("sizes") << "sizes";
        QTest::newRow("null") << "null";
        QTest::newRow("paint") << "paint";
    }

    void readsTheFileOnFirstUse()
    {
        QFETCH(QString, use);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath("tile.png");
        QImage picture(24, 16, QImage::Format_ARGB32);
        picture.fill(QColor(10, 200, 30));
        QVERIFY(picture.save(file));

        auto* engine = new CFileIconEngine(file);
        const QIcon icon(engine);
        const QIcon copy = icon;
        QVERIFY(!engine->isLoaded());

        QImage drawn;
        if (use == "pixmap") {
            drawn = icon.pixmap(QSize(24, 16)).toImage();
        } else if (use == "sizes") {
            QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(24, 16)});
        } else if (use == "null") {
            QVERIFY(!engine->isNull());
        } else {
            drawn = QImage(24, 16, QImage::Format_ARGB32);
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            icon.paint(&painter, QRect(0, 0, 24, 16));
        }
        QVERIFY(engine->isLoaded());
        if (!drawn.isNull())
            QCOMPARE(drawn.pixelColor(12, 8), QColor(10, 200, 30));
        // Removing the file afterwards changes nothing: the picture was read once.
        QVERIFY(QFile::remove(file));
        QCOMPARE(copy.pixmap(QSize(24, 16)).toImage().pixelColor(3, 3), QColor(10, 200, 30));
    }

    void missingOrEmptyFile()
    {
        QVERIFY(CFileIconEngine::icon(QString()).isNull());
        // A file that cannot be read gives what an icon of it gives: no sizes and no picture.
        const QString file = "/nonexistent/folder/tile.png";
        auto* engine = new CFileIconEngine(file);
        const QIcon missing(engine);
        QCOMPARE(engine->isNull(), QIcon(file).isNull());
        QVERIFY(missing.availableSizes().isEmpty());
        QVERIFY(missing.pixmap(QSize(16, 16)).isNull());
    }
};

KESTO_TEST(TestFileIconEngine)
#include "tst_fileiconengine.moc"
