/*
 * Checks the QR encoder by reading finished symbols module by module and, where the zbarimg tool
 * is installed, by having them decoded back to the text. The helpers turn a symbol into text, read
 * its format information, look for finder patterns and run the decoder; the cases combine them for
 * chosen and automatic versions and masks, compare two symbols with fixed pictures, and try input
 * that has to be refused. Throughout, m_byModuleData is addressed column first, then row, and only
 * the first m_nSymbleSize entries each way belong to the symbol.
 */
#include "testregistry.h"

#include "devicemanager/ccqr_encode.h"

#include <QCryptographicHash>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The symbol as text, one line per row, "#" for a dark module.
QStringList qrRows(const CCQR_Encode& qr)
{
    QStringList out;
    // Rows form the outer loop so that each string reads like a printed line, although the array
    // is indexed by column first.
    for (int row = 0; row < qr.m_nSymbleSize; ++row) {
        QString line;
        for (int col = 0; col < qr.m_nSymbleSize; ++col)
            line += qr.m_byModuleData[col][row] ? '#' : '.';
        out << line;
    }
    return out;
}

// The format information of the copy around the top-left finder: level bits and mask, after the
// fixed pattern is taken off. -1 when the check bits do not match.
int formatOf(const CCQR_Encode& qr, int* pLevelBits)
{
    const int n = qr.m_nSymbleSize;
    auto dark = [&](int col, int row) { return qr.m_byModuleData[col][row] ? 1 : 0; };
    int bits = 0;
    // Bits 0 to 7 run down column 8 (skipping the timing row 6), bits 8 to 14 along row 8 leftwards.
    const int rowsOfColumn8[8] = {0, 1, 2, 3, 4, 5, 7, 8};
    // Dark modules count as 1, and the module at index k supplies bit k.
    for (int k = 0; k < 8; ++k)
        bits |= dark(8, rowsOfColumn8[k]) << k;
    const int colsOfRow8[7] = {7, 5, 4, 3, 2, 1, 0};
    for (int k = 0; k < 7; ++k)
        bits |= dark(colsOfRow8[k], 8) << (k + 8);
    // The second copy: bits 0 to 7 along row 8 from the right edge, 8 to 14 down column 8.
    int second = 0;
    // For a side of 21 these are columns 20 down to 13 of row 8, and then rows 14 to 20 of column
    // 8. Row 13 of that column is passed over: it holds the module that is dark in every symbol
    // and carries no data.
    for (int k = 0; k < 8; ++k)
        second |= dark(n - 1 - k, 8) << k;
    for (int k = 0; k < 7; ++k)
        second |= dark(8, n - 7 + k) << (k + 8);
    if (bits != second)
        return -1;
    // 0x5412 is the fixed pattern the QR standard lays over the 15 format bits. Below it are 5
    // data bits and, in the lowest 10, their check bits.
    const int plain = bits ^ 0x5412;
    const int data = plain >> 10;
    int rem = data << 10;
    // Division without carries by the generator 0x537: each set bit from 14 down to 10 is
    // cancelled, and what remains are the check bits. Data 1 starts as 0x400, and 0x400 ^ 0x537
    // leaves 0x137.
    for (int bit = 14; bit >= 10; --bit)
        if (rem & (1 << bit))
            rem ^= 0x537 << (bit - 10);
    if ((plain & 0x3ff) != rem)
        return -1;
    *pLevelBits = data >> 3;
    // The upper two data bits are the level and the lower three the mask: data 10, binary 01010,
    // means level bits 1 and mask 2. On failure the level is left untouched, so the caller presets
    // it.
    return data & 7;
}

bool hasFinder(const CCQR_Encode& qr, int left, int top)
{
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
            const bool core = r >= 2 && r <= 4 && c >= 2 && c <= 4;
            // Each of the 49 modules must match, including the light ring between the border and
            // the 3 by 3 core.
            if (bool(qr.m_byModuleData[left + c][top + r]) != (ring || core))
                return false;
        }
    }
    return true;
}

// Decodes the symbol with zbarimg; a null text when the tool is missing.
QString decode(const CCQR_Encode& qr, const QString& folder, bool* pHaveTool)
{
    // An empty result also comes from a failed save or a timeout, so the presence of the tool is
    // reported separately; only its absence excuses a missing text.
    const QString tool = QStandardPaths::findExecutable("zbarimg");
    *pHaveTool = !tool.isEmpty();
    if (tool.isEmpty())
        return QString();
    // Each module becomes 4 by 4 pixels, with the light margin of 4 modules that the standard asks
    // for on every side. A side of 21 gives (21 + 8) * 4 = 116 pixels.
    const int scale = 4;
    const int quiet = 4;
    const int side = (qr.m_nSymbleSize + 2 * quiet) * scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int row = 0; row < qr.m_nSymbleSize; ++row)
        for (int col = 0; col < qr.m_nSymbleSize; ++col)
            if (qr.m_byModuleData[col][row])
                for (int y = 0; y < scale; ++y)
                    for (int x = 0; x < scale; ++x)
                        image.setPixel((quiet + col) * scale + x, (quiet + row) * scale + y, qRgb(0, 0, 0));
    const QString path = folder + "/symbol.png";
    if (!image.save(path))
        return QString();
    QProcess process;
    // The options print the bare text without the symbol type and switch on QR codes alone, so
    // that no other kind of code can be reported.
    process.start(tool, {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", path});
    if (!process.waitForFinished(kWaitMs))
        return QString();
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The tool ends its output with a line break that is not part of the text; just that one is
    // removed.
    if (text.endsWith('\n'))
        text.chop(1);
    return text;
}

} // namespace

