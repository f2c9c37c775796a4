// The one-bit title and OSD pictures: width rounding, the text-pixel threshold, bit packing and the
// canvas limit, and what rendering and storing give for real texts.
#include "testregistry.h"

#include "deviceconfig/media/ctitlebitmap.h"

#include <QTest>

#include <cstring>

// Expected bytes are written out only for images drawn pixel by pixel. Rendered text is checked
// through relations between width, textWidth() and byte count, because its glyphs depend on the
// font in use.
class TestTitleBitmap : public QObject
{
    Q_OBJECT

    static QImage white(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

private slots:
    // Widths go up to the next multiple of 8, since each row is packed into whole bytes; zero and
    // negative widths give 0.
    void roundedWidth_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("width");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("negative") << -3 << 0;
        QTest::newRow("1") << 1 << 8;
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("9") << 9 << 16;
        // 1540 / 8 is 192.5, so a row takes 193 bytes, or 1544 pixels: the rounded width may pass
        // the canvas by 4. Larger requests stop at the same value.
        QTest::newRow("canvas 1540") << 1540 << 1544;
        QTest::newRow("beyond the canvas") << 5000 << 1544;
    }
    void roundedWidth()
    {
        QFETCH(int, pixels);
        QTEST(CTitleBitmap::roundedWidth(pixels), "width");
    }

    void threshold_data()
    {
        QTest::addColumn<QRgb>("rgb");
        QTest::addColumn<bool>("text");
        QTest::newRow("black") << qRgb(0, 0, 0) << true;
        QTest::newRow("grey 199") << qRgb(199, 199, 199) << true;
        // One channel at 200 is enough for background, so a text pixel needs red, green and blue
        // all below 200.
        QTest::newRow("red 200") << qRgb(200, 0, 0) << false;
        QTest::newRow("green 200") << qRgb(0, 200, 0) << false;
        QTest::newRow("blue 200") << qRgb(0, 0, 200) << false;
        QTest::newRow("white") << qRgb(255, 255, 255) << false;
    }
    void threshold()
    {
        QFETCH(QRgb, rgb);
        QTEST(CTitleBitmap::textPixel(rgb), "text");
    }

    // Leftmost pixel in the most significant bit; rows start on byte boundaries.
    void packing()
    {
        QImage image = white(16, 2);
        image.setPixel(0, 0, qRgb(0, 0, 0));
        image.setPixel(7, 0, qRgb(0, 0, 0));
        image.setPixel(8, 0, qRgb(199, 199, 199));
        image.setPixel(15, 1, qRgb(0, 0, 0));
        image.setPixel(14, 1, qRgb(200, 0, 0)); // background
        // Row 0 has columns 0 and 7 set, giving 81, and column 8, giving 80. Row 1 has only column
        // 15, giving 00 and 01.
        const QByteArray bytes = CTitleBitmap::pack(image, 16, 2);
        QCOMPARE(bytes.toHex(), QByteArray("81800001"));
        // The closing 01 comes from column 15, so columns beyond the requested 9 are read from the
        // image as well.
        QCOMPARE(CTitleBitmap::pack(image, 9, 2).toHex(), QByteArray("81800001")); // 9 packs as 16
        QCOMPARE(CTitleBitmap::pack(image, 8, 1).toHex(), QByteArray("81"));
        QVERIFY(CTitleBitmap::pack(image, 0, 2).isEmpty());
    }

    // Columns past the canvas are background and the width stops at 1544.
    void canvasLimit()
    {
        QImage image(CTitleBitmap::CanvasWidth, 1, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QByteArray bytes = CTitleBitmap::pack(image, 4000, 1);
        QCOMPARE(bytes.size(), 1544 / 8);
        QCOMPARE(quint8(bytes.at(bytes.size() - 2)), quint8(0xff));
        // The last byte covers columns 1536 to 1543: four black canvas columns give the high digit
        // f, the four past column 1539 give 0.
        QCOMPARE(quint8(bytes.at(bytes.size() - 1)), quint8(0xf0));
    }

    void renderTitle()
    {
        // Starting from -1 shows that the width is written even when the text is empty and no
        // bitmap is returned.
        int width = -1;
        QVERIFY(CTitleBitmap::renderTitle(QString(), &width).isEmpty());
        QCOMPARE(width, 0);

        const QByteArray bytes = CTitleBitmap::renderTitle(QStringLiteral("Entrance"), &width);
        QVERIFY(width > 0);
        QCOMPARE(width % 8, 0);
        QCOMPARE(width, CTitleBitmap::textWidth(QStringLiteral("Entrance")));
        QCOMPARE(bytes.size(), width * 24 / 8);
        QVERIFY(bytes.count('\0') < bytes.size()); // some text pixels

        // 400 letters pass 1540 pixels as soon as each is 4 wide, so this text reaches the limit.
        const QString wide(400, QLatin1Char('W'));
        QCOMPARE(CTitleBitmap::renderTitle(wide, &width).size(), 1544 * 24 / 8);
        QCOMPARE(width, 1544);
    }

    // Each line in its 24-row band; an empty line's band is background; the width is the widest.
    void renderOsd()
    {
        int width = -1;
        const QStringList lines = {QStringLiteral("Gate"), QString(), QStringLiteral("Warehouse north"), QStringLiteral("x")};
        const QByteArray bytes = CTitleBitmap::renderOsd(lines, &width);
        QCOMPARE(width, CTitleBitmap::textWidth(lines.at(2)));
        QCOMPARE(bytes.size(), width * 96 / 8);
        const int row = width / 8;
        QCOMPARE(bytes.mid(24 * row, 24 * row).count('\0'), 24 * row);
        for (int band : {0, 2, 3})
            QVERIFY(bytes.mid(band * 24 * row, 24 * row).count('\0') < 24 * row);

        // Four empty lines give no bytes at all rather than 96 blank rows.
        QVERIFY(CTitleBitmap::renderOsd({QString(), QString(), QString(), QString()}, &width).isEmpty());
        QCOMPARE(width, 0);
    }

    // Only the bitmap's bytes are written; an empty bitmap keeps the old rows.
    void store()
    {
        char rows[32];
        // 0x55 marks the bytes that store() has not touched.
        std::memset(rows, 0x55, sizeof rows);
        int w = -1, h = -1;
        CTitleBitmap::store(QByteArray(), 0, 24, &w, &h, rows, int(sizeof rows));
        QCOMPARE(w, 0);
        QCOMPARE(h, 24);
        QCOMPARE(rows[0], char(0x55));
        CTitleBitmap::store(QByteArray(24, char(0xff)), 8, 24, &w, &h, rows, int(sizeof rows));
        QCOMPARE(w, 8);
        QCOMPARE(rows[23], char(0xff));
        QCOMPARE(rows[24], char(0x55));
        // Only 32 of the 64 bytes fit; rows[31] shows that the copy fills the space to its last
        // byte.
        CTitleBitmap::store(QByteArray(64, char(0x11)), 8, 64, &w, &h, rows, int(sizeof rows)); // cut to the space
        QCOMPARE(rows[31], char(0x11));
    }
};

KESTO_TEST(TestTitleBitmap)
#include "tst_titlebitmap.moc"
