#include "testregistry.h"
#include "testpaths.h"

#include "core/cpicturereader.h"
#include "fifowatch.h"
#include "picturebytes.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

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

} // namespace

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
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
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

KESTO_TEST(TestPictureReader)
#include "tst_picturereader.moc"