class TestQREncode : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void encodesAndDecodes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("side");
        // Version 0 and mask -1 leave the choice to the encoder. The side is 4 * version + 17, so
        // 21, 25, 37, 41 and 61 stand for versions 1, 2, 5, 6 and 11.
        QTest::newRow("digits, M, automatic") << QByteArray("01234567") << 1 << 0 << -1 << 21;
        QTest::newRow("alphanumeric, Q") << QByteArray("HELLO WORLD") << 2 << 0 << -1 << 21;
        QTest::newRow("serial number, M") << QByteArray("5d2f8e61c0a720f2") << 1 << 0 << -1 << 25;
        QTest::newRow("forced version 5") << QByteArray("5d2f8e61c0a720f2") << 1 << 5 << -1 << 37;
        // Version 1 is only a lower limit here because the encoder may raise it: the text has 48
        // bytes, and at this highest level version 5 holds 44 and version 6 holds 58.
        QTest::newRow("version raised") << QByteArray("https://cloud.example/device?id=5d2f8e61c0a720f2") << 3 << 1
                                        << -1 << 41;
        // Symbols carry separate version information from version 7 on; 300 bytes at the lowest
        // level need version 11.
        QTest::newRow("with version information") << QByteArray(300, 'k') << 0 << 0 << -1 << 61;
        for (int mask = 0; mask < 8; ++mask)
            QTest::newRow(qPrintable(QString("mask %1").arg(mask))) << QByteArray("Mask test 42") << 1 << 0 << mask
                                                                    << 21;
    }

    void encodesAndDecodes()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QFETCH(int, version);
        QFETCH(int, mask);
        QFETCH(int, side);
        auto qr = std::make_unique<CCQR_Encode>();
        // The third argument allows a larger version than the one given, and a length of 0 lets
        // the encoder take the text up to its ending zero byte.
        QVERIFY(qr->EncodeData(level, version, true, mask, text.constData(), 0));
        QCOMPARE(qr->m_nSymbleSize, side);
        QCOMPARE(qr->m_nSymbleSize, 4 * qr->version() + 17);
        QVERIFY(hasFinder(*qr, 0, 0));
        QVERIFY(hasFinder(*qr, side - 7, 0));
        QVERIFY(hasFinder(*qr, 0, side - 7));
        // Timing patterns alternate from the dark module next to each finder.
        for (int i = 8; i < side - 8; ++i) {
            QCOMPARE(bool(qr->m_byModuleData[i][6]), i % 2 == 0);
            QCOMPARE(bool(qr->m_byModuleData[6][i]), i % 2 == 0);
        }
        // Nothing is written beyond the symbol.
        for (int col = 0; col < CCQR_Encode::MAX_MODULESIZE; ++col)
            for (int row = side; row < CCQR_Encode::MAX_MODULESIZE; ++row)
                QVERIFY(!qr->m_byModuleData[col][row] && !qr->m_byModuleData[row][col]);
        int levelBits = -1;
        const int format = formatOf(*qr, &levelBits);
        QVERIFY(format >= 0);
        // The standard does not number the levels in rising order: the encoder's levels 0 to 3 (L,
        // M, Q, H) are written as 1, 0, 3 and 2.
        static const int kLevelBits[4] = {1, 0, 3, 2};
        QCOMPARE(levelBits, kLevelBits[level]);
        // With an automatic mask this is the check that the mask the encoder reports is the one
        // the symbol declares.
        QCOMPARE(format, qr->maskPattern());
        if (mask >= 0)
            QCOMPARE(format, mask);

        bool haveTool = false;
        const QString decoded = decode(*qr, m_dir.path(), &haveTool);
        // The skip comes last, so that a machine without the tool has still checked the size, the
        // patterns and the format.
        if (!haveTool)
            QSKIP("zbarimg is not installed; the structure was checked without decoding");
        QCOMPARE(decoded, QString::fromLatin1(text));
    }

    void fixedSymbols_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("01234567, M, mask 2")
            << QByteArray("01234567") << 1 << 2
            << QStringList{
                           "#######..#.##.#######", "#.....#..####.#.....#", "#.###.#.#.....#.###.#",
                           "#.###.#.##....#.###.#", "#.###.#.#.###.#.###.#", "#.....#.#...#.#.....#",
                           "#######.#.#.#.#######", "........#..##........", "#.#####..#..#.#####..",
                           "...#.#.##.#.#..#.##..", "..#...##.#.#.#..#####", "....#....#.....####..",
                           "...######..#.#..#....", "........#.#####..##..", "#######..##.#.##.....",
                           "#.....#.#.#####...#.#", "#.###.#.#...#..#.##..", "#.###.#.##..#..#.....",
                           "#.###.#.#.##.#..#.#..", "#.....#........##.##.", "#######.####.#..#.#.."};
        // With the mask left to the encoder, the fixed picture pins down its choice as well as the
        // placing of the data.
        QTest::newRow("HELLO WORLD, Q, automatic mask")
            << QByteArray("HELLO WORLD") << 2 << -1
            << QStringList{
                           "#######.##....#######", "#.....#.#..#..#.....#", "#.###.#.#..##.#.###.#",
                           "#.###.#.#.....#.###.#", "#.###.#.#.#...#.###.#", "#.....#...#...#.....#",
                           "#######.#.#.#.#######", "........#............", ".##.#.##....#.#.#####",
                           ".#......####....#...#", "..##.###.##...#.##...", ".##.##.#..##.#.#.###.",
                           "#...#.#.#.###.###.#.#", "........##.#..#...#.#", "#######.#.#....#.##..",
                           "#.....#..#.##.##.#...", "#.###.#.#.#...#######", "#.###.#..#.#.#.#...#.",
                           "#.###.#.#..#.###.#..#", "#.....#.#.####...#.##", "#######....#.###....#"};
    }

    void fixedSymbols()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QFETCH(int, mask);
        QFETCH(QStringList, expected);
        auto qr = std::make_unique<CCQR_Encode>();
        // Version 1 without permission to grow: a text that did not fit would be refused instead
        // of giving a larger picture.
        QVERIFY(qr->EncodeData(level, 1, false, mask, text.constData(), 0));
        const QStringList symbol = qrRows(*qr);
        QCOMPARE(symbol, expected);
        bool haveTool = false;
        const QString decoded = decode(*qr, m_dir.path(), &haveTool);
        if (haveTool)
            QCOMPARE(decoded, QString::fromLatin1(text));
    }

    void refusesWhatItCannotEncode_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("extent");
        QTest::addColumn<int>("mask");
        // Each row breaks one condition and leaves the other arguments usable, so the refusal can
        // be put down to that one.
        QTest::newRow("empty text") << QByteArray("") << 0 << 1 << 0 << true << -1;
        // Even at the lowest level the largest symbol, version 40, holds no more than 2953 bytes,
        // so 3000 cannot fit.
        QTest::newRow("too long for any symbol") << QByteArray(3000, 'x') << 0 << 3 << 0 << true << -1;
        // 40 bytes would fit a larger version; they are refused because growing is not allowed.
        QTest::newRow("too long for the version") << QByteArray(40, 'x') << 0 << 1 << 1 << false << -1;
        // Levels run from 0 to 3, versions up to 40 and masks from 0 to 7. This row and the next
        // two go one step past each of these limits.
        QTest::newRow("level out of range") << QByteArray("abc") << 0 << 4 << 0 << true << -1;
        QTest::newRow("version out of range") << QByteArray("abc") << 0 << 1 << 41 << true << -1;
        QTest::newRow("mask out of range") << QByteArray("abc") << 0 << 1 << 0 << true << 8;
    }

    void refusesWhatItCannotEncode()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(int, level);
        QFETCH(int, version);
        QFETCH(bool, extent);
        QFETCH(int, mask);
        auto qr = std::make_unique<CCQR_Encode>();
        QVERIFY(!qr->EncodeData(level, version, extent, mask, text.constData(), length));
        // A null text is refused as well, tried on the same object after the first refusal.
        QVERIFY(!qr->EncodeData(level, version, extent, mask, nullptr, length));
    }

    void lengthLimitsTheText()
    {
        // A given length takes exactly that many bytes, also past a zero byte.
        auto whole = std::make_unique<CCQR_Encode>();
        auto part = std::make_unique<CCQR_Encode>();
        // The same mask is forced on both symbols, so a difference between them could only come
        // from the text taken.
        QVERIFY(whole->EncodeData(1, 0, true, 3, "ABCD", 0));
        QVERIFY(part->EncodeData(1, 0, true, 3, "ABCDEFGH", 4));
        QCOMPARE(qrRows(*part), qrRows(*whole));
        const char withZero[] = {'a', 0, 'b'};
        // The array has no ending zero, and its second byte is one, so the length has to be given;
        // measured as a string, the text would end after "a". The encoder object is used a second
        // time here.
        QVERIFY(part->EncodeData(1, 0, true, -1, withZero, 3));
        QCOMPARE(part->m_nSymbleSize, 21);
    }
};

KESTO_TEST(TestQREncode)
#include "tst_qrencode.moc"
