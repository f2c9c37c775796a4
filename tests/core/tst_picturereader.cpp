#include "testregistry.h"

#include "core/cpicturereader.h"
#include "picturebytes.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Pictures from outside are measured before they are decoded and refused beyond the limits.
class TestPictureReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void statedSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        QTest::newRow("png of 23000 x 23000") << KestoTest::statedPng(23000, 23000) << true;
        QTest::newRow("png one pixel too wide") << KestoTest::statedPng(CPictureReader::MaxSide + 1, 1) << true;
        QTest::newRow("png one pixel too high") << KestoTest::statedPng(1, CPictureReader::MaxSide + 1) << true;
        QTest::newRow("png at the side and pixel limits") << KestoTest::statedPng(CPictureReader::MaxSide, 2441) << false;
        QTest::newRow("png one row beyond the pixel limit") << KestoTest::statedPng(CPictureReader::MaxSide, 2442) << true;
        QTest::newRow("bmp within each side, too many pixels") << KestoTest::statedBmp(10000, 5000) << true;
        QTest::newRow("bmp too wide") << KestoTest::statedBmp(40000, 2) << true;
        QTest::newRow("not a picture") << QByteArray("plain text, not a picture") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }

    // A picture beyond the limits is refused with a text naming its size, without being decoded; one
    // within them is not refused for its size (these files hold no pixels, so none reads).
    void statedSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        const QString path = writeFile(QString::fromLatin1(QTest::currentDataTag()), bytes);
        QVERIFY(!path.isEmpty());
        QString refusal = "unchanged";
        QElapsedTimer timer;
        timer.start();
        const QImage image = CPictureReader::read(path, &refusal);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(image.isNull());
        QCOMPARE(!refusal.isEmpty(), refused);
        QCOMPARE(CPictureReader::refusal(path), refusal);
        if (refused)
            QVERIFY2(refusal.contains(QString::number(CPictureReader::MaxSide)), qPrintable(refusal));
    }

    void picturesWithinTheLimitsRead_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("name"); // the suffix need not match the content
        QTest::newRow("png") << QByteArray("PNG") << "map.png";
        QTest::newRow("jpeg") << QByteArray("JPG") << "snapshot.jpg";
        QTest::newRow("bmp") << QByteArray("BMP") << "snapshot.bmp";
        QTest::newRow("jpeg named png") << QByteArray("JPG") << "named.png";
    }

    void picturesWithinTheLimitsRead()
    {
        QFETCH(QByteArray, format);
        QFETCH(QString, name);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, format.constData()));
        const QString path = writeFile(name, bytes);
        QString refusal = "unchanged";
        const QImage image = CPictureReader::read(path, &refusal);
        QCOMPARE(image.size(), QSize(64, 48));
        QVERIFY(refusal.isEmpty());
        QCOMPARE(CPictureReader::read(m_dir.filePath("missing.png"), &refusal), QImage());
        QVERIFY(refusal.isEmpty());
    }
};

KESTO_TEST(TestPictureReader)
#include "tst_picturereader.moc"
