#include "testregistry.h"
#include "testpaths.h"

#include "core/cpicturereader.h"
#include "fifowatch.h"
#include "picturebytes.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

#include <algorithm>

// The sources read as text: every place that decodes a picture from a file names either a picture of
// the skin or of the built-in resources, or the file of a helper that only ever gets such a name.
// Any other decode of a file (a device snapshot, a map picture) would bypass the measuring.
namespace {

// The text between the parenthesis at open and its partner, or an empty text when there is none.
QString pictureScanArguments(const QString& text, int open)
{
    int depth = 0;
    bool quoted = false;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char('}')) {
            if (--depth == 0)
                return text.mid(open + 1, i - open - 1);
        }
    }
    return QString();
}

// The arguments split at the commas outside parentheses and quotes.
QStringList pictureScanSplit(const QString& arguments)
{
    QStringList out;
    int depth = 0;
    bool quoted = false;
    int start = 0;
    for (int i = 0; i < arguments.size(); ++i) {
        const QChar c = arguments.at(i);
        if (quoted) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char('}')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            out << arguments.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    out << arguments.mid(start).trimmed();
    return out;
}

// A buffer that counts the bytes read from it.
class PictureReadCounter : public QBuffer
{
public:
    using QBuffer::QBuffer;
    qint64 nRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = QBuffer::readData(data, maxSize);
        nRead += std::max<qint64>(n, 0);
        return n;
    }
};

QByteArray pictureJoined(const QList<QByteArray>& pieces)
{
    QByteArray bytes;
    for (const QByteArray& piece : pieces)
        bytes += piece;
    return bytes;
}

// A picture of 64 x 48 pixels, a gradient, as Qt writes one in the format.
QByteArray pictureEncoded(const char* format)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(4 * x, 5 * y, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QByteArray pictureJpeg()
{
    return pictureEncoded("JPG");
}

// The JPEG file with these segments after its start and its JFIF segment.
QByteArray pictureJpegWith(const QByteArray& segments, const QByteArray& jpeg = pictureJpeg())
{
    const int at = jpeg.mid(2, 2) == "\xff\xe0" ? 4 + qFromBigEndian<quint16>(jpeg.constData() + 4) : 2;
    return jpeg.left(at) + segments + jpeg.mid(at);
}

} // namespace

// A folder for the picture files the tests below write.
class PictureFolder : public QObject
{
    Q_OBJECT

protected:
    QTemporaryDir m_dir;

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }
};

// Pictures from outside are measured before they are decoded and refused beyond the limits.
class TestPictureReader : public PictureFolder
{
    Q_OBJECT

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
        QTest::newRow("png of exactly the pixel limit") << KestoTest::statedPng(10000, 4000) << false;
        QTest::newRow("png one row beyond exactly the pixel limit") << KestoTest::statedPng(10000, 4001) << true;
        QTest::newRow("bmp within each side, too many pixels") << KestoTest::statedBmp(10000, 5000) << true;
        QTest::newRow("bmp too wide") << KestoTest::statedBmp(40000, 2) << true;
        // 16 bits a channel take 8 bytes a pixel once decoded: half the pixels fit.
        QTest::newRow("16-bit rgba png at the byte limit") << KestoTest::statedPng(CPictureReader::MaxSide, 1220, 16, 6) << false;
        QTest::newRow("16-bit rgba png one row beyond") << KestoTest::statedPng(CPictureReader::MaxSide, 1221, 16, 6) << true;
        QTest::newRow("8-bit rgba png of those rows") << KestoTest::statedPng(CPictureReader::MaxSide, 1221, 8, 6) << false;
        // A GIF decodes onto its logical screen, whatever its first frame states.
        QTest::newRow("gif screen of 16000 x 16000, frame of a pixel") << KestoTest::statedGif(16000, 16000) << true;
        QTest::newRow("gif frame beyond its screen") << KestoTest::statedGif(1, 1, 20000, 1) << true;
        QTest::newRow("gif within the limits") << KestoTest::statedGif(1000, 1000) << false;
        // An ICO entry is measured by the picture it holds, not by its directory line.
        QTest::newRow("ico entry holding a png of 23000 x 23000")
            << KestoTest::statedIco({KestoTest::statedPng(23000, 23000)}) << true;
        QTest::newRow("ico entry holding a bitmap of 20000 x 20000")
            << KestoTest::statedIco({KestoTest::statedIconBitmap(20000, 20000)}) << true;
        QTest::newRow("ico second entry too large")
            << KestoTest::statedIco({KestoTest::statedIconBitmap(16, 16), KestoTest::statedPng(30000, 2)}) << true;
        QTest::newRow("ico entry of a 16-bit rgba png beyond the byte limit")
            << KestoTest::statedIco({KestoTest::statedPng(CPictureReader::MaxSide, 1221, 16, 6)}) << true;
        QTest::newRow("ico first entry too wide beside a larger one")
            << KestoTest::statedIco({KestoTest::statedPng(20000, 1), KestoTest::statedPng(2000, 2000)}) << true;
        // A bitmap entry's height counts its colour rows and its mask rows together.
        QTest::newRow("ico bitmap whose mask rows reach past the side limit")
            << KestoTest::statedIco({KestoTest::statedIconBitmap(100, 10000)}) << false;
        QTest::newRow("ico entries within the limits")
            << KestoTest::statedIco({KestoTest::statedIconBitmap(16, 16), KestoTest::statedPng(256, 256)}) << false;
        QTest::newRow("ico entry that cannot be measured")
            << KestoTest::statedIco({QByteArray(40, 'x')}) << false;
        // Every measured format exactly at each limit, one past it, non-square both ways.
        using Stated = QByteArray (*)(int w, int h);
        const QList<QPair<const char*, Stated>> formats = {
            {"png", [](int w, int h) { return KestoTest::statedPng(quint32(w), quint32(h)); }},
            {"bmp", [](int w, int h) { return KestoTest::statedBmp(w, h); }},
            {"gif", [](int w, int h) { return KestoTest::statedGif(quint16(w), quint16(h)); }},
            {"jpeg", [](int w, int h) { return KestoTest::progressiveJpeg(quint16(w), quint16(h), 1); }},
            {"ppm", [](int w, int h) { return QByteArray("P6\n") + QByteArray::number(w) + ' ' + QByteArray::number(h) + "\n255\n"; }},
            {"xbm", [](int w, int h) {
                 return "#define map_width " + QByteArray::number(w) + "\n#define map_height " + QByteArray::number(h)
                        + "\nstatic char map_bits[] = {\n0x00 };\n";
             }},
            {"xpm", [](int w, int h) {
                 return "/* XPM */\nstatic char *map[] = {\n\"" + QByteArray::number(w) + ' ' + QByteArray::number(h)
                        + " 1 1\",\n\"  c None\",\n};\n";
             }},
            {"ico holding a png", [](int w, int h) { return KestoTest::statedIco({KestoTest::statedPng(quint32(w), quint32(h))}); }},
            {"ico holding a bitmap", [](int w, int h) { return KestoTest::statedIco({KestoTest::statedIconBitmap(w, h)}); }},
        };
        const int side = CPictureReader::MaxSide;
        for (const auto& format : formats) {
            const QString name = QString::fromLatin1(format.first);
            auto row = [&](const char* what, int w, int h, bool refused) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 (%3 x %4)").arg(name, QLatin1String(what)).arg(w).arg(h)))
                    << format.second(w, h) << refused;
            };
            row("at the side limit, wide", side, 2441, false);
            row("at the side limit, high", 2441, side, false);
            row("one column past the side limit", side + 1, 1, true);
            row("one row past the side limit", 1, side + 1, true);
            row("at the pixel limit, wide", 10000, 4000, false);
            row("at the pixel limit, high", 4000, 10000, false);
            row("one row past the pixel limit", 10000, 4001, true);
            row("one column past the pixel limit", 4001, 10000, true);
        }
        QTest::newRow("16-bit rgba png at the byte limit, high") << KestoTest::statedPng(1220, side, 16, 6) << false;
        QTest::newRow("16-bit rgba png one column beyond") << KestoTest::statedPng(1221, side, 16, 6) << true;
        // A GIF's screen grows by its frame, on each side by that side.
        QTest::newRow("gif frame one row past the side limit") << KestoTest::statedGif(1, 1, 1, side + 1) << true;
        QTest::newRow("gif frame one column past the side limit") << KestoTest::statedGif(1, 1, side + 1, 1) << true;
        QTest::newRow("not a picture") << QByteArray("plain text, not a picture") << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }

    // A picture beyond the limits is refused with a text naming its size, without being decoded; one
    // within them is not refused for its size (these files hold no pixels, and decoding one at the
    // limit allocates the whole picture: they are only measured).
    void statedSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        const QString path = writeFile(QString::fromLatin1(QTest::currentDataTag()), bytes);
        QVERIFY(!path.isEmpty());
        const QString measured = CPictureReader::refusal(path);
        QCOMPARE(!measured.isEmpty(), refused);
        if (!refused)
            return;
        QVERIFY2(measured.contains(QString::number(CPictureReader::MaxSide)), qPrintable(measured));
        QString refusal = "unchanged";
        QElapsedTimer timer;
        timer.start();
        const QImage image = CPictureReader::read(path, &refusal);
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(image.isNull());
        QCOMPARE(refusal, measured);
    }

    // An ICO measures as its largest entry, whichever place it has.
    void icoMeasuredByItsLargestEntry()
    {
        for (const QList<QByteArray>& entries :
             {QList<QByteArray>{KestoTest::statedIconBitmap(16, 16), KestoTest::statedPng(48, 40)},
              QList<QByteArray>{KestoTest::statedPng(48, 40), KestoTest::statedIconBitmap(16, 16)}}) {
            QByteArray bytes = KestoTest::statedIco(entries);
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            QCOMPARE(CPictureReader::measure(&buffer).size, QSize(48, 40));
            QCOMPARE(buffer.pos(), qint64(0));
        }
    }

    // Pictures within the size limits whose decoding costs far more than their pixels: a decoder
    // would work for minutes on a file of a few hundred kilobytes. Each is refused at once, a JPEG
    // with a text naming the limit, the others as files that cannot be read; a picture exactly at a
    // limit is read.
    void costlyPictures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refusal"); // empty: read; "-": not read, without a text

        const QString scans = QString::number(CPictureReader::MaxScans);
        const int maxScans = CPictureReader::MaxScans;
        QTest::newRow("jpeg of 6000 x 6000 in 20,000 scans") << KestoTest::progressiveJpeg(6000, 6000, 20000) << scans;
        QTest::newRow("jpeg one scan past the limit") << KestoTest::progressiveJpeg(64, 48, maxScans + 1) << scans;
        QTest::newRow("jpeg exactly at the scan limit") << KestoTest::progressiveJpeg(64, 48, maxScans) << QString();
        // Any number of fill bytes may stand before a marker: each scan counts all the same.
        for (const int nFill : {1, 2, 3, 1000}) {
            QTest::addRow("jpeg at the scan limit, %d fill bytes before each marker", nFill)
                << KestoTest::progressiveJpeg(64, 48, maxScans, nFill) << QString();
            QTest::addRow("jpeg one scan past the limit, %d fill bytes before each marker", nFill)
                << KestoTest::progressiveJpeg(64, 48, maxScans + 1, nFill) << scans;
        }
        QTest::newRow("jpeg of 6000 x 6000 in 20,000 scans, a fill byte before each marker")
            << KestoTest::progressiveJpeg(6000, 6000, 20000, 1) << scans;
        // Scans the decoder never reaches: a second picture after the end (as cameras append one)
        // and a picture inside a segment (a thumbnail).
        const QByteArray picture = KestoTest::progressiveJpeg(64, 48, 10);
        const QByteArray many = KestoTest::progressiveJpeg(64, 48, 100);
        QTest::newRow("jpeg followed by a picture of many scans") << picture + many << QString();
        QTest::newRow("jpeg followed by scans after its end") << picture + many.mid(2) << QString();
        QTest::newRow("jpeg followed by other data, then scans after its end")
            << picture + QByteArray(40000, 'x') + many.mid(2) << QString();
        QTest::newRow("jpeg holding a thumbnail of many scans")
            << picture.left(2) + KestoTest::jpegSegment(0xe1, KestoTest::progressiveJpeg(8, 8, 100)) + picture.mid(2)
            << QString();
        QTest::newRow("jpeg with scan markers inside a comment")
            << picture.left(2) + KestoTest::jpegSegment(0xfe, QByteArray("\xff\xda\x00\x02", 4).repeated(40))
                   + picture.mid(2)
            << QString();

        const qint64 framePixels = 64 * 48;
        const qint64 gifLimit = 2 * framePixels + CPictureReader::GifSlackPixels;
        QTest::newRow("gif of 100 x 100 whose half megabyte decodes to 1.3 billion pixels")
            << KestoTest::gifOfPixels(100, 100, 333000LL * 4091) << "-";
        QTest::newRow("gif decoding to its frame") << KestoTest::gifOfPixels(64, 48, framePixels) << QString();
        QTest::newRow("gif decoding to exactly the limit") << KestoTest::gifOfPixels(64, 48, gifLimit) << QString();
        QTest::newRow("gif decoding to one pixel past the limit") << KestoTest::gifOfPixels(64, 48, gifLimit + 1) << "-";
        // Codes a decoder cannot read as GIF data: a string not yet in the table, a string first
        // after a clear.
        QTest::newRow("gif code past the next free one") << KestoTest::gifOfCodes(64, 48, {4, 0, 7}) << "-";
        QTest::newRow("gif string first after a clear") << KestoTest::gifOfCodes(64, 48, {4, 0, 6, 4, 6}) << "-";

        const QByteArray half = KestoTest::zlibStream(QByteArray(int(CPictureReader::MaxPngTextBytes / 2), 'a'));
        const QByteArray halfAndOne =
            KestoTest::zlibStream(QByteArray(int(CPictureReader::MaxPngTextBytes / 2 + 1), 'a'));
        QByteArray bomb;
        const QByteArray large = KestoTest::zlibStream(QByteArray(7900000, 'a'));
        for (int i = 0; i < 60; ++i)
            bomb += KestoTest::pngZText("Comment" + QByteArray::number(i), large);
        QTest::newRow("png of 60 compressed texts of 7.9 MB") << KestoTest::pngWithChunks(bomb) << "-";
        QTest::newRow("png whose texts inflate to exactly the limit")
            << KestoTest::pngWithChunks(KestoTest::pngZText("A", half) + KestoTest::pngIText("B", half, true))
            << QString();
        QTest::newRow("png whose texts inflate to one byte past the limit")
            << KestoTest::pngWithChunks(KestoTest::pngZText("A", half) + KestoTest::pngIText("B", halfAndOne, true))
            << "-";
        QTest::newRow("png whose compressed texts follow its image data")
            << KestoTest::pngWithChunks(QByteArray(), KestoTest::pngZText("A", large) + KestoTest::pngIText("B", large, true)) << "-";
        // An uncompressed text is not inflated, whatever it holds.
        QTest::newRow("png of an uncompressed text holding a compressed one")
            << KestoTest::pngWithChunks(KestoTest::pngIText("A", large + large, false)) << QString();
        QTest::newRow("ico holding a png of 60 compressed texts")
            << KestoTest::statedIco({KestoTest::pngWithChunks(bomb)}) << "-";

        // Texts held as they stand count by the bytes of their chunks, toward the same bound as the
        // compressed ones: an uncompressed iTXt chunk holds 14 bytes besides its keyword and text.
        const int limit = int(CPictureReader::MaxPngTextBytes);
        auto plain = [](int nChunkBytes) { return KestoTest::pngText("A", QByteArray(nChunkBytes - 2, 't')); };
        auto plainI = [](int nChunkBytes) { return KestoTest::pngIText("B", QByteArray(nChunkBytes - 15, 'i'), false); };
        QTest::newRow("png of 20 MB of plain text") << KestoTest::pngWithChunks(plain(20000000)) << "-";
        QTest::newRow("png of a plain text of exactly the limit") << KestoTest::pngWithChunks(plain(limit)) << QString();
        QTest::newRow("png of a plain text one byte past the limit") << KestoTest::pngWithChunks(plain(limit + 1)) << "-";
        QTest::newRow("png of an uncompressed iTXt of exactly the limit")
            << KestoTest::pngWithChunks(plainI(limit)) << QString();
        QTest::newRow("png of an uncompressed iTXt one byte past the limit")
            << KestoTest::pngWithChunks(plainI(limit + 1)) << "-";
        QTest::newRow("png of plain texts of exactly the limit in all")
            << KestoTest::pngWithChunks(plain(limit / 2) + plainI(limit / 2)) << QString();
        QTest::newRow("png of plain texts one byte past the limit in all")
            << KestoTest::pngWithChunks(plain(limit / 2), plainI(limit / 2 + 1)) << "-";
        QTest::newRow("png of a compressed and a plain text of exactly the limit in all")
            << KestoTest::pngWithChunks(KestoTest::pngZText("A", half) + plain(limit / 2)) << QString();
        QTest::newRow("png of a compressed and a plain text one byte past the limit in all")
            << KestoTest::pngWithChunks(plain(limit / 2 + 1) + KestoTest::pngZText("A", half)) << "-";
        // A compressed text whose header leads to no compressed bytes is read whole as it stands.
        QTest::newRow("png of a zTXt without a keyword end one byte past the limit")
            << KestoTest::pngWithChunks(KestoTest::pngChunk("zTXt", QByteArray(limit + 1, 'z'))) << "-";
        QTest::newRow("ico holding a png of a plain text one byte past the limit")
            << KestoTest::statedIco({KestoTest::pngWithChunks(plain(limit + 1))}) << "-";
        QTest::newRow("ico holding a png of a plain text of exactly the limit")
            << KestoTest::statedIco({KestoTest::pngWithChunks(plain(limit))}) << QString();

        // A PNG file inside an ICO file keeps all its bytes: metadata past the bounds is not read.
        const qint64 bound = CPictureReader::MaxMetadataBytes;
        const int nChunks = CPictureReader::MaxMetadataChunks;
        const QByteArray empty = KestoTest::pngChunk("prIv", QByteArray());
        QTest::newRow("ico holding a png of private chunks at the byte bound")
            << KestoTest::statedIco({KestoTest::pngWithChunks(KestoTest::pngChunk("prIv", QByteArray(int(bound) - 12, 'p')))})
            << QString();
        QTest::newRow("ico holding a png of private chunks one byte past the bound")
            << KestoTest::statedIco({KestoTest::pngWithChunks(KestoTest::pngChunk("prIv", QByteArray(int(bound) - 11, 'p')))})
            << "-";
        QTest::newRow("ico holding a png of suggested palettes one byte past the bound")
            << KestoTest::statedIco({KestoTest::pngWithChunks(KestoTest::pngSplt(int(bound) + 1))}) << "-";
        QTest::newRow("ico holding a png of as many chunks as the bound")
            << KestoTest::statedIco({KestoTest::pngWithChunks(empty.repeated(nChunks))}) << QString();
        QTest::newRow("ico holding a png of one chunk more")
            << KestoTest::statedIco({KestoTest::pngWithChunks(empty.repeated(nChunks + 1))}) << "-";
        QTest::newRow("ico holding a png of one text more")
            << KestoTest::statedIco({KestoTest::pngWithChunks(KestoTest::pngText("A", QByteArray()).repeated(nChunks + 1))})
            << "-";
    }

    void costlyPictures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refusal);
        const QString path = writeFile(QStringLiteral("costly"), bytes);
        QVERIFY(!path.isEmpty());
        QElapsedTimer timer;
        timer.start();
        QString text = QStringLiteral("unchanged");
        const QImage image = CPictureReader::read(path, &text);
        // A refusal comes before any decoding. A picture at a limit is decoded, in the time the
        // limit allows: on a loaded machine under the sanitizers seconds, not the minutes of a file
        // past it.
        const qint64 allowed = refusal.isEmpty() ? 20000 : 2000;
        QVERIFY2(timer.elapsed() < allowed, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(CPictureReader::refusal(path), text);
        if (refusal.isEmpty()) {
            QCOMPARE(image.size(), QSize(64, 48));
            QVERIFY(text.isEmpty());
        } else {
            QVERIFY(image.isNull());
            if (refusal == QLatin1String("-"))
                QVERIFY2(text.isEmpty(), qPrintable(text));
            else
                QVERIFY2(text.contains(refusal), qPrintable(text));
        }
        QVERIFY(QFile::remove(path));
    }

    // Metadata the client does not show is handed to the decoder while within the bounds, in the
    // order of the file; past them it is left out and the picture read all the same: as Qt decodes
    // `handed`, the file without what is past the bounds (texts, comments and profiles included).
    // An empty `handed`: the file is not read.
    void metadataPastTheBounds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("handed");

        const qint64 bound = CPictureReader::MaxMetadataBytes;
        const int nChunks = CPictureReader::MaxMetadataChunks;
        // Chunks before the image data and after it, of which those past the bounds are left out.
        auto png = [](const char* name, const QByteArray& kept, const QByteArray& past,
                      const QByteArray& keptAfter = QByteArray(), const QByteArray& pastAfter = QByteArray()) {
            QTest::newRow(name) << KestoTest::pngWithChunks(kept + past, keptAfter + pastAfter)
                                << KestoTest::pngWithChunks(kept, keptAfter);
        };
        auto filler = [](qint64 nBytes) { return KestoTest::pngChunk("prIv", QByteArray(int(nBytes) - 12, 'p')); };
        png("png suggested palette at the bound", KestoTest::pngSplt(int(bound)), QByteArray());
        png("png suggested palette one byte past", QByteArray(), KestoTest::pngSplt(int(bound) + 1));
        const QByteArray exif("MM\0*\0\0\0\x08", 8);
        png("png exif at the bound", pictureJoined(KestoTest::pngChunksOf("eXIf", bound, exif)), QByteArray());
        png("png exif one byte past", QByteArray(), pictureJoined(KestoTest::pngChunksOf("eXIf", bound + 1, exif)));
        // A colour profile, on a picture of colours.
        const QByteArray profile = KestoTest::pngChunk(
            "iCCP", QByteArray("sRGB\0\0", 6) + KestoTest::zlibStream(QColorSpace(QColorSpace::SRgb).iccProfile()));
        const QByteArray colours = pictureEncoded("PNG");
        auto beforeData = [&](const QByteArray& chunks) {
            const int at = colours.indexOf("IDAT") - 4;
            return colours.left(at) + chunks + colours.mid(at);
        };
        QTest::newRow("png colour profile at the bound")
            << beforeData(filler(bound - profile.size()) + profile) << beforeData(filler(bound - profile.size()) + profile);
        QTest::newRow("png colour profile one byte past")
            << beforeData(filler(bound - profile.size() + 1) + profile) << beforeData(filler(bound - profile.size() + 1));
        png("png private chunk at the bound", filler(bound), QByteArray());
        png("png private chunk one byte past", QByteArray(), filler(bound + 1));
        const QByteArray frame(4, '\0');
        png("png animation frames after the image data at the bound", QByteArray(), QByteArray(),
            pictureJoined(KestoTest::pngChunksOf("fdAT", bound, frame)));
        png("png animation frames after the image data one byte past", QByteArray(), QByteArray(), QByteArray(),
            pictureJoined(KestoTest::pngChunksOf("fdAT", bound + 1, frame)));
        // The first chunk of a kind that tells how the pixels are drawn is the picture's own; a
        // second one is not used and counts.
        const QByteArray gamma = KestoTest::pngChunk("gAMA", QByteArray("\0\0\xb1\x8f", 4));
        png("png second gamma at the bound", filler(bound - gamma.size()) + gamma + gamma, QByteArray());
        png("png second gamma one byte past", filler(bound - gamma.size() + 1) + gamma, gamma);
        const QByteArray empty = KestoTest::pngChunk("prIv", QByteArray());
        const QByteArray text = KestoTest::pngText("A", QByteArray());
        png("png of as many chunks as the bound", empty.repeated(nChunks), QByteArray());
        png("png of one chunk more", empty.repeated(nChunks), empty);
        png("png of as many texts as the bound", text.repeated(nChunks), QByteArray());
        png("png of one text more", text.repeated(nChunks), KestoTest::pngText("B", QByteArray()));
        png("png of 100,000 empty private chunks", empty.repeated(nChunks), empty.repeated(100000 - nChunks));
        png("png of 100,000 empty texts", text.repeated(nChunks), text.repeated(100000 - nChunks));
        // Past the bounds in two places; a text past them is left out, whatever its size.
        png("png metadata past the bounds before and after the image data", filler(bound), filler(100), QByteArray(),
            filler(200));
        png("png of a plain text of twice the text bound past the bounds", QByteArray(),
            filler(bound + 1) + KestoTest::pngText("A", QByteArray(2 * CPictureReader::MaxPngTextBytes, 't')));

        // A chunk past the bounds that runs past the end of the file is left out up to the end: the
        // picture inside it is not read, as the decoder would not read it from the whole file either.
        const QByteArray plain = KestoTest::pngWithChunks(QByteArray());
        const QByteArray pngData = plain.mid(33); // after the header: the image data and the end
        const QByteArray swallowing = KestoTest::pngChunk("prIv", pngData + QByteArray(1000, 'p')).left(12 + pngData.size());
        QTest::newRow("png of a chunk past the bounds that runs past the end, the picture inside it")
            << plain.left(33) + filler(bound) + swallowing << QByteArray();
        // After the image data the size is read all the same; the file ends without its end chunk.
        const QByteArray endless = KestoTest::pngWithChunks(QByteArray(), filler(bound)).chopped(12);
        QTest::newRow("png of a chunk past the bounds after the image data that runs past the end")
            << endless + KestoTest::pngChunk("prIv", QByteArray(1000, 'p')).left(100) << endless;

        // Segments after the start and the JFIF segment.
        auto jpeg = [](const QString& name, const QByteArray& segments, const QByteArray& kept) {
            QTest::newRow(qPrintable(name)) << pictureJpegWith(segments) << pictureJpegWith(kept);
        };
        const QList<QPair<QString, QPair<quint8, QByteArray>>> kinds = {
            {"comments", {0xfe, QByteArray()}},
            {"APP1 (XMP)", {0xe1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)}},
            {"APP2", {0xe2, QByteArray("MPF\0", 4)}},
            {"APP3", {0xe3, QByteArray()}},
            {"APP13", {0xed, QByteArray("Photoshop 3.0\0", 14)}},
            {"APP15", {0xef, QByteArray()}},
            {"second APP0", {0xe0, QByteArray("JFXX\0", 5)}},
            {"second APP14", {0xee, QByteArray()}},
        };
        // The first APP14 tells how the colours are stored (here it tells nothing) and counts not.
        const QByteArray app14 = KestoTest::jpegSegment(0xee, QByteArray(100, 'x'));
        for (const auto& kind : kinds) {
            const QByteArray first = kind.second.first == 0xee ? app14 : QByteArray();
            const QByteArray full = pictureJoined(KestoTest::jpegSegmentsOf(kind.second.first, bound, kind.second.second));
            QList<QByteArray> past = KestoTest::jpegSegmentsOf(kind.second.first, bound + 1, kind.second.second);
            const QByteArray last = past.takeLast();
            jpeg("jpeg " + kind.first + " at the bound", first + full, first + full);
            jpeg("jpeg " + kind.first + " one byte past", first + pictureJoined(past) + last, first + pictureJoined(past));
        }
        const QByteArray comment = KestoTest::jpegSegment(0xfe, QByteArray());
        jpeg("jpeg of as many segments as the bound", comment.repeated(nChunks), comment.repeated(nChunks));
        jpeg("jpeg of one segment more", comment.repeated(nChunks + 1), comment.repeated(nChunks));
        jpeg("jpeg of 100,000 empty comments", comment.repeated(100000), comment.repeated(nChunks));
        // Fill bytes before a segment go with it.
        const QByteArray filled = "\xff\xff\xff" + comment;
        jpeg("jpeg of 100,000 empty comments after 3 fill bytes each", filled.repeated(100000), filled.repeated(nChunks));
        // In as many places as allowed between segments that are handed on, and in one more.
        const QByteArray full = pictureJoined(KestoTest::jpegSegmentsOf(0xfe, bound));
        const QByteArray restart = KestoTest::jpegSegment(0xdd, QByteArray(2, '\0'));
        const int nRuns = CPictureReader::MaxDroppedRuns;
        jpeg("jpeg of metadata past the bounds in as many places as allowed",
             full + comment + (restart + comment).repeated(nRuns - 1), full + restart.repeated(nRuns - 1));
        QTest::newRow("jpeg of metadata past the bounds in one place more")
            << pictureJpegWith(full + comment + (restart + comment).repeated(nRuns)) << QByteArray();
        // A comment past the bounds that runs past the end of the file, before the picture's frame
        // (which lies inside it) and after its scan (where the picture ends).
        const QByteArray jpegBytes = pictureJpeg();
        const QByteArray jpegHead = jpegBytes.left(4 + qFromBigEndian<quint16>(jpegBytes.constData() + 4)); // start, JFIF
        const QByteArray jpegData = jpegBytes.mid(jpegHead.size());
        const QByteArray swallowed = KestoTest::jpegSegment(0xfe, jpegData + QByteArray(1000, 'c')).left(4 + jpegData.size());
        QTest::newRow("jpeg of a comment past the bounds that runs past the end, the picture inside it")
            << jpegHead + full + swallowed << QByteArray();
        const QByteArray unended = pictureJpegWith(full).chopped(2);
        QTest::newRow("jpeg of a comment past the bounds after the scan that runs past the end")
            << unended + KestoTest::jpegSegment(0xfe, QByteArray(1000, 'c')).left(100) << unended;

        // Comments between the scans of a progressive picture, five of the largest before each
        // scan but the first: the first fifteen fit.
        const QByteArray progressive = KestoTest::progressiveJpeg(64, 48, 10);
        const QByteArray five = KestoTest::jpegSegment(0xfe, QByteArray(65533, 'c')).repeated(5);
        auto withComments = [&](int nGaps) {
            const QByteArray scan("\xff\xda");
            QByteArray bytes = progressive;
            int at = bytes.indexOf(scan, bytes.indexOf(scan) + 2);
            for (int i = 0; i < nGaps && at >= 0; ++i) {
                bytes.insert(at, five);
                at = bytes.indexOf(scan, at + five.size() + 2);
            }
            return bytes;
        };
        QTest::newRow("jpeg of comments between its scans") << withComments(9) << withComments(3);
    }

    void metadataPastTheBounds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, handed);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const CPictureReader::Measure measure = CPictureReader::measure(&buffer);
        QCOMPARE(buffer.pos(), qint64(0));
        const QString path = writeFile(QStringLiteral("metadata"), bytes);
        QVERIFY(!path.isEmpty());
        QString refusal = QStringLiteral("unchanged");
        const QImage image = CPictureReader::read(path, &refusal);
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QVERIFY(QFile::remove(path));
        if (handed.isEmpty()) {
            QVERIFY(!measure.size.isValid());
            QVERIFY(image.isNull());
            return;
        }
        QCOMPARE(measure.size, QSize(64, 48));
        QCOMPARE(measure.nDropped, qint64(bytes.size() - handed.size()));
        const QImage expected = QImage::fromData(handed);
        QCOMPARE(image, expected);
        QCOMPARE(image.text(), expected.text());
        QCOMPARE(image.colorSpace(), expected.colorSpace());
    }

    // A picture's metadata of usual sizes is handed on whole and decoded as Qt decodes it: a camera's
    // JPEG with EXIF, a colour profile and comments, a PNG file with a profile, a text, a pixel size,
    // a suggested palette, EXIF and a private chunk.
    void ordinaryMetadataKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QImage picture = QImage::fromData(pictureJpeg());
        picture.setColorSpace(QColorSpace::AdobeRgb);
        picture.setText(QStringLiteral("Title"), QStringLiteral("Gate 3"));
        picture.setDotsPerMeterX(3780);
        picture.setDotsPerMeterY(3780);
        auto written = [&](const char* format) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, format);
            return bytes;
        };
        // EXIF of a camera: the orientation (turned a quarter), then the rest of a usual block.
        QByteArray exif("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
        exif += QByteArray(12000, '\0');
        const QByteArray jpeg = written("JPG");
        QVERIFY(jpeg.contains("ICC_PROFILE"));
        QTest::newRow("camera jpeg")
            << pictureJpegWith(KestoTest::jpegSegment(0xe1, exif) + KestoTest::jpegSegment(0xfe, "Camera 12"), jpeg);
        const QByteArray png = written("PNG");
        QVERIFY(png.contains("iCCP"));
        const int at = png.indexOf("IDAT") - 4;
        QTest::newRow("png") << png.left(at) + KestoTest::pngSplt(3000) + KestoTest::pngChunk("eXIf", exif.mid(6))
                                    + KestoTest::pngChunk("prIv", QByteArray(5000, 'p')) + png.mid(at);
    }

    void ordinaryMetadataKept()
    {
        QFETCH(QByteArray, bytes);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(CPictureReader::measure(&buffer).nDropped, qint64(0));
        const QImage expected = QImage::fromData(bytes);
        QVERIFY(!expected.isNull());
        const QString path = writeFile(QStringLiteral("ordinary"), bytes);
        const QImage image = CPictureReader::read(path);
        QCOMPARE(image, expected);
        QVERIFY(image.colorSpace().isValid());
        QCOMPARE(image.colorSpace(), expected.colorSpace());
        QCOMPARE(image.text(), expected.text());
        QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
    }

    // A FIFO where a picture should be is not read: opening it would wait for a writer for ever.
    void fifoIsNotRead()
    {
        const QString path = m_dir.filePath(QStringLiteral("fifo.png"));
        KestoTest::FifoWatch fifo(path);
        QVERIFY(fifo.isMade());
        QString refusal = QStringLiteral("unchanged");
        QVERIFY(CPictureReader::read(path, &refusal).isNull());
        QVERIFY(refusal.isEmpty());
        QVERIFY(CPictureReader::refusal(path).isEmpty());
        QVERIFY(!fifo.blocked());
    }

    static QByteArray encoded(const char* format, QImage::Format pixels = QImage::Format_RGB32)
    {
        QImage picture(64, 48, pixels);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        return picture.save(&buffer, format) ? bytes : QByteArray();
    }

    void picturesWithinTheLimitsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name"); // the suffix need not match the content
        QTest::newRow("png") << encoded("PNG") << "map.png";
        QTest::newRow("16-bit png") << encoded("PNG", QImage::Format_RGBA64) << "deep.png";
        QTest::newRow("jpeg") << encoded("JPG") << "snapshot.jpg";
        QTest::newRow("bmp") << encoded("BMP") << "snapshot.bmp";
        QTest::newRow("jpeg named png") << encoded("JPG") << "named.png";
        QTest::newRow("xpm") << encoded("XPM") << "map.xpm";
        QTest::newRow("ico") << encoded("ICO") << "icon.ico";
        // A screen of 64 x 48 with one pixel drawn: the picture has the size of the screen.
        QTest::newRow("gif") << KestoTest::statedGif(64, 48) << "anim.gif";
    }

    void picturesWithinTheLimitsRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QVERIFY(!bytes.isEmpty());
        const QString path = writeFile(name, bytes);
        QString refusal = "unchanged";
        const QImage image = CPictureReader::read(path, &refusal);
        QCOMPARE(image.size(), QSize(64, 48));
        QVERIFY(refusal.isEmpty());
        QCOMPARE(CPictureReader::read(m_dir.filePath("missing.png"), &refusal), QImage());
        QVERIFY(refusal.isEmpty());
    }
    // Nothing but the reader decodes a picture file that is not part of the program: every
    // constructor, load and decoder call on a file name in the sources names a skin or resource
    // picture, or is one of the helpers below, whose callers hand them only skin or resource names.
    void onlyTheReaderDecodesOutsidePictures()
    {
        // file (below src/) and argument of the helpers that receive skin or resource pictures.
        static const QSet<QString> skinHelpers = {
            QStringLiteral("shell/cappstartup.cpp|strPicture"),     // the logo of the log-out splash
            QStringLiteral("shell/cappstartup.cpp|path"),           // built-in icon sets
            QStringLiteral("widgets/filterwidget.cpp|path"),        // the built-in clear-text icon
            QStringLiteral("widgets/cmytoolbutton.cpp|path"),       // skin pictures of tool buttons
            QStringLiteral("VideoWnd/cmonitortoolbar.cpp|strIcon"), // built-in window buttons
            QStringLiteral("VideoWnd/qsubwidget.cpp|cursorPicture(nDirection)"),
            QStringLiteral("VideoWnd/cvtoolbtnpanel.cpp|buttonPicture"),
            QStringLiteral("models/cmodelmanager.cpp|path"),        // skin icons of the device tree
            QStringLiteral("E-Map/cmaplabelitem.cpp|path"),         // skin pictures of map points
            // skin pictures of the configuration tiles, read when first drawn
            QStringLiteral("widgets/cfileiconengine.cpp|m_strFileName"),
            QStringLiteral("widgets/cfileiconengine.cpp|new CFileIconEngine"),
            // the same pictures, decoded while the started client is idle
            QStringLiteral("deviceconfig/frame/cdeviceconfigwidget.cpp|path"),
        };
        static const QRegularExpression comment(QStringLiteral("(^|\\s)//[^\\n]*|/\\*.*?\\*/"),
                                                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression construction(
            QStringLiteral("\\b(QPixmap|QImage|QIcon|QBitmap|QMovie)\\b\\s*(\\w+\\s*)?[({]"));
        static const QRegularExpression loading(
            QStringLiteral("\\b(\\w+)\\s*(\\.|->)\\s*(load|loadFromData|addFile|setFileName)\\s*\\("));
        static const QRegularExpression decoders(QStringLiteral("\\bQImageReader\\b|::fromData\\s*\\("));
        static const QRegularExpression resource(QStringLiteral("styleDir|[sS]kin|\":/"));
        static const QRegularExpression parameter(QStringLiteral("^(const\\s+)?[\\w:]+(\\s+|\\s*[&*]\\s*)\\w+$"));
        static const QRegularExpression dimensions(QStringLiteral("[sS]ize\\b|\\bQSize\\b|width\\(\\)|^\\d"));
        static const QRegularExpression formatArgument(QStringLiteral("^(\"|QByteArray|nullptr|format)"));

        const QString root = KestoTest::sourceDir() + QStringLiteral("/src/");
        QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int nSites = 0;
        QStringList outside;
        while (files.hasNext()) {
            const QString path = files.next();
            const QString name = path.mid(root.size());
            if (name.startsWith(QLatin1String("core/cpicturereader.")))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QString text = QString::fromUtf8(file.readAll());
            text.replace(comment, QStringLiteral("\\1"));
            auto report = [&](int at, const QString& what) {
                outside << QStringLiteral("%1:%2: %3").arg(name).arg(text.leftRef(at).count(QLatin1Char('\n')) + 1).arg(what);
            };
            auto judge = [&](int at, int open, bool bConstruction) {
                const QStringList arguments = pictureScanSplit(pictureScanArguments(text, open));
                const QString first = arguments.first();
                ++nSites;
                // A function of that type declared or defined ("QIcon icon(const QString& strFile)").
                if (first.isEmpty() || first.contains(resource) || (bConstruction && first.contains(parameter)))
                    return;
                // A picture made to a size, or from pixels in memory, decodes no file.
                if (bConstruction && (first.contains(dimensions)
                                      || (arguments.size() > 1 && !arguments.at(1).contains(formatArgument))))
                    return;
                // A picture built from another picture of the file.
                if (bConstruction && text.contains(QRegularExpression(
                                         QStringLiteral("\\b(QPixmap|QImage|QBitmap)\\s+&?\\s*%1\\b").arg(QRegularExpression::escape(first)))))
                    return;
                const QString helper = first.left(first.indexOf(QLatin1Char('(')) < 0 ? first.size() : first.indexOf(QLatin1Char('(')));
                if (skinHelpers.contains(name + QLatin1Char('|') + first) || skinHelpers.contains(name + QLatin1Char('|') + helper))
                    return;
                report(at, text.mid(at, open - at) + QLatin1Char('(') + first + QLatin1Char(')'));
            };
            auto constructions = construction.globalMatch(text);
            while (constructions.hasNext()) {
                const QRegularExpressionMatch match = constructions.next();
                judge(match.capturedStart(), match.capturedEnd() - 1, true);
            }
            auto loads = loading.globalMatch(text);
            while (loads.hasNext()) {
                const QRegularExpressionMatch match = loads.next();
                // Only loads into a picture declared in the file (an XML file loads too).
                const QRegularExpression declared(QStringLiteral("\\b(QPixmap|QImage|QIcon|QBitmap|QMovie)\\s*\\*?\\s*%1\\b")
                                                      .arg(QRegularExpression::escape(match.captured(1))));
                if (text.contains(declared))
                    judge(match.capturedStart(), match.capturedEnd() - 1, false);
            }
            auto readers = decoders.globalMatch(text);
            while (readers.hasNext()) {
                const QRegularExpressionMatch match = readers.next();
                report(match.capturedStart(), match.captured());
            }
        }
        // A tree read as empty (a wrong path, a pattern that matches nothing) would pass unseen.
        QVERIFY2(nSites > 50, qPrintable(QString::number(nSites)));
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("pictures decoded outside CPictureReader:\n")
                                               + outside.join(QLatin1Char('\n'))));
    }
};

// Pictures from outside with megabytes of metadata (a class of its own: its pictures are large).
class TestPictureLargeMetadata : public PictureFolder
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Metadata of megabytes costs the decoder nothing: it is handed the picture and the
    // metadata within the bounds, and the walk over the file reads little more than the heads of
    // the chunks and segments, so that the device is read for hardly more than what is handed on.
    void largeMetadataNotHandedOn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("dropped");
        QTest::addColumn<QByteArray>("plain");

        const QByteArray plainPng = KestoTest::pngWithChunks(QByteArray());
        // Chunks of 2 MB (libpng takes up to 8 MB a chunk).
        const int nChunk = 2000000;
        const qint64 nLarge = 3 * nChunk;
        QTest::newRow("png of 6 MB of suggested palettes")
            << KestoTest::pngWithChunks(KestoTest::pngSplt(nChunk).repeated(3)) << nLarge << plainPng;
        QTest::newRow("png of 6 MB of exif")
            << KestoTest::pngWithChunks(pictureJoined(KestoTest::pngChunksOf("eXIf", nLarge, QByteArray("MM\0*", 4), nChunk)))
            << nLarge << plainPng;
        QTest::newRow("png of 6 MB of private chunks")
            << KestoTest::pngWithChunks(pictureJoined(KestoTest::pngChunksOf("prIv", nLarge, QByteArray(), nChunk)))
            << nLarge << plainPng;
        QTest::newRow("png of 6 MB of animation frames after the image data")
            << KestoTest::pngWithChunks(QByteArray(), pictureJoined(KestoTest::pngChunksOf("fdAT", nLarge, QByteArray(), nChunk)))
            << nLarge << plainPng;
        // Of the largest segments, fifteen fit.
        const QByteArray plainJpeg = pictureJpeg();
        for (const int marker : {0xfe, 0xe0, 0xe1, 0xe2, 0xe4, 0xed, 0xee, 0xef}) {
            QByteArray segments = pictureJoined(KestoTest::jpegSegmentsOf(quint8(marker), nLarge));
            // The first APP14 is the picture's own.
            if (marker == 0xee)
                segments.prepend(KestoTest::jpegSegment(0xee, QByteArray(100, 'x')));
            QTest::addRow("jpeg of 6 MB of segments 0xff%02x", marker)
                << pictureJpegWith(segments) << nLarge - 15 * 65537 << plainJpeg;
        }
    }

    void largeMetadataNotHandedOn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, dropped);
        QFETCH(QByteArray, plain);
        PictureReadCounter buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const CPictureReader::Measure measure = CPictureReader::measure(&buffer);
        QCOMPARE(measure.size, QSize(64, 48));
        QCOMPARE(measure.nDropped, dropped);
        const qint64 handedOn = bytes.size() - dropped;
        QVERIFY2(buffer.nRead <= handedOn + 512 * 1024,
                 qPrintable(QStringLiteral("%1 bytes read, %2 handed on").arg(buffer.nRead).arg(handedOn)));
        const QString path = writeFile(QStringLiteral("large"), bytes);
        QVERIFY(!path.isEmpty());
        QCOMPARE(CPictureReader::read(path), QImage::fromData(plain));
        QVERIFY(QFile::remove(path));
    }
};

KESTO_TEST_LONG(TestPictureReader)
KESTO_TEST_LONG(TestPictureLargeMetadata)
#include "tst_picturereader.moc"
